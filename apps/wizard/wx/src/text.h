// Windows-1252 text inside, the toolkit's strings outside (internal): the
// bundle's one conversion.
#pragma once

#include "platform/ui/wx/wx_text.h"

namespace wizard::wx {

using platform::ui::wx::ToWx;

}  // namespace wizard::wx
