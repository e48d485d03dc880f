// The body-object factory of the walk.
#include "model.h"

namespace papyrin {

std::unique_ptr<CDocxObject> CreateChildObject(const std::string&) { return nullptr; }

}  // namespace papyrin
