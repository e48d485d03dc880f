// The conventions every method of the server's classes keeps, written once:
//
//   HRESULT CTranslate::GetWordRoot(BSTR word, BSTR* root) {
//     return Guarded([&] { return OutText(FindRoot(InText(word)), root); });
//   }
//
// - InText: an [in] BSTR as Windows-1252 text; null reads as empty.
// - OutText / OutBool / Out / OutObject: the result through the [out]
//   argument, S_OK. A null [out] argument is a caller's fault the method can
//   not honour: E_POINTER, nothing written.
// - Guarded: no exception leaves a method (E_OUTOFMEMORY, E_UNEXPECTED).
// Objects hold no locks and are used on their creating thread.
#pragma once

#include <new>
#include <string>
#include <string_view>

#include "platform/component/activation.h"
#include "platform/component/bstr.h"
#include "platform/component/hresult.h"
#include "platform/component/unknown.h"

namespace glosshub {

using platform::component::BSTR;
using platform::component::HRESULT;

inline std::string InText(const char16_t* text) { return platform::component::BstrToAnsi(text); }

inline HRESULT OutText(std::string_view text, BSTR* out) {
  if (!out) return platform::component::E_POINTER;
  *out = platform::component::BstrFromAnsi(text);
  return *out ? platform::component::S_OK : platform::component::E_OUTOFMEMORY;
}

inline HRESULT OutBool(bool value, platform::component::VARIANT_BOOL* out) {
  if (!out) return platform::component::E_POINTER;
  *out = platform::component::ToVariantBool(value);
  return platform::component::S_OK;
}

template <class T, class U>
HRESULT Out(U value, T* out) {
  if (!out) return platform::component::E_POINTER;
  *out = static_cast<T>(value);
  return platform::component::S_OK;
}

// Hands a new object's interface to the caller (null stays null).
template <class I>
HRESULT OutObject(platform::component::ComPtr<I> object, I** out) {
  if (!out) return platform::component::E_POINTER;
  *out = object.Detach();
  return platform::component::S_OK;
}

// A new object of a registered class, created by its class identifier
// through the component model (in process); null when that fails.
template <class I>
platform::component::ComPtr<I> NewObjectOf(const platform::component::CLSID& clsid) {
  platform::component::ComPtr<I> object;
  if (platform::component::CreateInstance(clsid, object) != platform::component::S_OK) {
    object.Reset();
  }
  return object;
}

template <class Body>
HRESULT Guarded(Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return platform::component::E_OUTOFMEMORY;
  } catch (...) {
    return platform::component::E_UNEXPECTED;
  }
}

}  // namespace glosshub
