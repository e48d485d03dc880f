// The registry's interface by hive and path, on top of the hive store.
#include "platform/system/registry.h"

#include <functional>

#include "registry_store.h"

namespace platform::system {

using internal::KeyNode;

// Any value outside the three cases falls through to the empty string.
const char* HiveName(Hive hive) {
  switch (hive) {
    case Hive::kLocalMachine: return "HKEY_LOCAL_MACHINE";
    case Hive::kCurrentUser: return "HKEY_CURRENT_USER";
    case Hive::kClassesRoot: return "HKEY_CLASSES_ROOT";
  }
  return "";
}

RegValue RegValue::String(std::string_view text) {
  RegValue v{REG_SZ, std::string(text)};
  // REG_SZ data carries its terminating NUL: "ab" is stored as "ab\0", and AsString cuts at that
  // NUL to read back "ab".
  v.data += '\0';
  return v;
}

RegValue RegValue::ExpandString(std::string_view text) {
  RegValue v = String(text);
  v.type = REG_EXPAND_SZ;
  return v;
}

RegValue RegValue::MultiString(const std::vector<std::string>& texts) {
  // Each text gets its own NUL and one more NUL closes the list: {"a", "bc"} becomes "a\0bc\0\0",
  // and an empty list becomes "\0".
  RegValue v{REG_MULTI_SZ, {}};
  for (const std::string& t : texts) {
    v.data += t;
    v.data += '\0';
  }
  v.data += '\0';
  return v;
}

RegValue RegValue::Dword(uint32_t number) {
  RegValue v{REG_DWORD, std::string(4, '\0')};
  // Stored little-endian: 0x01020304 becomes the bytes 04 03 02 01.
  for (int i = 0; i < 4; ++i) v.data[i] = static_cast<char>((number >> (8 * i)) & 0xFF);
  return v;
}

RegValue RegValue::Binary(std::string_view bytes) { return RegValue{REG_BINARY, std::string(bytes)}; }

bool RegValue::AsString(std::string& text) const {
  if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
  // With no NUL, find gives npos and the whole data is taken.
  text = data.substr(0, data.find('\0'));
  return true;
}

bool RegValue::AsDword(uint32_t& number) const {
  if (type != REG_DWORD || data.size() != 4) return false;
  number = 0;
  // Reading from byte 3 down to byte 0 rebuilds the little-endian number that Dword wrote.
  for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(data[i]);
  return true;
}

bool RegValue::AsMultiString(std::vector<std::string>& texts) const {
  if (type != REG_MULTI_SZ) return false;
  texts.clear();
  size_t start = 0;
  while (start < data.size()) {
    size_t end = data.find('\0', start);
    if (end == std::string::npos) end = data.size();
    // The walk also ends at the first empty text: "a\0bc\0\0" yields "a" and "bc". Data with no
    // final NUL keeps its last text up to the end.
    if (end == start) break;  // the closing empty text
    texts.push_back(data.substr(start, end - start));
    start = end + 1;
  }
  return true;
}

namespace registry {
namespace {

// Runs `read` on the key at `path`; ERROR_FILE_NOT_FOUND when it is missing.
LSTATUS ReadKey(Hive hive, std::string_view path,
                const std::function<LSTATUS(const KeyNode&)>& read) {
  std::vector<std::string> names;
  // A path that fails to split is returned before the hive is read.
  if (LSTATUS s = internal::SplitKeyPath(hive, path, names); s != ERROR_SUCCESS) return s;
  // The lookup and `read` run within the same ReadHive call, so both see one tree.
  return internal::ReadHive(hive, [&](const KeyNode& root) {
    const KeyNode* key = internal::FindKey(root, names);
    return key ? read(*key) : ERROR_FILE_NOT_FOUND;
  });
}

// Runs one change through the group editor: a single change leaves the tree
// unchanged when it fails, so it needs no copy of the hive.
LSTATUS EditOne(Hive hive, const std::function<LSTATUS(HiveEditor&)>& change) {
  return internal::WriteHive(hive, [&](KeyNode& root, bool& changed) {
    HiveEditor editor(hive, root);
    const LSTATUS status = change(editor);
    // WriteHive learns from the editor whether anything needs saving; a failed change that altered
    // nothing reports false.
    changed = editor.Changed();
    return status;
  });
}

}  // namespace

LSTATUS KeyExists(Hive hive, std::string_view path) {
  // A key that is found succeeds without anything being read from it; otherwise the path error or
  // ERROR_FILE_NOT_FOUND is returned.
  return ReadKey(hive, path, [](const KeyNode&) { return ERROR_SUCCESS; });
}

LSTATUS CreateKey(Hive hive, std::string_view path) {
  // HiveEditor::CreateKey makes any missing parents too, and reports a change only when a key was
  // actually created.
  return EditOne(hive, [&](HiveEditor& e) { return e.CreateKey(path); });
}

LSTATUS ReadValue(Hive hive, std::string_view path, std::string_view name, RegValue& value) {
  return ReadKey(hive, path, [&](const KeyNode& key) {
    auto it = key.values.find(name);
    if (it == key.values.end()) return ERROR_FILE_NOT_FOUND;
    value = it->second;
    return ERROR_SUCCESS;
  });
}

LSTATUS WriteValue(Hive hive, std::string_view path, std::string_view name,
                   const RegValue& value) {
  return EditOne(hive, [&](HiveEditor& e) { return e.WriteValue(path, name, value); });
}

LSTATUS ReadString(Hive hive, std::string_view path, std::string_view name, std::string& text) {
  RegValue value;
  if (LSTATUS s = ReadValue(hive, path, name, value); s != ERROR_SUCCESS) return s;
  // A value that exists but is not REG_SZ or REG_EXPAND_SZ gives ERROR_INVALID_DATATYPE, which is
  // distinct from a missing value.
  return value.AsString(text) ? ERROR_SUCCESS : ERROR_INVALID_DATATYPE;
}

LSTATUS WriteString(Hive hive, std::string_view path, std::string_view name,
                    std::string_view text) {
  return WriteValue(hive, path, name, RegValue::String(text));
}

LSTATUS ReadDword(Hive hive, std::string_view path, std::string_view name, uint32_t& number) {
  RegValue value;
  if (LSTATUS s = ReadValue(hive, path, name, value); s != ERROR_SUCCESS) return s;
  // A REG_DWORD whose data is not exactly four bytes also gives ERROR_INVALID_DATATYPE.
  return value.AsDword(number) ? ERROR_SUCCESS : ERROR_INVALID_DATATYPE;
}

LSTATUS WriteDword(Hive hive, std::string_view path, std::string_view name, uint32_t number) {
  return WriteValue(hive, path, name, RegValue::Dword(number));
}

LSTATUS ListSubKeys(Hive hive, std::string_view path, std::vector<std::string>& names) {
  // Cleared first, so a failed lookup leaves the list empty rather than holding stale names.
  names.clear();
  return ReadKey(hive, path, [&](const KeyNode& key) {
    // Names come in the iteration order of the subkeys map.
    for (const auto& entry : key.subkeys) names.push_back(entry.first);
    return ERROR_SUCCESS;
  });
}

LSTATUS ListValueNames(Hive hive, std::string_view path, std::vector<std::string>& names) {
  // Cleared first for the same reason as in ListSubKeys.
  names.clear();
  return ReadKey(hive, path, [&](const KeyNode& key) {
    for (const auto& entry : key.values) names.push_back(entry.first);
    return ERROR_SUCCESS;
  });
}

LSTATUS DeleteValue(Hive hive, std::string_view path, std::string_view name) {
  return EditOne(hive, [&](HiveEditor& e) { return e.DeleteValue(path, name); });
}

LSTATUS DeleteKey(Hive hive, std::string_view path) {
  return EditOne(hive, [&](HiveEditor& e) { return e.DeleteKey(path); });
}

LSTATUS DeleteTree(Hive hive, std::string_view path) {
  // An empty path empties the hive's root rather than removing it.
  return EditOne(hive, [&](HiveEditor& e) { return e.DeleteTree(path); });
}

}  // namespace registry
}  // namespace platform::system
