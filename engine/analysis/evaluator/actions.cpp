// The action lists of the dictionary language: meanings and statements.
#include <memory>
#include <utility>

#include "parser.h"
#include "qob/pattern/text_utils.h"
#include "word_ops.h"

namespace qob {

using namespace lengdic;

// ParseStatement handles kEsp and kSemantica before it calls this. Any other token that is not
// listed here ends in SyntaxError.
bool LengDicRun::IsStatementStart(int token) {
  switch (token) {
    case kSetL1: case kSetL2: case kSetN1: case kSetN2: case kSetWord: case kSetFW:
    case kSetEsdrujula: case kDelete: case kInsert: case kSetArticulo: case kAdicionaNodo:
    case kSetVerbo: case kSetReflexivo: case kSetCaso: case kSetLastPrepNoArt: case kSetNegado:
    case kSetModo: case kSetTiempo: case kSetPer: case kSetPrefijo: case kSetSufijo:
    case kSetTipo: case kSetTipo2: case kSetPatron: case kSetKeyPref: case kSetKeySuf:
    case kSetTradPref: case kSetTradSuf: case kSetSingular: case kSetPlural: case kSetFemenino:
    case kIsNextSetNext: case kIsLastNotDDSet: case kIsLastPPNotArt: case kOfNotArt:
    case kFirstNotArt: case kOfAs: case kEsp: case kSemantica: case kDelAccent:
    case kInsertWordAfter:
      return true;
    default:
      return false;
  }
}

// An action list is either a quoted meaning with its marks, optionally followed by comma-separated
// statements, or statements alone. Either way, at least one statement is parsed after a comma or
// when there is no meaning.
void LengDicRun::ParseActionList() {
  if (Token() == kCadena) {
    const std::string text = Take(kCadena);
    const Marks marks = ParseMarks();
    // The last argument says whether statements follow, which changes how the reflexive mark is
    // applied.
    ApplyMeaning(text, marks, Token() == ',');
    if (Token() != ',') return;
    Advance();
  } else {
    // Statements alone choose no text.
    owner_.result_.clear();
  }
  ParseStatement();
  while (Token() == ',') {
    Advance();
    ParseStatement();
  }
}

// Defaults come from the word: gender is 1 when FeminineMark is set, and number is 1 when
// PluralMark is set or Number is already 1. The marks can then only appear in the order gender,
// number, reflexive: '*' sets gender 1, '-' sets gender 2, '$' sets number 1 and '!' sets
// reflexive. For example, "-$!" gives gender 2, number 1 and reflexive 1. A '*' after a '$' is not
// read as a mark.
LengDicRun::Marks LengDicRun::ParseMarks() {
  const CWord& word = *owner_.word_;
  Marks marks;
  marks.gender = word.FeminineMark ? 1 : 0;
  if (Token() == '*' || Token() == '-') {
    marks.gender = Token() == '*' ? 1 : 2;
    Advance();
  }
  marks.number = word.PluralMark || word.Number == 1 ? 1 : 0;
  if (Token() == '$') {
    marks.number = 1;
    Advance();
  }
  if (Token() == '!') {
    marks.reflexive = 1;
    Advance();
  }
  return marks;
}

void LengDicRun::ApplyMeaning(const std::string& text, const Marks& marks,
                              bool statements_follow) {
  CWord& word = *owner_.word_;
  word.Gender = marks.gender;
  word.Number = marks.number;
  owner_.result_ = text;
  // Without statements, the mark alone decides Reflexive, so a missing '!' clears a flag set
  // before. When statements follow, only a present mark is applied, and the flag is otherwise left
  // for the statements to change.
  if (!statements_follow) {
    word.Reflexive = marks.reflexive != 0;
  } else if (marks.reflexive) {
    word.Reflexive = true;
  }
  // When alternatives are wanted, the meaning is also kept as a "GG" reading at the front. ESP and
  // SEMANTICA readings are appended behind it later.
  if (!owner_.add_alternatives_) return;
  auto reading = std::make_unique<CWordEsp>();
  reading->Speciality = "GG";
  reading->Meaning = text;
  reading->MeaningGender = marks.gender;
  reading->MeaningNumber = marks.number;
  reading->MeaningReflexive = marks.reflexive;
  word.Readings.insert(word.Readings.begin(), std::move(reading));
}

// The alternatives are split at ';' and ',', and empty pieces are dropped. For example, "a;;b,c"
// gives a, b and c.
void LengDicRun::AddReading(std::string speciality, const std::string& alternatives,
                            const std::string& meaning, const Marks& marks) {
  auto reading = std::make_unique<CWordEsp>();
  reading->Speciality = std::move(speciality);
  reading->Meaning = meaning;
  reading->MeaningGender = marks.gender;
  reading->MeaningNumber = marks.number;
  reading->MeaningReflexive = marks.reflexive;
  SplitToArray(alternatives, reading->Alternatives, ";,");
  DropEmptyPieces(reading->Alternatives);
  owner_.word_->Readings.push_back(std::move(reading));
}

// If the next token is already the one that starts the rest of the statement, no word reference
// was written and the current word is meant. Otherwise a reference and its comma are read.
WordNode* LengDicRun::OptionalWord(int first_token_of_rest) {
  if (Token() == first_token_of_rest) return owner_.node_;
  WordNode* node = ParseWord();
  Expect(',');
  return node;
}

void LengDicRun::ParseStatement() {
  CWord& word = *owner_.word_;
  WordNode* here = owner_.node_;
  const int token = Token();
  // These two statements have no parentheses. After kEsp, the head token's text is the reading's
  // speciality. After kSemantica, it becomes the alternatives of a "GG" reading.
  if (token == kEsp || token == kSemantica) {
    const bool speciality = token == kEsp;
    std::string head = current_->text;
    Advance();
    const std::string meaning = Take(kCadena);
    const Marks marks = ParseMarks();
    if (speciality) {
      AddReading(std::move(head), {}, meaning, marks);
    } else {
      AddReading("GG", head, meaning, marks);
    }
    return;
  }
  if (!IsStatementStart(token)) SyntaxError();
  Advance();
  Expect('(');
  // The word a statement changes; null when its reference found none.
  auto on = [](WordNode* node) { return node ? node->Word() : nullptr; };
  switch (token) {
    case kSetL1:
    case kSetL2:
    case kSetN1:
    case kSetN2: {
      // L1 and L2 step one or two words back, and N1 and N2 step one or two words forward.
      const bool forward = token == kSetN1 || token == kSetN2;
      const int steps = token == kSetL1 || token == kSetN1 ? 1 : 2;
      const std::string text = Take(kCadena);
      if (CWord* w = on(StepWords(here, steps, forward))) SetResolvedTranslation(*w, text);
      break;
    }
    case kSetWord: {
      WordNode* node = ParseWord();
      Expect(',');
      const std::string text = Take(kCadena);
      if (CWord* w = on(node)) SetResolvedTranslation(*w, text);
      break;
    }
    case kSetFW: {
      const std::string text = Take(kCadena);
      if (CWord* w = on(FirstWordNode(owner_.Sentence))) SetResolvedTranslation(*w, text);
      break;
    }
    // This statement reads no argument and changes nothing, but its ')' is still expected.
    case kSetEsdrujula:
      break;
    case kDelete: {
      // A DELETE with empty parentheses deletes the current word.
      WordNode* node = Token() == ')' ? here : ParseWord();
      if (CWord* w = on(node)) w->Deleted = true;
      break;
    }
    case kInsert: {
      WordNode* node = ParseWord();
      Expect(',');
      const int32_t n = TakeNumber();
      if (CWord* w = on(node)) w->InsertNumber = static_cast<int16_t>(n);
      break;
    }
    case kSetArticulo:
      word.InsertNumber = static_cast<int16_t>(TakeNumber());
      break;
    case kAdicionaNodo: {
      WordNode* node = OptionalWord(kNumero);
      const int32_t n = TakeNumber();
      if (CWord* w = on(node)) w->AddNumber = static_cast<int16_t>(n);
      break;
    }
    case kSetNegado:
    case kSetModo:
    case kSetTiempo: {
      WordNode* node = OptionalWord(kNumero);
      const int32_t n = TakeNumber();
      if (CWord* w = on(node)) {
        if (token == kSetNegado) w->Negative = n != 0;
        if (token == kSetModo) w->Mood = n;
        if (token == kSetTiempo) w->Tense = n;
      }
      break;
    }
    case kSetVerbo:
      ApplyVerbCode(word, Take(kCadena));
      break;
    case kSetReflexivo:
      word.Reflexive = true;
      break;
    case kSetCaso:
      word.CaseClass = TakeNumber();
      break;
    case kSetLastPrepNoArt:
      word.PrepWithoutArticle = true;
      break;
    case kSetPer:
      // The dictionary counts persons from 1, and the word stores them from 0: a value of 3 sets
      // Person 2.
      word.Person = TakeNumber() - 1;
      break;
    case kSetPrefijo:
      word.PrefixTranslation = Take(kData);
      break;
    case kSetSufijo:
      word.SuffixTranslation = Take(kData);
      break;
    case kSetTipo: {
      WordNode* node = OptionalWord(kTipoWord);
      std::string type = Take(kTipoWord);
      if (CWord* w = on(node)) w->Type = std::move(type);
      break;
    }
    case kSetTipo2:
      word.SecondType = Take(kTipoWord);
      break;
    case kSetPatron: {
      const std::string text = Take(kCadena);
      // Only the first character of the text is kept, and an empty text leaves Pattern unchanged.
      if (!text.empty()) word.Pattern = text[0];
      break;
    }
    case kSetKeyPref:
    case kSetKeySuf:
    case kSetTradPref:
    case kSetTradSuf: {
      const std::string affix = Take(kCadena);
      Expect(',');
      std::string replacement = Take(kCadena);
      if (token == kSetKeyPref) ReplaceAffix(word.Root, affix, replacement, true);
      if (token == kSetKeySuf) {
        // For a key suffix, a replacement that contains a comma is given a leading comma before
        // the replacement is made.
        if (replacement.find(',') != std::string::npos) replacement.insert(0, ",");
        ReplaceAffix(word.Root, affix, replacement, false);
      }
      if (token == kSetTradPref) ReplaceAffix(word.Translation, affix, replacement, true);
      // An empty affix is ignored for translation suffixes only.
      if (token == kSetTradSuf && !affix.empty()) {
        ReplaceAffix(word.Translation, affix, replacement, false);
      }
      break;
    }
    case kSetSingular:
      word.PluralMark = false;
      break;
    case kSetPlural:
      word.PluralMark = true;
      break;
    case kSetFemenino:
      word.FeminineMark = true;
      // The gender is set at once as well as the mark, so a later ParseMarks also reads gender 1.
      word.Gender = 1;
      break;
    case kIsNextSetNext: {
      const std::string key = Take(kCadena);
      Expect(',');
      const std::string text = Take(kCadena);
      // These word types are passed over when looking forward for the next word.
      static constexpr std::string_view kPassedOver = "DD,AA,AP,AI,RD,RI,SS,NP,FN,AE,AN,NN,OR,OC";
      WordNode* node = NearestTypeNotIn(here, true, kPassedOver);
      // The translation is set only when the nearest word that is not passed over has exactly this
      // key.
      if (node && node->Word()->Key == key) SetResolvedTranslation(*node->Word(), text);
      break;
    }
    case kIsLastNotDDSet: {
      const bool by_key = Token() == kCadena;
      const std::string_view list = by_key ? TakeView(kCadena) : ParseTypeList();
      Expect(',');
      const std::string text = Take(kCadena);
      const DictionaryLanguageData* language = owner_.language_;
      // The search goes backward, passing over the types in the language's ADVERBIO list. Without
      // language data, the list is an empty view.
      WordNode* node = NearestTypeNotIn(
          here, false, language ? language->TypeList("ADVERBIO") : std::string_view());
      if (CWord* w = on(node)) {
        // A quoted argument is a list of keys matched with IsListEntry. Otherwise it is a type
        // list matched against the word's type.
        if (by_key ? IsListEntry(w->Key, list) : TypeIn(w->Type, list)) {
          SetResolvedTranslation(*w, text);
        }
      }
      break;
    }
    case kIsLastPPNotArt:
      word.LastPrepText = Take(kCadena);
      break;
    case kOfNotArt:
      word.OfNotArticle = true;
      break;
    case kFirstNotArt:
      word.FirstNotArticle = true;
      break;
    case kOfAs:
      word.OfText = Take(kCadena);
      break;
    case kDelAccent:
      RemoveAccents(word.Root);
      break;
    case kInsertWordAfter: {
      const std::string text = Take(kCadena);
      Expect(',');
      const std::string type = Take(kCadena);
      // Without a sentence, nothing is inserted, but both arguments have already been read.
      if (owner_.Sentence) InsertWordAfter(*owner_.Sentence, here, text, type);
      break;
    }
    default:
      SyntaxError();
  }
  // Every statement in the switch must close with ')'. Only the ESP and SEMANTICA forms returned
  // earlier without one.
  Expect(')');
}

}  // namespace qob
