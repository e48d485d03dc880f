/*
 * Implements the shared entry-point logic of an in-process server described by a ServerDefinition:
 * finding a class object by CLSID, answering whether the library may unload, and registration.
 * ServerRegister finds the library's own absolute path from an address inside it and turns it into
 * MODULE, MODULEFOLDER and APPID substitutions. It then applies the application script, one class
 * script per class row and the type-library script inside one EditClassesRoot call, and each step
 * runs only while the previous one succeeded. Exceptions are turned into HRESULTs at this
 * boundary.
 */
#include "platform/component/server.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include <new>

#include "platform/system/paths.h"

namespace platform::component {

// Returns an empty string when dladdr cannot map the address to a loaded object or reports no file
// name; ServerRegister treats empty as failure.
std::string LibraryPathOf(const void* address) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_fname || !*info.dli_fname) return {};
  std::string path = info.dli_fname;
  if (path.front() != '/') {
    // Loaded by a relative path: make it absolute, as registration needs.
    char resolved[PATH_MAX];
    // A path that realpath cannot resolve also yields the empty string.
    if (!realpath(path.c_str(), resolved)) return {};
    path = resolved;
  }
  return path;
}

Substitutions ServerSubstitutions(const std::string& module_path, std::string_view app_id) {
  // The registry holds Windows-1252 texts; the path is UTF-8.
  const std::string module = platform::system::FromNativePath(module_path);
  // With no slash MODULEFOLDER is empty; otherwise it keeps the trailing slash, so
  // "/opt/q/libthing.so" gives "/opt/q/".
  const size_t slash = module.rfind('/');
  return {{"MODULE", module},
          {"MODULEFOLDER", slash == std::string::npos ? std::string() : module.substr(0, slash + 1)},
          {"APPID", std::string(app_id)}};
}

HRESULT ServerGetClassObject(const ServerDefinition& server, const CLSID& clsid, const IID& iid,
                             void** out) {
  // Clearing *out first means every failure path below leaves it null.
  if (!out) return E_POINTER;
  *out = nullptr;
  // The first class with a matching CLSID decides the result; a match whose class_object hook is
  // missing or returns null is reported the same as no match.
  for (const ServerClass& c : server.classes) {
    if (c.clsid != clsid) continue;
    IClassFactory* factory = c.class_object ? c.class_object() : nullptr;
    if (!factory) return CLASS_E_CLASSNOTAVAILABLE;
    return factory->QueryInterface(iid, out);
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT ServerCanUnloadNow(const ServerDefinition& server) {
  // With no module object nothing is counted as holding the library, so unloading is allowed.
  return server.module ? server.module->CanUnloadNow() : S_OK;
}

HRESULT ServerRegister(const ServerDefinition& server, const void* self, RegistrarMode mode) {
  try {
    const std::string path = LibraryPathOf(self);
    if (path.empty()) return E_UNEXPECTED;
    const Substitutions subs = ServerSubstitutions(path, server.app_id);
    // The scripts form one group: the store holds all of a registration or
    // none of it.
    const HRESULT hr = EditClassesRoot([&](platform::system::HiveEditor& hive) {
      HRESULT step = S_OK;
      if (server.app_script) step = ApplyScript(hive, server.app_script(), subs, mode);
      // The loop stops at the first failed step, including a failed app script, which is caught at
      // the top of the first iteration or by the check after the loop; with no class_script the
      // class rows add nothing.
      for (size_t row = 0; row < server.classes.size() && server.class_script; ++row) {
        if (Failed(step)) return step;
        step = ApplyScript(hive, server.class_script(row), subs, mode);
      }
      if (Failed(step) || !server.type_library) return step;
      return ApplyScript(hive, TypeLibraryScript(*server.type_library), subs, mode);
    });
    if (Failed(hr)) return hr;
    // last_step runs only after the store edit succeeded, and any failure it reports is replaced
    // by SELFREG_E_CLASS.
    if (server.last_step && Failed(server.last_step(mode))) return SELFREG_E_CLASS;
    return S_OK;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

}  // namespace platform::component
