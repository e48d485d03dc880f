// Applying a rule's action records to a word (or to the components of a
// composite word).
#include "qob/wildcard/comodin.h"

namespace qob {
namespace {

constexpr int16_t kNotSet = -1;

const std::string kNoText;

// The nine features a record sets or copies, in the order they apply: the
// record's value field, its "From" field, and the word's field.
struct Feature {
  int16_t CActionPhrase::*value;
  int16_t CActionPhrase::*from;
  int32_t CWordFields::*field;
};

constexpr Feature kFeatures[] = {
    {&CActionPhrase::Gender, &CActionPhrase::GenderFrom, &CWordFields::Gender},
    {&CActionPhrase::Number, &CActionPhrase::NumberFrom, &CWordFields::Number},
    {&CActionPhrase::Person, &CActionPhrase::PersonFrom, &CWordFields::Person},
    {&CActionPhrase::Grade, &CActionPhrase::GradeFrom, &CWordFields::Grade},
    {&CActionPhrase::Time, &CActionPhrase::TimeFrom, &CWordFields::Tense},
    {nullptr, nullptr, nullptr},  // Mode: see ApplyMode
    {&CActionPhrase::LetterCase, &CActionPhrase::LetterCaseFrom, &CWordFields::CaseClass},
    {&CActionPhrase::Declension, &CActionPhrase::DeclensionFrom, &CWordFields::Declension},
    {&CActionPhrase::Article, &CActionPhrase::ArticleFrom, &CWordFields::Article},
};

// MODE: a copy through ModeFrom; then MODE = a ? b turns mood a (or a
// grouped mood, 7 to 14) into b, and a plain MODE = a sets a. Each marks
// the mood as set by a rule.
void ApplyMode(const CActionPhrase& r, const CWord* from, CWord& target) {
  if (from) {
    target.Mood = from->Mood;
    target.MoodSet = 1;
  }
  if (r.ModeTo != kNotSet) {
    if (target.Mood == r.Mode || (target.Mood >= 7 && target.Mood <= 14)) target.Mood = r.ModeTo;
    target.MoodSet = 1;
  } else if (r.Mode != kNotSet) {
    target.Mood = r.Mode;
    target.MoodSet = 1;
  }
}

// TRANSLATE = TRUE gives the word back the translation it had before a
// TRANSLATE = FALSE, which kept it aside and made the word stand for itself.
void ApplyTranslate(int16_t translate, CWord& target) {
  if (translate == 1) {
    target.Resolved = false;
    target.Translation = target.SavedTranslation;
  } else if (translate == 0) {
    if (target.SavedTranslation.empty()) target.SavedTranslation = target.Translation;
    for (const std::string* own : {&target.Text, &target.Key, &target.Root}) {
      if (!own->empty()) {
        target.Translation = *own;
        break;
      }
    }
    target.Resolved = true;
  }
}

}  // namespace

bool CComodinItemData::ApplyList(const CActionList& records) {
  if (!Word) return false;
  for (const CActionPhrase& record : records) {
    if (!ApplyAction(&record)) return false;
  }
  return true;
}

const CWord* CComodinItemData::FromComponent(int16_t from) const {
  // Not set (-1), 0, or a word beyond the matched ones: no copy. (Rule data
  // naming a word the rule did not match must not stop the engine.)
  if (from <= 0 || static_cast<size_t>(from) > Word->Components.size()) return nullptr;
  return Word->Components[static_cast<size_t>(from) - 1].get();
}

const std::string& CComodinItemData::Text(int pool, int16_t index) const {
  const std::string* text = RuleTable ? RuleTable->PoolText(pool, index) : nullptr;
  return text ? *text : kNoText;
}

bool CComodinItemData::ApplyAction(const CActionPhrase* record) {
  if (!Word || !record || !record->Present) return false;
  const CActionPhrase& r = *record;
  // 1. The target.
  if (r.Target == kNotSet) return true;
  CWord* target = Word;
  if (!Word->Components.empty() && r.Target != 0) {
    if (r.Target < 0 || static_cast<size_t>(r.Target) > Word->Components.size()) return true;
    target = Word->Components[static_cast<size_t>(r.Target) - 1].get();
    if (!target) return true;
  }
  CWord& t = *target;

  // 2-3. The features, copied from a matched word or set to the value.
  for (const Feature& f : kFeatures) {
    if (!f.field) {
      ApplyMode(r, FromComponent(r.ModeFrom), t);
      continue;
    }
    if (const CWord* from = FromComponent(r.*f.from)) {
      t.*f.field = (*from).*f.field;
      if (f.field == &CWordFields::Number) t.PluralMark = false;
    } else if (r.*f.value != kNotSet) {
      t.*f.field = r.*f.value;
    }
  }

  // 4. Phrase membership and negation.
  if (r.NoToPhrase != kNotSet) t.NotToPhrase = r.NoToPhrase != 0;
  if (const CWord* from = FromComponent(r.NegativeFrom)) {
    t.Negative = from->Negative;
  } else if (r.Negative != kNotSet) {
    t.Negative = r.Negative != 0;
  }
  // 5. Deletion and compound forms.
  if (r.Delete != kNotSet) t.Deleted = r.Delete == 1;
  if (r.Complex != kNotSet) t.Complex = r.Complex == 1;
  // 6. Translate or keep.
  if (r.Translate != kNotSet) ApplyTranslate(r.Translate, t);
  // 7. Reflexive.
  if (const CWord* from = FromComponent(r.ReflexiveFrom)) {
    t.Reflexive = from->Reflexive;
  } else if (r.Reflexive != kNotSet) {
    t.Reflexive = r.Reflexive != 0;
  }
  // 8. Look the word up again.
  if (r.FindInDic == 1) {
    t.Resolved = false;
    t.LookedUp = false;
    t.NoLookup = false;
  }
  // 9. The texts.
  if (r.GramType != kNotSet) t.Type = Text(kGramTypeTexts, r.GramType);
  if (r.Translation != kNotSet) {
    t.Translation = Text(kTranslationTexts, r.Translation);
    t.Resolved = true;
  }
  if (r.InsertNumber != kNotSet) t.InsertNumber = r.InsertNumber;
  if (r.InsertText != kNotSet) t.InsertText = Text(kInsertTexts, r.InsertText);
  if (r.SemField != kNotSet) t.Category = Text(kSemFieldTexts, r.SemField);
  if (r.AddKey != kNotSet) t.AddKey = Text(kAddKeyTexts, r.AddKey);
  if (r.AddData != kNotSet) t.AddData = Text(kAddDataTexts, r.AddData);
  // 10. A new key makes a new word to look up (after the texts, so KEY
  // with TRANSLATION ends without a translation).
  if (r.Key != kNotSet) {
    const std::string& key = Text(kKeyTexts, r.Key);
    t.Root = key;
    t.Key = key;
    t.Text = key;
    t.Resolved = false;
    t.LookedUp = false;
    t.NoLookup = false;
    t.TokenClass = 24;
    t.Translation.clear();
  }
  // 11. The output position.
  if (r.NewPos != kNotSet) t.NewPosition = r.NewPos;
  return true;
}

}  // namespace qob
