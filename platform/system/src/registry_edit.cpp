// Groups of changes to one hive, saved in one write.
#include "platform/system/registry.h"
#include "registry_store.h"

namespace platform::system {

using internal::KeyNode;

namespace {

// The key at `path` below `root`, or null (with `status` saying why).
const KeyNode* Find(Hive hive, const KeyNode& root, std::string_view path, LSTATUS& status) {
  std::vector<std::string> names;
  // status is always set, so callers can return it whenever the result is null.
  status = internal::SplitKeyPath(hive, path, names);
  if (status != ERROR_SUCCESS) return nullptr;
  const KeyNode* key = internal::FindKey(root, names);
  if (!key) status = ERROR_FILE_NOT_FOUND;
  return key;
}

}  // namespace

LSTATUS HiveEditor::KeyExists(std::string_view path) const {
  LSTATUS status;
  // Only the status matters here; the found key is dropped.
  Find(hive_, root_, path, status);
  return status;
}

LSTATUS HiveEditor::CreateKey(std::string_view path) {
  std::vector<std::string> names;
  if (LSTATUS s = internal::SplitKeyPath(hive_, path, names); s != ERROR_SUCCESS) return s;
  bool created = false;
  // MakeKey gives the key at the path and creates any missing parts; `created` says whether it
  // made any.
  internal::MakeKey(root_, names, created);
  // Uses |= so changes made earlier in the same group stay recorded.
  changed_ |= created;
  return ERROR_SUCCESS;
}

LSTATUS HiveEditor::ReadValue(std::string_view path, std::string_view name,
                              RegValue& value) const {
  LSTATUS status;
  const KeyNode* key = Find(hive_, root_, path, status);
  if (!key) return status;
  const auto it = key->values.find(name);
  if (it == key->values.end()) return ERROR_FILE_NOT_FOUND;
  value = it->second;
  return ERROR_SUCCESS;
}

LSTATUS HiveEditor::WriteValue(std::string_view path, std::string_view name,
                               const RegValue& value) {
  // The limits are checked before the path, so an oversized write changes nothing.
  if (name.size() > kMaxValueNameBytes || value.data.size() > kMaxValueDataBytes) {
    internal::SetRegistryError("registry value name or data too long");
    return ERROR_INVALID_PARAMETER;
  }
  std::vector<std::string> names;
  if (LSTATUS s = internal::SplitKeyPath(hive_, path, names); s != ERROR_SUCCESS) return s;
  bool created = false;
  // Unlike DeleteValue, WriteValue creates the key path when it is missing.
  KeyNode& key = internal::MakeKey(root_, names, created);
  changed_ |= created;
  changed_ |= internal::PutValue(key, name, value);
  return ERROR_SUCCESS;
}

LSTATUS HiveEditor::ListSubKeys(std::string_view path, std::vector<std::string>& names) const {
  // Cleared first, so a failed lookup leaves the list empty.
  names.clear();
  LSTATUS status;
  const KeyNode* key = Find(hive_, root_, path, status);
  if (!key) return status;
  for (const auto& entry : key->subkeys) names.push_back(entry.first);
  return ERROR_SUCCESS;
}

LSTATUS HiveEditor::ListValueNames(std::string_view path, std::vector<std::string>& names) const {
  names.clear();
  LSTATUS status;
  const KeyNode* key = Find(hive_, root_, path, status);
  if (!key) return status;
  for (const auto& entry : key->values) names.push_back(entry.first);
  return ERROR_SUCCESS;
}

LSTATUS HiveEditor::DeleteValue(std::string_view path, std::string_view name) {
  std::vector<std::string> names;
  if (LSTATUS s = internal::SplitKeyPath(hive_, path, names); s != ERROR_SUCCESS) return s;
  KeyNode* key = internal::FindKey(root_, names);
  // A missing key fails without touching changed_.
  if (!key) return ERROR_FILE_NOT_FOUND;
  const LSTATUS status = internal::RemoveValue(*key, name);
  changed_ |= status == ERROR_SUCCESS;
  return status;
}

LSTATUS HiveEditor::DeleteKey(std::string_view path) {
  std::vector<std::string> names;
  if (LSTATUS s = internal::SplitKeyPath(hive_, path, names); s != ERROR_SUCCESS) return s;
  // false limits RemoveKey to the key itself, as in the handle interface's non-tree delete.
  const LSTATUS status = internal::RemoveKey(root_, names, false);
  changed_ |= status == ERROR_SUCCESS;
  return status;
}

LSTATUS HiveEditor::DeleteTree(std::string_view path) {
  std::vector<std::string> names;
  if (LSTATUS s = internal::SplitKeyPath(hive_, path, names); s != ERROR_SUCCESS) return s;
  if (names.empty()) {  // a hive's root is emptied, not removed
    changed_ |= internal::ClearKey(root_);
    return ERROR_SUCCESS;
  }
  // true removes the key together with everything below it.
  const LSTATUS status = internal::RemoveKey(root_, names, true);
  changed_ |= status == ERROR_SUCCESS;
  return status;
}

LSTATUS EditHive(Hive hive, const std::function<LSTATUS(HiveEditor&)>& edit) {
  return internal::WriteHive(hive, [&](KeyNode& root, bool& changed) {
    // The group works on a copy, so a failure part-way leaves the hive as
    // it was.
    std::unique_ptr<KeyNode> copy = internal::CloneKey(root);
    HiveEditor editor(hive, *copy);
    const LSTATUS status = edit(editor);
    // On failure or no change, the copy is dropped and the hive is left untouched; `changed` stays
    // false, so WriteHive has nothing to save.
    if (status != ERROR_SUCCESS || !editor.Changed()) return status;
    // The swap puts the edited tree into the hive; the old tree goes away with `copy`.
    std::swap(root, *copy);
    changed = true;
    return ERROR_SUCCESS;
  });
}

}  // namespace platform::system
