// Pair forms of the per-user exports.
//
// Each takes a pair handle, gives its own no-pair value without a live pair,
// and otherwise runs its per-user twin on the pair's default user (which
// gives the twin's no-user value when the pair has no default user).
#include "export_support.h"

using qob::exports::DefaultUserOf;

extern "C" {

// DefaultUserOf fills `user` only when it returns true, and `user` is read only in that branch.
// The third argument goes to the twin unchanged, and the twin ignores it.
QOB_EXPORT void QobSetRtfSentence(QobTranslateHandle pair, const char* text, int unused) {
  intptr_t user;
  if (DefaultUserOf(pair, &user)) QobSetUserSentence(user, text, unused);
}

// Shares the address and body of QobSetRtfSentence, so both names hand the text to
// QobSetUserSentence as it is.
QOB_EXPORT void QobSetSentence(QobTranslateHandle pair, const char* text, int unused)
    __attribute__((alias("QobSetRtfSentence")));

// The full int goes on. QobTranslateUserSentence keeps only its low 16 bits, so 65547 runs mode
// 11.
QOB_EXPORT void QobTranslateSentence(QobTranslateHandle pair, int mode) {
  intptr_t user;
  if (DefaultUserOf(pair, &user)) QobTranslateUserSentence(user, mode);
}

// The pointer belongs to the default user's sentence. Without a pair it is null.
QOB_EXPORT const char* QobGetSentence(QobTranslateHandle pair) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobGetUserSentence(user) : nullptr;
}

QOB_EXPORT const char* QobGetOutput(QobTranslateHandle pair, unsigned kind) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobGetUserOutput(user, kind) : nullptr;
}

QOB_EXPORT void QobSetBeginNFMark(QobTranslateHandle pair, const char* mark) {
  intptr_t user;
  if (DefaultUserOf(pair, &user)) QobSetUserBeginNFMark(user, mark);
}

QOB_EXPORT void QobSetEndNFMark(QobTranslateHandle pair, const char* mark) {
  intptr_t user;
  if (DefaultUserOf(pair, &user)) QobSetUserEndNFMark(user, mark);
}

QOB_EXPORT void QobSetEspecialities(QobTranslateHandle pair, const char* text) {
  intptr_t user;
  if (DefaultUserOf(pair, &user)) QobSetUserEspecialities(user, text);
}

QOB_EXPORT void QobSetMeanings(QobTranslateHandle pair, const char* text) {
  intptr_t user;
  if (DefaultUserOf(pair, &user)) QobUserSetMeanings(user, text);
}

QOB_EXPORT void QobSetSentenceNumber(QobTranslateHandle pair, int number) {
  intptr_t user;
  if (DefaultUserOf(pair, &user)) QobSetUserSentenceNumber(user, number);
}

// -1 here matches the twin's -1 for a missing user or sentence, so a caller cannot tell the three
// cases apart.
QOB_EXPORT int QobGetTranslatedWordCant(QobTranslateHandle pair) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobGetUserTranslatedWordCant(user) : -1;
}

QOB_EXPORT const char* QobGetWordStr(QobTranslateHandle pair, int index) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobGetUserWordStr(user, index) : nullptr;
}

QOB_EXPORT const char* QobGetWordKey(QobTranslateHandle pair, int index) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobGetUserWordKey(user, index) : nullptr;
}

QOB_EXPORT const char* QobGetTrdType(QobTranslateHandle pair, int index) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobGetUserTrdType(user, index) : nullptr;
}

// Here the no-pair value is 0 while the twin gives -1. A dead pair reads 0, but a live pair
// without a default user reads -1.
QOB_EXPORT int QobGetTotalNgramInput(QobTranslateHandle pair) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobGetUserTotalNgramInput(user) : 0;
}

QOB_EXPORT int QobGetMatchNgramInput(QobTranslateHandle pair) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobGetUserMatchNgramInput(user) : 0;
}

// Counts entries through the twin, which reads GetCount of the user's dictionary cast to int.
QOB_EXPORT int QobGetCantItem(QobTranslateHandle pair) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserGetCantItem(user) : 0;
}

QOB_EXPORT int QobInsertItem(
    QobTranslateHandle pair, const char* key, const char* type, const char* translation) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserInsertItem(user, key, type, translation) : 0;
}

QOB_EXPORT int QobDeleteItem(QobTranslateHandle pair, const char* key) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserDeleteItem(user, key) : 0;
}

// -1 without a pair, as the twin gives -1 without a user.
QOB_EXPORT int QobFindItem(QobTranslateHandle pair, const char* key) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserFindItem(user, key) : -1;
}

// The dictionary position this sets is what QobDicGetWord, QobDicGetType and QobDicGetTrans then
// read back.
QOB_EXPORT int QobDicFind(QobTranslateHandle pair, const char* word) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserDicFind(user, word) : 0;
}

QOB_EXPORT const char* QobDicGetWord(QobTranslateHandle pair) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserDicGetWord(user) : nullptr;
}

QOB_EXPORT const char* QobDicGetType(QobTranslateHandle pair) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserDicGetType(user) : nullptr;
}

QOB_EXPORT const char* QobDicGetTrans(QobTranslateHandle pair) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserDicGetTrans(user) : nullptr;
}

QOB_EXPORT int QobDicPrevious(QobTranslateHandle pair) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserDicPrevious(user) : 0;
}

QOB_EXPORT int QobDicNext(QobTranslateHandle pair) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserDicNext(user) : 0;
}

QOB_EXPORT int QobDicLast(QobTranslateHandle pair) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserDicLast(user) : 0;
}

QOB_EXPORT int QobDicFirst(QobTranslateHandle pair) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserDicFirst(user) : 0;
}

// The no-pair value is 1, matching the twin's no-user value, so a caller without a pair sees "at
// the first entry".
QOB_EXPORT int QobDicIsFirst(QobTranslateHandle pair) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserDicIsFirst(user) : 1;
}

QOB_EXPORT int QobDicIsLast(QobTranslateHandle pair) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserDicIsLast(user) : 0;
}

QOB_EXPORT int QobDicIsUser(QobTranslateHandle pair) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserDicIsUser(user) : 0;
}

QOB_EXPORT int QobDicSetUser(QobTranslateHandle pair, const char* file) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserDicSetUser(user, file) : 0;
}

QOB_EXPORT int QobDicAddEsp(QobTranslateHandle pair, const char* file) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserDicAddEsp(user, file) : 0;
}

// Returns intptr_t because the twin returns the main storage handle that DetachParts gives.
QOB_EXPORT intptr_t QobDicClearEsps(QobTranslateHandle pair) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserDicClearEsps(user) : 0;
}

// The pointer is the user's own dictionary object; the caller does not own it.
QOB_EXPORT void* QobGetWordDict(QobTranslateHandle pair) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserGetWordDict(user) : nullptr;
}

QOB_EXPORT int QobAddWordToNotTranslationDic(QobTranslateHandle pair, const char* word) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserAddWordToNotTranslationDic(user, word) : 0;
}

// The twin is an alias of QobUserEmptyToNotTranslationDicList, so this re-creates the
// not-translate list.
QOB_EXPORT void QobEmptyNotTranslationDic(QobTranslateHandle pair) {
  intptr_t user;
  if (DefaultUserOf(pair, &user)) QobUserEmptyNotTranslationDic(user);
}

QOB_EXPORT void QobClearTermDataBaseList(QobTranslateHandle pair) {
  intptr_t user;
  if (DefaultUserOf(pair, &user)) QobUserClearTermDataBaseList(user);
}

QOB_EXPORT void QobAddTermDataBaseToList(QobTranslateHandle pair, const char* file) {
  intptr_t user;
  if (DefaultUserOf(pair, &user)) QobUserAddTermDataBaseToList(user, file);
}

QOB_EXPORT void QobClearFrecTermDataBaseList(QobTranslateHandle pair) {
  intptr_t user;
  if (DefaultUserOf(pair, &user)) QobUserClearFrecTermDataBaseList(user);
}

QOB_EXPORT void QobAddFrecTermDataBaseToList(QobTranslateHandle pair, const char* file) {
  intptr_t user;
  if (DefaultUserOf(pair, &user)) QobUserAddFrecTermDataBaseToList(user, file);
}

QOB_EXPORT void QobClearTMTList(QobTranslateHandle pair) {
  intptr_t user;
  if (DefaultUserOf(pair, &user)) QobUserClearTMTList(user);
}

QOB_EXPORT void QobAddTMTToList(QobTranslateHandle pair, const char* file) {
  intptr_t user;
  if (DefaultUserOf(pair, &user)) QobUserAddTMTToList(user, file);
}

// 0 matches the twin's no-user value, so it reads as an empty TMT array.
QOB_EXPORT int QobGetTMTArraySize(QobTranslateHandle pair) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserGetTMTArraySize(user) : 0;
}

// Index checks happen in the twin: a negative index or one past the array end gives null.
QOB_EXPORT const char* QobGetTMTSource(QobTranslateHandle pair, int index) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserGetTMTSource(user, index) : nullptr;
}

QOB_EXPORT const char* QobGetTMTTarget(QobTranslateHandle pair, int index) {
  intptr_t user;
  return DefaultUserOf(pair, &user) ? QobUserGetTMTTarget(user, index) : nullptr;
}

// Both texts pass to the twin as given, and nothing is returned.
QOB_EXPORT void QobGenerateComodinInTMT(QobTranslateHandle pair, const char* text,
                                        const char* name) {
  intptr_t user;
  if (DefaultUserOf(pair, &user)) QobUserGenerateComodinInTMT(user, text, name);
}

}  // extern "C"
