// CTranslateWordsInSentence: choosing one of a word's readings.
//
// A word's readings are the meanings its entry's program declared, in the
// order the program gave them (the first meaning first). The choices only
// read them; taking a reading copies its meaning and features into the word.
#include <string>

#include "qob/term_database.h"
#include "qob/translation/translation_stages.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

// The types whose meanings the frequency term databases can choose.
constexpr const char* kFrequencyTypes = "SS,VT,VI,AA,VR,AI,DD";

// Plain substring test; an empty part is found in any text, which is how a word with an empty type
// passes the frequency type check below.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Only a noun of type SS whose Number is 1 also has its plural tried, against the meanings text
// and the databases in ChooseByMeanings.
bool IsPluralNoun(const CWord& word) { return word.Type == "SS" && word.Number == 1; }

}  // namespace

bool CTranslateWordsInSentence::PassedOver(const CWordEsp& reading) const {
  // Without a user the mode counts as not statistical, so "!!" readings are skipped by the number,
  // speciality and context choices; ChooseByMeanings never asks.
  const bool statistical = User && User->ByStatistics;
  return !statistical && Contains(reading.Meaning, "!!");
}

void CTranslateWordsInSentence::TakeReading(CWord& word, const CWordEsp& reading,
                                            bool with_speciality) {
  // The entry text is overwritten by the meaning, so after a choice EntryData, Translation and
  // OriginalTranslation all hold the same text.
  word.EntryData = reading.Meaning;
  word.Translation = word.EntryData;
  word.OriginalTranslation = word.Translation;
  word.Gender = reading.MeaningGender;
  word.Number = reading.MeaningNumber;
  word.Reference = reading.MeaningReference;
  word.Reflexive = reading.MeaningReflexive != 0;
  // The context choice passes false and so keeps the speciality that Step cleared.
  if (with_speciality) word.Speciality = reading.Speciality;
}

std::string CTranslateWordsInSentence::PluralOf(const std::string& meaning) const {
  std::string plural = meaning;
  if (User) User->PairData().Target().ConcordWordsB(plural, 1);
  return plural;
}

bool CTranslateWordsInSentence::ChooseByNumber(CWord& word) {
  const int32_t n = word.ChosenMeaning;
  // 0 names no reading; negative means the client chose none.
  if (n <= 0 || static_cast<size_t>(n) > word.Readings.size()) return false;
  // For example ChosenMeaning 2 over three readings picks Readings[1]; 4 is past the size 3 and
  // has already returned false.
  const CWordEsp& reading = *word.Readings[static_cast<size_t>(n) - 1];
  if (PassedOver(reading)) return false;
  TakeReading(word, reading, true);
  return true;
}

bool CTranslateWordsInSentence::ChooseByMeanings(CWord& word) {
  if (!User) return false;
  const std::string& meanings = User->Meanings;
  if (!meanings.empty()) {
    for (const auto& reading : word.Readings) {
      // The meaning must appear between semicolons, so a text listing "hoga" or "hogares" does not
      // choose "hogar".
      bool listed = Contains(meanings, ";" + reading->Meaning + ";");
      if (!listed && IsPluralNoun(word)) {
        listed = Contains(meanings, ";" + PluralOf(reading->Meaning) + ";");
      }
      if (listed) {
        TakeReading(word, *reading, true);
        return true;
      }
    }
  }
  // Reached when the meanings text is empty or lists no reading; a word whose type is not in the
  // list never reaches the databases.
  if (!Contains(kFrequencyTypes, word.Type)) return false;
  const auto& databases = User->GetFrecTermDataBases();
  if (databases.empty()) return false;
  // Readings are the outer loop, so an earlier reading held by any database beats a later one held
  // by the first: keys {orilla, hogar} choose hogar.
  for (const auto& reading : word.Readings) {
    for (const auto& database : databases) {
      if (!database) continue;
      bool held = database->IsKey(reading->Meaning);
      if (!held && IsPluralNoun(word)) held = database->IsKey(PluralOf(reading->Meaning));
      if (held) {
        TakeReading(word, *reading, true);
        return true;
      }
    }
  }
  return false;
}

bool CTranslateWordsInSentence::ChooseBySpeciality(CWord& word) {
  if (!User) return false;
  for (const std::string& speciality : User->Specialities) {
    for (const auto& reading : word.Readings) {
      if (reading->Speciality != speciality || PassedOver(*reading)) continue;
      TakeReading(word, *reading, true);
      return true;
    }
  }
  return false;
}

bool CTranslateWordsInSentence::SentenceHas(const std::string& text) const {
  if (!Sentence) return false;
  // A word matches by its Text, its Key or its Root.
  for (WordNode* n = Sentence->Words.Head(); n; n = n->Next()) {
    const CWord* w = n->Word();
    if (w && (w->Text == text || w->Key == text || w->Root == text)) return true;
  }
  const auto& keys = Sentence->WordKeys;
  const auto& texts = Sentence->WordTexts;
  // Only indexes that both lists have are compared: with keys {x, orillas} and texts {x}, just
  // index 0 is checked.
  const size_t common = keys.size() < texts.size() ? keys.size() : texts.size();
  for (size_t k = 0; k < common; ++k) {
    if (keys[k] == text || texts[k] == text) return true;
  }
  return false;
}

bool CTranslateWordsInSentence::ChooseByContext(CWord& word) {
  for (const auto& reading : word.Readings) {
    if (PassedOver(*reading)) continue;
    for (const std::string& context : reading->Alternatives) {
      if (!context.empty() && SentenceHas(context)) {
        TakeReading(word, *reading, false);
        return true;
      }
    }
  }
  return false;
}

}  // namespace qob
