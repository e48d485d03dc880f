// A registry store of its own for each test, and a readable dump of
// HKEY_CLASSES_ROOT to compare against tables.
#pragma once

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/component/hresult.h"
#include "platform/component/server.h"
#include "platform/modules/modules.h"
#include "platform/system/registry.h"
#include "test_support.h"

namespace component_test {

namespace sys = platform::system;

// One line per key ("CLSID\\{...}") and per value ("CLSID\\{...}|name=data",
// the default value with an empty name), for every key below `path`.
inline void DumpKeys(const std::string& path, std::set<std::string>& out) {
  using namespace platform::system;
  if (!path.empty()) out.insert(path);
  std::vector<std::string> names;
  if (registry::ListValueNames(Hive::kClassesRoot, path, names) == ERROR_SUCCESS) {
    for (const auto& name : names) {
      RegValue v;
      registry::ReadValue(Hive::kClassesRoot, path, name, v);
      std::string text;
      uint32_t number;
      if (v.AsString(text)) {
        out.insert(path + "|" + name + "=" + text);
      } else if (v.AsDword(number)) {
        out.insert(path + "|" + name + "=#" + std::to_string(number));
      }
    }
  }
  names.clear();
  if (registry::ListSubKeys(Hive::kClassesRoot, path, names) == ERROR_SUCCESS) {
    for (const auto& name : names) DumpKeys(path.empty() ? name : path + "\\" + name, out);
  }
}

inline std::set<std::string> DumpClassesRoot() {
  std::set<std::string> out;
  DumpKeys("", out);
  return out;
}

// What a child program did: its exit status (-1 when it did not exit by
// itself) and its standard output and error together.
struct ChildOutcome {
  int status = -1;
  std::string output;
};

// Runs `program` with `args` in a child process, its output captured in the
// file `capture`.
inline ChildOutcome RunChild(const std::string& program, const std::vector<std::string>& args,
                             const std::string& capture) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = open(capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) _exit(126);
    dup2(fd, 1);
    dup2(fd, 2);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  ChildOutcome o;
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return o;
  o.status = WEXITSTATUS(status);
  sys::ReadWholeFile(capture, o.output);
  return o;
}

class ComponentTest : public ::testing::Test {
 protected:
  ComponentTest() : env_("QOB_REGISTRY_ROOT", folder_.path() + "/registry") {}

  const std::string& Folder() const { return folder_.path(); }
  static std::string BuiltFile(const std::string& name) {
    return sys::testing::ProgramFolder() + "/" + name;
  }

  // Loads the library at `path`, calls its entry point `name` (one of the
  // registration entries, which take no argument) and unloads it again.
  static platform::component::HRESULT CallEntry(const std::string& path, const char* name) {
    auto m = platform::modules::Module::LoadFile(path);
    if (!m.IsLoaded()) return platform::component::CO_E_DLLNOTFOUND;
    auto fn = reinterpret_cast<platform::component::DllRegisterServerFn>(m.Find(name));
    return fn ? fn() : platform::component::CO_E_ERRORINDLL;
  }

  // Points the registry root below a plain file, so no hive can be written
  // (root may write anywhere, so permissions would not do), for the rest of
  // the test; child processes inherit it.
  void MakeStoreUnwritable() {
    ASSERT_TRUE(sys::WriteFileAtomic(Folder() + "/file", "x"));
    unwritable_.emplace("QOB_REGISTRY_ROOT", Folder() + "/file/registry");
  }

  // Runs qob_register with `args`.
  ChildOutcome RunRegisterTool(const std::vector<std::string>& args) const {
    return RunChild(BuiltFile("qob_register"), args, Folder() + "/output");
  }

  // True while the shared library at `path` is loaded in this process.
  static bool IsLoaded(const std::string& path) {
    void* h = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!h) return false;
    dlclose(h);
    return true;
  }

 private:
  sys::testing::TempFolder folder_;
  sys::testing::ScopedEnv env_;
  std::optional<sys::testing::ScopedEnv> unwritable_;
};

}  // namespace component_test
