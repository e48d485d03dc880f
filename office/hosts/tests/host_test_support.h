// What the hosts' tests share: a registry store and a folder of their own,
// the fake UI bundle, the test add-in's registration and its events, and
// fixtures written on the spot.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "office_hosts/memory/excel_host.h"
#include "platform/component/server.h"
#include "platform/modules/modules.h"
#include "platform/system/files.h"
#include "platform/system/registry.h"
#include "platform/ui/fakes.h"
#include "test_addin.h"
#include "test_support.h"

namespace office_hosts_test {

namespace sys = platform::system;
using namespace office_hosts;
using namespace office_hosts::memory;
using platform::component::S_OK;

inline constexpr const char* kExcelAddins = "Software\\Microsoft\\Office\\Excel\\Addins\\";

class HostTest : public ::testing::Test {
 public:
  HostTest() : env_("QOB_REGISTRY_ROOT", folder_.path() + "/registry") { ClearEvents(); }

  const std::string& Folder() const { return folder_.path(); }

  static std::string BuiltFile(const std::string& name) { return sys::testing::ProgramFolder() + "/" + name; }
  static std::string AddinLibrary() { return BuiltFile("liboffice_test_addin.so"); }

  // Registers the test add-in's classes in the store.
  static void RegisterAddinClasses() {
    auto m = platform::modules::Module::LoadFile(AddinLibrary());
    ASSERT_TRUE(m.IsLoaded());
    auto fn = reinterpret_cast<platform::component::DllRegisterServerFn>(m.Find("DllRegisterServer"));
    ASSERT_NE(fn, nullptr);
    ASSERT_EQ(fn(), platform::component::S_OK);
  }

  // Registers `prog_id` as an add-in of the spreadsheet under `hive`.
  static void RegisterAddin(sys::Hive hive, const std::string& prog_id, uint32_t load_behavior) {
    const std::string key = kExcelAddins + prog_id;
    ASSERT_EQ(sys::registry::WriteDword(hive, key, "LoadBehavior", load_behavior), sys::ERROR_SUCCESS);
    ASSERT_EQ(sys::registry::WriteString(hive, key, "Description", "Test add-in"), sys::ERROR_SUCCESS);
  }

  // The add-in's events so far, one a line; empty while it is not loaded.
  static std::vector<std::string> Events() {
    std::vector<std::string> out;
    void* lib = dlopen(AddinLibrary().c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (lib == nullptr) return out;
    auto fn = reinterpret_cast<const char* (*)()>(dlsym(lib, "QobTestAddinEvents"));
    std::string text = fn ? fn() : "";
    dlclose(lib);
    for (size_t at = 0; at < text.size();) {
      const size_t end = text.find('\n', at);
      out.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    return out;
  }

  // Starts the add-in's event log afresh when an earlier test of this process
  // left the library loaded.
  static void ClearEvents() {
    void* lib = dlopen(AddinLibrary().c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (lib == nullptr) return;
    if (auto fn = reinterpret_cast<void (*)()>(dlsym(lib, "QobTestAddinClearEvents"))) fn();
    dlclose(lib);
  }

  // Writes `text` to the file `name` of the test's folder; its path.
  std::string WriteFixture(const std::string& name, const std::string& text) const {
    const std::string path = Folder() + "/" + name;
    EXPECT_TRUE(sys::WriteFileAtomic(path, text));
    return path;
  }

  // A spreadsheet host on the fixture `text`.
  std::unique_ptr<ExcelHost> OpenExcel(const std::string& text, const std::string& name = "book.tsv") {
    std::string error;
    auto host = ExcelHost::Open(WriteFixture(name, text), &error);
    EXPECT_NE(host, nullptr) << error;
    return host;
  }

  platform::ui::FakeServices ui_;

 private:
  sys::testing::TempFolder folder_;
  sys::testing::ScopedEnv env_;
};

// The application of a spreadsheet host as its own interface.
inline platform::component::ComPtr<IExcelApplication> ExcelApp(OfficeHost& host) {
  platform::component::ComPtr<IExcelApplication> app;
  host.Application()->QueryInterface(IExcelApplication::kIid, app.PutVoid());
  return app;
}

}  // namespace office_hosts_test
