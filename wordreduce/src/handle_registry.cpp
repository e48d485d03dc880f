#include "handle_registry.h"

namespace stemora {

HandleRegistry& HandleRegistry::Get() {
  // Never destroyed: handles a caller still holds at exit stay valid for
  // the destructors of other libraries that may free them late.
  static HandleRegistry* registry = new HandleRegistry();
  return *registry;
}

}  // namespace stemora
