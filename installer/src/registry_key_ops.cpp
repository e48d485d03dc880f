// Registry key checks and key-path operations shared by the registry steps,
// the check of a recorded installation and the removal of earlier versions.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>

#include "qob/common/registry_helpers.h"
#include "qob/installer/registry_key_ops.h"
#include "qob/installer/registry_steps.h"

namespace qob::installer {

namespace {

using StringArray = RunContext::StringArray;

// Joins with exactly one backslash: "A" and "B" give "A\B", as does "A\" and "B". An empty key
// gives the name alone.
std::string JoinKey(const std::string& key, const std::string& name) {
  if (key.empty()) return name;
  return key.back() == '\\' ? key + name : key + "\\" + name;
}

// Scans left to right and resumes after each match, so matches never overlap: "K#5#\#5#" with
// token "#5#" and "7" gives "K7\7".
std::string ReplaceAll(const std::string& text, const std::string& token, const std::string& by) {
  std::string out;
  size_t from = 0;
  for (size_t at; (at = text.find(token, from)) != std::string::npos; from = at + token.size()) {
    out.append(text, from, at - from);
    out += by;
  }
  out.append(text, from, std::string::npos);
  return out;
}

// Lists depth first, with each key after every key below it, so deleting in list order empties a
// key before removing it. Sub-key names that are empty or longer than kMaxSubKeyName are passed
// over. Going past kMaxKeyTreeDepth fails the whole walk.
bool ListKeyLevel(RunContext& run, common::HKEY hive, const std::string& key_path, int depth,
                  StringArray& list) {
  if (depth > kMaxKeyTreeDepth) return false;
  // All names of this level first: the store answers one key's sub-keys at
  // a time, so reading them between the children's would list it again for
  // every index.
  StringArray names;
  const uint32_t count = run.Settings().RegCountSubKeys(hive, key_path);
  for (uint32_t i = 0; i < count; ++i) {
    std::string name;
    if (run.Settings().RegEnumKey(hive, key_path, i, name) && !name.empty() &&
        name.size() <= kMaxSubKeyName) {
      names.push_back(std::move(name));
    }
  }
  for (const std::string& name : names) {
    if (!ListKeyLevel(run, hive, JoinKey(key_path, name), depth + 1, list)) return false;
  }
  list.push_back(key_path);
  return true;
}

}  // namespace

// Every line must pass, and the first failure returns false. A key passes if it exists either in
// the registry or in the settings store. An empty hive field keeps the hive from the line before.
// The "Key" lines end at the first line with fewer than two items.
bool RegistryKeysExist(RunContext& run, common::CIniFile& file) {
  const auto passes = [&run](long long hive, const std::string& key) {
    return common::RegKeyExists(static_cast<common::HKEY>(hive), key) ||
           run.Settings().RegKeyExists(static_cast<common::HKEY>(hive), key);
  };
  StringArray items;
  long long hive = 0;
  long long first_hive = 0;
  for (int count = file.FindKeyList("RegistryKeys", "Key", items); count >= 2;
       count = file.FindNextKeyList("Key", items)) {
    if (!items[0].empty()) {
      hive = HiveNumber(items[0]);
      if (first_hive == 0) first_hive = hive;
    }
    if (!passes(hive, items[1])) return false;
  }
  // The numbered lines start from the first hive the Key lines named.
  hive = first_hive;
  // Numbered lines are looked up one by one, as "Key1", then "Key2" and so on, until the first one
  // that is missing or short.
  for (int n = 1; file.FindKeyList("RegistryKeys", "Key" + std::to_string(n), items) >= 2; ++n) {
    if (!items[0].empty()) hive = HiveNumber(items[0]);
    if (!passes(hive, items[1])) return false;
  }
  return true;
}

// Replaces "#start#" with rising numbers until the key does not exist in the settings store. For
// example, with "App#3#", where App3 exists and App4 does not, the result is "App4". After
// kMaxNumberedKeyTries tries, the last key tried is returned, even if it exists. A pattern without
// two '#' characters comes back unchanged.
std::string FindFreeNumberedKey(RunContext& run, const std::string& hive_text,
                                const std::string& pattern) {
  const size_t open = pattern.find('#');
  if (open == std::string::npos) return pattern;
  const size_t close = pattern.find('#', open + 1);
  if (close == std::string::npos) return pattern;
  const std::string token = pattern.substr(open, close - open + 1);
  // The start is saturated so that a hundred steps from it cannot overflow.
  long long n = std::strtoll(pattern.c_str() + open + 1, nullptr, 10);
  n = std::clamp(n, -(1LL << 53), 1LL << 53);
  const auto hive = static_cast<common::HKEY>(HiveNumber(hive_text));
  std::string key = pattern;
  for (int tries = 1; tries <= kMaxNumberedKeyTries; ++tries, ++n) {
    key = ReplaceAll(pattern, token, std::to_string(n));
    if (key == pattern || !run.Settings().RegKeyExists(hive, key)) break;
  }
  return key;
}

// Returns the number of keys added, or -1 if the tree is too deep. In that case the list is cut
// back to its earlier length, so a failed walk leaves no partial entries.
int ListSubKeyTree(RunContext& run, common::HKEY hive, const std::string& key_path,
                   StringArray& list) {
  const size_t before = list.size();
  if (!ListKeyLevel(run, hive, key_path, 0, list)) {
    list.resize(before);
    return -1;
  }
  return static_cast<int>(list.size() - before);
}

int RemoveDuplicateRegistryValues(RunContext& run) {
  // Of each target only the last entry stays, in its place: walking from the
  // end, an entry whose target was seen later is dropped. Linear in the list,
  // where comparing every pair would not be.
  std::set<std::tuple<long long, std::string_view, std::string_view>> seen;
  std::vector<bool> keep(run.saved_registry_values.size(), false);
  for (size_t i = run.saved_registry_values.size(); i-- > 0;) {
    const SavedRegistryValue& value = run.saved_registry_values[i];
    // The second part of emplace is false when a later entry already had this target. Hives are
    // compared by number, so "1" and "01" count as the same hive.
    keep[i] = seen.emplace(HiveNumber(value.hive), value.key_path, value.value_name).second;
  }
  seen.clear();  // it points into the entries moved below
  std::vector<SavedRegistryValue> kept;
  kept.reserve(run.saved_registry_values.size());
  for (size_t i = 0; i < run.saved_registry_values.size(); ++i) {
    if (keep[i]) kept.push_back(std::move(run.saved_registry_values[i]));
  }
  run.saved_registry_values = std::move(kept);
  return static_cast<int>(run.saved_registry_values.size());
}

// Both strings are padded with 'N' to the longer length. Operation 1 sets 'Y' wherever data has
// 'Y'. Operation 2 sets 'N' wherever data has 'N'. Operation 3 swaps 'Y' and 'N' wherever data has
// 'Y', and leaves other characters alone. For example, stored "YN" and data "NYY" with operation 1
// give "YYY". Any other operation returns the padded stored string.
std::string CombineFlagStrings(std::string_view stored, std::string_view data, int operation) {
  const size_t length = std::max(stored.size(), data.size());
  std::string result(stored);
  std::string other(data);
  result.resize(length, 'N');
  other.resize(length, 'N');
  for (size_t i = 0; i < length; ++i) {
    switch (operation) {
      case 1:
        if (other[i] == 'Y') result[i] = 'Y';
        break;
      case 2:
        if (other[i] == 'N') result[i] = 'N';
        break;
      case 3:
        if (other[i] == 'Y') {
          if (result[i] == 'Y') {
            result[i] = 'N';
          } else if (result[i] == 'N') {
            result[i] = 'Y';
          }
        }
        break;
      default:
        return result;
    }
  }
  return result;
}

// The leading decimal integer of the text, or 0 when the text starts with no digits.
long long HiveNumber(std::string_view text) { return std::strtoll(std::string(text).c_str(), nullptr, 10); }

// For example, "Software\App\#VersionBelow(2.1)" gives "Software\App\2.0", then "Software\App\1.9"
// down to "Software\App\1.0", and last "Software\App", which makes 12 entries.
int ExpandVersionRange(std::string_view text, std::vector<std::string>& list) {
  list.clear();
  size_t marker = std::string_view::npos, marker_length = 0, close = std::string_view::npos;
  bool equal = false;
  for (const std::string_view word : {std::string_view("#VersionBelow("), std::string_view("#VersionEqualBelow(")}) {
    const size_t at = text.find(word);
    if (at == std::string_view::npos) continue;
    close = text.find(')', at + word.size());
    if (close == std::string_view::npos) continue;
    marker = at;
    marker_length = word.size();
    // Index 8 is 'E' only in "#VersionEqualBelow(".
    equal = word[8] == 'E';
    break;
  }
  const std::string_view prefix = text.substr(0, marker == std::string_view::npos ? 0 : marker);
  const std::string_view suffix =
      marker == std::string_view::npos ? std::string_view() : text.substr(close + 1);
  const auto alone = [&] {
    list.assign(1, std::string(text));
    return 1;
  };
  // If there is no marker, or the text around it is too long, the list holds the text unchanged
  // and the count is 1.
  if (marker == std::string_view::npos || prefix.size() + suffix.size() > kMaxRangeText) return alone();

  const std::string version(text.substr(marker + marker_length, close - marker - marker_length));
  const long major = std::strtol(version.c_str(), nullptr, 10);
  const size_t dot = version.find('.');
  const long minor = dot == std::string::npos ? 0 : std::strtol(version.c_str() + dot + 1, nullptr, 10);
  // A range past 99.99 is no version: it would make millions of key paths,
  // each looked up by the removal of previous versions.
  if (major > kMaxRangeVersion || minor > kMaxRangeVersion) return alone();

  // Lower majors count down from 9, or from the minor number if it is larger: 3.12 makes 2.12
  // through 2.0.
  const long top = minor > 9 ? minor : 9;
  long start_major = major, start_minor = minor;
  // "Below" leaves out the version itself. For example, 2.0 starts at 1.9, and 1.0 starts at major
  // 0, so only the final entry is made.
  if (!equal) {
    if (minor > 0) {
      start_minor = minor - 1;
    } else {
      start_major = major - 1;
      start_minor = top;
    }
  }
  for (long m = start_major; m >= 1; --m) {
    for (long n = (m == start_major ? start_minor : top); n >= 0; --n) {
      std::string entry(prefix);
      entry += std::to_string(m) + "." + std::to_string(n);
      entry += suffix;
      list.push_back(std::move(entry));
    }
  }
  // The last entry is the text without the marker, trimmed of spaces and backslashes at both ends.
  std::string rest = std::string(prefix) + std::string(suffix);
  const auto cut = [](char c) { return c == ' ' || c == '\\'; };
  size_t b = 0, e = rest.size();
  while (b < e && cut(rest[b])) ++b;
  while (e > b && cut(rest[e - 1])) --e;
  list.push_back(rest.substr(b, e - b));
  return static_cast<int>(list.size());
}

}  // namespace qob::installer
