/*
 * Parses rule text by recursive descent while tracking the depth of the equivalent LR stack. Peek
 * reads one token ahead. Shift consumes the token and pushes an entry, and Reduce replaces symbols
 * with one entry. Each grammar function calls its semantic action (the End* and Intern calls in
 * parser_actions.cpp) at the point where the LR parser would reduce. Those actions build records
 * in the dictionary's pending fields, which the parser and the actions share. Errors are thrown as
 * signal structs and caught only in ParseRules: a syntax error drops the statement and
 * resynchronises, while a stack overflow ends the parse.
 */
#include "parser.h"

#include <utility>

#include "messages.h"
#include "tokens.h"

namespace qob::rules_internal {
namespace {

// Thrown inside the parser only, caught by ParseRules.
struct SyntaxErrorSignal {};
// Thrown by Push when the depth would pass CDccComodin::ValueStackDepth.
struct StackOverflowSignal {};

// The pool and kind of each list test.
struct ListTest {
  int token;
  int16_t kind;
};
// MatchPrimary searches this table for the lookahead token. The kind then picks the string pool
// through PoolOfMatchKind.
constexpr ListTest kListTests[] = {
    {kType, kMatchType},   {kWordR, kMatchWord}, {kFupr, kMatchFupr},     {kAupr, kMatchAupr},
    {kField, kMatchField}, {kFind, kMatchFind},  {kSuffix, kMatchSuffix}, {kPreffix, kMatchPreffix},
};

}  // namespace

RuleParser::RuleParser(CDccComodin& dictionary, std::string_view text, std::string source)
    : dic_(dictionary), lexer_(text), source_(std::move(source)) {}

// ------------------------------------------------------------- tokens

int RuleParser::Peek() {
  // A token is read only once. It stays the lookahead until Shift or Discard clears the flag, so
  // repeated Peek calls return the same token. last_token_ records the token for later messages.
  if (!have_lookahead_) {
    lexer_.Next(lookahead_);
    last_token_ = lookahead_.token;
    have_lookahead_ = true;
  }
  return lookahead_.token;
}

void RuleParser::Push() {
  // The check comes before the increment, so the depth never exceeds ValueStackDepth.
  if (depth_ >= CDccComodin::ValueStackDepth) throw StackOverflowSignal{};
  ++depth_;
}

void RuleParser::Shift() {
  // Reads the token first if nobody has peeked yet, so Shift works at any point.
  Peek();
  Push();
  have_lookahead_ = false;
}

void RuleParser::Reduce(int symbols) {
  // The net change is 1 - symbols. For example, depth 5 with Reduce(4) gives 2.
  depth_ -= symbols;
  Push();
}

void RuleParser::Expect(int token) {
  if (Peek() != token) SyntaxError();
  Shift();
}

TokenValue RuleParser::ExpectValue(int token) {
  if (Peek() != token) SyntaxError();
  TokenValue value = lookahead_;
  Shift();
  return value;
}

// A STRING or an IDENTIFIER standing for a text.
TokenValue RuleParser::ExpectText() {
  const int t = Peek();
  if (t != kString && t != kIdentifier) SyntaxError();
  TokenValue value = lookahead_;
  Shift();
  return value;
}

void RuleParser::SyntaxError() {
  // The lookahead that failed is shown as the "actual" token.
  ReportSyntaxError(DiagnosticKind::kSyntaxError, kSyntaxErrorText, TokenName(Peek()));
  throw SyntaxErrorSignal{};
}

bool RuleParser::StartsStatement(int token) {
  // These are the tokens that can begin a statement. Error recovery also skips to one of them.
  return token == kKeyword || token == kDefine || token == kInclude || token == kWildcard;
}

// ------------------------------------------------------------- driver

int RuleParser::ParseRules() {
  // One entry for the start state.
  depth_ = 1;
  bool have_rule_file = false;  // a rule-file symbol is on the stack
  for (;;) {
    try {
      for (;;) {
        const int t = Peek();
        // kEnd is accepted only once a rule-file symbol exists. Empty text therefore reports a
        // syntax error; recovery then sets have_rule_file, and the next pass returns 0 with
        // CompileFailed set.
        if (t == kEnd && have_rule_file) return 0;
        if (!StartsStatement(t)) SyntaxError();
        Statement();
        // The first statement becomes rule-file by itself; each later one pops rule-file and
        // statement and pushes rule-file again.
        Reduce(have_rule_file ? 2 : 1);  // rule-file: [rule-file] statement
        have_rule_file = true;
      }
    } catch (const SyntaxErrorSignal&) {
      // rule-file: error. The stack goes back to the start state, the error
      // token is shifted and reduced; what was stored stays stored.
      dic_.CompileFailed = true;
      // Start state plus the rule-file reduced from error.
      depth_ = 2;
      have_rule_file = true;
      // Drops the half-built records of the broken statement so that no later action stores them.
      ClearPending();
      while (!StartsStatement(Peek()) && Peek() != kEnd) Discard();
    } catch (const StackOverflowSignal&) {
      ReportSyntaxError(DiagnosticKind::kStackOverflow, kStackOverflowText, "");
      dic_.CompileFailed = true;
      ClearPending();
      // 1 means abandoned; the table keeps whatever earlier statements stored.
      return 1;
    }
  }
}

// ------------------------------------------------------------- statements

void RuleParser::Statement() {
  // Each statement starts with no kinds reported, so each kind can be reported once per statement.
  reported_kinds_ = 0;
  switch (Peek()) {
    case kKeyword:
      return KeywordStatement();
    case kWildcard:
      return WildcardStatement();
    case kDefine:
      return DefineStatement();
    default:
      // Only kInclude remains, because ParseRules calls Statement only when StartsStatement holds.
      return IncludeStatement();
  }
}

// "KEYWORD" "(" name-list ")" "{" match-blocks "}"
void RuleParser::KeywordStatement() {
  Shift();
  Expect('(');
  const std::string names = NameList();
  Expect(')');
  // KEYWORD, "(", the reduced name-list and ")".
  Reduce(4);  // keyword-head
  Expect('{');
  MatchBlock();
  Reduce(1);  // match-blocks
  while (Peek() == kMatch) {
    MatchBlock();
    Reduce(2);
  }
  Expect('}');
  Reduce(4);
  // Runs after the closing brace, so names are filed only once all their match blocks are built.
  EndKeywordStatement(names);
}

// "WILDCARD" "(" text ")" "{" "CMDTYPE" "(" text ")" "EXECUTE" "{" records "}" "}"
void RuleParser::WildcardStatement() {
  Shift();
  Expect('(');
  const TokenValue name_value = ExpectText();
  Expect(')');
  Reduce(4);  // wildcard-head
  // Resolved after the reduce, as the LR action would be. An undefined identifier yields an empty
  // name and a report.
  const std::string name = TextOf(name_value);
  Expect('{');
  Expect(kCmdType);
  Expect('(');
  const TokenValue cmd_value = ExpectText();
  Expect(')');
  Reduce(4);  // cmdtype-clause
  const std::string cmd_type = TextOf(cmd_value);
  ActionList(kExecute);
  Expect('}');
  // wildcard-head, "{", cmdtype-clause, execute block and "}".
  Reduce(5);
  EndWildcardStatement(name, cmd_type);
}

// "DEFINE" "(" IDENTIFIER "," STRING ")"
void RuleParser::DefineStatement() {
  Shift();
  Expect('(');
  const TokenValue name = ExpectValue(kIdentifier);
  Expect(',');
  const TokenValue text = ExpectValue(kString);
  Expect(')');
  Reduce(6);
  // Both texts are stored as written; an identifier here is not resolved.
  EndDefine(name.text, text.text);
}

// "INCLUDE" "(" STRING ")": expansion happens before parsing; here the
// statement stores nothing.
void RuleParser::IncludeStatement() {
  Shift();
  Expect('(');
  Expect(kString);
  Expect(')');
  Reduce(4);
}

// name-list: name | name-list "," name | name-list ";" name; the texts
// joined by ",".
std::string RuleParser::NameList() {
  std::string text = Name();
  Reduce(1);
  while (Peek() == ',' || Peek() == ';') {
    Shift();
    // Both separators become ",". A resolved text containing "," or ";" is also split into several
    // names by SplitNames later.
    text += ',';
    text += Name();
    Reduce(3);
  }
  return text;
}

// name: STRING | IDENTIFIER
std::string RuleParser::Name() {
  const TokenValue value = ExpectText();
  Reduce(1);
  return TextOf(value);
}

// ------------------------------------------------------------- match blocks

// "MATCH" "(" match-expression ")" "{" match-body "}"
void RuleParser::MatchBlock() {
  Expect(kMatch);
  Expect('(');
  MatchExpression();
  Expect(')');
  Reduce(4);  // match-head
  Expect('{');
  MatchBody();
  Expect('}');
  Reduce(4);
  // Moves the finished rule into the pending entry and clears it for the next block.
  EndMatchBlock();
}

// match-expression: match-item | match-expression "+" match-item
void RuleParser::MatchExpression() {
  Tests tests = MatchItem();
  Reduce(1);
  // Each item is appended as soon as it is reduced, so items keep their source order.
  AppendItem(tests);
  while (Peek() == '+') {
    Shift();
    tests = MatchItem();
    Reduce(3);
    AppendItem(tests);
  }
}

// match-item: test | match-item "|" match-item | "(" match-item ")";
// "|" is left-associative.
RuleParser::Tests RuleParser::MatchItem() {
  Tests tests = MatchPrimary();
  while (Peek() == '|') {
    Shift();
    const Tests right = MatchPrimary();
    Reduce(3);
    // JoinTests keeps at most three tests: "a|b|c|d" reports too many tests and keeps a, b and c.
    tests = JoinTests(tests, right);
  }
  return tests;
}

RuleParser::Tests RuleParser::MatchPrimary() {
  const int t = Peek();
  Tests tests;
  if (t == '(') {
    Shift();
    tests = MatchItem();
    Expect(')');
    Reduce(3);
    return tests;
  }
  if (t == kKwrd) {
    Shift();
    Expect('(');
    const TokenValue value = ExpectText();
    Expect(')');
    Reduce(4);
    tests.count = 1;
    tests.kinds[0] = kMatchKwrd;
    // A full pool gives a negative index and a report.
    tests.values[0] = Intern(kKeywordTexts, TextOf(value));
    return tests;
  }
  for (const ListTest& lt : kListTests) {
    if (lt.token != t) continue;
    Shift();
    Expect('(');
    // A list test takes a whole name list, interned as one ","-joined text.
    const std::string text = NameList();
    Expect(')');
    Reduce(4);
    tests.count = 1;
    tests.kinds[0] = lt.kind;
    tests.values[0] = Intern(PoolOfMatchKind(lt.kind), text);
    return tests;
  }
  // SyntaxError never returns, so no return value is needed here.
  SyntaxError();
}

// match-body: action-block phrase-block | phrase-block | action-block
void RuleParser::MatchBody() {
  const int t = Peek();
  if (t == kAction) {
    ActionList(kAction);
    if (Peek() == kPhrase) {
      ActionList(kPhrase);
      // Reduces the action block and the phrase block to one match-body.
      Reduce(2);
    } else {
      Reduce(1);
    }
  } else if (t == kPhrase) {
    ActionList(kPhrase);
    Reduce(1);
  } else {
    SyntaxError();
  }
}

// block_token "{" action-records "}", for ACTION, PHRASE and EXECUTE.
void RuleParser::ActionList(int block_token) {
  Expect(block_token);
  Expect('{');
  ActionRecord();
  Reduce(1);  // action-records
  while (Peek() == '#') {
    ActionRecord();
    Reduce(2);
  }
  Expect('}');
  Reduce(4);
  // Moves the pending actions into the list for this block's token.
  EndBlock(block_token);
}

// "#" NUMERO "{" settings "}"
void RuleParser::ActionRecord() {
  Expect('#');
  const TokenValue target = ExpectValue(kNumero);
  // Checked right after the number is shifted, so a report quotes the text near it.
  const int16_t target_value = CheckedNumber(target.number);
  Expect('{');
  Setting();
  Reduce(1);  // settings
  // Any token that has a setting form starts another setting.
  while (StartsSetting(Peek())) {
    Setting();
    Reduce(2);
  }
  Expect('}');
  Reduce(5);
  // EndRecord copies the whole pending action, so the target can only be set after all its
  // settings.
  EndRecord(target_value);
}

}  // namespace qob::rules_internal
