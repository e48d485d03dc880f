#include "parser.h"

#include <memory>
#include <utility>

#include "word_ops.h"

namespace qob {

using namespace lengdic;

namespace {

// The token before the first: none.
const Lexeme kNone;

}  // namespace

// Counts one level of nesting for its lifetime; too deep is a syntax error.
class LengDicRun::Nesting {
 public:
  explicit Nesting(LengDicRun& run) : run_(run) {
    if (++run_.depth_ > CLengDic::kMaxDepth) run_.SyntaxError();
    if (run_.depth_ > run_.deepest_) run_.deepest_ = run_.depth_;
  }
  ~Nesting() { --run_.depth_; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  LengDicRun& run_;
};

// Reads what follows for its syntax only, for its lifetime, when `on`.
class LengDicRun::Skip {
 public:
  Skip(LengDicRun& run, bool on) : run_(run), on_(on) {
    if (on_) ++run_.skipping_;
  }
  ~Skip() {
    if (on_) --run_.skipping_;
  }
  Skip(const Skip&) = delete;
  Skip& operator=(const Skip&) = delete;

 private:
  LengDicRun& run_;
  bool on_;
};

LengDicRun::LengDicRun(CLengDic& owner, std::string_view program)
    : owner_(owner), lexer_(program, owner.language_), current_(&kNone) {}

bool LengDicRun::Run() {
  bool action_list = false;
  try {
    Advance();
    const bool meaning_first =
        Token() == kCadena && Peek().token != '=' && Peek().token != '~';
    if (meaning_first || IsStatementStart(Token())) {
      action_list = true;
      ParseActionList();
    } else if (Token() == kEnd) {
      // A blank program (the second run of a blank chosen text, common in
      // the bundled entries): the condition reader would take the end as a
      // predicate's name, step past it and fail at its missing "(". The same
      // step and the same error, recorded without unwinding the parser,
      // which costs more than the rest of the run.
      Advance();
      RecordSyntaxError();
      return false;
    } else {
      std::string chosen = ParseChoice();
      owner_.result_ = std::move(chosen);
    }
    if (Token() != kEnd) SyntaxError();
  } catch (const Abort&) {
    // The error is recorded; the rest of the input is discarded.
  }
  return action_list;
}

// ---- tokens ----

const Lexeme& LengDicRun::Peek() {
  if (!next_) next_ = &lexer_.Next();
  return *next_;
}

void LengDicRun::Advance() {
  if (next_) {
    current_ = next_;
    next_ = nullptr;
  } else {
    current_ = &lexer_.Next();
  }
  if (current_->token == kNumero) owner_.number_value_ = current_->number;
}

void LengDicRun::Expect(int token) {
  if (Token() != token) SyntaxError();
  Advance();
}

std::string LengDicRun::Take(int token) {
  if (Token() != token) SyntaxError();
  std::string text = skipping_ > 0 ? std::string() : current_->text;
  Advance();
  return text;
}

std::string_view LengDicRun::TakeView(int token) {
  if (Token() != token) SyntaxError();
  const std::string_view text = skipping_ > 0 ? std::string_view() : current_->text;
  Advance();
  return text;
}

int32_t LengDicRun::TakeNumber() {
  if (Token() != kNumero) SyntaxError();
  const int32_t value = current_->number;
  Advance();
  return value;
}

void LengDicRun::RecordSyntaxError() { owner_.RecordSyntaxError(current_->column, Token()); }

void LengDicRun::SyntaxError() {
  RecordSyntaxError();
  throw Abort{};
}

// ---- choices and conditions ----

namespace {

// Whether an unused part read whole may be jumped over next time: a choice
// where a condition is wanted is an error each time it is read.
bool Jumpable(const std::string& /*choice*/) { return true; }
template <typename Value>
bool Jumpable(const Value& value) {
  return !value.is_choice;
}

}  // namespace

template <typename Read>
auto LengDicRun::ReadUnused(PartKind kind, Read read) -> decltype(read()) {
  const Skip skip(*this, true);
  const size_t first = next_ ? Replay::kNoIndex : lexer_.IndexOfLast(current_);
  if (first != Replay::kNoIndex) {
    const PartEnd& known = lexer_.PartEndAt(first);
    if (known.kind == kind && depth_ + known.depth <= CLengDic::kMaxDepth && lexer_.SkipTo(known)) {
      if (known.has_number) owner_.number_value_ = known.last_number;
      Advance();
      return {};  // what the part gives when its value is not used
    }
  }
  const int outer_deepest = deepest_;
  deepest_ = depth_;
  auto value = read();
  if (first != Replay::kNoIndex && !next_ && Jumpable(value) &&
      lexer_.IndexOfLast(current_) != Replay::kNoIndex) {
    lexer_.PartEndAt(first) = lexer_.Measure(first, kind, deepest_ - depth_);
  }
  if (outer_deepest > deepest_) deepest_ = outer_deepest;
  return value;
}

std::string LengDicRun::ParseChoice() {
  Value value = ParseChoiceOrCondition();
  if (!value.is_choice) SyntaxError();
  return std::move(value.text);
}

LengDicRun::Value LengDicRun::ReadChoiceOrCondition() {
  if (Token() == kCharString) {
    Value choice{true, false, skipping_ > 0 ? std::string() : current_->text};
    Advance();
    return choice;
  }
  Value value = ParseCondition();
  if (value.is_choice || Token() != '?') return value;
  Advance();
  const auto choice = [this] { return ParseChoice(); };
  std::string yes = value.truth ? ParseChoice() : ReadUnused(kChoicePart, choice);
  Expect(':');
  std::string no = value.truth ? ReadUnused(kChoicePart, choice) : ParseChoice();
  return Value{true, false, value.truth ? std::move(yes) : std::move(no)};
}

bool LengDicRun::Condition(const Value& value) {
  if (value.is_choice) SyntaxError();
  return value.truth;
}

LengDicRun::Value LengDicRun::ParseOr() {
  Value left = ParseAnd();
  while (Token() == '|') {
    const bool a = Condition(left);
    Advance();
    const bool b = Condition(a ? ReadUnused(kAndPart, [this] { return ParseAnd(); }) : ParseAnd());
    left = Value{false, a || b, {}};
  }
  return left;
}

LengDicRun::Value LengDicRun::ParseAnd() {
  Value left = ParseUnary();
  while (Token() == '&') {
    const bool a = Condition(left);
    Advance();
    const bool b =
        Condition(a ? ParseUnary() : ReadUnused(kUnaryPart, [this] { return ParseUnary(); }));
    left = Value{false, a && b, {}};
  }
  return left;
}

LengDicRun::Value LengDicRun::ParseUnary() {
  if (Token() != '!') return ParsePrimary();
  Nesting nesting(*this);
  Advance();
  return Value{false, !Condition(ParseUnary()), {}};
}

LengDicRun::Value LengDicRun::ParsePrimary() {
  if (Token() == '(') {
    Advance();
    Value inner = ParseChoiceOrCondition();
    Expect(')');
    return inner;
  }
  return Value{false, ParseAtom(), {}};
}

bool LengDicRun::ParseAtom() {
  const CWord& word = *owner_.word_;
  switch (Token()) {
    case kInformal: Advance(); return owner_.informal_;
    case kIsAll: Advance(); return owner_.number_value_ != 0;
    case kIsFirstUpper: Advance(); return word.CaseClass == 0;
    case kIsUpper: Advance(); return word.CaseClass == 1;
    case kIsLower: Advance(); return word.CaseClass == 2;
    case kEntreComillas: Advance(); return word.Quoted;
    case kTipo2: {
      Advance();
      const int op = Token();
      if (op != '=' && op != '~') SyntaxError();
      Advance();
      const bool in = TypeIn(word.SecondType, ParseTypeList());
      return op == '=' ? in : !in;
    }
    case kCadena: {
      const std::string_view text = TakeView(kCadena);
      const int op = Token();
      if (op != '=' && op != '~') SyntaxError();
      Advance();
      WordNode* node = ParseWord();
      const bool equal = node && node->Word()->Key == text;
      return op == '=' ? equal : !equal;
    }
    case kTFuturo: {
      Advance();
      const int op = Token();
      if (op != '=' && op != '~') SyntaxError();
      Advance();
      WordNode* node = ParseWord();
      const bool equal = node && node->Word()->Tense == 2;
      return op == '=' ? equal : !equal;
    }
    default: break;
  }
  if (IsWordStart(Token())) return ParseComparison(ParseWord());
  return ParsePredicate();
}

bool LengDicRun::ParseComparison(WordNode* left) {
  const int op = Token();
  if (op != '=' && op != '~') SyntaxError();
  Advance();
  const CWord* w = left ? left->Word() : nullptr;
  bool equal = false;
  const int token = Token();
  if (IsTypeListStart(token)) {
    const std::string_view list = ParseTypeList();
    equal = w && TypeIn(w->Type, list);
  } else if (IsWordStart(token)) {
    WordNode* right = ParseWord();
    equal = left && left == right;
  } else if (token == kCadena) {
    // The text is consumed even when no word was found: a missing word makes
    // the comparison false, never the rest of the program unreadable.
    const std::string_view text = TakeView(kCadena);
    equal = w && w->Key == text;
  } else {
    // A feature value: the future tense, a mood, a person or a number.
    const int32_t* field = nullptr;
    int32_t value = MoodCode(token);
    if (value >= 0) {
      if (w) field = &w->Mood;
    } else {
      switch (token) {
        case kTFuturo: value = 2; if (w) field = &w->Tense; break;
        case kMPrimeraPer: value = 0; if (w) field = &w->Person; break;
        case kMSegundaPer: value = 1; if (w) field = &w->Person; break;
        case kMTerceraPer: value = 2; if (w) field = &w->Person; break;
        case kMSingular: value = 0; if (w) field = &w->Number; break;
        case kMPlural: value = 1; if (w) field = &w->Number; break;
        default: SyntaxError();
      }
    }
    Advance();
    equal = field && *field == value;
  }
  return op == '=' ? equal : !equal;
}

}  // namespace qob
