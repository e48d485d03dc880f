#include "qob/common/deletion_guard.h"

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

}  // namespace

bool IsDeletableRegistryKey(HKEY /*hive*/, std::string_view key_path, bool recursive,
                            std::string* reason) {
  std::vector<std::string_view> names = KeyNames(key_path);
  if (!names.empty() && names.back() == "*") {
    recursive = true;
    names.pop_back();
  }
  const std::string shown = "\"" + std::string(key_path) + "\"";
  if (names.empty())
    return Refuse(reason, "refused to delete registry key " + shown + ": it names the whole hive");
  if (recursive && names.size() < 2)
    return Refuse(reason, "refused to delete the tree of registry key " + shown +
                              ": it is a top key of the hive");
  return true;
}

}  // namespace qob::common
