// The settings of an action record: "keyword = value" with a keyword
// value, a number ("= n", a matched item counted from 1) or a text.
#include "parser.h"
#include "platform/text/case_table.h"
#include "tokens.h"

namespace qob::rules_internal {

// One setting of an action record: its keyword values, its number form and
// its text form.
struct RuleParser::SettingForm {
  using Field = int16_t CActionPhrase::*;
  struct Value {
    int token;
    int16_t number;
  };
  int token;
  Field value_field;  // receives a keyword value or the text's pool index
  Field from_field;   // receives "= n"; null when there is no number form
  int text_pool;      // pool of the text form; -1 when there is none
  bool upper;         // the text is upper-cased
  Value values[6];    // keyword values; a zero token ends the list
};

namespace {

using A = CActionPhrase;

const RuleParser::SettingForm* FindSetting(int token) {
  static const RuleParser::SettingForm kSettings[] = {
      {kGender,
       &A::Gender,
       &A::GenderFrom,
       -1,
       false,
       {{kMale, 0}, {kFemale, 1}, {kNeutre, 2}, {kBoth, 2}}},
      {kNumber, &A::Number, &A::NumberFrom, -1, false, {{kSingular, 0}, {kPlural, 1}}},
      {kNegative, &A::Negative, &A::NegativeFrom, -1, false, {{kTrue, 1}, {kFalse, 0}}},
      {kCase,
       &A::LetterCase,
       &A::LetterCaseFrom,
       -1,
       false,
       {{kMix, 0}, {kUpper, 1}, {kLower, 2}, {kOther, 3}}},
      {kDeclination,
       &A::Declension,
       &A::DeclensionFrom,
       -1,
       false,
       {{kDNoDecline, 0},
        {kDNominative, 1},
        {kDAccusative, 2},
        {kDDative, 3},
        {kDGenitive, 4},
        {kDVocative, 5}}},
      {kArticleType,
       &A::Article,
       &A::ArticleFrom,
       -1,
       false,
       {{kArticleNull, 0}, {kArticleDefinite, 1}, {kArticleIndefinite, 2}}},
      {kPerson, &A::Person, &A::PersonFrom, -1, false, {{kFirst, 0}, {kSecond, 1}, {kThird, 2}}},
      {kMode, &A::Mode, &A::ModeFrom, -1, false, {}},  // moods: see Setting()
      {kTime,
       &A::Time,
       &A::TimeFrom,
       -1,
       false,
       {{kPresent, 0}, {kPast, 1}, {kRPast, 1}, {kFuture, 2}, {kIPast, 3}}},
      {kGGrade,
       &A::Grade,
       &A::GradeFrom,
       -1,
       false,
       {{kGPositive, 0}, {kGComparative, 1}, {kGSuperlative, 2}}},
      {kGramType, &A::GramType, nullptr, kGramTypeTexts, true, {}},
      {kCategory, &A::SemField, nullptr, kSemFieldTexts, true, {}},
      {kKey, &A::Key, nullptr, kKeyTexts, false, {}},
      {kNewPos, nullptr, &A::NewPos, -1, false, {}},
      {kInsert, &A::InsertText, &A::InsertNumber, kInsertTexts, false, {}},
      {kDelete, &A::Delete, nullptr, -1, false, {{kTrue, 1}, {kFalse, 0}}},
      {kComplex, &A::Complex, nullptr, -1, false, {{kTrue, 1}, {kFalse, 0}}},
      {kTranslation, &A::Translation, nullptr, kTranslationTexts, false, {}},
      {kAddKey, &A::AddKey, nullptr, kAddKeyTexts, false, {}},
      {kAddData, &A::AddData, nullptr, kAddDataTexts, false, {}},
      {kAddBack, &A::AddBack, nullptr, kAddBackTexts, false, {}},
      {kTranslate, &A::Translate, nullptr, -1, false, {{kTrue, 1}, {kFalse, 0}}},
      {kReflexive, &A::Reflexive, &A::ReflexiveFrom, -1, false, {{kTrue, 1}, {kFalse, 0}}},
      {kFindInDic, &A::FindInDic, nullptr, -1, false, {{kTrue, 1}, {kFalse, 0}}},
      // Inverted on purpose: the record keeps "not to phrase".
      {kToPhrase, &A::NoToPhrase, nullptr, -1, false, {{kTrue, 0}, {kFalse, 1}}},
  };
  for (const auto& s : kSettings) {
    if (s.token == token) return &s;
  }
  return nullptr;
}

}  // namespace

bool RuleParser::StartsSetting(int token) { return FindSetting(token) != nullptr; }

// keyword "=" value
void RuleParser::Setting() {
  const SettingForm* setting = FindSetting(Peek());
  if (setting == nullptr) SyntaxError();
  Shift();
  Expect('=');
  CActionPhrase& record = dic_.PendingAction;
  const int t = Peek();
  if (t == kNumero && setting->from_field != nullptr) {
    const TokenValue value = lookahead_;
    Shift();
    Reduce(3);
    record.*(setting->from_field) = CheckedNumber(value.number);
    return;
  }
  if (setting->token == kMode) {
    const int first = Mood();
    if (Peek() == '?') {
      Shift();
      const int second = Mood();
      Reduce(5);
      record.Mode = static_cast<int16_t>(first);
      record.ModeTo = static_cast<int16_t>(second);
    } else {
      Reduce(3);
      record.Mode = static_cast<int16_t>(first);
    }
    return;
  }
  for (const SettingForm::Value& v : setting->values) {
    if (v.token == 0) break;
    if (v.token != t) continue;
    Shift();
    Reduce(3);
    record.*(setting->value_field) = v.number;
    return;
  }
  if (setting->text_pool >= 0 && (t == kString || t == kIdentifier)) {
    const TokenValue value = lookahead_;
    Shift();
    Reduce(3);
    std::string text = TextOf(value);
    if (setting->upper) text = platform::text::ToUpper(text);
    record.*(setting->value_field) = Intern(setting->text_pool, text);
    return;
  }
  SyntaxError();
}

// mood: INFINITIVE 0, INDICATIVE 1, IMPERATIVE 2, POTENCIAL 3,
// SUBJUNTIVE 4, GERUND 5, PARTICIPLE 6.
int RuleParser::Mood() {
  static constexpr int kMoods[] = {kInfinitive, kIndicative, kImperative, kPotencial,
                                   kSubjuntive, kGerund,     kParticiple};
  const int t = Peek();
  for (int i = 0; i < 7; ++i) {
    if (kMoods[i] == t) {
      Shift();
      Reduce(1);
      return i;
    }
  }
  SyntaxError();
}

}  // namespace qob::rules_internal
