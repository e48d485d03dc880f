// CParseVars: the table, substitution and the counter.
#include "qob/common/parse_vars.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <unordered_set>

#include "expression.h"
#include "marked_text.h"
#include "qob/common/system_info.h"
#include "qob/pattern/text_utils.h"

namespace qob::common {

namespace {

std::mutex g_table_mutex;
StringTable& Table() {
  static StringTable* table = new StringTable;  // never destroyed: usable at exit
  return *table;
}

}  // namespace

void SetStringTable(StringTable table) {
  std::lock_guard lock(g_table_mutex);
  Table() = std::move(table);
}

bool IsVarName(std::string_view text) {
  return text.size() >= 2 && text.front() == '%' && text.back() == '%' &&
         text.find_first_of(" ,") == std::string_view::npos;
}

CParseVars::CParseVars() { InitPredefined(); }
CParseVars::~CParseVars() { Clear(); }

std::string CParseVars::NormalizeVarName(std::string_view name) {
  std::string out;
  if (name.empty() || name.front() != '%') out += '%';
  out += name;
  if (name.empty() || name.back() != '%') out += '%';
  return out;
}

int CParseVars::Store(std::string_view name, std::string_view value, bool data) {
  if (name.empty()) return GetCount();
  std::string key = NormalizeVarName(name);
  if (value == key) return GetCount();
  vars_[std::move(key)] = Value{std::string(value), data};
  return GetCount();
}

int CParseVars::SetVar(std::string_view name, std::string_view value) { return Store(name, value, false); }
int CParseVars::SetDataVar(std::string_view name, std::string_view value) { return Store(name, value, true); }
int CParseVars::SetVarLong(std::string_view name, long number) { return SetVar(name, std::to_string(number)); }

std::string CParseVars::GetVar(std::string_view name) {
  if (name.empty()) return {};
  const auto it = vars_.find(NormalizeVarName(name));
  if (it == vars_.end()) return {};
  // Data is a value as it stands, never script to run.
  return it->second.data ? it->second.text : ParseString(it->second.text);
}

long CParseVars::GetVarLong(std::string_view name) {
  return static_cast<long>(qob::LeadingInteger(GetVar(name)));
}

bool CParseVars::IsDefined(std::string_view name) const {
  return !name.empty() && vars_.count(NormalizeVarName(name)) != 0;
}

bool CParseVars::IsData(std::string_view name) const {
  if (name.empty()) return false;
  const auto it = vars_.find(NormalizeVarName(name));
  return it != vars_.end() && it->second.data;
}

void CParseVars::RemoveVar(std::string_view name) {
  if (!name.empty()) vars_.erase(NormalizeVarName(name));
}

void CParseVars::GetVarAt(int index, std::string& name, std::string& value) const {
  name.clear();
  value.clear();
  if (index < 0 || index >= GetCount()) return;
  auto it = vars_.begin();
  std::advance(it, index);
  name = it->first;
  value = it->second.text;
}

void CParseVars::SetIniFile(CIniFile* file) {
  if (file) ini_ = file;
}

void CParseVars::Clear() {
  vars_.clear();
  ini_ = nullptr;
  counter_ = 0;
}

int CParseVars::ReplaceVarInText(std::string& text, std::string_view name, std::string_view value) {
  if (text.empty() || name.empty() || value.find(name) != std::string_view::npos) return 0;
  size_t at = text.find(name);
  if (at == std::string::npos) return 0;
  std::string out;
  int count = 0;
  size_t from = 0;
  for (; at != std::string::npos; at = text.find(name, from)) {
    out.append(text, from, at - from);
    out += value;
    from = at + name.size();
    ++count;
  }
  out.append(text, from, std::string::npos);
  text.swap(out);
  return count;
}

namespace {

// Every script occurrence of `name` in `text` replaced by `value` (marked
// literal when it is data). Returns the count.
int ReplaceScriptName(MarkedText& text, std::string_view name, std::string_view value, bool data) {
  size_t at = text.FindScript(name);
  if (at == std::string::npos) return 0;
  MarkedText out;
  int count = 0;
  size_t from = 0;
  for (; at != std::string::npos; at = text.FindScript(name, from)) {
    out.Append(text, from, at - from);
    out.Append(value, data);
    from = at + name.size();
    ++count;
  }
  out.Append(text, from);
  text = std::move(out);
  return count;
}

// The texts a variable name without an inner "%" can be in `text`: each "%"
// up to the next one. A name that is not among them does not occur, so a
// pass looks only for the names among them and costs the text's length
// rather than that times the number of variables. Returns how many texts it
// went through, at most `limit` + 1 (it stops there, so the set stays
// bounded): each is a hash and maybe a stored node, far dearer than a
// character, so the caller spends work for each.
int64_t CollectNameCandidates(const std::string& text, int64_t limit,
                              std::unordered_set<std::string_view>& out) {
  out.clear();
  int64_t count = 0;
  const std::string_view view(text);
  for (size_t at = view.find('%'); at != std::string_view::npos && count <= limit; ++count) {
    const size_t end = view.find('%', at + 1);
    if (end == std::string_view::npos) break;
    out.insert(view.substr(at, end - at + 1));
    at = end;
  }
  return count;
}

// Work spent per candidate text collected (see CollectNameCandidates).
constexpr int64_t kCandidateWork = 32;

}  // namespace

std::string CParseVars::ParseString(std::string_view input) {
  EvaluationScope scope(*this);
  if (scope.Refused()) return std::string(input);
  MarkedText text = MarkedText::Script(input);
  if (text.text.empty()) return text.text;
  for (int pass = 0; pass < kMaxParsePasses; ++pass) {
    if (text.text.find('%') == std::string::npos || vars_.empty()) break;
    bool replaced = false;
    std::unordered_set<std::string_view> candidates;
    const auto collect = [&] {
      const int64_t limit = std::max<int64_t>(0, kMaxExpansionWork - work_) / kCandidateWork;
      return kCandidateWork * CollectNameCandidates(text.text, limit, candidates);
    };
    if (!SpendWork(*this, collect())) return std::string(input);
    for (const auto& [name, value] : vars_) {
      const bool plain_name = name.find('%', 1) + 1 == name.size();
      if (plain_name && candidates.count(name) == 0) continue;
      // Bound the growth before replacing: each occurrence adds the
      // difference in length.
      size_t occurrences = 0;
      for (size_t at = text.FindScript(name); at != std::string::npos; at = text.FindScript(name, at + name.size()))
        ++occurrences;
      if (occurrences == 0 || value.text.find(name) != std::string::npos) continue;
      const size_t grown = text.size() + occurrences * value.text.size();
      if (grown > kMaxParsedTextBytes + occurrences * name.size()) {
        limit_reached_ = true;
        return std::string(input);
      }
      if (ReplaceScriptName(text, name, value.text, value.data) == 0) continue;
      replaced = true;
      // Each replacement produces the whole text anew.
      if (!SpendWork(*this, static_cast<int64_t>(text.size())) || !SpendWork(*this, collect()))
        return std::string(input);
    }
    if (!replaced) break;
  }
  return ExpressionEvaluator(*this).Run(std::move(text)).text;
}

std::string CParseVars::EvaluateExpression(std::string_view text) {
  EvaluationScope scope(*this);
  if (scope.Refused()) return std::string(text);
  return ExpressionEvaluator(*this).Run(MarkedText::Script(text)).text;
}

void CParseVars::SetUiServices(const platform::ui::UiServices* services, platform::ui::WindowId owner) {
  ui_ = services;
  ui_owner_ = owner;
}

std::string CParseVars::LoadString(unsigned id) {
  std::string text;
  {
    std::lock_guard lock(g_table_mutex);
    if (Table()) text = Table()(id);
  }
  return ParseString(text);
}

std::string CParseVars::NextCounterText(long step) {
  const std::string text = std::to_string(counter_);
  counter_ = static_cast<int32_t>(static_cast<uint32_t>(counter_) + static_cast<uint32_t>(step));
  return text;
}

int CParseVars::GetWindowsLanguage() { return common::GetWindowsLanguage(); }

}  // namespace qob::common
