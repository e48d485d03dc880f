// Per-user exports over the user's dictionaries, work dictionaries and
// term-database lists.
//
// Each looks its user up first and gives its no-user value for a handle that
// names none. Dictionary pointers handed out stay the user's.
#include "export_support.h"
#include "qob/entry_queries.h"

using qob::CHugeDic;
using qob::CTranslationUser;
using namespace qob::exports;

namespace {

// Runs `op` on the user's UserDictionary; `none` without a user.
template <class F>
int OnUserDictionary(intptr_t user, int none, F&& op) {
  // The user's UserDictionary is handed to `op` by reference. `none` is both the no-user value and
  // the fallback given to Guard.
  CTranslationUser* u = FindUser(user);
  if (!u) return none;
  return Guard(none, [&] { return op(u->UserDictionary()); });
}

// The user's text that `op` leaves in ReturnText; null without a user.
template <class F>
const char* UserText(intptr_t user, F&& op) {
  // `op` must return a reference to a string the user keeps. If it returned a string by value,
  // c_str would point into a temporary that is gone once this returns.
  CTranslationUser* u = FindUser(user);
  if (!u) return nullptr;
  return Guard<const char*>(nullptr, [&] { return op(*u).c_str(); });
}

}  // namespace

extern "C" {

// GetCount is narrowed to int for the C interface.
QOB_EXPORT int QobUserGetCantItem(QobUserHandle user) {
  return OnUserDictionary(user, 0, [](CHugeDic& d) { return static_cast<int>(d.GetCount()); });
}

// The entry exports and the root look-up (see qob/entry_queries.h). Texts
// are the user's ReturnText.
QOB_EXPORT int QobUserInsertItem(QobUserHandle user, const char* key, const char* type,
                                 const char* translation) {
  // Each of the three texts goes through TextArg before InsertItem sees it.
  CTranslationUser* u = FindUser(user);
  if (!u) return 0;
  return Guard(0, [&] {
    return qob::InsertItem(*u, TextArg(key), TextArg(type), TextArg(translation));
  });
}

QOB_EXPORT int QobUserDeleteItem(QobUserHandle user, const char* key) {
  CTranslationUser* u = FindUser(user);
  if (!u) return 0;
  return Guard(0, [&] { return qob::DeleteItem(*u, TextArg(key)); });
}

// -1 is the no-user value; 0 is the fallback given to Guard.
QOB_EXPORT int QobUserFindItem(QobUserHandle user, const char* key) {
  CTranslationUser* u = FindUser(user);
  if (!u) return -1;
  return Guard(0, [&] { return qob::FindItem(*u, TextArg(key)); });
}

QOB_EXPORT int QobUserDicFind(QobUserHandle user, const char* word) {
  CTranslationUser* u = FindUser(user);
  if (!u) return 0;
  return Guard(0, [&] { return qob::DicFind(*u, TextArg(word)); });
}

// The lambda's return type is spelled out as a reference. Left to deduction, it would copy the
// string and the pointer handed back would dangle.
QOB_EXPORT const char* QobUserFindRootWord(QobUserHandle user, const char* word) {
  return UserText(user, [&](CTranslationUser& u) -> const std::string& {
    return qob::FindRootWord(u, TextArg(word));
  });
}

// Reads the word at the position QobUserDicFind or the navigation exports left.
QOB_EXPORT const char* QobUserDicGetWord(QobUserHandle user) {
  return UserText(user, [](CTranslationUser& u) -> const std::string& { return qob::DicGetWord(u); });
}

QOB_EXPORT const char* QobUserDicGetType(QobUserHandle user) {
  return UserText(user, [](CTranslationUser& u) -> const std::string& { return qob::DicGetType(u); });
}

QOB_EXPORT const char* QobUserDicGetTrans(QobUserHandle user) {
  return UserText(user, [](CTranslationUser& u) -> const std::string& { return qob::DicGetTrans(u); });
}

// The navigation exports return CHugeDic's own result. Without a user they give 0.
QOB_EXPORT int QobUserDicPrevious(QobUserHandle user) {
  return OnUserDictionary(user, 0, [](CHugeDic& d) { return d.Previous(); });
}

QOB_EXPORT int QobUserDicNext(QobUserHandle user) {
  return OnUserDictionary(user, 0, [](CHugeDic& d) { return d.Next(); });
}

QOB_EXPORT int QobUserDicLast(QobUserHandle user) {
  return OnUserDictionary(user, 0, [](CHugeDic& d) { return d.Last(); });
}

QOB_EXPORT int QobUserDicFirst(QobUserHandle user) {
  return OnUserDictionary(user, 0, [](CHugeDic& d) { return d.First(); });
}

// The no-user value 1 reads as "at the first entry".
QOB_EXPORT int QobUserDicIsFirst(QobUserHandle user) {
  return OnUserDictionary(user, 1, [](CHugeDic& d) { return d.IsFirst(); });
}

QOB_EXPORT int QobUserDicIsLast(QobUserHandle user) {
  return OnUserDictionary(user, 0, [](CHugeDic& d) { return d.IsLast(); });
}

// Attaches the file as the user part, using the work-dictionary mode.
QOB_EXPORT int QobUserDicSetUser(QobUserHandle user, const char* file) {
  return OnUserDictionary(user, 0, [&](CHugeDic& d) {
    return d.SetUserDictionary(TextArg(file), CTranslationUser::kWorkDictionaryMode);
  });
}

// A non-zero UserPartHandle means a user part is attached. The answer is normalized to 1 or 0.
QOB_EXPORT int QobUserDicIsUser(QobUserHandle user) {
  return OnUserDictionary(user, 0, [](CHugeDic& d) { return d.UserPartHandle != 0 ? 1 : 0; });
}

// Adds the file as a speciality part in the same work-dictionary mode as the user part.
QOB_EXPORT int QobUserDicAddEsp(QobUserHandle user, const char* file) {
  return OnUserDictionary(user, 0, [&](CHugeDic& d) {
    return d.AddSpecialityDictionary(TextArg(file), CTranslationUser::kWorkDictionaryMode);
  });
}

// Releases the speciality parts; the user part and the main part stay.
// Gives the main storage handle.
QOB_EXPORT intptr_t QobUserDicClearEsps(QobUserHandle user) {
  // DetachParts(false) drops only the speciality parts. Its handle result is widened to intptr_t.
  CTranslationUser* u = FindUser(user);
  if (!u) return 0;
  return Guard<intptr_t>(0, [&] {
    return static_cast<intptr_t>(u->UserDictionary().DetachParts(false));
  });
}

// No Guard is needed because only an address is taken. The pointer stays valid while the user
// lives.
QOB_EXPORT void* QobUserGetWordDict(QobUserHandle user) {
  CTranslationUser* u = FindUser(user);
  return u ? &u->UserDictionary() : nullptr;
}

// Null either without a user or when the user holds no not-translate list.
QOB_EXPORT void* QobUserGetNTWordDict(QobUserHandle user) {
  const CTranslationUser* u = FindUser(user);
  return u ? u->NotTranslateList() : nullptr;
}

// Only the low 16 bits of the selector count.
QOB_EXPORT void* QobUserGetDictionaryHandle(QobUserHandle user, int selector) {
  // Only the low 16 bits of the selector count, so 65636 selects 100.
  CTranslationUser* u = FindUser(user);
  return u ? u->DictionaryBySelector(static_cast<uint16_t>(selector)) : nullptr;
}

// The bool result becomes 1 or 0.
QOB_EXPORT int QobUserAddWordToNotTranslationDic(QobUserHandle user, const char* word) {
  CTranslationUser* u = FindUser(user);
  if (!u) return 0;
  return Guard(0, [&] { return u->AddWordToNotTranslateList(TextArg(word)) ? 1 : 0; });
}

// Gives 0 when the user has no not-translate dictionary; otherwise the result of
// SetUserDictionary.
QOB_EXPORT int QobUserAddDicToNotTranslationDicList(QobUserHandle user, const char* file) {
  CTranslationUser* u = FindUser(user);
  if (!u) return 0;
  return Guard(0, [&] {
    CHugeDic* d = u->GetNotTranslateDictionary();
    return d ? d->SetUserDictionary(TextArg(file), CTranslationUser::kWorkDictionaryMode) : 0;
  });
}

// Re-creates the not-translate list empty (refused while a mode runs).
QOB_EXPORT void QobUserEmptyToNotTranslationDicList(QobUserHandle user) {
  if (CTranslationUser* u = FindUser(user)) Guard([&] { u->RecreateNotTranslateList(); });
}

// Same address and body as QobUserEmptyToNotTranslationDicList.
QOB_EXPORT void QobUserEmptyNotTranslationDic(QobUserHandle user)
    __attribute__((alias("QobUserEmptyToNotTranslationDicList")));

// Each list export below runs inside Guard and does nothing without a user.
QOB_EXPORT void QobUserClearTermDataBaseList(QobUserHandle user) {
  if (CTranslationUser* u = FindUser(user)) Guard([&] { u->ClearTermDataBaseList(); });
}

QOB_EXPORT void QobUserAddTermDataBaseToList(QobUserHandle user, const char* file) {
  if (CTranslationUser* u = FindUser(user)) Guard([&] { u->AddTermDataBaseToList(TextArg(file)); });
}

QOB_EXPORT void QobUserClearFrecTermDataBaseList(QobUserHandle user) {
  if (CTranslationUser* u = FindUser(user)) Guard([&] { u->ClearFrecTermDataBaseList(); });
}

QOB_EXPORT void QobUserAddFrecTermDataBaseToList(QobUserHandle user, const char* file) {
  if (CTranslationUser* u = FindUser(user)) {
    Guard([&] { u->AddFrecTermDataBaseToList(TextArg(file)); });
  }
}

QOB_EXPORT void QobUserClearTMTList(QobUserHandle user) {
  if (CTranslationUser* u = FindUser(user)) Guard([&] { u->ClearTmtList(); });
}

QOB_EXPORT void QobUserAddTMTToList(QobUserHandle user, const char* file) {
  if (CTranslationUser* u = FindUser(user)) Guard([&] { u->AddTmtToList(TextArg(file)); });
}

// Wildcard generation from translation memories and the phrase dictionary
// of the term databases arrive with the term-database tools.
QOB_EXPORT void QobUserGenerateComodinInTMT(QobUserHandle user, const char* text,
                                            const char* name) {
  // Both texts go through TextArg before GenerateComodinInTMT sees them.
  if (CTranslationUser* u = FindUser(user)) {
    Guard([&] { u->GenerateComodinInTMT(TextArg(text), TextArg(name)); });
  }
}

QOB_EXPORT void QobUserGenerateEBTDictionary(QobUserHandle user) {
  if (CTranslationUser* u = FindUser(user)) Guard([&] { u->GenerateEBTDictionary(); });
}

}  // extern "C"
