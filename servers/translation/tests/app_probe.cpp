// A small library carrying the server's objects, so a test can ask the
// application object of a loaded shared library for its module folder.
#include "app.h"
#include "platform/modules/export_table.h"

extern "C" PLATFORM_EXPORT const char* GlosshubProbeModuleFolder() {
  return glosshub::CGlosshubApp::Instance().ModuleFolder().c_str();
}
