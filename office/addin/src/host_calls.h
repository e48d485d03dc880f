// How the commands reach a host's objects: the application object asked
// for one host's interface, and a text member read into a Windows-1252
// string. Failures become AutomationError (automation_error.h).
#pragma once

#include <string>

#include "engine_calls.h"
#include "platform/component/bstr.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/state.h"

namespace vlmtrd {

// `object` through the interface T; the missing-object error when it does
// not answer T.
template <class T>
ComPtr<T> HostAs(IUnknown* object) {
  ComPtr<T> typed;
  if (object == nullptr || platform::component::Failed(object->QueryInterface(T::kIid, typed.PutVoid()))) {
    ThrowNoObject();
  }
  return typed;
}

// The text a member gives through an [out] BSTR (freed either way), or the
// member's failure thrown.
template <class Call>
std::string HostText(Call call) {
  platform::component::BSTR text = nullptr;
  const HRESULT hr = call(&text);
  std::string out = TakeText(text);
  Ok(hr);
  return out;
}

}  // namespace vlmtrd
