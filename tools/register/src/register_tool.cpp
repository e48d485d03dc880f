/*
 * Carries out qob_register. ParseArguments picks out the switches and the single library, and
 * ApplyDriveMap feeds QOB_DRIVE_MAP into the drive map. LibraryPath turns the argument into a
 * native path, and Run loads that file and calls its register or unregister entry. Each failure
 * has its own ExitStatus, checked in this order: command line or drive map, load, missing entry,
 * failing entry. "/s" silences every message.
 */
#include "register/register_tool.h"

#include <cstdlib>

#include "platform/component/hresult.h"
#include "platform/component/server.h"
#include "platform/modules/modules.h"
#include "platform/system/paths.h"

namespace qob_register {
namespace {

namespace sys = platform::system;
using platform::component::HRESULT;

// `letter` must be lower case: 'u' - 'a' + 'A' gives 'U', so "/u" and "/U" match while "/x" and
// "/us" do not.
bool IsSwitch(const std::string& arg, char letter) {
  return arg.size() == 2 && arg[0] == '/' && (arg[1] == letter || arg[1] == letter - 'a' + 'A');
}

}  // namespace

bool ParseArguments(const std::vector<std::string>& args, Options& options) {
  options = Options();
  bool have_library = false;
  for (const std::string& arg : args) {
    if (IsSwitch(arg, 'u')) {
      options.unregister = true;
    } else if (IsSwitch(arg, 's')) {
      options.silent = true;
    } else {
      // An empty argument or a second library makes the command line wrong; a repeated switch does
      // not.
      if (have_library || arg.empty()) return false;
      options.library = arg;
      have_library = true;
    }
  }
  return have_library;
}

bool ApplyDriveMap(const std::string& map) {
  bool ok = true;
  size_t pos = 0;
  // Entries are split at ';' and empty ones are skipped, so "C=/srv/c;;D=/mnt/d;" sets C and D.
  // The <= lets the last entry, which has no ';' after it, be read; pos then passes the end and
  // the loop stops.
  while (pos <= map.size()) {
    size_t end = map.find(';', pos);
    if (end == std::string::npos) end = map.size();
    const std::string entry = map.substr(pos, end - pos);
    if (!entry.empty()) {
      // An entry must be a letter, '=' and a folder starting with '/'. "C=/srv/c" gives drive C
      // the folder "/srv/c", while "C=srv" or "CC=/x" marks the map malformed.
      if (entry.size() < 3 || entry[1] != '=' || entry[2] != '/' ||
          !sys::SetDriveFolder(entry[0], entry.substr(2)))
        ok = false;
    }
    pos = end + 1;
  }
  return ok;
}

std::string LibraryPath(const std::string& argument) {
  // A native absolute path is returned untouched, so "/opt/q/libx.so" stays as it is.
  if (sys::IsNativePath(argument) && argument[0] == '/') return argument;
  const bool windows_form = argument.size() >= 2 && argument[1] == ':';
  if (!windows_form && argument.find('\\') == std::string::npos) {
    // A relative native path: taken from the current folder, never searched.
    return argument.find('/') == std::string::npos ? "./" + argument : argument;
  }
  std::string native;
  // A Windows-form or backslash path goes through the drive map. A path on an unmapped drive, or a
  // "\\server\share" path, gives an empty result.
  if (!sys::ToNativePath(sys::FromNativePath(argument), native)) return {};
  // A mapped result without any '/' also gets "./" in front.
  if (native.find('/') == std::string::npos) native = "./" + native;
  return native;
}

int Run(const std::vector<std::string>& args, FILE* out, FILE* err) {
  Options options;
  if (!ParseArguments(args, options)) {
    bool silent = false;
    // The options were reset by the failed parse, so "/s" is looked for in the raw arguments;
    // {"/S"} alone fails without a message.
    for (const auto& a : args) silent |= IsSwitch(a, 's');
    if (!silent) std::fprintf(err, "usage: qob_register [/u] [/s] LIBRARY\n");
    return kBadCommandLine;
  }
  if (const char* map = std::getenv("QOB_DRIVE_MAP"); map && !ApplyDriveMap(map)) {
    if (!options.silent) std::fprintf(err, "qob_register: QOB_DRIVE_MAP has a malformed entry\n");
    return kBadCommandLine;
  }
  const std::string path = LibraryPath(options.library);
  // This text is what gets reported when the path could not be mapped, since no load is tried
  // then.
  std::string why = "the path can not be mapped to a file";
  auto module = path.empty() ? platform::modules::Module()
                             : platform::modules::Module::LoadFile(path, &why);
  if (!module.IsLoaded()) {
    if (!options.silent)
      std::fprintf(err, "qob_register: %s did not load: %s\n", options.library.c_str(), why.c_str());
    return kLoadFailed;
  }
  const char* entry = options.unregister ? "DllUnregisterServer" : "DllRegisterServer";
  auto fn = reinterpret_cast<platform::component::DllRegisterServerFn>(module.Find(entry));
  if (!fn) {
    if (!options.silent)
      std::fprintf(err, "qob_register: %s has no entry point %s\n", options.library.c_str(), entry);
    return kNoEntry;
  }
  const HRESULT hr = fn();
  // The failing code is printed as eight upper-case hex digits after 0x.
  if (platform::component::Failed(hr)) {
    if (!options.silent)
      std::fprintf(err, "qob_register: %s in %s failed with code 0x%08X\n", entry,
                   options.library.c_str(), static_cast<unsigned>(hr));
    return kEntryFailed;
  }
  if (!options.silent) std::fprintf(out, "%s in %s succeeded.\n", entry, options.library.c_str());
  return kSuccess;
}

}  // namespace qob_register
