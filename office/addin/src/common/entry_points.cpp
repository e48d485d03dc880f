// libvlmtrdcomaddin.so: the nine designer classes and the server's entry
// points. Registering writes the class scripts, then the hosts' Addins keys.
#include "platform/component/server.h"
#include "vlmtrd_addin/connection.h"

namespace vlmtrd {
namespace {

namespace pc = platform::component;

std::array<pc::ServerClass, 9> ClassTable() {
  std::array<pc::ServerClass, 9> table;
  for (size_t i = 0; i < table.size(); ++i)
    table[i] = {Designers()[i].clsid, DesignerClassObject(i)};
  return table;
}

pc::Script DesignerScript(size_t row) {
  const DesignerKind& kind = Designers()[row];
  return pc::ClassScript({pc::GuidToString(kind.clsid), kind.class_name, ProgIdOf(kind) + ".1",
                          ProgIdOf(kind), "Apartment", "%APPID%", ""});
}

HRESULT LastStep(pc::RegistrarMode mode) {
  return WriteAddInKeys(mode == pc::RegistrarMode::kUnregister);
}

const std::array<pc::ServerClass, 9> kClassTable = ClassTable();
const pc::ServerDefinition kServer = {&AddInModule(), kClassTable, DesignerScript, kAddInAppId,
                                      nullptr,        nullptr,     LastStep};

}  // namespace
}  // namespace vlmtrd

PLATFORM_COMPONENT_SERVER(VlmTrdCOMAddIn, vlmtrd::kServer)
