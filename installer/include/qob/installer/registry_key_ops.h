// Small operations on registry keys and values that the registry steps, the
// check of a recorded installation and the removal of earlier versions
// share. The texts they take come from setup scripts and uninstall logs, so
// each one's cost is bounded by its input: a version range expands to at
// most 99 majors of 100 minors, a numbered key is tried at most 100 times,
// and a key tree is listed at most kMaxKeyTreeDepth levels deep.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qob::installer {

// One registry value saved before a step changed it: the target (hive as
// its signed decimal text, key path, value name), its type and its data,
// which the record owns.
struct SavedRegistryValue {
  std::string hive;
  std::string key_path;
  std::string value_name;
  uint32_t type = 0;
  std::vector<uint8_t> data;
};

// Tries of a numbered key pattern ("Item#1#": Item1, Item2, ...).
inline constexpr int kMaxNumberedKeyTries = 100;
// Levels below the listed key that ListSubKeyTree follows.
inline constexpr int kMaxKeyTreeDepth = 64;
// Longest sub-key name read; a longer one is passed over.
inline constexpr size_t kMaxSubKeyName = 260;
// A version range whose major or minor is above this is malformed.
inline constexpr long kMaxRangeVersion = 99;
// A text with a version range longer than this is not expanded either.
inline constexpr size_t kMaxRangeText = 4096;

// Flag strings of "Y" and "N": both padded with "N" to the longer length,
// then the data combined into the stored text: 1 Or, 2 And, 3 Xor. Letters
// other than Y and N stay; another operation gives the padded copy.
std::string CombineFlagStrings(std::string_view stored, std::string_view data, int operation);

// Empties `list` and fills it with the text's version range expanded
// ("#VersionBelow(7.2)" or "#VersionEqualBelow(7.2)": every version from the
// range's top down to 1.0 in the marker's place), then the text without the
// marker, trimmed of blanks and backslashes. A text without a marker, or
// with a malformed one, gives the text alone. Returns the list's size.
int ExpandVersionRange(std::string_view text, std::vector<std::string>& list);

// The longest uninstall command the lookups of an installed copy read.
inline constexpr size_t kMaxUninstallStringChars = 520;

// The hive a script line names: the plain decimal value of its text, so a
// text that is no number gives 0, which no step acts on.
long long HiveNumber(std::string_view text);

}  // namespace qob::installer
