// An in-process server: its class table and its four entry points.
//
// A server library describes itself once, in a ServerDefinition, and
// declares its entry points from it with one macro:
//
//   const ServerDefinition& GlosshubServer();   // the library's definition
//   PLATFORM_COMPONENT_SERVER(Glosshub, GlosshubServer())
//
// which defines, as plain C exports and rows of the library's export table
// (platform/modules/export_table.h):
//   DllCanUnloadNow    S_OK when the module counts no object and no lock
//   DllGetClassObject  the class object of a class of the table
//   DllRegisterServer  the AppID script, the class scripts and the type
//                      library (one group of changes: all saved or none),
//                      then the server's own last step
//   DllUnregisterServer  the same steps in removal mode
// Nothing throws out of them: an exception becomes E_OUTOFMEMORY or
// E_UNEXPECTED.
#pragma once

#include <span>
#include <string>

#include "platform/api.h"
#include "platform/component/guid.h"
#include "platform/component/object.h"
#include "platform/component/registrar.h"
#include "platform/component/type_library.h"
#include "platform/modules/export_table.h"

namespace platform::component {

// One row of a server's class table.
struct ServerClass {
  CLSID clsid;
  // The class object, or null while the class is not available (its row is
  // still registered; creation answers CLASS_E_CLASSNOTAVAILABLE).
  IClassFactory* (*class_object)();
};

struct ServerDefinition {
  ServerModule* module;
  std::span<const ServerClass> classes;
  // The registration script of row `row` of `classes` (ClassScript for the
  // usual form).
  Script (*class_script)(size_t row);
  std::string_view app_id;             // "{...}", the %APPID% of the scripts
  Script (*app_script)() = nullptr;    // run first; null for none
  const TypeLibrary* type_library = nullptr;
  // Run last; a failure gives SELFREG_E_CLASS. Null for none.
  HRESULT (*last_step)(RegistrarMode mode) = nullptr;
};

// The entry points' bodies, for the macro below.
PLATFORM_API HRESULT ServerGetClassObject(const ServerDefinition& server, const CLSID& clsid,
                                          const IID& iid, void** out);
PLATFORM_API HRESULT ServerCanUnloadNow(const ServerDefinition& server);
// `self` is any address inside the server library; its file gives %MODULE%.
PLATFORM_API HRESULT ServerRegister(const ServerDefinition& server, const void* self,
                                    RegistrarMode mode);

// The full native path of the shared library holding `address` (empty when
// not found).
PLATFORM_API std::string LibraryPathOf(const void* address);

// The substitutions of a server registered from `module_path`: MODULE,
// MODULEFOLDER (with its trailing "/") and APPID.
PLATFORM_API Substitutions ServerSubstitutions(const std::string& module_path,
                                               std::string_view app_id);

// Signatures of the four entry points, for callers that look them up.
using DllGetClassObjectFn = HRESULT (*)(const CLSID& clsid, const IID& iid, void** out);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();

}  // namespace platform::component

#define PLATFORM_COMPONENT_EXPORTS_(X)  \
  X(1, DllCanUnloadNow, nullptr)       \
  X(2, DllGetClassObject, nullptr)     \
  X(3, DllRegisterServer, nullptr)     \
  X(4, DllUnregisterServer, nullptr)

// The four entry points alone, for a server whose export table lists more
// exports than these (PLATFORM_COMPONENT_EXPORTS_ gives their rows).
#define PLATFORM_COMPONENT_ENTRY_POINTS(definition)                                            \
  extern "C" PLATFORM_EXPORT ::platform::component::HRESULT DllCanUnloadNow() {                \
    return ::platform::component::ServerCanUnloadNow(definition);                              \
  }                                                                                            \
  extern "C" PLATFORM_EXPORT ::platform::component::HRESULT DllGetClassObject(                 \
      const ::platform::component::CLSID& clsid, const ::platform::component::IID& iid,        \
      void** out) {                                                                            \
    return ::platform::component::ServerGetClassObject(definition, clsid, iid, out);           \
  }                                                                                            \
  extern "C" PLATFORM_EXPORT ::platform::component::HRESULT DllRegisterServer() {              \
    return ::platform::component::ServerRegister(                                              \
        definition, reinterpret_cast<const void*>(&DllRegisterServer),                         \
        ::platform::component::RegistrarMode::kRegister);                                      \
  }                                                                                            \
  extern "C" PLATFORM_EXPORT ::platform::component::HRESULT DllUnregisterServer() {            \
    return ::platform::component::ServerRegister(                                              \
        definition, reinterpret_cast<const void*>(&DllUnregisterServer),                       \
        ::platform::component::RegistrarMode::kUnregister);                                    \
  }

#define PLATFORM_COMPONENT_SERVER(Module, definition) \
  PLATFORM_COMPONENT_ENTRY_POINTS(definition)         \
  PLATFORM_DEFINE_EXPORT_TABLE(Module, PLATFORM_COMPONENT_EXPORTS_)
