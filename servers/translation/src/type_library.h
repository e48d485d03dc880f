// GlosshubLib: the description of the server's interfaces and classes
// (LIBID, version 1.0, locale 0x409), registered with the classes.
#pragma once

#include "platform/component/type_library.h"

namespace glosshub {

const platform::component::TypeLibrary& GlosshubLib();

}  // namespace glosshub
