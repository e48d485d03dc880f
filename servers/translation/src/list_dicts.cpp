/*
 * Implements the list-of-dictionaries object over a CHugeDic that it either owns or borrows. Each
 * method reaches the list through List(), which checks the pointer against the live-object table
 * by serial. When the list has been deleted elsewhere, List() puts a fresh empty owned list in its
 * place. Replace is the one place where ownership changes. Insert maps the negative index codes to
 * part positions. The IVlmDict methods pass on to the list or to its main or user handle, or
 * return fixed stub values.
 */
#include "list_dicts.h"

#include <memory>
#include <string>

#include "conventions.h"
#include "dict_storage.h"
#include "module.h"
#include "platform/modules/live_objects.h"

namespace glosshub {

using platform::component::S_OK;
using platform::modules::LiveKind;
using qob::CHugeDic;

namespace {
// Keeps the low 16 bits for the 16-bit result slots; 65537 becomes 1.
int16_t Cut16(int32_t result) { return static_cast<int16_t>(result); }

// AttachHandle reads 0 as "this address names no live dictionary".
uint64_t SerialOf(const CHugeDic* list) {
  return platform::modules::LiveSerial(LiveKind::kDictionary, list);
}
}  // namespace

platform::component::IClassFactory* CCListDicts::ClassObject() {
  // A single static factory, built on the first call, serves every object.
  static platform::component::ClassObject<CCListDicts> factory(CGlosshubModule::Counts());
  return &factory;
}

CCListDicts::CCListDicts(platform::component::ServerModule& module) : Object(module) {
  // Each object starts with its own empty list, so List() always has one to return.
  Replace(new CHugeDic, true);
}

// Replace(nullptr) deletes an owned live list and leaves list_ null.
CCListDicts::~CCListDicts() { Replace(nullptr, false); }

void CCListDicts::Replace(CHugeDic* list, bool owned) {
  // Deleted only while still live: a list handed over and then deleted by
  // someone else must not be deleted twice.
  if (owned_ && list_ && list_ != list && platform::modules::IsSameLiveObject(
                                               LiveKind::kDictionary, list_, serial_)) {
    delete list_;
  }
  // The serial is taken anew for each list, so later liveness checks compare against the list now
  // held.
  list_ = list;
  owned_ = owned;
  serial_ = SerialOf(list);
}

CHugeDic& CCListDicts::List() {
  // Runs on every call, so a borrowed list deleted by its owner is noticed before it is touched.
  if (!platform::modules::IsSameLiveObject(LiveKind::kDictionary, list_, serial_)) {
    auto own = std::make_unique<CHugeDic>();
    // Clearing owned_ first keeps Replace from deleting the dead pointer; that pointer is only
    // overwritten.
    owned_ = false;  // the dead list is only forgotten
    Replace(own.release(), true);
  }
  return *list_;
}

LbHandle CCListDicts::ModifiedTarget() {
  CHugeDic& list = List();
  // The user part is preferred, so the modified flag tracks user edits when a user dictionary
  // exists.
  return list.UserPartHandle != 0 ? list.UserPartHandle : list.MainHandle;
}

int32_t CCListDicts::Insert(LbHandle handle, int32_t index_code) {
  // A null handle is refused before the list is touched, and the result is 0.
  if (handle == 0) return 0;
  CHugeDic& list = List();
  // Example, with 3 parts and a user part: kListUser gives 0, kListBeforeMain gives 2,
  // kListAfterUser gives 1. A code of 0 or more is used as is, and may equal PartCount to append.
  int32_t position = index_code;
  if (index_code == kListUser) {
    position = 0;
  } else if (index_code == kListBeforeMain) {
    position = list.PartCount - 1;
  } else if (index_code == kListAfterUser) {
    position = list.UserPartHandle != 0 ? 1 : 0;
  }
  if (position < 0 || position > list.PartCount) return 0;
  const int result = list.InsertPart(handle, position, false);
  // Only a handle the list took becomes its user dictionary: a refused one
  // would take adds outside the list and make removal drop another part.
  if (index_code == kListUser && result != 0) list.UserPartHandle = handle;
  return result;
}

// ---- IVlmListDicts ----

HRESULT CCListDicts::GetDictCount(int32_t* count) { return Out(List().PartCount, count); }

HRESULT CCListDicts::HasUser(VARIANT_BOOL* ret) {
  return OutBool(List().UserPartHandle != 0, ret);
}

HRESULT CCListDicts::InsertFile(BSTR file_name, int32_t index_code, int32_t mode,
                                int32_t* ret) {
  return Guarded([&] {
    const std::string name = InText(file_name);
    // A user dictionary is opened by name through SetUserDictionary, not through Insert.
    if (index_code == kListUser) return Out(List().SetUserDictionary(name, mode), ret);
    const LbHandle handle = LbOpen(name.c_str(), mode, 0);
    const int32_t result = Insert(handle, index_code);
    // A handle opened here and refused by the list has no other holder.
    if (result == 0 && handle != 0) LbClose(handle);
    return Out(result, ret);
  });
}

HRESULT CCListDicts::InsertDicc(IVlmDict* dict, int32_t index_code, VARIANT_BOOL,
                                int32_t* ret) {
  if (!dict) return Out(0, ret);
  intptr_t handle = 0;
  // If GetHandle sets nothing, the handle stays 0 and Insert returns 0.
  dict->GetHandle(&handle);
  return Out(Insert(handle, index_code), ret);
}

HRESULT CCListDicts::DeleteDicc(int32_t pos, int32_t* ret) {
  CHugeDic& list = List();
  if (pos == -1) {
    // Only the user and main dictionaries stay (the user part flushed).
    list.DetachParts(false);
    return Out(-1, ret);
  }
  // Any other negative or too-large position changes nothing and returns 0.
  if (pos < 0 || pos >= list.PartCount) return Out(0, ret);
  return Out(list.RemovePart(pos), ret);
}

HRESULT CCListDicts::AttachHandle(intptr_t list, VARIANT_BOOL no_free, int32_t* ret) {
  auto* given = reinterpret_cast<CHugeDic*>(list);
  // A made-up, stale or null address names no live list: nothing changes.
  if (SerialOf(given) == 0) return Out(0, ret);
  // no_free false means the list is handed over and will be deleted here later.
  const bool owned = no_free == platform::component::VARIANT_FALSE;
  if (given == list_) {
    // For the same list only the ownership flag changes; the list and its serial are kept.
    owned_ = owned;
  } else {
    Replace(given, owned);
  }
  return Out(-1, ret);
}

HRESULT CCListDicts::GetListHandle(intptr_t* list) {
  // The address of the current list, which may be a fresh replacement made by List() just now.
  return Out(reinterpret_cast<intptr_t>(&List()), list);
}

HRESULT CCListDicts::InsertHandle(intptr_t handle, int32_t index_code, VARIANT_BOOL,
                                  int32_t* ret) {
  return Out(Insert(handle, index_code), ret);
}

// ---- IVlmDict over the list ----

HRESULT CCListDicts::Create(BSTR path, int32_t mode, VARIANT_BOOL* ret) {
  return Guarded([&] {
    return Out(List().Create(InText(path), mode, CHugeDic::kDefaultPartSize), ret);
  });
}

HRESULT CCListDicts::Open(BSTR path, int32_t mode, VARIANT_BOOL* ret) {
  return Guarded([&] {
    CHugeDic& list = List();
    // Open reads the path from the list's Name, so the name must be set first.
    list.Name = InText(path);
    return Out(list.Open(mode, 0), ret);
  });
}

HRESULT CCListDicts::OpenFrom(intptr_t file, VARIANT_BOOL* ret) {
  // The list's result is reduced to 1 or 0.
  return Out(List().AttachFromFile(file) != 0 ? 1 : 0, ret);
}

HRESULT CCListDicts::Attach(intptr_t handle, VARIANT_BOOL) {
  CHugeDic& list = List();
  // The current contents are closed before the handle becomes the main part.
  list.Close();
  list.AttachMain(handle);
  return S_OK;
}

// The path is ignored; Flush writes the list where it already lives.
HRESULT CCListDicts::Save(BSTR, int16_t* ret) { return Out(Cut16(List().Flush()), ret); }

HRESULT CCListDicts::SaveIn(intptr_t file, int16_t* ret) {
  const LbHandle main = List().MainHandle;
  // With no main part the result is 0 and the library is not called.
  return Out(main == 0 ? 0 : Cut16(LbSaveToFile(main, file)), ret);
}

HRESULT CCListDicts::Free() {
  List().Close();
  return S_OK;
}

HRESULT CCListDicts::Detach() {
  return Guarded([&] {
    // The current list is let go (deleted if owned and live), and an empty owned one takes its
    // place.
    auto own = std::make_unique<CHugeDic>();
    Replace(own.release(), true);
    return S_OK;
  });
}

HRESULT CCListDicts::GetRecNum(int32_t* count) { return Out(List().GetCount(), count); }

HRESULT CCListDicts::GetDelRecNum(int32_t* count) {
  const LbHandle main = List().MainHandle;
  return Out(main == 0 ? 0 : LbGetDeletedCount(main), count);
}

// There are no positions over a list: both position methods answer -1.
HRESULT CCListDicts::GetActualPos(int32_t* pos) { return Out(-1, pos); }

HRESULT CCListDicts::SetActualPos(int32_t, int16_t* ret) { return Out(-1, ret); }

HRESULT CCListDicts::IsKey(BSTR key, int16_t* ret) {
  return Guarded([&] { return Out(Cut16(List().ContainsKey(InText(key))), ret); });
}

HRESULT CCListDicts::SetActualKey(BSTR key, int32_t* pos) {
  // 1 when the key is found, -1 otherwise, never an actual position.
  return Guarded([&] { return Out(List().Find(InText(key)) != 0 ? 1 : -1, pos); });
}

HRESULT CCListDicts::GetKey(BSTR key, BSTR* data) {
  return Guarded([&] {
    std::string text;
    // A failed lookup gives an empty string rather than whatever the buffer held.
    if (List().Lookup(InText(key), text) == 0) text.clear();
    return OutText(text, data);
  });
}

HRESULT CCListDicts::AddKey(BSTR key, BSTR data, int16_t* ret) {
  return Guarded([&] { return Out(Cut16(List().AddEntry(InText(key), InText(data))), ret); });
}

HRESULT CCListDicts::Modify(BSTR key, BSTR data, int16_t* ret) {
  return Guarded([&] { return Out(Cut16(List().PutEntry(InText(key), InText(data))), ret); });
}

HRESULT CCListDicts::Next(int16_t* ret) { return Out(Cut16(List().Next()), ret); }
HRESULT CCListDicts::Previous(int16_t* ret) { return Out(Cut16(List().Previous()), ret); }
HRESULT CCListDicts::First(int16_t* ret) { return Out(Cut16(List().First()), ret); }
HRESULT CCListDicts::Last(int16_t* ret) { return Out(Cut16(List().Last()), ret); }
HRESULT CCListDicts::IsLast(VARIANT_BOOL* ret) { return Out(List().IsLast(), ret); }
HRESULT CCListDicts::IsFirst(VARIANT_BOOL* ret) { return Out(List().IsFirst(), ret); }

HRESULT CCListDicts::GetActualKey(BSTR* key) {
  return Guarded([&] {
    CHugeDic& list = List();
    // The key is read from the part the cursor is in.
    return OutText(list.GetCurrentKeyOfPart(list.CurrentPart), key);
  });
}

HRESULT CCListDicts::GetActualData(BSTR* data) {
  return Guarded([&] {
    std::string text;
    List().ReadCurrentData(text);
    return OutText(text, data);
  });
}

HRESULT CCListDicts::DelActual(int16_t* ret) { return Out(Cut16(List().DeleteCurrent()), ret); }

HRESULT CCListDicts::Del(BSTR key, int16_t* ret) {
  return Guarded([&] {
    CHugeDic& list = List();
    // Find moves the cursor to the key, and DeleteCurrent removes that entry. If the key is
    // missing, nothing is deleted and the result is 0.
    if (list.Find(InText(key)) == 0) return Out(0, ret);
    return Out(Cut16(list.DeleteCurrent()), ret);
  });
}

// Access by position isn't supported over the list: 0 or an empty string.
HRESULT CCListDicts::DelAt(int32_t, int16_t* ret) { return Out(0, ret); }
HRESULT CCListDicts::GetKeyAt(int32_t, BSTR* key) { return OutText("", key); }
HRESULT CCListDicts::GetDataAt(int32_t, BSTR* data) { return OutText("", data); }

HRESULT CCListDicts::SetModifiedFlag(int32_t flag) {
  // With neither a user nor a main part, the flag is dropped.
  if (const LbHandle target = ModifiedTarget()) LbSetModified(target, flag);
  return S_OK;
}

HRESULT CCListDicts::GetModifiedFlag(int16_t* ret) {
  const LbHandle target = ModifiedTarget();
  return Out(target == 0 ? 0 : Cut16(LbIsModified(target)), ret);
}

// Error state, packing, locking and attributes are stubs with fixed answers.
HRESULT CCListDicts::GetLastError(int32_t* code) { return Out(0, code); }
HRESULT CCListDicts::ResetError() { return S_OK; }
HRESULT CCListDicts::Pack(int16_t* ret) { return Out(0, ret); }
HRESULT CCListDicts::LockDict(int32_t, int16_t* ret) { return Out(0, ret); }
HRESULT CCListDicts::GetAtribute(int32_t, BSTR* text) { return OutText("", text); }
HRESULT CCListDicts::SetAtribute(int32_t, BSTR, int16_t* ret) { return Out(0, ret); }

// Only the main part's handle is given, not a handle for the whole list.
HRESULT CCListDicts::GetHandle(intptr_t* handle) { return Out(List().MainHandle, handle); }

}  // namespace glosshub
