/*
 * Routes registry-style calls either to the real registry or to a settings file, depending on
 * whether the key path starts with the suite's key. A suite key path becomes a section name by
 * dropping a leading "software" and the suite word, so both stores are addressed with the same
 * paths. CReadFromSettings loads the file from the common documents folder when it is built and
 * answers existence, read, enumeration, write and delete calls against it. It saves the file on
 * destruction when the file was modified. StoreAccess brackets each file read, turning variable
 * parsing off and values literal, and restores both afterwards.
 */
#include "qob/common/settings_store.h"

#include <sys/stat.h>

#include <cstring>

#include "platform/system/paths.h"
#include "platform/text/case_table.h"
#include "qob/common/deletion_guard.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/shell_folders.h"
#include "qob/pattern/text_utils.h"

namespace qob::common {

namespace sys = platform::system;

namespace {

// This prefix marks a key path as held in the settings file; it is matched case-insensitively as a
// plain prefix.
constexpr std::string_view kSuiteKey = "Software\\Velmora";

// Cuts a leading `word` (case ignored) up to and including the first
// backslash of the path, or just the word when there is none.
bool CutLeading(std::string_view& path, std::string_view word) {
  if (path.size() < word.size() || !platform::text::EqualsNoCase(path.substr(0, word.size()), word))
    return false;
  const size_t slash = path.find('\\');
  // For example, path "Software\\A" with word "software" becomes "A".
  path.remove_prefix(slash == std::string_view::npos ? word.size() : slash + 1);
  return true;
}

// The part without blanks and separators at its ends; a native path keeps
// its root "/" when `keep_root`.
std::string Trim(std::string_view part, bool keep_root) {
  auto blank_or_separator = [](char c) { return c == ' ' || c == '\t' || IsSeparator(c); };
  while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
  // The native test runs after leading blanks are gone but before separators are stripped, so the
  // root slash can be put back.
  const bool native = keep_root && sys::IsNativePath(part);
  while (!part.empty() && blank_or_separator(part.front())) part.remove_prefix(1);
  while (!part.empty() && blank_or_separator(part.back())) part.remove_suffix(1);
  // For example, " /opt/x/ " gives "/opt/x" with keep_root and "opt/x" without it.
  return (native ? "/" : "") + std::string(part);
}

// Copies `text` and its NUL into a buffer of `length` bytes, cut to fit.
void CopyText(const std::string& text, void* buffer, int64_t length) {
  if (!buffer || length <= 0) return;
  // At most length-1 bytes are copied so the NUL always fits; a length of 1 writes only the
  // terminator.
  const size_t n = std::min(text.size(), static_cast<size_t>(length - 1));
  std::memcpy(buffer, text.data(), n);
  static_cast<char*>(buffer)[n] = '\0';
}

bool LooksLikeBytes(const std::string& text) {
  // A stored byte string is recognised by dashes at positions 2, 5, 8 and 11, as in
  // "0a-1b-2c-3d-4e", and needs more than 12 characters.
  return text.size() > 12 && text[2] == '-' && text[5] == '-' && text[8] == '-' && text[11] == '-';
}

}  // namespace

bool IsSuiteKeyPath(std::string_view key_path) {
  return key_path.size() >= kSuiteKey.size() &&
         platform::text::EqualsNoCase(key_path.substr(0, kSuiteKey.size()), kSuiteKey);
}

std::string KeyPathToSection(std::string_view key_path) {
  // Leading separators and blanks go first, so the word cuts below can match at the start.
  while (!key_path.empty() && (key_path.front() == '\\' || key_path.front() == ' '))
    key_path.remove_prefix(1);
  CutLeading(key_path, "software");
  // The longer suite word is tried first so that a cut of the shorter one cannot leave its tail
  // behind.
  if (!CutLeading(key_path, "velmora llc")) CutLeading(key_path, "velmora");
  // The result always starts with one backslash; a path that empties out gives "\\", the root
  // section.
  return "\\" + std::string(key_path);
}

std::string JoinPath3(std::string_view a, std::string_view b, std::string_view c) {
  std::string out;
  bool native = false;
  for (std::string_view given : {a, b, c}) {
    // Only the first non-empty part may keep a native root; later parts lose all their edge
    // separators.
    const std::string part = Trim(given, out.empty());
    if (part.empty()) continue;
    if (out.empty()) {
      // The first part decides the separator for the whole result: '/' after a native path and
      // '\\' otherwise.
      native = sys::IsNativePath(part);
    } else {
      out += native ? '/' : '\\';
    }
    out += part;
  }
  return out;
}

StoreAccess::StoreAccess(CIniFile& file)
    : file_(file), pool_(file.GetParseVars()), literal_(file.SetLiteralValues(true)) {
  file_.SetParseVars(nullptr);
}

StoreAccess::~StoreAccess() {
  // Both settings are put back as they were, so nested or later users of the file see no change.
  file_.SetLiteralValues(literal_);
  file_.SetParseVars(pool_);
}

std::string ReadStoredValue(CIniFile& file, std::string_view section, std::string_view name,
                            std::string& key_name) {
  StoreAccess access(file);
  key_name.clear();
  // "#1" reads the first key of the section and "*" reads the next key, both filling key_name; any
  // other name is read directly and leaves key_name empty.
  if (name == "#1") return file.ReadFirstKey(section, key_name);
  if (name == "*") return file.ReadNextKey(key_name);
  return file.ReadKey(section, name);
}

bool StoredKeyExists(CIniFile& file, std::string_view key_path) {
  StoreAccess access(file);
  std::string name;
  const std::string value = file.ReadFirstKey(KeyPathToSection(key_path), name);
  // A key counts as present only when its section has a first key with a non-empty value.
  return !name.empty() && !value.empty();
}

bool StoredValueExists(CIniFile& file, std::string_view key_path, std::string_view name) {
  StoreAccess access(file);
  return !file.ReadKey(KeyPathToSection(key_path), name).empty();
}

CReadFromSettings::CReadFromSettings() {
  path_ = JoinPath3(GetShellFolderPath("Common Documents"), "Velmora", "VlmSettings.ini");
  ini_.SetFileName(path_);
  ini_.SetLiteralValues(true);
  // loaded_ records whether this first load succeeded; auto refresh is switched on only after it.
  loaded_ = ini_.Load();
  ini_.SetAutoRefresh(true);
}

CReadFromSettings::~CReadFromSettings() {
  // Changes are written back only on destruction, and only when the file was modified.
  if (ini_.IsModified()) ini_.Save();
}

void CReadFromSettings::EnsureFolder() {
  const std::string folder = GetParentFolder(path_);
  std::string native;
  if (folder.empty() || !NativePathOf(folder, native)) return;
  struct stat st {};
  // A folder that already exists is left as it is, permissions included.
  if (stat(native.c_str(), &st) == 0) return;
  CreateFolderTree(folder);
  // After creation, the folder gets group read, write and execute plus the set-group-id bit on top
  // of its mode, so files made in it later take the folder's group.
  if (stat(native.c_str(), &st) == 0)
    chmod(native.c_str(), (st.st_mode & 07777) | S_IRWXG | S_ISGID);
}

bool CReadFromSettings::RegKeyExists(HKEY hive, std::string_view key_path) {
  if (!IsSuiteKeyPath(key_path)) return common::RegKeyExists(hive, key_path);
  return StoredKeyExists(ini_, key_path);
}

bool CReadFromSettings::RegValueExists(HKEY hive, std::string_view key_path, std::string_view name) {
  if (!IsSuiteKeyPath(key_path)) return common::RegValueExists(hive, key_path, name);
  return StoredValueExists(ini_, key_path, name);
}

bool CReadFromSettings::RegDeleteKey(HKEY hive, std::string_view key_path) {
  if (IsSuiteKeyPath(key_path)) return ini_.DeleteSection(KeyPathToSection(key_path));
  // Registry keys outside the suite are deleted only when the guard accepts them as a
  // non-recursive delete.
  if (!IsDeletableRegistryKey(hive, key_path, false)) return false;
  return sys::RegDeleteKey(hive, std::string(key_path).c_str()) == sys::ERROR_SUCCESS;
}

bool CReadFromSettings::RegDeleteValue(HKEY hive, std::string_view key_path, std::string_view name) {
  if (!IsSuiteKeyPath(key_path)) return RegRemoveValue(hive, key_path, name);
  return ini_.DeleteKey(KeyPathToSection(key_path), name);
}

uint32_t CReadFromSettings::RegCountSubKeys(HKEY hive, std::string_view key_path) {
  if (!IsSuiteKeyPath(key_path)) return common::RegCountSubKeys(hive, key_path);
  const std::string section = KeyPathToSection(key_path);
  std::vector<std::string> names;
  ini_.FindSectionsWithPrefix(section, names);
  // Direct children are names that start with the section plus a backslash and hold no further
  // backslash. For example, section "\\A" with sections "\\A\\B" and "\\A\\B\\C" gives one subkey,
  // "B".
  const std::string lead = section == "\\" ? section : section + "\\";
  sub_keys_.clear();
  for (const std::string& name : names) {
    if (name.size() <= lead.size() || name.compare(0, lead.size(), lead) != 0) continue;
    const std::string rest = name.substr(lead.size());
    if (rest.find('\\') == std::string::npos) sub_keys_.push_back(rest);
  }
  // The list is cached with its section so that RegEnumKey can serve indexes without recounting.
  sub_keys_section_ = section;
  has_sub_keys_ = true;
  return static_cast<uint32_t>(sub_keys_.size());
}

bool CReadFromSettings::RegEnumKey(HKEY hive, std::string_view key_path, uint32_t index,
                                   std::string& name) {
  if (!IsSuiteKeyPath(key_path)) return RegEnumSubKey(hive, key_path, index, name);
  // The list is recounted when no list is cached or when the cached list belongs to another
  // section.
  if (!has_sub_keys_ || sub_keys_section_ != KeyPathToSection(key_path))
    RegCountSubKeys(hive, key_path);
  if (index >= sub_keys_.size()) {
    name.clear();
    return false;
  }
  name = sub_keys_[index];
  return true;
}

bool CReadFromSettings::RegReadText(HKEY hive, std::string_view key_path, std::string_view name,
                                    std::string& text) {
  text.clear();
  if (!IsSuiteKeyPath(key_path)) return ReadRegistryText(hive, key_path, name, text) && !text.empty();
  std::string key_name;
  const std::string value = ReadStoredValue(ini_, KeyPathToSection(key_path), name, key_name);
  // When "#1" or "*" filled key_name, the text comes back as "name=value".
  text = key_name.empty() ? value : key_name + "=" + value;
  return !value.empty();
}

bool CReadFromSettings::RegReadValue(HKEY hive, std::string_view key_path, std::string_view name,
                                     void* buffer, int64_t length) {
  if (!buffer) return false;
  if (!IsSuiteKeyPath(key_path)) {
    // A length of -1 asks for a 4-byte number, so the buffer must hold four bytes.
    if (length == -1) {
      int32_t number = 0;
      if (!ReadRegistryNumber(hive, key_path, name, number)) return false;
      std::memcpy(buffer, &number, 4);
      return true;
    }
    std::string text;
    // Any other negative length becomes a limit of zero, and CopyText then writes nothing.
    if (!ReadRegistryString(hive, key_path, name, text, static_cast<size_t>(std::max<int64_t>(length, 0))))
      return false;
    CopyText(text, buffer, length);
    return true;
  }
  std::string key_name;
  const std::string value = ReadStoredValue(ini_, KeyPathToSection(key_path), name, key_name);
  // Byte strings are decoded into up to `length` bytes, capped at 2^30. The buffer is zeroed first
  // so short data leaves zeros, and this branch reports success even when nothing decodes.
  if (length != -1 && LooksLikeBytes(value)) {
    const size_t size = static_cast<size_t>(std::max<int64_t>(length, 0));
    const std::vector<uint8_t> bytes = HexPiecesToBytes(value, static_cast<int>(std::min<size_t>(size, 1 << 30)));
    std::memset(buffer, 0, size);
    if (!bytes.empty()) std::memcpy(buffer, bytes.data(), bytes.size());
    return true;
  }
  if (length == -1) {
    // A stored number is parsed from the leading digits of its text.
    const int32_t number = static_cast<int32_t>(qob::LeadingInteger(value));
    std::memcpy(buffer, &number, 4);
  } else {
    CopyText(key_name.empty() ? value : key_name + "=" + value, buffer, length);
  }
  // Success here means the stored value was non-empty, even though the buffer was filled either
  // way.
  return !value.empty();
}

bool CReadFromSettings::RegWriteValue(HKEY hive, std::string_view key_path, const char* name,
                                      const void* data, uint32_t type, int64_t length) {
  if (!IsSuiteKeyPath(key_path)) return common::RegWriteValue(hive, key_path, name, data, type, length);
  const std::string section = KeyPathToSection(key_path);
  const std::string_view value_name = name ? name : "";
  // A section of the settings file has no default value to hold it: refused
  // rather than reported as stored.
  if (value_name.empty()) return false;
  std::string text;
  const auto* bytes = static_cast<const uint8_t*>(data);
  switch (type) {
    case 1:
    case 2:
      if (bytes) {
        const char* chars = static_cast<const char*>(data);
        // A non-negative length bounds the text at the first NUL within those bytes; otherwise the
        // whole C string is taken.
        text.assign(chars, length >= 0 ? strnlen(chars, static_cast<size_t>(length)) : std::strlen(chars));
      }
      // A cleared text removes the value: an empty value reads as absent.
      if (text.empty()) {
        if (!value_name.empty()) ini_.DeleteKey(section, value_name);
        return true;
      }
      break;
    case 4: {
      // A missing number is treated as nothing to store and reported as done.
      if (!bytes) return true;
      int32_t number = 0;
      std::memcpy(&number, bytes, 4);
      text = std::to_string(number);
      break;
    }
    case 3:
      // Bytes are stored as hex text, which LooksLikeBytes recognises when the value is read back.
      if (bytes && length > 0) text = CIniFile::BytesToHex(bytes, static_cast<size_t>(length));
      break;
    // Any other type is ignored but reported as success.
    default: return true;
  }
  if (text.empty()) return true;
  // The file's folder must exist before the save can create the file.
  EnsureFolder();
  return ini_.SaveKey(section, value_name, text, nullptr);
}

}  // namespace qob::common
