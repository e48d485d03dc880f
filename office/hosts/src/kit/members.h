// What the members of every in-memory host object share: the module their
// objects count in, the entry through the runtime, and the [in]/[out]
// conventions of texts and booleans.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "office_hosts/results.h"
#include "office_hosts/memory/runtime.h"
#include "platform/component/conventions.h"
#include "platform/component/error_info.h"
#include "platform/component/object.h"

namespace office_hosts::memory {

using platform::component::ComPtr;
using platform::component::E_INVALIDARG;
using platform::component::E_POINTER;
using platform::component::Failed;
using platform::component::InText;
using platform::component::Out;
using platform::component::OutBool;
using platform::component::OutText;
using platform::component::S_OK;
using platform::component::ServerModule;
using platform::component::SetErrorDescription;

// The module the hosts' objects count in (they never unload: the hosts are
// linked into their program).
ServerModule& HostModule();

// Runs `body` after the call was recorded, unless a failure or a cancel
// was injected (a cancelled call answers S_OK); no exception leaves it.
template <class Body>
HRESULT Member(HostRuntime& runtime, std::string_view name, std::string detail, Body&& body) {
  const HRESULT entered = runtime.Enter(name, std::move(detail));
  if (Failed(entered)) return entered;
  if (entered == platform::component::S_FALSE) return S_OK;
  return platform::component::Guarded(std::forward<Body>(body));
}

// A failure of the host with its description.
inline HRESULT HostFailure(std::string_view description) {
  return SetErrorDescription(kHostError, description);
}

// Hands an object's interface I out (a reference added).
template <class I, class T>
HRESULT OutInterface(const ComPtr<T>& object, I** out) {
  if (!out) return E_POINTER;
  *out = static_cast<I*>(object.Get());
  if (*out) (*out)->AddRef();
  return S_OK;
}

}  // namespace office_hosts::memory
