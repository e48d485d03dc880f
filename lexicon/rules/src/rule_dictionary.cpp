/*
 * Drives the rule compile for CDccComodin. CompileText and CompileFile clear the diagnostics. The
 * file path also reads the text and expands INCLUDEs first. Parse then resets all compiler state
 * and runs a RuleParser, which fills RuleTable and the DEFINE lists through the pending fields.
 * Each diagnostic is kept and passed at once to the optional sink. Rule tests are cached per entry
 * under a mutex and rebuilt when stale. Serialize stores only the table, and CDccCmdFrase writes
 * its flag after it.
 */
#include "qob/rules/rule_dictionary.h"

#include <utility>

#include "include_expander.h"
#include "parser.h"
#include "tokens.h"

namespace qob {

DiagnosticSink::~DiagnosticSink() = default;

// ------------------------------------------------------------ CDccComodin

PLATFORM_IMPLEMENT_SERIAL(CDccComodin, "CDccComodin", 2)

CDccComodin::CDccComodin() {
  PendingEntry.Clear();
  PendingRule.Clear();
  PendingAction.Reset();
  ResetCompiler();
}

CDccComodin::~CDccComodin() { ResetCompiler(); }

CKeyWordEntry* CDccComodin::FindKeywordEntry(std::string_view key) const {
  return RuleTable.FindEntry(key);
}

std::shared_ptr<const CRuleTests> CDccComodin::RuleTestsOf(const CKeyWordEntry& entry) const {
  std::lock_guard<std::mutex> lock(tests_mutex_);
  // operator[] inserts an empty pointer for a new entry; it is filled by the next line.
  std::shared_ptr<const CRuleTests>& tests = tests_[&entry];
  // Rebuilt when absent or when it no longer describes the entry.
  if (!tests || !tests->Describes(entry)) tests = std::make_shared<const CRuleTests>(entry);
  return tests;
}

void CDccComodin::ForgetRuleTests() {
  std::lock_guard<std::mutex> lock(tests_mutex_);
  // Callers holding a returned shared_ptr keep their copy.
  tests_.clear();
}

bool CDccComodin::CompileText(const char* text) {
  // Null returns false without touching diagnostics or the table.
  if (text == nullptr) return false;
  return CompileText(std::string_view(text));
}

bool CDccComodin::CompileText(std::string_view text) {
  diagnostics_.clear();
  Parse(text);
  return !CompileFailed;
}

bool CDccComodin::CompileFile(const std::string& path) {
  diagnostics_.clear();
  std::string text;
  // On a read failure the previous table is left as it was; only the diagnostics were cleared.
  if (!rules_internal::ReadRuleFile(path, text, kMaxRuleFileBytes)) return false;
  SourceName = path;
  // Expansion runs before Parse. ResetCompiler does not clear diagnostics_, so the include
  // messages stay.
  const bool includes_ok = ExpandIncludes(path, text);
  // Set only around Parse so that parse diagnostics name the file; CompileText leaves it empty.
  parse_source_ = path;
  Parse(text);
  parse_source_.clear();
  // An INCLUDE that failed leaves rules out of the table, so the compile
  // fails even when the rest of the text parses.
  if (!includes_ok) CompileFailed = true;
  return !CompileFailed;
}

// "X" compiles "X.CMD".
bool CDccComodin::CompileCmd(const std::string& name) { return CompileFile(name + ".CMD"); }

bool CDccComodin::LookupDefine(std::string& text, std::string_view name) const {
  for (size_t i = 0; i < DefineNames.size(); ++i) {
    if (DefineNames[i] == name) {
      text = DefineTexts[i];
      return true;
    }
  }
  return false;
}

void CDccComodin::ResetCompiler() {
  ForgetRuleTests();
  CompileFailed = false;
  ErrorShown = false;
  PendingEntry.Clear();
  PendingRule.Clear();
  RuleTable.Clear();
  PendingAction.Reset();
  PendingActions.clear();
  DefineNames.clear();
  DefineTexts.clear();
}

int CDccComodin::Parse(std::string_view text) {
  // Every compile starts from an empty table and no DEFINEs.
  ResetCompiler();
  rules_internal::RuleParser parser(*this, text, parse_source_);
  return parser.ParseRules();
}

bool CDccComodin::ExpandIncludes(const std::string& base_path, std::string& text) {
  rules_internal::IncludeExpander expander(base_path, kMaxRuleFileBytes,
                                           [this](Diagnostic d) { AddDiagnostic(std::move(d)); });
  std::string out;
  const bool ok = expander.Expand(text, out);
  // The text is replaced even when expansion fails.
  text = std::move(out);
  return ok;
}

std::string CDccComodin::TokenName(int token) { return rules_internal::TokenName(token); }

void CDccComodin::AddDiagnostic(Diagnostic diagnostic) {
  diagnostics_.push_back(std::move(diagnostic));
  // The sink gets a reference to the stored copy.
  if (sink_) sink_->Report(diagnostics_.back());
}

void CDccComodin::Serialize(platform::archive::Archive& ar) {
  if (ar.IsStoring()) {
    RuleTable.Serialize(ar);
    return;
  }
  // Read into a fresh table so that a failed load never leaves a half-read
  // one behind.
  ForgetRuleTests();
  RuleTable.Clear();
  CCompiledRuleTable loaded;
  loaded.Serialize(ar);
  // On a failed read the table stays empty.
  if (ar.ok()) RuleTable.TakeFrom(loaded);
}

// ----------------------------------------------------------- CDccCmdFrase

PLATFORM_IMPLEMENT_SERIAL(CDccCmdFrase, "CDccCmdFrase", 2)

CDccCmdFrase::CDccCmdFrase() : IsCmdPhrase(true) {}

CDccCmdFrase::~CDccCmdFrase() = default;

void CDccCmdFrase::Serialize(platform::archive::Archive& ar) {
  CDccComodin::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteU16(IsCmdPhrase ? 1 : 0);
  } else {
    const uint16_t flag = ar.ReadU16();
    // The flag keeps its previous value when the read fails.
    if (ar.ok()) IsCmdPhrase = flag != 0;
  }
}

}  // namespace qob
