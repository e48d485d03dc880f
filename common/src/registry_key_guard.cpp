#include "qob/common/deletion_guard.h"

#include <iterator>
#include <vector>

#include "platform/text/case_table.h"

namespace qob::common {
namespace {

bool Refuse(std::string* reason, std::string text) {
  if (reason) *reason = std::move(text);
  return false;
}

// The key names of a path; "WOW6432Node" names no level of its own (the
// store folds the 32-bit view into the hive).
std::vector<std::string_view> KeyNames(std::string_view path) {
  std::vector<std::string_view> names;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view name = path.substr(start, end - start);
    const std::string_view trimmed = name.substr(0, name.find_last_not_of(' ') + 1);
    if (!trimmed.empty() && trimmed.find_first_not_of(' ') != std::string_view::npos &&
        !platform::text::EqualsNoCase(trimmed, "WOW6432Node"))
      names.push_back(trimmed);
    start = end + 1;
  }
  return names;
}

// Whether a name of the path is empty (or blanks alone) between two
// separators, or after the last one: what an empty variable leaves in a key
// path ("Uninstall\\*", "Uninstall\\"). A single leading separator is
// tolerated; it names no level.
bool HoldsEmptyName(std::string_view path) {
  size_t start = 0;
  bool first = true;
  while (start <= path.size()) {
    size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view name = path.substr(start, end - start);
    const bool blank = name.find_first_not_of(' ') == std::string_view::npos;
    if (blank && !(first && end < path.size())) return true;
    first = false;
    start = end + 1;
  }
  return false;
}

// Keys every product shares: their tree is never a product's to remove, and
// neither is the tree of a key above them. Names from the top of a hive.
constexpr std::string_view kSharedKeys[][5] = {
    {"Software", "Microsoft", "Windows", "CurrentVersion", "Uninstall"},
    {"Software", "Microsoft", "Windows", "CurrentVersion", "App Paths"},
    {"Software", "Classes", "CLSID"},
    {"CLSID"},
};

// Whether `names` is a shared key or lies above one.
bool HoldsSharedKey(const std::vector<std::string_view>& names) {
  for (const auto& shared : kSharedKeys) {
    size_t depth = 0;
    while (depth < std::size(shared) && !shared[depth].empty()) ++depth;
    if (names.size() > depth) continue;
    bool above = true;
    for (size_t i = 0; i < names.size() && above; ++i)
      above = platform::text::EqualsNoCase(names[i], shared[i]);
    if (above) return true;
  }
  return false;
}

}  // namespace

bool IsDeletableRegistryKey(HKEY /*hive*/, std::string_view key_path, bool recursive,
                            std::string* reason) {
  const std::string shown = "\"" + std::string(key_path) + "\"";
  if (HoldsEmptyName(key_path))
    return Refuse(reason, "refused to delete registry key " + shown +
                              ": it holds an empty key name (an empty variable?)");
  std::vector<std::string_view> names = KeyNames(key_path);
  if (!names.empty() && names.back() == "*") {
    recursive = true;
    names.pop_back();
  }
  if (names.empty())
    return Refuse(reason, "refused to delete registry key " + shown + ": it names the whole hive");
  if (recursive && names.size() < 2)
    return Refuse(reason, "refused to delete the tree of registry key " + shown +
                              ": it is a top key of the hive");
  if (recursive && HoldsSharedKey(names))
    return Refuse(reason, "refused to delete the tree of registry key " + shown +
                              ": every product shares that key");
  return true;
}

}  // namespace qob::common
