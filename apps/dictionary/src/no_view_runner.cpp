// A library built without the UI toolkit shows no dialog.
#include "glossmith/view_runner.h"

namespace glossmith {

DialogRunner ViewRunner() { return {}; }

}  // namespace glossmith
