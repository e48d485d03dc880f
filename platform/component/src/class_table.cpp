/*
 * Builds the registration scripts for a server's class-table rows, and finds a row by CLSID with a
 * linear scan. For server S and row R, the class script registers the prog IDs S.R.1 and S.R with
 * the description "R Class", apartment threading, %APPID% and the given type library.
 */
#include "platform/component/class_table.h"

#include <string>

namespace platform::component {

const ServerClassRow* FindClassRow(std::span<const ServerClassRow> rows, const CLSID& clsid) {
  for (const ServerClassRow& row : rows) {
    if (row.clsid == clsid) return &row;
  }
  return nullptr;
}

Script ServerAppIdScript(std::string_view server) {
  const std::string name(server);
  // The shared AppID key is never removed. Its subkeys map the AppID to the server name and the
  // library name S.DLL back to the AppID.
  return {ScriptKey::Key("AppID", KeyRule::kNeverRemove)
              .Sub(ScriptKey::Key("%APPID%").Default(name))
              .Sub(ScriptKey::Key(name + ".DLL").Value("AppID", "%APPID%"))};
}

Script ServerClassScript(std::string_view server, const ServerClassRow& row, const Guid& libid) {
  const std::string prefix = std::string(server) + "." + std::string(row.name);
  ClassRegistration reg;
  reg.clsid = GuidToString(row.clsid);
  reg.description = std::string(row.name) + " Class";
  reg.prog_id = prefix + ".1";
  reg.independent_prog_id = prefix;
  reg.threading_model = "Apartment";
  reg.app_id = "%APPID%";
  reg.type_library = GuidToString(libid);
  return ClassScript(reg);
}

}  // namespace platform::component
