/*
 * Handles key paths and edits on the in-memory hive tree. AppendKeyPath splits a backslash path
 * into names, enforces name length and depth, and folds the 32-bit view away. FindKey and MakeKey
 * walk those names through the case-insensitive sub-key maps. The other functions change one node
 * and report whether anything changed, so a writer can set its changed flag.
 */
#include "registry_tree.h"

#include "registry_store.h"

namespace platform::system::internal {
namespace {

constexpr std::string_view kWow64Node = "WOW6432Node";

// The 32-bit view of the machine hive ("Software\WOW6432Node\...") and of
// the classes ("WOW6432Node\...") is the hive itself.
void FoldView(Hive hive, std::vector<std::string>& names) {
  // The loop repeats while the second name is still the view, so
  // Software\WOW6432Node\WOW6432Node\X becomes Software\X.
  while (hive == Hive::kLocalMachine && names.size() >= 2 &&
         text::EqualsNoCase(names[0], "Software") && text::EqualsNoCase(names[1], kWow64Node)) {
    names.erase(names.begin() + 1);
  }
  while (hive == Hive::kClassesRoot && !names.empty() &&
         text::EqualsNoCase(names[0], kWow64Node)) {
    names.erase(names.begin());
  }
}

LSTATUS TooDeep() {
  SetRegistryError("registry key path deeper than 512 keys");
  return ERROR_INVALID_PARAMETER;
}

}  // namespace

LSTATUS AppendKeyPath(Hive hive, std::vector<std::string>& names, std::string_view extra) {
  size_t start = 0;
  // The <= lets the part after the last "\" be read. Doubled or edge "\" give empty parts, which
  // are skipped, so "\A\\B\" yields A and B.
  while (start <= extra.size()) {
    size_t end = extra.find('\\', start);
    if (end == std::string_view::npos) end = extra.size();
    if (end > start) {
      if (end - start > kMaxKeyNameBytes) {
        SetRegistryError("registry key name longer than 255 bytes");
        return ERROR_INVALID_PARAMETER;
      }
      names.emplace_back(extra.substr(start, end - start));
      // Folding the 32-bit view drops a name, so a path may be one name
      // over the depth before it.
      if (names.size() > kMaxKeyDepth + 1) return TooDeep();
    }
    start = end + 1;
  }
  FoldView(hive, names);
  // Names already in `names` before the call count toward the depth too, since both checks use the
  // whole vector.
  return names.size() > kMaxKeyDepth ? TooDeep() : ERROR_SUCCESS;
}

LSTATUS SplitKeyPath(Hive hive, std::string_view path, std::vector<std::string>& names) {
  names.clear();
  return AppendKeyPath(hive, names, path);
}

const KeyNode* FindKey(const KeyNode& root, const std::vector<std::string>& names) {
  const KeyNode* node = &root;
  for (const std::string& name : names) {
    auto it = node->subkeys.find(name);
    if (it == node->subkeys.end()) return nullptr;
    node = it->second.get();
  }
  return node;
}

KeyNode* FindKey(KeyNode& root, const std::vector<std::string>& names) {
  return const_cast<KeyNode*>(FindKey(static_cast<const KeyNode&>(root), names));
}

KeyNode& MakeKey(KeyNode& root, const std::vector<std::string>& names, bool& created) {
  created = false;
  KeyNode* node = &root;
  for (const std::string& name : names) {
    auto it = node->subkeys.find(name);
    if (it == node->subkeys.end()) {
      // created turns true at the first missing name and stays true; every later name is then new
      // as well, because the new node starts empty.
      it = node->subkeys.emplace(name, std::make_unique<KeyNode>()).first;
      created = true;
    }
    node = it->second.get();
  }
  return *node;
}

LSTATUS RemoveKey(KeyNode& root, const std::vector<std::string>& names, bool whole_tree) {
  // The root itself cannot be removed.
  if (names.empty()) return ERROR_ACCESS_DENIED;
  const std::vector<std::string> parent_names(names.begin(), names.end() - 1);
  KeyNode* parent = FindKey(root, parent_names);
  if (!parent) return ERROR_FILE_NOT_FOUND;
  auto it = parent->subkeys.find(names.back());
  if (it == parent->subkeys.end()) return ERROR_FILE_NOT_FOUND;
  // Without whole_tree, only a key with no sub-keys is removed, and its values go with it. Erasing
  // the unique_ptr frees the whole subtree.
  if (!whole_tree && !it->second->subkeys.empty()) return ERROR_ACCESS_DENIED;
  parent->subkeys.erase(it);
  return ERROR_SUCCESS;
}

bool PutValue(KeyNode& key, std::string_view name, const RegValue& value) {
  auto it = key.values.find(name);
  if (it == key.values.end()) {
    key.values.emplace(std::string(name), value);
    return true;
  }
  // Equal type and bytes report no change, so a writer that sets the same value does not make
  // WriteHive save the file.
  if (it->second.type == value.type && it->second.data == value.data) return false;
  it->second = value;
  return true;
}

LSTATUS RemoveValue(KeyNode& key, std::string_view name) {
  auto it = key.values.find(name);
  if (it == key.values.end()) return ERROR_FILE_NOT_FOUND;
  key.values.erase(it);
  return ERROR_SUCCESS;
}

bool ClearKey(KeyNode& key) {
  const bool had_any = !key.values.empty() || !key.subkeys.empty();
  key.values.clear();
  key.subkeys.clear();
  return had_any;
}

std::unique_ptr<KeyNode> CloneKey(const KeyNode& key) {
  auto copy = std::make_unique<KeyNode>();
  copy->values = key.values;
  for (const auto& [name, sub] : key.subkeys) copy->subkeys.emplace(name, CloneKey(*sub));
  return copy;
}

}  // namespace platform::system::internal
