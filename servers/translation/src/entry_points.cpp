// The four entry points of the server, as plain C exports and rows of its
// export table (Glosshub_ExportTable).
#include "module.h"
#include "platform/component/server.h"

PLATFORM_COMPONENT_SERVER(Glosshub, glosshub::CGlosshubModule::Definition())
