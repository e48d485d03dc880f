// The conventions every method of the suite's component classes keeps,
// written once for both servers:
//
//   HRESULT CThing::GetWordRoot(BSTR word, BSTR* root) {
//     return Guarded([&] { return OutText(FindRoot(InText(word)), root); });
//   }
//
// - InText: an [in] BSTR as Windows-1252 text; null reads as empty.
// - OutText / OutBool / Out / OutObject: the result through the [out]
//   argument, S_OK. A null [out] argument is a caller's fault the method can
//   not honour: E_POINTER, nothing written.
// - Outcome: the result of a method that fills its [out] argument whether
//   or not it succeeds (an empty text, 0): that filling's failure first,
//   else S_OK or E_FAIL.
// - Guarded: no exception leaves a method (E_OUTOFMEMORY, E_UNEXPECTED).
// Objects hold no locks and are used on their creating thread.
#pragma once

#include <new>
#include <string>
#include <string_view>

#include "platform/component/bstr.h"
#include "platform/component/hresult.h"
#include "platform/component/unknown.h"

namespace platform::component {

inline std::string InText(const char16_t* text) { return BstrToAnsi(text); }

inline HRESULT OutText(std::string_view text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = BstrFromAnsi(text);
  return *out ? S_OK : E_OUTOFMEMORY;
}

inline HRESULT OutBool(bool value, VARIANT_BOOL* out) {
  if (!out) return E_POINTER;
  *out = ToVariantBool(value);
  return S_OK;
}

template <class T, class U>
HRESULT Out(U value, T* out) {
  if (!out) return E_POINTER;
  *out = static_cast<T>(value);
  return S_OK;
}

// Hands a new object's interface to the caller (null stays null).
template <class I>
HRESULT OutObject(ComPtr<I> object, I** out) {
  if (!out) return E_POINTER;
  *out = object.Detach();
  return S_OK;
}

inline HRESULT Outcome(bool ok, HRESULT written) {
  if (Failed(written)) return written;
  return ok ? S_OK : E_FAIL;
}

template <class Body>
HRESULT Guarded(Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

}  // namespace platform::component
