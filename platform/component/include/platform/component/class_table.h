// The class table of an in-process server in the suite's usual form: one row
// per class, registered with ProgIDs "<Server>.<Name>.1" and "<Server>.<Name>",
// the description "<Name> Class", apartment threading, the server's AppID and
// its type library. Both component servers of the suite use it; a server
// keeps its own rows and passes them here.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/component/guid.h"
#include "platform/component/registrar.h"
#include "platform/component/server.h"
#include "platform/component/unknown.h"
#include "platform/api.h"

namespace platform::component {

struct ServerClassRow {
  std::string_view name;            // "Translate"; ProgIDs <Server>.<name>[.1]
  CLSID clsid;
  std::string_view interface_name;  // "ITranslate"
  IID iid;
  std::string_view implementation;  // "CTranslate"
  int script;                       // the registration script's number
  // The class object; null while the class is not built.
  IClassFactory* (*class_object)();
};

// The CLSID and class-object columns of `rows`, as ServerDefinition takes
// them.
template <size_t N>
constexpr std::array<ServerClass, N> ServerClassesOf(const ServerClassRow (&rows)[N]) {
  std::array<ServerClass, N> classes{};
  for (size_t i = 0; i < N; ++i) classes[i] = {rows[i].clsid, rows[i].class_object};
  return classes;
}

// The row of `clsid` in `rows`, or null.
PLATFORM_API const ServerClassRow* FindClassRow(std::span<const ServerClassRow> rows,
                                                const CLSID& clsid);

// The AppID keys of server `server` ("Glosshub"): AppID\%APPID% named after
// the server, and AppID\<server>.DLL pointing at it; "AppID" itself is
// never removed.
PLATFORM_API Script ServerAppIdScript(std::string_view server);

// The usual class script (ClassScript) of one row of server `server`, with
// the AppID as %APPID% and the type library `libid`.
PLATFORM_API Script ServerClassScript(std::string_view server, const ServerClassRow& row,
                                      const Guid& libid);

}  // namespace platform::component
