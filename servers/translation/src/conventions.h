// The method conventions of the server's classes (platform/component/
// conventions.h): InText, OutText, OutBool, Out, OutObject, Guarded; and
// NewObjectOf, which creates a sibling object through the component model.
#pragma once

#include "platform/component/activation.h"
#include "platform/component/conventions.h"

namespace glosshub {

using platform::component::BSTR;
using platform::component::Guarded;
using platform::component::HRESULT;
using platform::component::InText;
using platform::component::Out;
using platform::component::OutBool;
using platform::component::OutObject;
using platform::component::OutText;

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

}  // namespace glosshub
