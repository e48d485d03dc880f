// CDlgParseDebug: what the debug dialog shows.
#include "qob/common/parse_debug.h"

#include <algorithm>

#include "platform/text/case_table.h"
#include "qob/common/parse_vars.h"

namespace qob::common {

// Empty when there is no pool or the pool has no ini file.
std::string CDlgParseDebug::IniText() const {
  const CIniFile* ini = pool_ ? pool_->GetIniFile() : nullptr;
  return ini ? ini->GetText() : std::string();
}

// Strips the '%' signs from both ends of each name, so "%Path%" lists as "Path" and a name of only
// '%' lists as empty. The sort is case-insensitive and stable, so names that differ only in case
// keep the pool's order.
std::vector<std::string> CDlgParseDebug::FillVariableList() const {
  std::vector<std::string> names;
  if (!pool_) return names;
  std::string name, value;
  for (int i = 0; i < pool_->GetCount(); ++i) {
    pool_->GetVarAt(i, name, value);
    const size_t b = name.find_first_not_of('%');
    names.push_back(b == std::string::npos ? std::string() : name.substr(b, name.find_last_not_of('%') - b + 1));
  }
  std::stable_sort(names.begin(), names.end(), [](const std::string& x, const std::string& y) {
    return platform::text::CompareNoCase(x, y) < 0;
  });
  return names;
}

std::string CDlgParseDebug::OnSelchangeVariableList(std::string_view entry) const {
  // A stripped entry still resolves, because GetVar adds the '%' signs back.
  return pool_ ? pool_->GetVar(entry) : std::string();
}

}  // namespace qob::common
