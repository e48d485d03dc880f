// The exports of the server, as plain C symbols and rows of its export table
// (Lingoport_ExportTable): the four component entry points and CallUrl.
#include "platform/component/server.h"
#include "support/call_url.h"
#include "support/module.h"

extern "C" PLATFORM_EXPORT int CallUrl(intptr_t, void*, const char* command_line, int) {
  return lingoport::CallUrlWith(lingoport::CLingoportApp::Instance(), command_line);
}

PLATFORM_COMPONENT_ENTRY_POINTS(lingoport::CLingoportModule::Definition())

#define LINGOPORT_EXPORTS(X) PLATFORM_COMPONENT_EXPORTS_(X) X(5, CallUrl, nullptr)
PLATFORM_DEFINE_EXPORT_TABLE(Lingoport, LINGOPORT_EXPORTS)
