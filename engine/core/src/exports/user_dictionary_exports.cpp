// Per-user exports over the user's dictionaries, work dictionaries and
// term-database lists.
//
// A user in this build has no dictionaries: its pair data holds no pair
// dictionary, and no work dictionary or term-database list is attached. Every
// export here therefore gives, for any handle, the value its table lists
// for a user without them (the no-user value), and the setters change nothing.
#include "export_support.h"

extern "C" {

QOB_EXPORT int QobUserGetCantItem(QobUserHandle) { return 0; }
QOB_EXPORT int QobUserInsertItem(QobUserHandle, const char*, const char*, const char*) { return 0; }
QOB_EXPORT int QobUserDeleteItem(QobUserHandle, const char*) { return 0; }
QOB_EXPORT int QobUserFindItem(QobUserHandle, const char*) { return -1; }
QOB_EXPORT int QobUserDicFind(QobUserHandle, const char*) { return 0; }
QOB_EXPORT const char* QobUserFindRootWord(QobUserHandle, const char*) { return nullptr; }
QOB_EXPORT const char* QobUserDicGetWord(QobUserHandle) { return nullptr; }
QOB_EXPORT const char* QobUserDicGetType(QobUserHandle) { return nullptr; }
QOB_EXPORT const char* QobUserDicGetTrans(QobUserHandle) { return nullptr; }
QOB_EXPORT int QobUserDicPrevious(QobUserHandle) { return 0; }
QOB_EXPORT int QobUserDicNext(QobUserHandle) { return 0; }
QOB_EXPORT int QobUserDicLast(QobUserHandle) { return 0; }
QOB_EXPORT int QobUserDicFirst(QobUserHandle) { return 0; }
QOB_EXPORT int QobUserDicIsFirst(QobUserHandle) { return 1; }
QOB_EXPORT int QobUserDicIsLast(QobUserHandle) { return 0; }
QOB_EXPORT int QobUserDicSetUser(QobUserHandle, const char*) { return 0; }
QOB_EXPORT int QobUserDicIsUser(QobUserHandle) { return 0; }
QOB_EXPORT int QobUserDicAddEsp(QobUserHandle, const char*) { return 0; }
QOB_EXPORT intptr_t QobUserDicClearEsps(QobUserHandle) { return 0; }
QOB_EXPORT void* QobUserGetWordDict(QobUserHandle) { return nullptr; }
QOB_EXPORT void* QobUserGetNTWordDict(QobUserHandle) { return nullptr; }
QOB_EXPORT void* QobUserGetDictionaryHandle(QobUserHandle, int) { return nullptr; }
QOB_EXPORT int QobUserAddWordToNotTranslationDic(QobUserHandle, const char*) { return 0; }
QOB_EXPORT int QobUserAddDicToNotTranslationDicList(QobUserHandle, const char*) { return 0; }
QOB_EXPORT void QobUserEmptyToNotTranslationDicList(QobUserHandle) {}
QOB_EXPORT void QobUserEmptyNotTranslationDic(QobUserHandle)
    __attribute__((alias("QobUserEmptyToNotTranslationDicList")));
QOB_EXPORT void QobUserClearTermDataBaseList(QobUserHandle) {}
QOB_EXPORT void QobUserAddTermDataBaseToList(QobUserHandle, const char*) {}
QOB_EXPORT void QobUserClearFrecTermDataBaseList(QobUserHandle) {}
QOB_EXPORT void QobUserAddFrecTermDataBaseToList(QobUserHandle, const char*) {}
QOB_EXPORT void QobUserClearTMTList(QobUserHandle) {}
QOB_EXPORT void QobUserAddTMTToList(QobUserHandle, const char*) {}
QOB_EXPORT void QobUserGenerateComodinInTMT(QobUserHandle, int, int) {}
QOB_EXPORT void QobUserGenerateEBTDictionary(QobUserHandle) {}

}  // extern "C"
