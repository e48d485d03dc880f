// How the add-in calls a host's members: the object as one of the host's
// interfaces, and a member's text, its failure thrown as AutomationError.
// Shared by the selection helpers and the translate commands, which read
// hosts the same way.
#pragma once

#include <string>

#include "engine_calls.h"
#include "platform/component/bstr.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/state.h"

namespace vlmtrd {

// `object` as interface T; null when it is null or does not answer T.
template <class T>
ComPtr<T> As(IUnknown* object) {
  ComPtr<T> typed;
  if (object != nullptr && platform::component::Failed(object->QueryInterface(T::kIid, typed.PutVoid()))) {
    typed.Reset();
  }
  return typed;
}

// The text a member gives through a BSTR (freed either way), or its
// failure thrown.
template <class Call>
std::string TextOf(Call call) {
  platform::component::BSTR text = nullptr;
  const HRESULT hr = call(&text);
  std::string out = TakeText(text);
  Ok(hr);
  return out;
}

}  // namespace vlmtrd
