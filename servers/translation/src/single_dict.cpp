/*
 * Wraps one handle of the storage library as the IVlmDict object: each interface method checks for
 * a handle, forwards to the matching Lb call and narrows integer results to 16 bits where the
 * interface wants them. ReleaseHandle, TakeHandle and RefreshPlain keep handle_ and plain_ in step
 * whenever the handle changes. StoreEntry and DataAt apply the complement rule that plain_
 * chooses. Without a handle, attribute reads and writes fall back to create_values_, which Create
 * passes to the library.
 */
#include "single_dict.h"

#include <limits>
#include <string>

#include "conventions.h"
#include "dict_storage.h"
#include "module.h"

namespace glosshub {

using platform::component::S_OK;

namespace {
// Attributes 4 to 7 are the creation values kept without a handle.
constexpr int32_t kFirstCreateAttribute = 4;
constexpr int32_t kLastCreateAttribute = 7;
// Attribute 6 holds the flags whose kPlainBit decides whether entry texts are complemented.
constexpr int32_t kFlagsAttribute = 6;

bool IsCreateAttribute(int32_t n) {
  return n >= kFirstCreateAttribute && n <= kLastCreateAttribute;
}

// Keeps only the low 16 bits: 1 stays 1, -1 stays -1, and 65537 becomes 1.
int16_t Cut16(int32_t result) { return static_cast<int16_t>(result); }
}  // namespace

platform::component::IClassFactory* CCSingleDict::ClassObject() {
  static platform::component::ClassObject<CCSingleDict> factory(CGlosshubModule::Counts());
  return &factory;
}

CCSingleDict::~CCSingleDict() { ReleaseHandle(); }

// ReleaseUnlessKept leaves a handle carrying the keep mark open. Zeroing handle_ sends every later
// call down its no-handle branch.
void CCSingleDict::ReleaseHandle() {
  ReleaseUnlessKept(handle_);
  handle_ = 0;
}

void CCSingleDict::TakeHandle(LbHandle handle) {
  handle_ = handle;
  RefreshPlain();
}

void CCSingleDict::RefreshPlain() {
  // Reads the flags through Attribute, so without a handle the kept creation flags decide.
  plain_ = (DecimalOf(Attribute(kFlagsAttribute).c_str()) & kPlainBit) != 0;
}

std::string CCSingleDict::Attribute(int32_t number) const {
  if (handle_ != 0) {
    // A null property text from the library becomes an empty string.
    const char* text = LbGetProperty(handle_, number);
    return text ? text : "";
  }
  if (IsCreateAttribute(number)) {
    // Attribute 5 maps to slot 1 of create_values_; numbers outside 4 to 7 give an empty text.
    return std::to_string(create_values_[number - kFirstCreateAttribute]);
  }
  return {};
}

int32_t CCSingleDict::SetAttribute(int32_t number, const std::string& text) {
  // plain_ follows the new flags text at once, even with a handle, so later reads and writes use
  // the new rule.
  if (number == kFlagsAttribute) plain_ = (DecimalOf(text.c_str()) & kPlainBit) != 0;
  if (handle_ != 0) return LbSetProperty(handle_, number, text.c_str());
  // Without a handle, this gives 0 for numbers outside 4 to 7 and -1 once a creation value is
  // kept.
  if (!IsCreateAttribute(number)) return 0;
  create_values_[number - kFirstCreateAttribute] = DecimalOf(text.c_str());
  return -1;  // kept for the next Create
}

int32_t CCSingleDict::FindKey(const std::string& key) {
  // An LbFind result of 0 is a miss. On a hit the found entry becomes the current position, which
  // is returned.
  if (handle_ == 0 || LbFind(handle_, key.c_str(), nullptr, 0) == 0) return -1;
  return LbGetPosition(handle_);
}

std::string CCSingleDict::ActualData() {
  if (handle_ == 0) return {};
  // The unlimited size lets the current entry come back whole, unlike GetDataAt.
  return DataAt(handle_, LbGetPosition(handle_), std::numeric_limits<size_t>::max(), plain_);
}

int32_t CCSingleDict::DeleteActual() {
  return handle_ == 0 ? 0 : LbDelete(handle_, LbGetPosition(handle_));
}

// ---- opening and closing ----

HRESULT CCSingleDict::Create(BSTR path, int32_t mode, VARIANT_BOOL* ret) {
  return Guarded([&] {
    // The previous handle is released first, so a failed Create leaves the object without one.
    ReleaseHandle();
    const std::string name = InText(path);
    const LbCreateBlock block{name.c_str(), create_values_[0], create_values_[1],
                              create_values_[2], create_values_[3]};
    const LbHandle handle = LbCreate(&block, AdjustedMode(mode));
    if (handle != 0) {
      handle_ = handle;
      // Attributes 15 and 16 are set empty on the new handle before the plain flag is read back.
      SetAttribute(15, "");
      SetAttribute(16, "");
      RefreshPlain();
    }
    return OutBool(handle != 0, ret);
  });
}

HRESULT CCSingleDict::Open(BSTR path, int32_t mode, VARIANT_BOOL* ret) {
  return Guarded([&] {
    ReleaseHandle();
    TakeHandle(LbOpen(InText(path).c_str(), AdjustedMode(mode), 0));
    return OutBool(handle_ != 0, ret);
  });
}

HRESULT CCSingleDict::OpenFrom(intptr_t file, VARIANT_BOOL* ret) {
  return Guarded([&] {
    ReleaseHandle();
    TakeHandle(LbOpenFromFile(file));
    return OutBool(handle_ != 0, ret);
  });
}

HRESULT CCSingleDict::Attach(intptr_t handle, VARIANT_BOOL free) {
  return Guarded([&] {
    ReleaseHandle();
    // With free false, the keep mark goes on the handle in the library, so neither this object nor
    // a later holder closes it.
    if (handle != 0 && free == platform::component::VARIANT_FALSE) {
      LbSetProperty(handle, kKeepProperty, kKeepValue);
    }
    TakeHandle(handle);
    return S_OK;
  });
}

HRESULT CCSingleDict::Save(BSTR path, int16_t* ret) {
  return Guarded([&] {
    if (handle_ == 0) return Out(0, ret);
    const std::string target = InText(path);
    // An empty path passes nullptr to LbFlush.
    return Out(Cut16(LbFlush(handle_, target.empty() ? nullptr : target.c_str())), ret);
  });
}

HRESULT CCSingleDict::SaveIn(intptr_t file, int16_t* ret) {
  return Out(handle_ == 0 ? 0 : Cut16(LbSaveToFile(handle_, file)), ret);
}

HRESULT CCSingleDict::Free() {
  ReleaseHandle();
  return S_OK;
}

HRESULT CCSingleDict::Detach() {
  // Forgets the handle without closing it, so neither Free nor the destructor touches it
  // afterwards.
  handle_ = 0;
  return S_OK;
}

// ---- counts and positions ----

HRESULT CCSingleDict::GetRecNum(int32_t* count) {
  return Out(handle_ == 0 ? 0 : LbCount(handle_), count);
}

HRESULT CCSingleDict::GetDelRecNum(int32_t* count) {
  return Out(handle_ == 0 ? 0 : LbGetDeletedCount(handle_), count);
}

HRESULT CCSingleDict::GetActualPos(int32_t* pos) {
  return Out(handle_ == 0 ? -1 : LbGetPosition(handle_), pos);
}

HRESULT CCSingleDict::SetActualPos(int32_t pos, int16_t* ret) {
  // Without a handle this gives -1, where the other moves give 0.
  return Out(handle_ == 0 ? -1 : Cut16(LbSetPosition(handle_, pos)), ret);
}

HRESULT CCSingleDict::IsKey(BSTR key, int16_t* ret) {
  return Guarded([&] {
    if (handle_ == 0) return Out(0, ret);
    // The current position is saved and restored, so checking a key never moves it.
    const int32_t own = LbGetPosition(handle_);
    const int32_t found = LbFind(handle_, InText(key).c_str(), nullptr, 0);
    LbSetPosition(handle_, own);
    return Out(Cut16(found), ret);
  });
}

HRESULT CCSingleDict::SetActualKey(BSTR key, int32_t* pos) {
  return Guarded([&] { return Out(FindKey(InText(key)), pos); });
}

HRESULT CCSingleDict::GetKey(BSTR key, BSTR* data) {
  return Guarded([&] {
    // A hit leaves the position on that key, as SetActualKey does.
    if (FindKey(InText(key)) == -1) return OutText("", data);
    return OutText(ActualData(), data);
  });
}

// ---- writing ----

int32_t CCSingleDict::StoreEntry(const std::string& key, std::string data, bool replace) {
  if (handle_ == 0) return 0;
  // ComplementBytes changes data in place, which is why data is taken by value; keys stay as
  // given.
  if (!plain_) ComplementBytes(data);
  // The size counts the terminator: "abc" is stored with size 4.
  const int32_t size = static_cast<int32_t>(data.size() + 1);
  return replace ? LbPut(handle_, key.c_str(), data.c_str(), size)
                 : LbAdd(handle_, key.c_str(), data.c_str(), size);
}

HRESULT CCSingleDict::AddKey(BSTR key, BSTR data, int16_t* ret) {
  return Guarded([&] { return Out(Cut16(StoreEntry(InText(key), InText(data), false)), ret); });
}

HRESULT CCSingleDict::Modify(BSTR key, BSTR data, int16_t* ret) {
  return Guarded([&] { return Out(Cut16(StoreEntry(InText(key), InText(data), true)), ret); });
}

HRESULT CCSingleDict::DelActual(int16_t* ret) { return Out(Cut16(DeleteActual()), ret); }

HRESULT CCSingleDict::Del(BSTR key, int16_t* ret) {
  return Guarded([&] {
    // FindKey moves the position onto the key, so DeleteActual then removes exactly that entry.
    if (FindKey(InText(key)) == -1) return Out(0, ret);
    return Out(Cut16(DeleteActual()), ret);
  });
}

HRESULT CCSingleDict::DelAt(int32_t pos, int16_t* ret) {
  return Out(handle_ == 0 ? 0 : Cut16(LbDelete(handle_, pos)), ret);
}

// ---- navigation ----

HRESULT CCSingleDict::Next(int16_t* ret) {
  return Out(handle_ == 0 ? 0 : Cut16(LbNext(handle_)), ret);
}

HRESULT CCSingleDict::Previous(int16_t* ret) {
  return Out(handle_ == 0 ? 0 : Cut16(LbPrevious(handle_)), ret);
}

HRESULT CCSingleDict::First(int16_t* ret) {
  return Out(handle_ == 0 ? 0 : Cut16(LbSetPosition(handle_, 0)), ret);
}

HRESULT CCSingleDict::Last(int16_t* ret) {
  // On an empty dictionary this asks for position -1.
  return Out(handle_ == 0 ? 0 : Cut16(LbSetPosition(handle_, LbCount(handle_) - 1)), ret);
}

HRESULT CCSingleDict::IsLast(VARIANT_BOOL* ret) {
  return OutBool(handle_ != 0 && LbGetPosition(handle_) == LbCount(handle_) - 1, ret);
}

HRESULT CCSingleDict::IsFirst(VARIANT_BOOL* ret) {
  return OutBool(handle_ != 0 && LbGetPosition(handle_) == 0, ret);
}

// ---- reading ----

HRESULT CCSingleDict::GetActualKey(BSTR* key) {
  return Guarded([&] {
    // KeyAtCut limits the key as kKeyBuffer describes.
    return OutText(handle_ == 0 ? std::string() : KeyAtCut(handle_, LbGetPosition(handle_)), key);
  });
}

HRESULT CCSingleDict::GetActualData(BSTR* data) {
  return Guarded([&] { return OutText(ActualData(), data); });
}

HRESULT CCSingleDict::GetKeyAt(int32_t pos, BSTR* key) {
  return Guarded([&] { return OutText(handle_ == 0 ? std::string() : KeyAtCut(handle_, pos), key); });
}

HRESULT CCSingleDict::GetDataAt(int32_t pos, BSTR* data) {
  return Guarded([&] {
    // Reads through the kDataAtBuffer buffer rather than without limit, as ActualData does.
    return OutText(handle_ == 0 ? std::string() : DataAt(handle_, pos, kDataAtBuffer, plain_),
                   data);
  });
}

// ---- state, errors, attributes ----

HRESULT CCSingleDict::SetModifiedFlag(int32_t flag) {
  if (handle_ != 0) LbSetModified(handle_, flag);
  return S_OK;
}

HRESULT CCSingleDict::GetModifiedFlag(int16_t* ret) {
  return Out(handle_ == 0 ? 0 : Cut16(LbIsModified(handle_)), ret);
}

// Error state belongs to the library, so it is read and reset even without a handle.
HRESULT CCSingleDict::GetLastError(int32_t* code) { return Out(LbGetLastError(), code); }

HRESULT CCSingleDict::ResetError() {
  LbResetError();
  return S_OK;
}

HRESULT CCSingleDict::Pack(int16_t* ret) {
  return Out(handle_ == 0 ? 0 : Cut16(LbPack(handle_, 0)), ret);
}

HRESULT CCSingleDict::LockDict(int32_t lock, int16_t* ret) {
  return Out(handle_ == 0 ? 0 : Cut16(LbLock(handle_, lock)), ret);
}

HRESULT CCSingleDict::GetAtribute(int32_t number, BSTR* text) {
  return Guarded([&] { return OutText(Attribute(number), text); });
}

HRESULT CCSingleDict::SetAtribute(int32_t number, BSTR text, int16_t* ret) {
  return Guarded([&] { return Out(Cut16(SetAttribute(number, InText(text))), ret); });
}

// The object still closes this handle on release unless the handle is kept or Detach is called
// first.
HRESULT CCSingleDict::GetHandle(intptr_t* handle) { return Out(handle_, handle); }

}  // namespace glosshub
