// The parser of the rule-file language. Internal to the rule library.
//
// A recursive-descent parser for the LALR(1) grammar of the language. It
// keeps the depth that the grammar's LR stack would have (one entry per
// shifted token or reduced symbol, plus the start state) so that nesting
// beyond CDccComodin::ValueStackDepth stops the parse as the stack
// overflow it is, and it runs each semantic action at the point where the
// LR parser reduces. Error recovery is the grammar's single error rule
// (rule-file: error): the partial statement is dropped and tokens are
// skipped up to one that can start a statement.
//
// The parser works on one dictionary, which must outlive it, and stores
// into that dictionary's table, DEFINEs and records being built.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lexer.h"
#include "qob/rules/diagnostics.h"
#include "qob/rules/rule_dictionary.h"

namespace qob::rules_internal {

class RuleParser {
 public:
  RuleParser(CDccComodin& dictionary, std::string_view text, std::string source);

  // 0 when the text was read to its end (with or without errors), 1 when
  // the parse was abandoned.
  int ParseRules();

  // One setting of an action record (defined in parser_settings.cpp).
  struct SettingForm;

 private:
  // The tests of one item: kinds and pool indices, 1 to 3 of them.
  struct Tests {
    int count = 0;
    int16_t kinds[3] = {-1, -1, -1};
    int16_t values[3] = {-1, -1, -1};
  };

  // --- tokens and the LR stack depth ---
  int Peek();
  void Shift();
  void Discard() { have_lookahead_ = false; }
  void Reduce(int symbols);
  void Push();
  void Expect(int token);
  TokenValue ExpectValue(int token);
  TokenValue ExpectText();
  [[noreturn]] void SyntaxError();
  static bool StartsStatement(int token);
  static bool StartsSetting(int token);

  // --- grammar (one function per symbol) ---
  void Statement();
  void KeywordStatement();
  void WildcardStatement();
  void DefineStatement();
  void IncludeStatement();
  std::string NameList();
  std::string Name();
  void MatchBlock();
  void MatchExpression();
  Tests MatchItem();
  Tests MatchPrimary();
  void MatchBody();
  void ActionList(int block_token);
  void ActionRecord();
  void Setting();
  int Mood();

  // --- semantic actions (parser_actions.cpp) ---
  std::string TextOf(const TokenValue& value);
  int16_t Intern(int pool, std::string_view text);
  int16_t CheckedNumber(int32_t number);
  Tests JoinTests(const Tests& left, const Tests& right);
  void AppendItem(const Tests& tests);
  void EndRecord(int16_t target);
  void EndBlock(int block_token);
  void EndMatchBlock();
  void EndKeywordStatement(const std::string& names);
  void EndWildcardStatement(const std::string& name, const std::string& cmd_type);
  void EndDefine(const std::string& name, const std::string& text);
  void StoreEntry(const std::string& name);
  void ClearPending();

  // --- messages ---
  void Report(DiagnosticKind kind, DiagnosticIcon icon, std::string message, int line);
  // A value or count that does not fit: reported once per kind in a
  // statement (later ones of that kind in it add nothing); the statement is
  // not stored and the compile fails.
  void ReportAtToken(DiagnosticKind kind, std::string_view what);
  // A syntax error or the stack overflow: shown only when no message was
  // shown before in this compile.
  void ReportSyntaxError(DiagnosticKind kind, std::string_view what,
                         std::string_view token_display);

  CDccComodin& dic_;
  RuleLexer lexer_;
  std::string source_;
  TokenValue lookahead_;
  bool have_lookahead_ = false;
  int last_token_ = 0;           // number of the last token read
  int depth_ = 1;                // entries of the LR stack, the start state included
  uint32_t reported_kinds_ = 0;  // bit per DiagnosticKind reported in this statement
};

}  // namespace qob::rules_internal
