// Per-user exports: the sentence, marks and options, and the result texts.
//
// Each looks its user up first and gives its no-user value for a handle that
// names none. The readers of the current sentence give the no-user value as
// well when the user has no sentence.
#include <string>
#include <vector>

#include "export_support.h"
#include "qob/analysis/not_translate_marks.h"
#include "platform/system/clock.h"
#include "qob/stages/translate_mode.h"

using qob::COracion;
using qob::CTranslationUser;
using namespace qob::exports;

namespace {

// Maps a missing text to null, so an Output kind with no text gives the caller null rather than an
// empty string.
const char* TextOf(const std::string* text) { return text ? text->c_str() : nullptr; }

// Entry `index` (its low 16 bits, unsigned) of one of the sentence's word
// arrays; null without a sentence or past the end.
const char* WordArrayEntry(intptr_t user, int index, std::vector<std::string> COracion::*array) {
  // The index is cut to 16 bits, unsigned: -1 becomes 65535 and 65536 becomes 0. The member
  // pointer picks which of the sentence's arrays is read, so three exports share this code.
  const CTranslationUser* u = FindUser(user);
  if (!u || !u->Sentence()) return nullptr;
  const auto& entries = u->Sentence()->*array;
  const size_t i = static_cast<uint16_t>(index);
  return i < entries.size() ? entries[i].c_str() : nullptr;
}

// The member pointer chooses which mark field of the user the converted text replaces.
void SetMark(intptr_t user, const char* mark, std::string CTranslationUser::*field) {
  if (CTranslationUser* u = FindUser(user)) Guard([&] { u->*field = TextArg(mark); });
}

// A not-translate mark that holds a letter or a digit is refused (it would
// match inside words and the tokenizer's own marker texts); the mark in
// force stays.
void SetNotTranslateMark(intptr_t user, const char* mark,
                         std::string CTranslationUser::*field) {
  // The mark is tested before the user is looked up, so a refused mark changes nothing even for a
  // live user.
  if (qob::IsAcceptableNotTranslateMark(TextArg(mark))) SetMark(user, mark, field);
}

}  // namespace

extern "C" {

// Refused (nothing changes) while a mode runs for the user.
QOB_EXPORT void QobSetUserSentence(QobUserHandle user, const char* text, int /*unused*/) {
  // The third argument is ignored.
  if (CTranslationUser* u = FindUser(user)) Guard([&] { u->SetUserSentence(TextArg(text)); });
}

// Runs the mode (its low 16 bits) for the user's current sentence; nothing
// happens while a mode runs for the user already.
QOB_EXPORT void QobTranslateUserSentence(QobUserHandle user, int mode) {
  // CompactHeap runs before the mode and outside Guard, even if the mode is then refused. Only the
  // low 16 bits of `mode` count, so 65547 runs mode 11.
  CTranslationUser* u = FindUser(user);
  if (!u) return;
  platform::system::CompactHeap();
  Guard([&] { qob::RunTranslationMode(*u, static_cast<uint16_t>(mode)); });
}

// Gives the sentence's TranslatedText, not its Text.
QOB_EXPORT const char* QobGetUserSentence(QobUserHandle user) {
  const CTranslationUser* u = FindUser(user);
  return u && u->Sentence() ? u->Sentence()->TranslatedText.c_str() : nullptr;
}

// No sentence check here; Output decides whether a kind has a text.
QOB_EXPORT const char* QobGetUserOutput(QobUserHandle user, unsigned kind) {
  CTranslationUser* u = FindUser(user);
  if (!u) return nullptr;
  return Guard<const char*>(nullptr, [&] { return TextOf(u->Output(kind)); });
}

QOB_EXPORT void QobClearUserData(QobUserHandle user) {
  if (CTranslationUser* u = FindUser(user)) u->ClearUserData();
}

QOB_EXPORT void QobSetUserBeginNFMark(QobUserHandle user, const char* mark) {
  SetMark(user, mark, &CTranslationUser::BeginNFMark);
}

QOB_EXPORT void QobSetUserEndNFMark(QobUserHandle user, const char* mark) {
  SetMark(user, mark, &CTranslationUser::EndNFMark);
}

QOB_EXPORT void QobSetUserBeginNTMark(QobUserHandle user, const char* mark) {
  SetNotTranslateMark(user, mark, &CTranslationUser::BeginNTMark);
}

QOB_EXPORT void QobSetUserEndNTMark(QobUserHandle user, const char* mark) {
  SetNotTranslateMark(user, mark, &CTranslationUser::EndNTMark);
}

QOB_EXPORT void QobSetUserEspecialities(QobUserHandle user, const char* text) {
  if (CTranslationUser* u = FindUser(user)) Guard([&] { u->SetSpecialities(TextArg(text)); });
}

QOB_EXPORT void QobUserSetMeanings(QobUserHandle user, const char* text) {
  if (CTranslationUser* u = FindUser(user)) Guard([&] { u->SetMeanings(TextArg(text)); });
}

QOB_EXPORT void QobUserUseInformalPronoun(QobUserHandle user, int flag) {
  // Only the low 8 bits decide: 256 turns the informal pronoun off, while 1 or 257 turns it on.
  if (CTranslationUser* u = FindUser(user)) u->InformalPronoun = static_cast<uint8_t>(flag) != 0;
}

QOB_EXPORT void QobSetUserSentenceNumber(QobUserHandle user, int number) {
  if (CTranslationUser* u = FindUser(user)) u->SetSentenceNumber(number);
}

QOB_EXPORT const char* QobGetUserNotFoundWordList(QobUserHandle user) {
  const CTranslationUser* u = FindUser(user);
  return u ? u->NotFoundWords.c_str() : nullptr;
}

QOB_EXPORT const char* QobGetUserTranslatedWordList(QobUserHandle user) {
  CTranslationUser* u = FindUser(user);
  if (!u) return nullptr;
  return Guard<const char*>(nullptr, [&] { return u->GetTranslatedWordList().c_str(); });
}

QOB_EXPORT const char* QobGetUserTranslatedWord(QobUserHandle user)
    __attribute__((alias("QobGetUserTranslatedWordList")));

QOB_EXPORT const char* QobGetUserTranslatedPhraseList(QobUserHandle user) {
  const CTranslationUser* u = FindUser(user);
  return u ? u->TranslatedPhrases.c_str() : nullptr;
}

// Counts the bytes of the sentence's Text, not of TranslatedText.
QOB_EXPORT int QobGetUserTranslatedByteCount(QobUserHandle user) {
  const CTranslationUser* u = FindUser(user);
  if (!u || !u->Sentence()) return -1;
  return static_cast<int>(u->Sentence()->Text.size());
}

// Phrases are taken out of the word count: 12 translated words with 3 phrases gives 9.
QOB_EXPORT int QobGetUserTranslatedWordCount(QobUserHandle user) {
  const CTranslationUser* u = FindUser(user);
  return u ? u->TranslatedWordCount - u->TranslatedPhraseCount : -1;
}

// The size of WordTexts. Indexes into it go through the 16-bit cut of WordArrayEntry.
QOB_EXPORT int QobGetUserTranslatedWordCant(QobUserHandle user) {
  const CTranslationUser* u = FindUser(user);
  if (!u || !u->Sentence()) return -1;
  return static_cast<int>(u->Sentence()->WordTexts.size());
}

QOB_EXPORT const char* QobGetUserDocNotFoundWordList(QobUserHandle user) {
  const CTranslationUser* u = FindUser(user);
  return u ? u->DocNotFoundWords.c_str() : nullptr;
}

QOB_EXPORT const char* QobGetUserDocTranslatedWordList(QobUserHandle user) {
  const CTranslationUser* u = FindUser(user);
  return u ? u->DocTranslatedWords.c_str() : nullptr;
}

// Same address and body as QobGetUserDocTranslatedWordList.
QOB_EXPORT const char* QobGetUserDocTranslatedWord(QobUserHandle user)
    __attribute__((alias("QobGetUserDocTranslatedWordList")));

QOB_EXPORT const char* QobGetUserDocTranslatedPhraseList(QobUserHandle user) {
  const CTranslationUser* u = FindUser(user);
  return u ? u->DocTranslatedPhrases.c_str() : nullptr;
}

QOB_EXPORT int QobGetUserDocTranslatedByteCount(QobUserHandle user) {
  const CTranslationUser* u = FindUser(user);
  return u ? u->DocTranslatedByteCount : -1;
}

// Unlike the per-sentence count, this comes from a user method, not from two stored fields.
QOB_EXPORT int QobGetUserDocTranslatedWordCount(QobUserHandle user) {
  const CTranslationUser* u = FindUser(user);
  return u ? u->DocTranslatedWordCount() : -1;
}

QOB_EXPORT const char* QobGetUserWordStr(QobUserHandle user, int index) {
  return WordArrayEntry(user, index, &COracion::WordTexts);
}

QOB_EXPORT const char* QobGetUserWordKey(QobUserHandle user, int index) {
  return WordArrayEntry(user, index, &COracion::WordKeys);
}

QOB_EXPORT const char* QobGetUserTrdType(QobUserHandle user, int index) {
  return WordArrayEntry(user, index, &COracion::WordTranslationTypes);
}

QOB_EXPORT int QobGetUserTotalNgramInput(QobUserHandle user) {
  const CTranslationUser* u = FindUser(user);
  return u ? u->NgramTotal : -1;
}

QOB_EXPORT int QobGetUserMatchNgramInput(QobUserHandle user) {
  const CTranslationUser* u = FindUser(user);
  return u ? u->NgramMatched : -1;
}

// Counts TmtSources only. TmtTargets is bounded on its own in QobUserGetTMTTarget.
QOB_EXPORT int QobUserGetTMTArraySize(QobUserHandle user) {
  const CTranslationUser* u = FindUser(user);
  return u ? static_cast<int>(u->TmtSources.size()) : 0;
}

// The index is checked as signed, so -1 gives null rather than wrapping as in WordArrayEntry.
QOB_EXPORT const char* QobUserGetTMTSource(QobUserHandle user, int index) {
  const CTranslationUser* u = FindUser(user);
  if (!u || index < 0 || static_cast<size_t>(index) >= u->TmtSources.size()) return nullptr;
  return u->TmtSources[static_cast<size_t>(index)].c_str();
}

QOB_EXPORT const char* QobUserGetTMTTarget(QobUserHandle user, int index) {
  const CTranslationUser* u = FindUser(user);
  if (!u || index < 0 || static_cast<size_t>(index) >= u->TmtTargets.size()) return nullptr;
  return u->TmtTargets[static_cast<size_t>(index)].c_str();
}

}  // extern "C"
