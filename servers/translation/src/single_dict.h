// CCSingleDict: the VlmDict object, one dictionary file of the storage
// library behind IVlmDict.
//
// The object holds at most one storage handle and owns it unless its keep
// mark (property 17, bit 0x100) is set: releasing a handle (Create, Open,
// OpenFrom, Attach, Free, destruction) closes it only without the mark, and
// Detach forgets it without closing. Attach with free false sets the mark in
// the library, so no holder closes that handle afterwards.
//
// Entry texts are stored complemented byte by byte unless the plain flag
// (bit 0x10 of attribute 6) is set; keys never are. Results the table calls
// the library's are passed on as the library gives them (1 for true); the
// others are -1 / 0, positions, texts. Without a handle every method gives
// its initial result (0, -1 or an empty text) and the four creation values
// (attributes 4 to 7) are kept for the next Create.
#pragma once

#include <cstdint>
#include <string>

#include "glosshub/interfaces.h"
#include "lexibase/lexibase.h"
#include "platform/component/object.h"

namespace glosshub {

class CCSingleDict final : public platform::component::Object<IVlmDict> {
 public:
  explicit CCSingleDict(platform::component::ServerModule& module) : Object(module) {}

  // The class object that creates these objects.
  static platform::component::IClassFactory* ClassObject();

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

  // The longest key GetActualKey and GetKeyAt give back (a 100-byte buffer).
  static constexpr size_t kKeyBuffer = 100;
  // GetDataAt reads through a buffer of this many bytes (its last one the
  // terminator).
  static constexpr size_t kDataAtBuffer = 5120;

 private:
  ~CCSingleDict() override;

  // Closes the handle unless kept; the object has no handle afterwards.
  void ReleaseHandle();
  // Takes `handle` as the current one and refreshes the plain flag.
  void TakeHandle(LbHandle handle);
  // Plain := bit 0x10 of attribute 6 (the library's with a handle, else the
  // kept flags).
  void RefreshPlain();
  std::string Attribute(int32_t number) const;
  int32_t SetAttribute(int32_t number, const std::string& text);
  // Position of the key when found, else -1 (the position then is the
  // library's miss position).
  int32_t FindKey(const std::string& key);
  std::string ActualData();
  // Stores (key, data) with the complement rule: LbAdd, or LbPut to replace.
  int32_t StoreEntry(const std::string& key, std::string data, bool replace);
  int32_t DeleteActual();

  LbHandle handle_ = 0;
  // Creation values: attributes 4, 5, 6 (flags) and 7 (maximum size).
  int32_t create_values_[4] = {-1, -1, 0, 1000000};
  bool plain_ = false;
};

}  // namespace glosshub
