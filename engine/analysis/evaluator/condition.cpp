// Conditions compiled once per program and thread, and their evaluation.
#include "condition.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "lexer.h"
#include "parser.h"
#include "word_ops.h"

namespace qob {

using namespace lengdic;

namespace {

// Reads the tokens of a condition as LengDicRun reads them when not
// skipping, building the tree instead of evaluating it. Any token the parser
// would not have accepted there ends the compilation (Fail).
class ConditionCompiler {
 public:
  // The tokens compiled are [first, end). Nodes and word references are appended to `out` as they
  // are read.
  ConditionCompiler(const std::vector<Lexeme>& tokens, size_t first, size_t end,
                    CompiledCondition& out)
      : tokens_(tokens), first_(first), end_(end), pos_(first), out_(out) {}

  // Compiling succeeds only when every token up to `end` is used and the root's kind matches the
  // request: a plain condition compiled as a choice fails, and so does the reverse. After a
  // failure, `out` may hold partial nodes.
  bool Compile(bool choice) {
    try {
      out_.root = choice ? ChoiceOrCondition() : Or();
    } catch (const Fail&) {
      return false;
    }
    return pos_ == end_ && IsChoice(out_.root) == choice;
  }

 private:
  struct Fail {};

  // Looking past the range yields kEnd, so a lookahead never reads outside it, while Current
  // throws.
  int Token() const { return pos_ < end_ ? tokens_[pos_].token : kEnd; }
  const Lexeme& Current() const {
    if (pos_ >= end_) throw Fail{};
    return tokens_[pos_];
  }
  void Expect(int token) {
    if (Token() != token) throw Fail{};
    ++pos_;
  }
  // "=" or "~": true for "~".
  bool Negation() {
    const int op = Token();
    if (op != '=' && op != '~') throw Fail{};
    ++pos_;
    return op == '~';
  }
  // Nodes refer to each other by index into out_.nodes. Children are always added before their
  // parent, so the root is added last.
  uint32_t Add(CompiledNode node) {
    out_.nodes.push_back(std::move(node));
    return static_cast<uint32_t>(out_.nodes.size() - 1);
  }
  uint32_t Binary(CompiledNode::Op op, uint32_t left, uint32_t right) {
    CompiledNode node;
    node.op = op;
    node.left = left;
    node.right = right;
    return Add(std::move(node));
  }

  // A choice or a text is a value and not a truth.
  bool IsChoice(uint32_t node) const {
    const CompiledNode::Op op = out_.nodes[node].op;
    return op == CompiledNode::kChoice || op == CompiledNode::kText;
  }
  // A choice where a condition is wanted is an error each time it is read.
  uint32_t Condition(uint32_t node) const {
    if (IsChoice(node)) throw Fail{};
    return node;
  }

  // A quoted string is a text. Otherwise a condition is read, which may be followed by "? choice :
  // choice". For example, A ? "x" : B ? "y" : "z" nests the second choice as the `other` of the
  // first, which gives the chain that ParseChoiceOrCondition walks.
  uint32_t ChoiceOrCondition() {
    CompiledNode node;
    if (Token() == kCharString) {
      node.op = CompiledNode::kText;
      node.text = Current().text;
      ++pos_;
      return Add(std::move(node));
    }
    const uint32_t value = Or();
    // A parenthesized choice, or a condition not followed by '?', is returned as it is.
    if (IsChoice(value) || Token() != '?') return value;
    ++pos_;
    node.op = CompiledNode::kChoice;
    node.left = value;
    node.right = Choice();
    Expect(':');
    node.other = Choice();
    return Add(std::move(node));
  }

  uint32_t Choice() {
    const uint32_t value = ChoiceOrCondition();
    if (!IsChoice(value)) throw Fail{};
    return value;
  }

  // Both Or and And associate to the left, and '!' binds tighter than '&', which binds tighter
  // than '|'. For example, a | b & c gives Or(a, And(b, c)).
  uint32_t Or() {
    uint32_t left = And();
    while (Token() == '|') {
      // The left operand is checked before the operator is used, so a choice placed before '|'
      // fails the compilation.
      Condition(left);
      ++pos_;
      left = Binary(CompiledNode::kOr, left, Condition(And()));
    }
    return left;
  }

  uint32_t And() {
    uint32_t left = Unary();
    while (Token() == '&') {
      Condition(left);
      ++pos_;
      left = Binary(CompiledNode::kAnd, left, Condition(Unary()));
    }
    return left;
  }

  uint32_t Unary() {
    if (Token() != '!') return Primary();
    ++pos_;
    // Only `left` is used by kNot, so `right` is 0.
    return Binary(CompiledNode::kNot, Condition(Unary()), 0);
  }

  uint32_t Primary() {
    // Parentheses may hold a choice. Operators reject it through Condition, and Compile rejects a
    // choice at the root.
    if (Token() != '(') return Atom();
    ++pos_;
    const uint32_t inner = ChoiceOrCondition();
    Expect(')');
    return inner;
  }

  uint32_t Atom() {
    CompiledNode node;
    const int token = Token();
    switch (token) {
      case kInformal:
        ++pos_;
        node.op = CompiledNode::kInformal;
        return Add(std::move(node));
      case kIsAll: {
        // The parser reads the number scanned last once it stands on the
        // token after ISALL.
        node.op = CompiledNode::kIsAll;
        // The scan starts at the token after ISALL, clamped to the last token, and walks back to
        // first_. So a number right after ISALL counts, and so does the nearest one before it. For
        // example, with ISALL at index 5 and numbers at 2 and 6, the 6 is taken. Without one,
        // evaluation uses the run's number_value_.
        for (size_t i = std::min(pos_ + 1, tokens_.size() - 1) + 1; i-- > first_;) {
          if (tokens_[i].token == kNumero) {
            node.has_value = true;
            node.value = tokens_[i].number;
            break;
          }
        }
        ++pos_;
        return Add(std::move(node));
      }
      case kIsFirstUpper:
      case kIsUpper:
      case kIsLower:
        ++pos_;
        node.op = CompiledNode::kCaseClass;
        // The values 0, 1 and 2 are compared with the word's CaseClass.
        node.value = token == kIsFirstUpper ? 0 : token == kIsUpper ? 1 : 2;
        return Add(std::move(node));
      case kEntreComillas:
        ++pos_;
        node.op = CompiledNode::kQuoted;
        return Add(std::move(node));
      case kTipo2:
        ++pos_;
        node.op = CompiledNode::kSecondTypeIn;
        node.negate = Negation();
        TypeList(node.text, node.text_is_setting);
        return Add(std::move(node));
      // A quoted key followed by '=' or '~' and a word reference is true when that word's key is,
      // or is not, the text.
      case kCadena:
        node.op = CompiledNode::kKeyOf;
        node.text = Current().text;
        ++pos_;
        node.negate = Negation();
        node.word = Word();
        return Add(std::move(node));
      case kTFuturo:
        ++pos_;
        node.op = CompiledNode::kFuture;
        node.negate = Negation();
        node.word = Word();
        return Add(std::move(node));
      default:
        break;
    }
    // A word reference must be followed by '=' or '~' and then a comparison.
    if (LengDicRun::IsWordStart(token)) {
      node.word = Word();
      Comparison(node);
      return Add(std::move(node));
    }
    // Any other token must start a predicate call, and a token unknown there fails the
    // compilation.
    Predicate(node);
    return Add(std::move(node));
  }

  void Comparison(CompiledNode& node) {
    node.negate = Negation();
    const int token = Token();
    if (LengDicRun::IsTypeListStart(token)) {
      node.op = CompiledNode::kTypeIn;
      TypeList(node.text, node.text_is_setting);
    } else if (LengDicRun::IsWordStart(token)) {
      node.op = CompiledNode::kSameWord;
      node.word2 = Word();
    } else if (token == kCadena) {
      node.op = CompiledNode::kKeyIs;
      node.text = Current().text;
      ++pos_;
    } else {
      // A mood token compares field 0, the mood. The table gives the other tokens a field and a
      // value. For example, kMPlural means field 3, value 1: the word's Number must be 1.
      node.op = CompiledNode::kFeature;
      const int mood = LengDicRun::MoodCode(token);
      if (mood >= 0) {
        node.field = 0;
        node.value = mood;
      } else {
        // The feature a word is compared with (`field`) and its value.
        struct Feature {
          int token;
          int32_t field;
          int32_t value;
        };
        // The field numbers index the array {Mood, Tense, Person, Number} built in Evaluate, so
        // their order must match it.
        static constexpr Feature kFeatures[] = {
            {kTFuturo, 1, 2},     {kMPrimeraPer, 2, 0}, {kMSegundaPer, 2, 1},
            {kMTerceraPer, 2, 2}, {kMSingular, 3, 0},   {kMPlural, 3, 1},
        };
        const Feature* feature =
            std::find_if(std::begin(kFeatures), std::end(kFeatures),
                         [token](const Feature& f) { return f.token == token; });
        if (feature == std::end(kFeatures)) throw Fail{};
        node.field = feature->field;
        node.value = feature->value;
      }
      ++pos_;
    }
  }

  // The four exist predicates take only a text. Every other predicate first takes a word
  // reference.
  void Predicate(CompiledNode& node) {
    node.op = CompiledNode::kPredicate;
    node.token = Token();
    ++pos_;
    Expect('(');
    switch (node.token) {
      case kExistLeft:
      case kExistRight:
      case kExistLeftT:
      case kExistRightT:
        Text(node.text);
        break;
      case kIsAbrevia:
        node.word = Word();
        break;
      case kIsTipo:
      case kIsNotTipo:
        node.word = Word();
        Expect(',');
        if (Token() == kCadena) {
          Text(node.text);
        } else {
          TypeList(node.text, node.text_is_setting);
        }
        break;
      case kIsWord:
      case kIsNotWord:
      case kIsSufix:
      case kIsKeySuffix:
        node.word = Word();
        Expect(',');
        Text(node.text);
        break;
      case kIsInTime:
        node.word = Word();
        Expect(',');
        // ISINTIME takes a literal number, which is compared with the word's Tense.
        if (Token() != kNumero) throw Fail{};
        node.value = Current().number;
        ++pos_;
        break;
      case kIsInMode:
        node.word = Word();
        Expect(',');
        // The mood must be a token that MoodCode knows. Otherwise the code is negative and
        // compiling fails.
        node.value = LengDicRun::MoodCode(Token());
        if (node.value < 0) throw Fail{};
        ++pos_;
        break;
      default:
        throw Fail{};
    }
    Expect(')');
  }

  void Text(std::string& text) {
    if (Token() != kCadena) throw Fail{};
    text = Current().text;
    ++pos_;
  }

  void TypeList(std::string& text, bool& is_setting) {
    const int token = Token();
    if (!LengDicRun::IsTypeListStart(token)) throw Fail{};
    text = Current().text;
    // A type word is the list itself; a keyword names the setting that
    // holds it.
    is_setting = token != kTipoWord;
    ++pos_;
  }

  // Reads one word reference. LNType and NNType take a type list in parentheses, and NextX and
  // LastX take a count. The reference is returned as an index into out_.words.
  int32_t Word() {
    CompiledWord word;
    word.token = Token();
    if (!LengDicRun::IsWordStart(word.token)) throw Fail{};
    ++pos_;
    switch (word.token) {
      case kLNType:
      case kNNType:
        Expect('(');
        TypeList(word.list, word.list_is_setting);
        Expect(')');
        break;
      case kNextX:
      case kLastX:
        Expect('(');
        if (Token() != kNumero) throw Fail{};
        word.count = Current().number;
        ++pos_;
        Expect(')');
        break;
      default:
        break;
    }
    // The same reference written twice names the same word: one entry,
    // found once per evaluation.
    for (size_t i = 0; i < out_.words.size(); ++i) {
      const CompiledWord& known = out_.words[i];
      if (known.token == word.token && known.count == word.count && known.list == word.list &&
          known.list_is_setting == word.list_is_setting) {
        return static_cast<int32_t>(i);
      }
    }
    out_.words.push_back(std::move(word));
    return static_cast<int32_t>(out_.words.size() - 1);
  }

  const std::vector<Lexeme>& tokens_;
  size_t first_;
  size_t end_;
  size_t pos_;
  CompiledCondition& out_;
};

}  // namespace

// The range must hold at least one token, and `end` must be an index that exists in `tokens`. The
// last number in the range and whether any type word appears are recorded so that a compiled
// evaluation can apply them.
bool lengdic::CompileCondition(const std::vector<Lexeme>& tokens, size_t first, size_t end,
                               bool choice, CompiledCondition& out) {
  if (first >= end || end >= tokens.size()) return false;
  out.end = static_cast<uint32_t>(end);
  for (size_t i = first; i < end; ++i) {
    if (tokens[i].token == kNumero) {
      out.has_number = true;
      out.last_number = tokens[i].number;
    }
    if (tokens[i].type_word) out.has_type_word = true;
  }
  return ConditionCompiler(tokens, first, end, out).Compile(choice);
}

// Each condition's first token indexes a slot. The first reading parses the condition and then
// stores either its compiled form or an entry with end 0, so compiling is tried once per position.
// Later readings evaluate the tree, skip the lexer to its end and set number_value_ as parsing
// would.
LengDicRun::Value LengDicRun::ParseCondition() {
  // Only a condition whose value is used is compiled: a part read for its
  // syntax alone is jumped over already (ReadUnused).
  // Nor is one read within a whole program's choice read for the first
  // time: the choice is compiled next, with every condition in it, and
  // later runs evaluate that form. Should it not compile, the next run
  // compiles the conditions one by one.
  const size_t first = skipping_ > 0 || next_ || reading_new_choice_ ? Replay::kNoIndex
                                                                     : lexer_.IndexOfLast(current_);
  if (first == Replay::kNoIndex) return ParseOr();
  Scan& scan = lexer_.Tokens();
  // The slots are created on first use, one for each token of the scan.
  if (scan.conditions.empty()) scan.conditions.resize(scan.tokens.size());
  std::unique_ptr<CompiledCondition>& slot = scan.conditions[first];
  if (slot) {
    const CompiledCondition& condition = *slot;
    // A type word the language does not know is an error where it stands:
    // the parser finds it.
    if (condition.end == 0 || depth_ + condition.depth > CLengDic::kMaxDepth ||
        !lexer_.SkipTo(condition.end, condition.has_type_word)) {
      return ParseOr();
    }
    // Words found during an earlier evaluation may no longer be right for the current word, so
    // each evaluation starts with none found.
    ForgetFoundWords(condition);
    const bool truth = Evaluate(condition, condition.root);
    if (condition.has_number) owner_.number_value_ = condition.last_number;
    deepest_ = std::max(deepest_, depth_ + condition.depth);
    Advance();
    return Value{false, truth, {}};
  }
  // deepest_ is reset to measure this condition's own nesting, which is stored relative to depth_.
  // For example, at depth_ 3 with deepest_ reaching 5, depth is 2, and a later run at depth_ 4
  // records 6.
  const int outer_deepest = deepest_;
  deepest_ = depth_;
  Value value = ParseOr();
  auto compiled = std::make_unique<CompiledCondition>();
  const size_t end = next_ ? Replay::kNoIndex : lexer_.IndexOfLast(current_);
  // A value that turned out to be a choice is not compiled here.
  if (value.is_choice || end == Replay::kNoIndex ||
      !CompileCondition(scan.tokens, first, end, false, *compiled)) {
    compiled = std::make_unique<CompiledCondition>();  // end 0: not compiled
  }
  compiled->depth = deepest_ - depth_;
  slot = std::move(compiled);
  deepest_ = std::max(outer_deepest, deepest_);
  return value;
}

LengDicRun::Value LengDicRun::ParseChoiceOrCondition() {
  Nesting nesting(*this);
  // A whole program's choice is compiled (the longest programs are chains
  // of choices), not every choice within it: their trees would repeat it.
  const size_t first =
      depth_ != 1 || skipping_ > 0 || next_ ? Replay::kNoIndex : lexer_.IndexOfLast(current_);
  // A compiled choice is used only for the choice that starts at token 0, at nesting depth 1,
  // outside skipping and replay.
  if (first != 0) return ReadChoiceOrCondition();
  std::unique_ptr<CompiledCondition>& slot = lexer_.Tokens().choice;
  if (slot) {
    const CompiledCondition& choice = *slot;
    if (choice.end == 0 || depth_ + choice.depth > CLengDic::kMaxDepth ||
        !lexer_.SkipTo(choice.end, choice.has_type_word)) {
      return ReadChoiceOrCondition();
    }
    ForgetFoundWords(choice);
    uint32_t index = choice.root;
    // Each kChoice node follows `right` when its condition holds and `other` when it does not,
    // until a kText node is reached. With A false and B true, A ? "x" : B ? "y" : "z" yields "y".
    while (choice.nodes[index].op == CompiledNode::kChoice) {
      const CompiledNode& node = choice.nodes[index];
      index = Evaluate(choice, node.left) ? node.right : node.other;
    }
    Value value{true, false, choice.nodes[index].text};
    if (choice.has_number) owner_.number_value_ = choice.last_number;
    deepest_ = std::max(deepest_, depth_ + choice.depth);
    Advance();
    return value;
  }
  const int outer_deepest = deepest_;
  deepest_ = depth_;
  // This flag stops ParseCondition from compiling the conditions read inside the choice, because
  // the choice is compiled with all of them.
  reading_new_choice_ = true;
  Value value = ReadChoiceOrCondition();
  reading_new_choice_ = false;
  auto compiled = std::make_unique<CompiledCondition>();
  const size_t end = next_ ? Replay::kNoIndex : lexer_.IndexOfLast(current_);
  // A plain condition read here is not stored as a choice. Its slot gets end 0, so later runs
  // parse it again.
  if (!value.is_choice || end == Replay::kNoIndex ||
      !CompileCondition(lexer_.Tokens().tokens, first, end, true, *compiled)) {
    compiled = std::make_unique<CompiledCondition>();  // end 0: not compiled
  }
  compiled->depth = deepest_ - depth_;
  slot = std::move(compiled);
  deepest_ = std::max(outer_deepest, deepest_);
  return value;
}

// A literal list is returned as written. A setting name is looked up in the language data, and the
// result is empty without it.
std::string_view LengDicRun::ListOf(const std::string& text, bool is_setting) const {
  if (!is_setting) return text;
  const DictionaryLanguageData* language = owner_.language_;
  return language ? language->TypeList(text) : std::string_view();
}

void LengDicRun::ForgetFoundWords(const CompiledCondition& condition) {
  found_words_.assign(condition.words.size(), FoundWord{});
}

// The search runs only on the first request for a reference in each evaluation, and a null result
// is kept too.
WordNode* LengDicRun::FindWord(const CompiledCondition& condition, int32_t index) {
  FoundWord& kept = found_words_[static_cast<size_t>(index)];
  if (!kept.known) {
    kept.node = LookForWord(condition.words[static_cast<size_t>(index)]);
    kept.known = true;
  }
  return kept.node;
}

// A word already found is read in line; the search for a new one is not.
inline WordNode* LengDicRun::FoundWordAt(const CompiledCondition& condition, int32_t index) {
  const FoundWord& kept = found_words_[static_cast<size_t>(index)];
  return kept.known ? kept.node : FindWord(condition, index);
}

// Fixed-place references are settled first, and FixedPlaceWord reports through `fixed`. Without a
// current node, the result is null. The DD references skip the ADVERBIO types, and the Type
// references skip their own list. Both search forward for the NN forms. Other references step
// `count` words, forward only for kNextX.
WordNode* LengDicRun::LookForWord(const CompiledWord& word) {
  WordNode* here = owner_.node_;
  bool fixed = false;
  if (WordNode* found = FixedPlaceWord(word.token, here, fixed); fixed) return found;
  if (here == nullptr) return nullptr;
  if (word.token == kLNDD || word.token == kNNDD) {
    return NearestTypeNotIn(here, word.token == kNNDD, ListOf("ADVERBIO", true));
  }
  if (word.token == kLNType || word.token == kNNType) {
    return NearestTypeNotIn(here, word.token == kNNType, ListOf(word.list, word.list_is_setting));
  }
  return StepWords(here, word.count, word.token == kNextX);
}

// Node after node of every condition a word's entry asks: what each node
// calls is put in line.
[[gnu::flatten]] bool LengDicRun::Evaluate(const CompiledCondition& condition, uint32_t index) {
  const CompiledNode& node = condition.nodes[index];
  const CWord& word = *owner_.word_;
  auto found = [&](int32_t ref) -> const CWord* {
    WordNode* n = FoundWordAt(condition, ref);
    return n ? n->Word() : nullptr;
  };
  bool result = false;
  switch (node.op) {
    case CompiledNode::kOr:
      return Evaluate(condition, node.left) || Evaluate(condition, node.right);
    case CompiledNode::kAnd:
      return Evaluate(condition, node.left) && Evaluate(condition, node.right);
    case CompiledNode::kNot:
      return !Evaluate(condition, node.left);
    case CompiledNode::kInformal:
      return owner_.informal_;
    case CompiledNode::kIsAll:
      // The number written with ISALL comes first. Otherwise the number last set during the run is
      // used.
      return (node.has_value ? node.value : owner_.number_value_) != 0;
    case CompiledNode::kCaseClass:
      return word.CaseClass == node.value;
    case CompiledNode::kQuoted:
      return word.Quoted;
    case CompiledNode::kSecondTypeIn:
      result = TypeIn(word.SecondType, ListOf(node.text, node.text_is_setting));
      break;
    case CompiledNode::kKeyOf: {
      const CWord* w = found(node.word);
      result = w && w->Key == node.text;
      break;
    }
    case CompiledNode::kFuture: {
      const CWord* w = found(node.word);
      result = w && w->Tense == 2;
      break;
    }
    case CompiledNode::kTypeIn: {
      const CWord* w = found(node.word);
      result = w && TypeIn(w->Type, ListOf(node.text, node.text_is_setting));
      break;
    }
    case CompiledNode::kSameWord: {
      WordNode* left = FoundWordAt(condition, node.word);
      result = left && left == FoundWordAt(condition, node.word2);
      break;
    }
    case CompiledNode::kKeyIs: {
      const CWord* w = found(node.word);
      result = w && w->Key == node.text;
      break;
    }
    case CompiledNode::kFeature: {
      const CWord* w = found(node.word);
      if (w) {
        // The order must match the field numbers set by Comparison.
        const int32_t fields[] = {w->Mood, w->Tense, w->Person, w->Number};
        result = fields[node.field] == node.value;
      }
      break;
    }
    case CompiledNode::kPredicate:
      return EvaluatePredicate(condition, node);
    case CompiledNode::kChoice:
    case CompiledNode::kText:
      break;  // never operands of a condition
  }
  return node.negate ? !result : result;
}

// The exist predicates search the words from the current node, to the right for the Right forms.
// The T forms pass true as the third argument. Every other predicate looks up its word reference
// first.
bool LengDicRun::EvaluatePredicate(const CompiledCondition& condition, const CompiledNode& node) {
  const int token = node.token;
  switch (token) {
    case kExistLeft:
    case kExistRight:
    case kExistLeftT:
    case kExistRightT:
      return AnyWordListed(owner_.node_, token == kExistRight || token == kExistRightT,
                           token == kExistLeftT || token == kExistRightT, node.text);
    default:
      break;
  }
  WordNode* found = FindWord(condition, node.word);
  const CWord* w = found ? found->Word() : nullptr;
  switch (token) {
    case kIsAbrevia:
      return w && w->Abbreviation;
    case kIsTipo:
    case kIsNotTipo: {
      const std::string_view list = ListOf(node.text, node.text_is_setting);
      // An empty list counts as no match, so ISNOTTIPO is true when either the word or the list is
      // missing.
      const bool in = w && !list.empty() && TypeIn(w->Type, list);
      return token == kIsTipo ? in : !in;
    }
    case kIsWord:
      return w && IsListEntry(w->Key, node.text);
    case kIsNotWord:
      // When no word is found, ISNOTWORD is true.
      return !w || !IsListEntry(w->Key, node.text);
    case kIsSufix:
    case kIsKeySuffix: {
      const std::string* subject = w ? (token == kIsSufix ? &w->Key : &w->Root) : nullptr;
      // ISSUFIX tests the Key and ISKEYSUFFIX tests the Root, and the subject must be strictly
      // longer than the suffix. For example, "casas" ends with "as" and is true, but "as" itself
      // is false.
      return subject && subject->size() > node.text.size() && subject->ends_with(node.text);
    }
    case kIsInTime:
      return w && w->Tense == node.value;
    case kIsInMode:
      return w && MoodsShare(w->Mood, node.value);
    default:
      return false;
  }
}

}  // namespace qob
