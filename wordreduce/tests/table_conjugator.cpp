/*
 * A test conjugator that answers from tables. The table methods store lists of forms in one map,
 * under a text key built from a kind, a word and a list of numbers. The interface methods build
 * the same key from their arguments and read back one variant. A missing key or a variant out of
 * range gives VF_NO_FORM. OpenUser and CloseUser keep handle counters, and ConjugateVerb logs each
 * call in conjugations, so a test can check what a reduction asked for. The tense rows come
 * straight from the public rows vector, whatever the language.
 */
#include "table_conjugator.h"

#include <gtest/gtest.h>

#include "verbforge/codes.h"

namespace stemora::test {

// Joins the kind, the word and each number with "|". For example, Key("verb", "go", {1, 1, 2, 0})
// gives "verb|go|1|1|2|0". A setter and its lookup must pass the numbers in the same order, or the
// lookup misses.
std::string TableConjugator::Key(const char* kind, const std::string& word,
                                 std::vector<int> numbers) {
  std::string key = std::string(kind) + "|" + word;
  for (int n : numbers) key += "|" + std::to_string(n);
  return key;
}

// A missing key counts as zero forms, so every variant then gives VF_NO_FORM, as does a negative
// or too-large index. The count is written even when the lookup fails.
std::string TableConjugator::Variant(const std::string& key, unsigned short* variant_count,
                                     int variant) const {
  const auto it = forms_.find(key);
  const size_t count = it == forms_.end() ? 0 : it->second.size();
  if (variant_count != nullptr) *variant_count = static_cast<unsigned short>(count);
  if (variant < 0 || static_cast<size_t>(variant) >= count) return VF_NO_FORM;
  return it->second[static_cast<size_t>(variant)];
}

void TableConjugator::Verb(const std::string& infinitive, int mood, int time,
                           const std::array<const char*, 6>& forms) {
  for (int slot = 0; slot < 6; ++slot) {
    // The slot splits into person slot % 3 and number slot / 3. For example, slot 4 (2p) is stored
    // as person 1, number 1. A later call for the same row replaces the earlier forms.
    forms_[Key("verb", infinitive, {mood, time, slot % 3, slot / 3})] = {forms[slot]};
  }
}

void TableConjugator::NonPersonal(const std::string& infinitive, int mood,
                                  const std::string& form) {
  // The time is stored as -1 because ConjugateVerb rewrites the time of a non-personal mood to -1,
  // so one entry answers whatever time is asked.
  forms_[Key("verb", infinitive, {mood, -1, VF_PERSON_NONE, VF_NUMBER_NONE})] = {form};
}

void TableConjugator::Concord(const std::string& word, int gender, int number, int degree,
                              const std::string& form) {
  // Concord and ConcordVariants share this key, so the later call wins; a single form becomes
  // variant 0 of ConcordWordsIndex.
  forms_[Key("concord", word, {gender, number, degree})] = {form};
}

void TableConjugator::ConcordVariants(const std::string& word, int gender, int number, int degree,
                                      const std::vector<std::string>& variants) {
  forms_[Key("concord", word, {gender, number, degree})] = variants;
}

void TableConjugator::Noun(const std::string& word, int number, int grammatical_case,
                           const std::vector<std::string>& variants) {
  // The key leaves out gender; DeclineNounIndex checks that gender is 0 and drops it.
  forms_[Key("noun", word, {number, grammatical_case})] = variants;
}

void TableConjugator::Adjective(const std::string& word, int gender, int number,
                                int grammatical_case, int kind, const std::string& form) {
  forms_[Key("adjective", word, {gender, number, grammatical_case, kind})] = {form};
}

intptr_t TableConjugator::OpenUser() {
  // A forced failure returns 0 without touching either counter.
  if (fail_open) return 0;
  ++open_users;
  ++users_opened;
  // Handles start at 100 and rise by one, so a successful open never returns 0.
  return next_user_++;
}

void TableConjugator::CloseUser(intptr_t user) {
  // Closing handle 0 records a test failure but still decrements open_users.
  EXPECT_NE(user, 0);
  --open_users;
}

std::string TableConjugator::ConjugateVerb(intptr_t user, const char* /*language*/,
                                           const std::string& infinitive, int mood, int time,
                                           int person, int number, int negation, int feature) {
  EXPECT_NE(user, 0);
  EXPECT_EQ(negation, 0);
  EXPECT_EQ(feature, 0);
  // The call is logged before the time is rewritten, so the log shows the time the caller passed.
  conjugations.push_back(infinitive + " " + std::to_string(mood) + " " + std::to_string(time) +
                         " " + std::to_string(person) + " " + std::to_string(number));
  // The non-personal moods have one form whatever the time.
  if (VfIsNonPersonalMood(mood)) time = -1;
  // Only the first stored form is ever returned here.
  return Variant(Key("verb", infinitive, {mood, time, person, number}), nullptr, 0);
}

std::string TableConjugator::DeclineNounIndex(intptr_t /*user*/, const char* /*language*/,
                                              const std::string& word, int gender, int number,
                                              int grammatical_case, unsigned short* variant_count,
                                              int variant) {
  EXPECT_EQ(gender, 0);
  return Variant(Key("noun", word, {number, grammatical_case}), variant_count, variant);
}

std::string TableConjugator::DeclineAdjective(intptr_t /*user*/, const char* /*language*/,
                                              const std::string& word, int gender, int number,
                                              int grammatical_case, int kind) {
  return Variant(Key("adjective", word, {gender, number, grammatical_case, kind}), nullptr, 0);
}

std::string TableConjugator::ConcordWords(intptr_t /*user*/, const char* /*language*/,
                                          const std::string& word, int gender, int number,
                                          int degree) {
  return Variant(Key("concord", word, {gender, number, degree}), nullptr, 0);
}

std::string TableConjugator::ConcordWordsIndex(intptr_t /*user*/, const char* /*language*/,
                                               const std::string& word, int gender, int number,
                                               int degree, unsigned short* variant_count,
                                               int variant) {
  return Variant(Key("concord", word, {gender, number, degree}), variant_count, variant);
}

short TableConjugator::TenseCount(const char* /*language*/) {
  // Every language shares the same rows.
  return static_cast<short>(rows.size());
}
short TableConjugator::TenseMood(const char* /*language*/, int row) {
  // rows.at throws std::out_of_range for a row outside rows.
  return static_cast<short>(rows.at(static_cast<size_t>(row)).mood);
}
short TableConjugator::TenseTime(const char* /*language*/, int row) {
  return static_cast<short>(rows.at(static_cast<size_t>(row)).time);
}
short TableConjugator::TenseFlag(const char* /*language*/, int row) {
  return static_cast<short>(rows.at(static_cast<size_t>(row)).flag);
}

qob::CHugeDic* TableConjugator::GetDictionary(const char* language, int number) {
  // Only language "3" with dictionary 14 gets separable_verbs, which may itself be null.
  return std::string(language) == "3" && number == 14 ? separable_verbs : nullptr;
}

InlineDictionary::InlineDictionary(const Entries& entries)
    : dic_(dir_.File("dictionary.lxb"), 0, qob::CHugeDic::kDefaultPartSize) {
  EXPECT_NE(dic_.MainHandle, 0);
  for (const auto& [key, data] : entries) Add(key, data);
}

void InlineDictionary::Add(const std::string& key, const std::string& data) {
  // Any result other than 1 adds a non-fatal failure naming the key.
  EXPECT_EQ(dic_.AddEntry(key, data), 1) << key;
}

std::unique_ptr<CStmDicRef> OpenInlineSlot(int slot, const SlotEntries& entries) {
  TempDir dir;
  auto dic_ref = std::make_unique<CStmDicRef>(slot, dir.path());
  WriteStmData(dic_ref->DataFilePath(), entries);
  // A failed open adds a failure with LastError, but the slot is still returned.
  EXPECT_TRUE(dic_ref->Open()) << dic_ref->LastError();
  return dic_ref;
}

}  // namespace stemora::test
