// The method conventions of the server's classes (platform/component/
// conventions.h): InText, OutText, OutBool, Out, OutObject, Guarded.
#pragma once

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

}  // namespace glosshub
