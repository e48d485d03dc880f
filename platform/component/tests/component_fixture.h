// A registry store of its own for each test, and a readable dump of
// HKEY_CLASSES_ROOT to compare against tables.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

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

class ComponentTest : public ::testing::Test {
 protected:
  ComponentTest() : env_("QOB_REGISTRY_ROOT", folder_.path() + "/registry") {}

  const std::string& Folder() const { return folder_.path(); }
  static std::string BuiltFile(const std::string& name) {
    return sys::testing::ProgramFolder() + "/" + name;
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
};

}  // namespace component_test
