// CLingoportModule: the server's class table, its application identifier and
// the object and lock counts behind DllCanUnloadNow.
//
// Each of the seven rows names a class, its identifiers, its interface, its
// implementation class and the number of its registration script, with a
// slot for its class object. A class is plugged in by filling its slot in
// module.cpp; until then its row is registered and DllGetClassObject
// answers CLASS_E_CLASSNOTAVAILABLE for it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lingoport/interfaces.h"
#include "platform/component/class_table.h"
#include "platform/component/object.h"
#include "platform/component/server.h"

namespace lingoport {

// A row of the class table (platform/component/class_table.h).
using LingoportClass = platform::component::ServerClassRow;

class CLingoportModule {
 public:
  // The application identifier, as the registry writes it.
  static constexpr std::string_view kAppId = "{AA8CE32E-11B6-4B5E-983E-54EB40981C67}";
  // The number of the AppID script.
  static constexpr int kAppIdScript = 1007;

  // The live objects and class-object locks of the server.
  static platform::component::ServerModule& Counts();
  // The seven rows, in table order.
  static std::span<const LingoportClass> Classes();
  // The row of a CLSID, or null.
  static const LingoportClass* Find(const CLSID& clsid);
  // The server as the component model serves and registers it.
  static const platform::component::ServerDefinition& Definition();

  // The scripts: the AppID keys, and the keys of class row `row`.
  static platform::component::Script AppIdScript();
  static platform::component::Script ClassScript(size_t row);
};

}  // namespace lingoport
