// The type library LingoportLib, as registration writes it.
#pragma once

#include "platform/component/type_library.h"

namespace lingoport {

const platform::component::TypeLibrary& LingoportLib();

}  // namespace lingoport
