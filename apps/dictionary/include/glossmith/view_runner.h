// The runner EditDicTrad shows the dialog with: the wx view where the
// library is built with the UI toolkit, else one that opens nothing (a host
// without a display).
#pragma once

#include "glossmith/glossmith_app.h"

namespace glossmith {

DialogRunner ViewRunner();

}  // namespace glossmith
