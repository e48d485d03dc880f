/*
 * Builds the registry script for a type library: a TypeLib\{libid}\<major>.<minor> key holding the
 * help text, a hex locale sub-key that names %MODULE% under "linux", FLAGS and HELPDIR. It adds
 * one Interface\{iid} key per interface, pointing back to the library and its version. The shared
 * TypeLib and Interface roots are never removed, while the version key and each interface key are
 * deleted whole, so other versions under the same libid survive.
 */
#include "platform/component/type_library.h"

#include <cstdio>

namespace platform::component {

Script TypeLibraryScript(const TypeLibrary& lib) {
  using K = ScriptKey;
  const std::string libid = GuidToString(lib.libid);
  const std::string version =
      std::to_string(lib.major_version) + "." + std::to_string(lib.minor_version);
  char locale[16];
  // Lowercase hex without leading zeros, so a locale of 0x409 becomes the sub-key "409".
  std::snprintf(locale, sizeof locale, "%x", static_cast<unsigned>(lib.locale));

  K version_key = K::Key(version, KeyRule::kDeleteWhole)
                      .Default(std::string(lib.help))
                      .Sub(K::Key(locale).Sub(K::Key("linux").Default("%MODULE%")))
                      .Sub(K::Key("FLAGS").Default("0"))
                      .Sub(K::Key("HELPDIR").Default("%MODULEFOLDER%"));
  K interfaces = K::Key("Interface", KeyRule::kNeverRemove);
  for (const InterfaceInfo& i : lib.interfaces) {
    interfaces.keys.push_back(
        K::Key(GuidToString(i.iid), KeyRule::kDeleteWhole)
            .Default(std::string(i.name))
            .Sub(K::Key("TypeLib").Default(libid).Value("Version", version)));
  }
  Script script;
  script.push_back(K::Key("TypeLib", KeyRule::kNeverRemove)
                       .Sub(K::Key(libid).Sub(std::move(version_key))));
  script.push_back(std::move(interfaces));
  return script;
}

const InterfaceInfo* FindInterface(const TypeLibrary& library, const IID& iid) {
  for (const InterfaceInfo& i : library.interfaces) {
    if (i.iid == iid) return &i;
  }
  return nullptr;
}

}  // namespace platform::component
