// Exports kept for old callers that no longer do anything.
//
// Seven bodies serve them all; each export is an alias of its body, so the
// exports of one body share one address. The arguments are ignored and no
// handle is looked at.
#include "export_support.h"

// Makes the declared export another symbol name for the body named in `body`, turned into a
// string. The body must be defined in this same translation unit. Because of extern "C" its name
// is unmangled, so the string matches the symbol.
#define QOB_SAME_BODY(body) __attribute__((alias(#body)))

extern "C" {

// The seven bodies (not exported under their own names).
void QobNoOperation1(intptr_t) {}
void QobNoOperation2(intptr_t, intptr_t) {}
void QobNoOperation3(intptr_t, intptr_t, intptr_t) {}
// Each zero body returns 0 in the width of intptr_t. Getters aliased to it therefore give 0 for
// any arguments.
intptr_t QobReturnZero1(intptr_t) { return 0; }
intptr_t QobReturnZero2(intptr_t, intptr_t) { return 0; }
intptr_t QobReturnZero3(intptr_t, intptr_t, intptr_t) { return 0; }
// Kept apart from QobReturnZero2 because it returns int, not intptr_t. An alias needs a body whose
// return type matches the export's declared one.
int QobReturnFalse2(intptr_t, intptr_t) { return 0; }

// These one-argument exports and QobNoOperation1 resolve to one address, so function pointers
// taken to any of them compare equal.
QOB_EXPORT void QobSetFrameWnd(intptr_t) QOB_SAME_BODY(QobNoOperation1);
QOB_EXPORT void QobGetProperNounEmpty(intptr_t) QOB_SAME_BODY(QobNoOperation1);
QOB_EXPORT void QobEmptyToNotTranslationDicList(intptr_t) QOB_SAME_BODY(QobNoOperation1);

// Both take two values and discard them.
QOB_EXPORT void QobClearMeaning(intptr_t, intptr_t) QOB_SAME_BODY(QobNoOperation2);
QOB_EXPORT void QobSetTrace(intptr_t, intptr_t) QOB_SAME_BODY(QobNoOperation2);

// The three-argument setters and QobMakeDictionary change no state, so a later getter still gives
// 0.
QOB_EXPORT void QobSetWordGender(intptr_t, intptr_t, intptr_t) QOB_SAME_BODY(QobNoOperation3);
QOB_EXPORT void QobSetWordMood(intptr_t, intptr_t, intptr_t) QOB_SAME_BODY(QobNoOperation3);
QOB_EXPORT void QobSetWordNumber(intptr_t, intptr_t, intptr_t) QOB_SAME_BODY(QobNoOperation3);
QOB_EXPORT void QobSetWordPerson(intptr_t, intptr_t, intptr_t) QOB_SAME_BODY(QobNoOperation3);
QOB_EXPORT void QobSetWordTime(intptr_t, intptr_t, intptr_t) QOB_SAME_BODY(QobNoOperation3);
QOB_EXPORT void QobSetWordTranslation(intptr_t, intptr_t, intptr_t) QOB_SAME_BODY(QobNoOperation3);
QOB_EXPORT void QobSetWordType(intptr_t, intptr_t, intptr_t) QOB_SAME_BODY(QobNoOperation3);
QOB_EXPORT void QobMakeDictionary(intptr_t, intptr_t, intptr_t) QOB_SAME_BODY(QobNoOperation3);

// Every getter from here on answers 0 whatever handle or index it gets.
QOB_EXPORT intptr_t QobGetProperNounCant(intptr_t) QOB_SAME_BODY(QobReturnZero1);

QOB_EXPORT intptr_t QobGetCantMeaning(intptr_t, intptr_t) QOB_SAME_BODY(QobReturnZero2);
QOB_EXPORT intptr_t QobGetItemKey(intptr_t, intptr_t) QOB_SAME_BODY(QobReturnZero2);
QOB_EXPORT intptr_t QobGetItemTranslation(intptr_t, intptr_t) QOB_SAME_BODY(QobReturnZero2);
QOB_EXPORT intptr_t QobGetItemType(intptr_t, intptr_t) QOB_SAME_BODY(QobReturnZero2);
QOB_EXPORT intptr_t QobGetWordGender(intptr_t, intptr_t) QOB_SAME_BODY(QobReturnZero2);
QOB_EXPORT intptr_t QobGetWordMood(intptr_t, intptr_t) QOB_SAME_BODY(QobReturnZero2);
QOB_EXPORT intptr_t QobGetWordNumber(intptr_t, intptr_t) QOB_SAME_BODY(QobReturnZero2);
QOB_EXPORT intptr_t QobGetWordPerson(intptr_t, intptr_t) QOB_SAME_BODY(QobReturnZero2);
QOB_EXPORT intptr_t QobGetWordTime(intptr_t, intptr_t) QOB_SAME_BODY(QobReturnZero2);
QOB_EXPORT intptr_t QobGetWordTranslation(intptr_t, intptr_t) QOB_SAME_BODY(QobReturnZero2);
QOB_EXPORT intptr_t QobGetWordType(intptr_t, intptr_t) QOB_SAME_BODY(QobReturnZero2);
QOB_EXPORT intptr_t QobGetDictionary(intptr_t, intptr_t) QOB_SAME_BODY(QobReturnZero2);
QOB_EXPORT intptr_t QobGetProperNounItem(intptr_t, intptr_t) QOB_SAME_BODY(QobReturnZero2);
QOB_EXPORT intptr_t QobGetTrdEsp(intptr_t, intptr_t) QOB_SAME_BODY(QobReturnZero2);

// These meaning getters take three arguments, so they share the three-argument zero body.
QOB_EXPORT intptr_t QobGetMeaning(intptr_t, intptr_t, intptr_t) QOB_SAME_BODY(QobReturnZero3);
QOB_EXPORT intptr_t QobGetMeaningEspeciality(intptr_t, intptr_t, intptr_t)
    QOB_SAME_BODY(QobReturnZero3);
QOB_EXPORT intptr_t QobGetMeaningGender(intptr_t, intptr_t, intptr_t) QOB_SAME_BODY(QobReturnZero3);
QOB_EXPORT intptr_t QobGetMeaningNumber(intptr_t, intptr_t, intptr_t) QOB_SAME_BODY(QobReturnZero3);

// Answers 0 for every dictionary file, so no file is ever added.
QOB_EXPORT int QobAddDicToNotTranslationDicList(intptr_t, intptr_t) QOB_SAME_BODY(QobReturnFalse2);

}  // extern "C"
