// The compiled-in description of a server's type library, and its
// registration keys.
//
// A description names the library (LIBID, version, locale, help string),
// its interfaces with their members in slot order (dispatch id, kind, help
// string) and its classes. Late binding is not built; the description keeps
// what it would need, and registration writes the keys clients look for:
//
//   TypeLib\{LIBID}\<major>.<minor>         = help string
//            ...\<locale in hex>\linux      = the library's path (%MODULE%)
//            ...\FLAGS = "0", ...\HELPDIR   = the library's folder
//   Interface\{IID}                         = interface name
//            ...\TypeLib = {LIBID}, value Version = "<major>.<minor>"
//
// Removal takes out the version key and the interface keys whole, and the
// {LIBID} key when no other version is left in it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/api.h"
#include "platform/component/guid.h"
#include "platform/component/registrar.h"

namespace platform::component {

enum class MemberKind {
  kMethod,
  kPropertyGet,  // a property read; shares its dispatch id with the put
  kPropertyPut,
  kPropertyPutRef,  // a property set by reference (an interface)
};

struct MemberInfo {
  std::string_view name;
  int32_t dispatch_id;
  MemberKind kind;
  std::string_view help;
};

struct InterfaceInfo {
  std::string_view name;  // "ITranslate"
  IID iid;
  std::string_view help;  // "ITranslate Interface"
  std::span<const MemberInfo> members;  // in slot order
};

struct CoClassInfo {
  std::string_view name;  // "Translate"
  CLSID clsid;
  std::string_view help;  // "Translate Class"
  const InterfaceInfo* default_interface;
};

struct TypeLibrary {
  std::string_view name;  // "GlosshubLib"
  Guid libid;
  uint16_t major_version;
  uint16_t minor_version;
  uint32_t locale;  // 0x409
  std::string_view help;
  std::span<const InterfaceInfo> interfaces;
  std::span<const CoClassInfo> classes;
};

// The registration script of the library's keys (see above). It uses
// %MODULE% and %MODULEFOLDER%.
PLATFORM_API Script TypeLibraryScript(const TypeLibrary& library);

// The interface of `library` with identifier `iid`, or null.
PLATFORM_API const InterfaceInfo* FindInterface(const TypeLibrary& library, const IID& iid);

}  // namespace platform::component
