// The in-memory form of one hive (internal to the registry store).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/registry.h"
#include "platform/text/case_table.h"

namespace platform::system::internal {

// Orders names by the case table, so lookups ignore case and enumeration
// follows one documented order.
struct NoCaseLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    return text::CompareNoCase(a, b) < 0;
  }
};

// One key: its values and sub-keys, each under the name it was created with.
// Invariant: names are unique without case; sub-key names are 1 to
// kMaxKeyNameBytes bytes without "\"; value names at most kMaxValueNameBytes.
struct KeyNode {
  std::map<std::string, RegValue, NoCaseLess> values;
  std::map<std::string, std::unique_ptr<KeyNode>, NoCaseLess> subkeys;
};

// The key names of a path ("\" between names, empty parts skipped), with the
// 32-bit view folded into the hive (see registry.h). ERROR_INVALID_PARAMETER
// for a name longer than kMaxKeyNameBytes or more than kMaxKeyDepth names.
LSTATUS SplitKeyPath(Hive hive, std::string_view path, std::vector<std::string>& names);

// The key at `names` below `root`; null when missing.
const KeyNode* FindKey(const KeyNode& root, const std::vector<std::string>& names);
KeyNode* FindKey(KeyNode& root, const std::vector<std::string>& names);

// The key at `names`, created with its missing parents; `created` tells
// whether anything was added.
KeyNode& MakeKey(KeyNode& root, const std::vector<std::string>& names, bool& created);

// Removes the key at `names` (at least one name) with everything below it;
// ERROR_FILE_NOT_FOUND when missing; ERROR_ACCESS_DENIED when it has
// sub-keys and `whole_tree` is false.
LSTATUS RemoveKey(KeyNode& root, const std::vector<std::string>& names, bool whole_tree);

// Sets the value `name` of `key`; false when it held that value already.
bool PutValue(KeyNode& key, std::string_view name, const RegValue& value);

// Removes the value `name` of `key`; ERROR_FILE_NOT_FOUND when missing.
LSTATUS RemoveValue(KeyNode& key, std::string_view name);

// Removes every value and sub-key of `key`; false when it had none.
bool ClearKey(KeyNode& key);

// A deep copy of `key` and everything below it.
std::unique_ptr<KeyNode> CloneKey(const KeyNode& key);

// Appends `extra` to `names` as further key names (as SplitKeyPath splits).
LSTATUS AppendKeyPath(Hive hive, std::vector<std::string>& names, std::string_view extra);

}  // namespace platform::system::internal
