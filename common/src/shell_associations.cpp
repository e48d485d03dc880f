/*
 * Maintains file-type associations in the HKEY_CLASSES_ROOT hive: it adds and removes a shell
 * verb's command under the type that owns an extension, finds the program behind a type's open
 * command, and opens web addresses. RegisterShellVerb creates the link from extension to type when
 * there is none, then writes Type\Shell\verb\command. GetOpenCommandProgram follows CurVer values
 * from a name until it reaches an open command, and ProgramOfCommand cuts that command down to its
 * program path. ShellOpenUrl tries a registered browser command for http targets before handing
 * the target to the desktop opener.
 */
#include "qob/common/shell_associations.h"

#include <set>

#include "platform/system/process.h"
#include "platform/text/case_table.h"
#include "qob/common/command_line.h"
#include "qob/common/registry_helpers.h"

namespace qob::common {
namespace {

namespace sys = platform::system;

// Bounds the CurVer chain: the loop looks at no more than 17 names (steps 0 through 16) before it
// gives up.
constexpr int kMaxCurVerSteps = 16;

// The type id that owns an extension: its key's default value.
std::string TypeOf(std::string_view extension) {
  std::string type;
  // The read's result is not checked; callers take an empty type to mean that no type owns the
  // extension.
  ReadRegistryText(sys::HKEY_CLASSES_ROOT, extension, "", type);
  return type;
}

bool WriteDefault(std::string_view key, std::string_view text) {
  const std::string value(text);
  return RegWriteValue(sys::HKEY_CLASSES_ROOT, key, "", value.c_str(), sys::REG_SZ, -1);
}

// The program part of a registered command line.
std::string ProgramOfCommand(std::string_view command) {
  // A quoted command has its leading quotes and blanks dropped and is kept up to the next quote:
  // "\"C:\\App\\app.exe\" \"%1\"" becomes C:\App\app.exe.
  if (!command.empty() && command.front() == '"') {
    while (!command.empty() && command.front() == '"') command.remove_prefix(1);
    while (!command.empty() && command.front() == ' ') command.remove_prefix(1);
    command = command.substr(0, command.find('"'));
  }
  // Cuts at the first '%' so placeholders go: "app.exe %1" becomes "app.exe ", and the trailing
  // blank is trimmed below.
  command = command.substr(0, command.find('%'));
  // A "/" starts a switch only after a blank or a tab, so a native program
  // path stays whole.
  for (size_t i = 1; i < command.size(); ++i) {
    // The scan starts at index 1, so the leading '/' of a native path is never taken for a switch:
    // "/usr/bin/app /n" is cut to "/usr/bin/app".
    if (command[i] == '/' && (command[i - 1] == ' ' || command[i - 1] == '\t')) {
      command = command.substr(0, i);
      break;
    }
  }
  while (!command.empty() && command.back() == ' ') command.remove_suffix(1);
  return std::string(command);
}

}  // namespace

void RegisterShellVerb(std::string_view extension, std::string_view type_name,
                       std::string_view verb, std::string_view command) {
  if (verb.empty() || command.empty() || extension.empty()) return;
  // With no owning type, the id is made from type_name with blanks turned into underscores ("Text
  // File" gives "Text_File"). The extension's default is set to that id and the id's default to
  // the display name.
  std::string type = TypeOf(extension);
  if (type.empty()) {
    type = type_name;
    for (char& c : type)
      if (c == ' ') c = '_';
    if (type.empty()) return;  // no key of the hive's root gets the verb
    WriteDefault(extension, type);
    WriteDefault(type, type_name);
  }
  std::string key = type + "\\Shell\\";
  key.append(verb);
  key += "\\command";
  WriteDefault(key, command);
}

void UnregisterShellVerb(std::string_view extension, std::string_view verb) {
  if (extension.empty() || verb.empty()) return;
  const std::string type = TypeOf(extension);
  if (type.empty()) return;
  RegKey shell;
  if (!shell.Open(sys::HKEY_CLASSES_ROOT, type + "\\Shell")) return;
  const std::string verb_key(verb);
  // The command subkey goes first so that the verb key is empty when its own deletion is tried;
  // neither result is checked.
  sys::RegDeleteKey(shell.Handle(), (verb_key + "\\command").c_str());
  sys::RegDeleteKey(shell.Handle(), verb_key.c_str());
}

bool GetOpenCommandProgram(std::string_view name, std::string& program) {
  program.clear();
  std::string current(name);
  std::set<std::string> visited;
  for (int step = 0; step <= kMaxCurVerSteps; ++step) {
    // The names already seen are kept upper-cased, so a CurVer cycle that differs only in case (A
    // to B to a) ends with false.
    if (current.empty() || !visited.insert(platform::text::ToUpper(current)).second) return false;
    if (!RegKeyExists(sys::HKEY_CLASSES_ROOT, current)) return false;
    std::string command;
    if (ReadRegistryText(sys::HKEY_CLASSES_ROOT, current + "\\shell\\open\\command", "", command)) {
      program = ProgramOfCommand(command);
      return true;
    }
    std::string next;
    if (!ReadRegistryText(sys::HKEY_CLASSES_ROOT, current + "\\CurVer", "", next)) return false;
    current = std::move(next);
  }
  return false;
}

void ShellOpenUrl(intptr_t /*window*/, std::string_view /*verb*/, std::string_view target,
                  std::string_view /*parameters*/, std::string_view /*folder*/, int /*show*/) {
  // Only targets that begin with "http" in any case (which covers https) try the registry. The
  // first key with a non-empty command is taken as the browser, and if it cannot be started the
  // loop stops and the desktop opener is used.
  if (platform::text::EqualsNoCase(target.substr(0, 4), "http")) {
    for (const char* key : {"htmlfile\\shell\\open\\command", "http\\shell\\open\\command",
                            "https\\shell\\open\\command"}) {
      std::string command;
      if (!ReadRegistryText(sys::HKEY_CLASSES_ROOT, key, "", command) || command.empty()) continue;
      std::vector<std::string> argv = OpenCommandToArgv(command, target);
      if (!argv.empty() && ToNativeArgv(argv) && sys::Process::Start(argv).IsStarted()) return;
      break;  // the first command found is the browser; it failed
    }
  }
  sys::OpenWithDesktop(target);
}

}  // namespace qob::common
