// CCListDicts: the VlmListDicts object, an ordered list of dictionaries
// searched as one (a CHugeDic), behind IVlmListDicts and, on the same
// object, IVlmDict, whose methods act on the list as a whole or answer as
// stubs.
//
// Ownership. A new object makes an empty list of its own. AttachHandle
// swaps in another list: borrowed (noFree true: never deleted here) or
// handed over (noFree false: deleted when this object lets go of it). Only
// a list that is live in the process's table of dictionary objects is
// taken (platform/modules/live_objects.h); a borrowed list is checked again
// at every call, so once its owner has deleted it the object answers as an
// empty list of its own instead of touching freed memory. Storage handles
// inside the list follow the list's release rule (closed unless their
// property 17 has bit 0x100).
//
// Results: the list's own 1 / 0 passed on (cut to 16 bits where the slot
// is 16 bits), else -1 / 0, counts, positions, texts.
#pragma once

#include <cstdint>
#include <string>

#include "glosshub/interfaces.h"
#include "platform/component/object.h"
#include "qob/dictionary/huge_dic.h"

namespace glosshub {

// Where an insertion goes: -4 the front, as the user dictionary; -3 just
// before the last (main) part; -2 just after the user part; 0 or more that
// position.
inline constexpr int32_t kListUser = -4;
inline constexpr int32_t kListBeforeMain = -3;
inline constexpr int32_t kListAfterUser = -2;

class CCListDicts final
    : public platform::component::Object<IVlmListDicts, IVlmDict> {
 public:
  explicit CCListDicts(platform::component::ServerModule& module);

  // The class object that creates these objects.
  static platform::component::IClassFactory* ClassObject();

  // IVlmListDicts
  HRESULT GetDictCount(int32_t* count) override;
  HRESULT HasUser(VARIANT_BOOL* ret) override;
  HRESULT InsertFile(BSTR file_name, int32_t index_code, int32_t mode, int32_t* ret) override;
  HRESULT InsertDicc(IVlmDict* dict, int32_t index_code, VARIANT_BOOL no_free,
                     int32_t* ret) override;
  HRESULT DeleteDicc(int32_t pos, int32_t* ret) override;
  HRESULT AttachHandle(intptr_t list, VARIANT_BOOL no_free, int32_t* ret) override;
  HRESULT GetListHandle(intptr_t* list) override;
  HRESULT InsertHandle(intptr_t handle, int32_t index_code, VARIANT_BOOL no_free,
                       int32_t* ret) override;

  // IVlmDict over the whole list
  HRESULT Create(BSTR path, int32_t mode, VARIANT_BOOL* ret) override;
  HRESULT Open(BSTR path, int32_t mode, VARIANT_BOOL* ret) override;
  HRESULT OpenFrom(intptr_t file, VARIANT_BOOL* ret) override;
  HRESULT Attach(intptr_t handle, VARIANT_BOOL free) override;
  HRESULT Save(BSTR path, int16_t* ret) override;
  HRESULT SaveIn(intptr_t file, int16_t* ret) override;
  HRESULT Free() override;
  HRESULT Detach() override;
  HRESULT GetRecNum(int32_t* count) override;
  HRESULT GetDelRecNum(int32_t* count) override;
  HRESULT GetActualPos(int32_t* pos) override;
  HRESULT SetActualPos(int32_t pos, int16_t* ret) override;
  HRESULT IsKey(BSTR key, int16_t* ret) override;
  HRESULT SetActualKey(BSTR key, int32_t* pos) override;
  HRESULT GetKey(BSTR key, BSTR* data) override;
  HRESULT AddKey(BSTR key, BSTR data, int16_t* ret) override;
  HRESULT Modify(BSTR key, BSTR data, int16_t* ret) override;
  HRESULT Next(int16_t* ret) override;
  HRESULT Previous(int16_t* ret) override;
  HRESULT First(int16_t* ret) override;
  HRESULT Last(int16_t* ret) override;
  HRESULT IsLast(VARIANT_BOOL* ret) override;
  HRESULT IsFirst(VARIANT_BOOL* ret) override;
  HRESULT GetActualKey(BSTR* key) override;
  HRESULT GetActualData(BSTR* data) override;
  HRESULT DelActual(int16_t* ret) override;
  HRESULT Del(BSTR key, int16_t* ret) override;
  HRESULT DelAt(int32_t pos, int16_t* ret) override;
  HRESULT GetKeyAt(int32_t pos, BSTR* key) override;
  HRESULT GetDataAt(int32_t pos, BSTR* data) override;
  HRESULT SetModifiedFlag(int32_t flag) override;
  HRESULT GetModifiedFlag(int16_t* ret) override;
  HRESULT GetLastError(int32_t* code) override;
  HRESULT ResetError() override;
  HRESULT Pack(int16_t* ret) override;
  HRESULT LockDict(int32_t lock, int16_t* ret) override;
  HRESULT GetAtribute(int32_t number, BSTR* text) override;
  HRESULT SetAtribute(int32_t number, BSTR text, int16_t* ret) override;
  HRESULT GetHandle(intptr_t* handle) override;

 private:
  ~CCListDicts() override;

  // The current list; a borrowed list that is no longer live is forgotten
  // and replaced by an empty list of this object's own.
  qob::CHugeDic& List();
  // Deletes the list when owned, then takes `list` (owned or borrowed).
  void Replace(qob::CHugeDic* list, bool owned);
  int32_t Insert(LbHandle handle, int32_t index_code);
  // The handle LbSetModified / LbIsModified act on: the user part, else the
  // main part.
  LbHandle ModifiedTarget();

  qob::CHugeDic* list_ = nullptr;
  bool owned_ = false;
  // The list's serial in the table of live objects (0 for an owned list).
  uint64_t serial_ = 0;
};

}  // namespace glosshub
