// The operands and predicates of the dictionary language's conditions:
// word references, type lists, mood codes and the named tests.
#include "parser.h"
#include "word_ops.h"

namespace qob {

using namespace lengdic;

// Reads one named test: its keyword, then "(", its arguments, then ")"; any other keyword is a
// syntax error. The keyword is saved before Advance because the cases dispatch on it after the "("
// is consumed. Each argument is read even when its word is not found, so a missing word makes the
// positive tests false and IS_NOT_TIPO and IS_NOT_WORD true, and the closing ")" is still checked.
bool LengDicRun::ParsePredicate() {
  const int token = Token();
  Advance();
  Expect('(');
  bool result = false;
  switch (token) {
    case kExistLeft:
    case kExistRight:
    case kExistLeftT:
    case kExistRightT: {
      const std::string_view list = TakeView(kCadena);
      // ERIGHT and ERIGHTT search forward, ELEFT and ELEFTT backward; only the T variants set
      // by_type.
      const bool forward = token == kExistRight || token == kExistRightT;
      const bool by_type = token == kExistLeftT || token == kExistRightT;
      // While a part is skipped the list view is empty and no search is made, so the test is
      // false.
      result = skipping_ == 0 && AnyWordListed(owner_.node_, forward, by_type, list);
      break;
    }
    case kIsAbrevia: {
      WordNode* node = ParseWord();
      result = node && node->Word()->Abbreviation;
      break;
    }
    case kIsTipo:
    case kIsNotTipo: {
      WordNode* node = ParseWord();
      const std::string_view list = ParseListOrText();
      // An empty list (no such setting, no language, an empty string or a skipped read) never
      // matches, so IS_TIPO is false and IS_NOT_TIPO true.
      const bool in = node && !list.empty() && TypeIn(node->Word()->Type, list);
      result = token == kIsTipo ? in : !in;
      break;
    }
    case kIsWord:
    case kIsNotWord:
    case kIsSufix:
    case kIsKeySuffix: {
      WordNode* node = ParseWord();
      Expect(',');
      const std::string_view text = TakeView(kCadena);
      const CWord* w = node ? node->Word() : nullptr;
      if (token == kIsWord) result = w && IsListEntry(w->Key, text);
      if (token == kIsNotWord) result = !w || !IsListEntry(w->Key, text);
      if (token == kIsSufix || token == kIsKeySuffix) {
        // IS_SUFIX tests the word's Key and IS_KEY_SUFFIX its Root.
        const std::string* subject = w ? (token == kIsSufix ? &w->Key : &w->Root) : nullptr;
        // The subject must be strictly longer than the text: with text "ando", a key "cantando" (8
        // > 4) passes but "ando" itself does not.
        result = subject && subject->size() > text.size() && subject->ends_with(text);
      }
      break;
    }
    case kIsInTime: {
      WordNode* node = ParseWord();
      Expect(',');
      const int32_t tense = TakeNumber();
      result = node && node->Word()->Tense == tense;
      break;
    }
    case kIsInMode: {
      WordNode* node = ParseWord();
      Expect(',');
      // The mood is taken from the current token before Advance, so a token that is not a mood is
      // reported where it stands.
      const int mood = MoodCode(Token());
      if (mood < 0) SyntaxError();
      Advance();
      result = node && MoodsShare(node->Word()->Mood, mood);
      break;
    }
    default:
      SyntaxError();
  }
  Expect(')');
  return result;
}

// ---- operands ----

int LengDicRun::MoodCode(int token) {
  // Codes follow the order of the cases, for example m_SUBJ_IMP gives 7; ParseComparison relies on
  // the -1 to go on to the tense, person and number tokens.
  switch (token) {
    case kMInfinitivo:
      return 0;
    case kMIndicativo:
      return 1;
    case kMImperativo:
      return 2;
    case kMPotencial:
      return 3;
    case kMSubjuntivo:
      return 4;
    case kMGerundio:
      return 5;
    case kMParticipio:
      return 6;
    case kMSubjImp:
      return 7;
    case kMSubjImpInd:
      return 8;
    case kMImpPartInd:
      return 9;
    case kMSubjImpIndPart:
      return 10;
    case kMPartInd:
      return 11;
    case kMImpInd:
      return 12;
    case kMImpInf:
      return 13;
    case kMSubjInd:
      return 14;
    case kMPotInd:
      return 15;
    case kMSubjPart:
      return 16;
    default:
      return -1;  // MMODO included: no production takes it
  }
}

// The 15 tokens ParseWord accepts; ParseAtom and ParseComparison use it to choose a word reference
// over the other operands. A token added here and handled neither by FixedPlaceWord nor by the
// LNDD or LNTYPE branches would be read as a counted step backward.
bool LengDicRun::IsWordStart(int token) {
  switch (token) {
    case kNW1:
    case kNW2:
    case kNW3:
    case kLW1:
    case kLW2:
    case kLW3:
    case kFWord:
    case kLWord:
    case kPalabra:
    case kLNDD:
    case kNNDD:
    case kLNType:
    case kNNType:
    case kNextX:
    case kLastX:
      return true;
    default:
      return false;
  }
}

// The keywords ParseTypeList accepts. TIPOWORD is included so that ParseComparison routes it there
// too, although ParseTypeList returns its text instead of looking up a setting.
bool LengDicRun::IsTypeListStart(int token) {
  switch (token) {
    case kAdverbio:
    case kVerbo:
    case kArticulo:
    case kSustantivo:
    case kAdjetivo:
    case kPronombre:
    case kGerundio:
    case kParticipio:
    case kPParticipio:
    case kPasado:
    case kPreposicion:
    case kTipoWord:
      return true;
    default:
      return false;
  }
}

// fixed is set first and cleared only by the default case, so the caller can tell a fixed
// reference that found nothing from one that still needs reading. FW and LW give null when here is
// null (a skipped read), so the sentence is not searched.
WordNode* LengDicRun::FixedPlaceWord(int token, WordNode* here, bool& fixed) const {
  fixed = true;
  switch (token) {
    case kNW1:
      return StepWords(here, 1, true);
    case kNW2:
      return StepWords(here, 2, true);
    case kNW3:
      return StepWords(here, 3, true);
    case kLW1:
      return StepWords(here, 1, false);
    case kLW2:
      return StepWords(here, 2, false);
    case kLW3:
      return StepWords(here, 3, false);
    case kFWord:
      return here ? FirstWordNode(owner_.Sentence) : nullptr;
    case kLWord:
      return here ? LastWordNode(owner_.Sentence) : nullptr;
    case kPalabra:
      return here;
    default:
      fixed = false;
      return nullptr;
  }
}

WordNode* LengDicRun::ParseWord() {
  // While skipping no word is looked for: the same tokens are read and none
  // is found.
  WordNode* here = skipping_ > 0 ? nullptr : owner_.node_;
  const int token = Token();
  if (!IsWordStart(token)) SyntaxError();
  Advance();
  bool fixed = false;
  // A fixed-place reference takes no arguments and returns at once.
  if (WordNode* word = FixedPlaceWord(token, here, fixed); fixed) return word;
  const DictionaryLanguageData* language = owner_.language_;
  // LNDD and NNDD take no parentheses: they pass the language's ADVERBIO list (empty without a
  // language) to NearestTypeNotIn, forward for NNDD.
  if (token == kLNDD || token == kNNDD) {
    if (here == nullptr) return nullptr;
    const std::string_view adverbs = language ? language->TypeList("ADVERBIO") : std::string_view();
    return NearestTypeNotIn(here, token == kNNDD, adverbs);
  }
  // The remaining references take a parenthesised argument, which is read in full even when here
  // is null so that its syntax is still checked.
  Expect('(');
  WordNode* found = nullptr;
  if (token == kLNType || token == kNNType) {
    const std::string_view types = ParseTypeList();
    if (here != nullptr) found = NearestTypeNotIn(here, token == kNNType, types);
  } else {
    const int32_t count = TakeNumber();
    // NEXTX steps forward by the count; LASTX, the only other token left, steps backward.
    if (here != nullptr) found = StepWords(here, count, token == kNextX);
  }
  Expect(')');
  return found;
}

std::string_view LengDicRun::ParseTypeList() {
  const int token = Token();
  // A TIPOWORD token is itself the list's text (empty while skipping), not a settings name.
  if (token == kTipoWord) return TakeView(kTipoWord);
  if (!IsTypeListStart(token)) SyntaxError();
  // While skipping, the keyword is consumed and no setting is looked up.
  if (skipping_ > 0) {
    Advance();
    return {};
  }
  // The settings key is the keyword's written form (a token's text, kept
  // for the run's life like the one TakeView gives).
  const std::string_view key = current_->text;
  Advance();
  const DictionaryLanguageData* language = owner_.language_;
  // Empty when there is no language or no setting by that name.
  return language ? language->TypeList(key) : std::string_view();
}

std::string_view LengDicRun::ParseListOrText() {
  Expect(',');
  // A quoted string is used directly as the list's text; anything else must be a type list.
  if (Token() == kCadena) return TakeView(kCadena);
  return ParseTypeList();
}

}  // namespace qob
