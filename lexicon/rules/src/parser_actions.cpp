// The semantic actions of the rule parser: what each construct stores into
// the dictionary's table, and the messages of a parse.
#include <memory>
#include <utility>

#include "messages.h"
#include "parser.h"
#include "tokens.h"

namespace qob::rules_internal {
namespace {

// Items of one rule: AnchorItem is a signed 16-bit index.
constexpr size_t kMaxItems = 0x7FFF;
// "From" numbers and targets live in signed 16-bit fields where -1 means
// "not set".
constexpr int32_t kMaxNumber = 0x7FFF;

// Splits at every "," and ";"; empty pieces are kept, an empty text has
// none.
std::vector<std::string> SplitNames(const std::string& text) {
  // Example: "a;;b" gives "a", "", "b", and "a," gives "a", "".
  std::vector<std::string> names;
  if (text.empty()) return names;
  size_t start = 0;
  // i runs up to text.size() inclusive, so the last piece is pushed when the end is reached.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ',' || text[i] == ';') {
      names.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return names;
}

}  // namespace

// ------------------------------------------------------------- values

std::string RuleParser::TextOf(const TokenValue& value) {
  // STRING values are taken literally. Identifiers are searched among DEFINEs in order, so the
  // first definition of a name wins over later ones.
  if (value.token != kIdentifier) return value.text;
  std::string text;
  if (dic_.LookupDefine(text, value.text)) return text;
  // Not limited by reported_kinds_: each undefined name is reported. Setting ErrorShown stops
  // further storing and hides later syntax-error messages.
  Report(DiagnosticKind::kUndefinedName, DiagnosticIcon::kDefault, UndefinedNameMessage(value.text),
         value.line);
  dic_.ErrorShown = true;
  dic_.CompileFailed = true;
  // The parse goes on with an empty text.
  return std::string();
}

int16_t RuleParser::Intern(int pool, std::string_view text) {
  const int index = dic_.RuleTable.StringPools[static_cast<size_t>(pool)].Intern(text);
  // A negative index means the pool refused the text; -1 is still returned.
  if (index < 0) ReportAtToken(DiagnosticKind::kTableFull, kTableFullText);
  return static_cast<int16_t>(index);
}

int16_t RuleParser::CheckedNumber(int32_t number) {
  // Only the low 16 bits are kept: 40000 (0x9C40) is stored as -25536 after the report.
  if (number > kMaxNumber) ReportAtToken(DiagnosticKind::kValueOutOfRange, kOutOfRangeText);
  return static_cast<int16_t>(number & 0xFFFF);
}

RuleParser::Tests RuleParser::JoinTests(const Tests& left, const Tests& right) {
  Tests joined = left;
  // Reported once, then the tests beyond three are dropped.
  if (left.count + right.count > 3) ReportAtToken(DiagnosticKind::kTooManyTests, kTooManyTestsText);
  for (int i = 0; i < right.count && joined.count < 3; ++i) {
    joined.kinds[joined.count] = right.kinds[i];
    joined.values[joined.count] = right.values[i];
    ++joined.count;
  }
  return joined;
}

// ------------------------------------------------------------- records

void RuleParser::AppendItem(const Tests& tests) {
  CMatchItem& rule = dic_.PendingRule;
  // AnchorItem is a signed 16-bit index, so a rule holds at most 0x7FFF items.
  if (rule.Items.size() >= kMaxItems) {
    ReportAtToken(DiagnosticKind::kTableFull, kTableFullText);
    return;
  }
  CItemKeyWord& item = rule.Items.emplace_back();
  // Only the used slots are copied; the -1 fillers are left out.
  item.Kinds.assign(tests.kinds, tests.kinds + tests.count);
  item.Values.assign(tests.values, tests.values + tests.count);
}

void RuleParser::EndRecord(int16_t target) {
  dic_.PendingAction.Target = target;
  // Stores a copy, then resets the pending action so the next record starts blank.
  dic_.PendingActions.push_back(dic_.PendingAction);
  dic_.PendingAction.Reset();
}

void RuleParser::EndBlock(int block_token) {
  CMatchItem& rule = dic_.PendingRule;
  // Any token other than ACTION and PHRASE selects ExecuteActions.
  auto& to = block_token == kAction   ? rule.Actions
             : block_token == kPhrase ? rule.PhraseActions
                                      : rule.ExecuteActions;
  to.append(dic_.PendingActions);
  dic_.PendingActions.clear();
}

void RuleParser::EndMatchBlock() {
  // The copy is what gets stored, so PendingRule can be cleared and reused.
  auto rule = std::make_unique<CMatchItem>();
  rule->CopyFrom(dic_.PendingRule);
  rule->ComputeAnchorItem();
  dic_.PendingEntry.Rules.push_back(std::move(rule));
  dic_.PendingRule.Clear();
}

// Files the rules of PendingEntry under `name`: appended to an entry of that
// name, or a copy inserted at its sorted place.
void RuleParser::StoreEntry(const std::string& name) {
  CCompiledRuleTable& table = dic_.RuleTable;
  dic_.PendingEntry.Text = name;
  // An existing entry only gains rules, so the entry limit below does not apply to it.
  if (CKeyWordEntry* existing = table.FindEntry(name)) {
    existing->AppendRules(dic_.PendingEntry);
    return;
  }
  if (table.KeywordEntries.GetSize() >= CCompiledRuleTable::kMaxEntries) {
    ReportAtToken(DiagnosticKind::kTableFull, kTableFullText);
    return;
  }
  auto entry = std::make_unique<CKeyWordEntry>();
  entry->CopyFrom(dic_.PendingEntry);
  table.KeywordEntries.InsertSorted(std::move(entry));
}

void RuleParser::EndKeywordStatement(const std::string& names) {
  // Once an error has been shown nothing more is stored, but the pending entry is still cleared.
  if (!dic_.ErrorShown) {
    for (const std::string& name : SplitNames(names)) {
      StoreEntry(name);
      // The remaining names are skipped after the first failure.
      if (dic_.ErrorShown) break;
    }
  }
  dic_.PendingEntry.Clear();
}

void RuleParser::EndWildcardStatement(const std::string& name, const std::string& cmd_type) {
  if (!dic_.ErrorShown) {
    CMatchItem& rule = dic_.PendingRule;
    rule.CmdType = Intern(kCmdTypeNames, cmd_type);
    if (!dic_.ErrorShown) {
      auto copy = std::make_unique<CMatchItem>();
      copy->CopyFrom(rule);
      copy->ComputeAnchorItem();
      // The entry is filed with exactly this one rule.
      dic_.PendingEntry.Rules.clear();
      dic_.PendingEntry.Rules.push_back(std::move(copy));
      StoreEntry(name);
    }
  }
  dic_.PendingEntry.Clear();
  // Wildcards have no EndMatchBlock, so PendingRule is cleared here.
  dic_.PendingRule.Clear();
}

void RuleParser::EndDefine(const std::string& name, const std::string& text) {
  // After an error, DEFINEs are not kept, so later uses of them report undefined names.
  if (dic_.ErrorShown) return;
  dic_.DefineNames.push_back(name);
  dic_.DefineTexts.push_back(text);
}

void RuleParser::ClearPending() {
  dic_.PendingEntry.Clear();
  dic_.PendingRule.Clear();
  dic_.PendingActions.clear();
  dic_.PendingAction.Reset();
}

// ------------------------------------------------------------- messages

void RuleParser::Report(DiagnosticKind kind, DiagnosticIcon icon, std::string message, int line) {
  Diagnostic d;
  d.kind = kind;
  d.icon = icon;
  d.message = std::move(message);
  d.line = line;
  d.source = source_;
  dic_.AddDiagnostic(std::move(d));
}

void RuleParser::ReportAtToken(DiagnosticKind kind, std::string_view what) {
  dic_.ErrorShown = true;
  dic_.CompileFailed = true;
  // One bit per kind number modulo 32.
  const uint32_t bit = uint32_t{1} << (static_cast<unsigned>(kind) % 32);
  // The flags are already set, so a repeated kind still fails the compile without a second
  // message.
  if (reported_kinds_ & bit) return;
  reported_kinds_ |= bit;
  Report(kind, DiagnosticIcon::kError,
         ParseMessage(NearText(lexer_.Text(), lexer_.Position()), lexer_.Line(),
                      lexer_.LastTokenText(), what, TokenName(last_token_)),
         lexer_.Line());
  dic_.ErrorShown = true;
  dic_.CompileFailed = true;
}

void RuleParser::ReportSyntaxError(DiagnosticKind kind, std::string_view what,
                                   std::string_view token_display) {
  // The compile fails even when the message itself is suppressed.
  dic_.CompileFailed = true;
  // Any earlier shown message, from any source, suppresses this one.
  if (dic_.ErrorShown) return;
  Report(kind, DiagnosticIcon::kError,
         ParseMessage(NearText(lexer_.Text(), lexer_.Position()), lexer_.Line(),
                      lexer_.LastTokenText(), what, token_display),
         lexer_.Line());
  dic_.ErrorShown = true;
}

}  // namespace qob::rules_internal
