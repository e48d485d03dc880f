// An application object in a private world: a temporary registry store in
// which the settings object's class names the built server library and the
// other companions' classes name the fake companions library, a private
// "Common Documents" (the shared settings file), a server folder for
// catalogues and help files, and the fake UI services with a fixed clock.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "application/vlm_application.h"
#include "fake_companions.h"
#include "platform/component/bstr.h"
#include "platform/component/guid.h"
#include "platform/system/registry.h"
#include "platform/ui/fakes.h"
#include "support/app.h"
#include "support/module.h"
#include "test_support.h"

namespace lingoport::testing {

namespace fs = std::filesystem;
using platform::component::Bstr;
using platform::component::BstrToAnsi;
using platform::component::ComPtr;

// Wraps ANSI text in a Bstr for the component calls.
inline Bstr Text(std::string_view text) { return Bstr::FromAnsi(text); }

// The fake companions' log, from the library loaded privately (and kept).
inline FakeCompanionLog* LingoportFakeLog() {
  // The library is opened once per process and never closed, so the returned pointer stays valid
  // across tests.
  static FakeCompanionLog* const log = [] {
    const std::string path =
        platform::system::testing::ProgramFolder() + "/liblingoport_fake_companions.so";
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto get = library ? reinterpret_cast<FakeCompanionLog* (*)()>(dlsym(library, "LingoportFakeLog"))
                       : nullptr;
    // The tests cannot run without the log, so a missing library or symbol stops the process.
    if (!get) std::abort();
    return get();
  }();
  return log;
}

class AppFixture : public ::testing::Test {
 protected:
  // Members are built in declaration order, so folder_ exists before the paths below it are
  // formed. The environment variables are set before app_ is built.
  AppFixture()
      : registry_("QOB_REGISTRY_ROOT", folder_.path() + "/registry"),
        documents_("QOB_FOLDER_COMMON_DOCUMENTS", folder_.path() + "/documents"),
        common_files_("QOB_FOLDER_COMMON_FILES", folder_.path() + "/common"),
        system_root_("QOB_FOLDER_SYSTEM_ROOT", folder_.path() + "/windows"),
        app_(folder_.path() + "/server/liblingoport.so", "Lingoport", services_.services()) {
    // The server folder is created here, after app_ has been given a path inside it.
    fs::create_directories(folder_.path() + "/server");
    *LingoportFakeLog() = {};
    // Only the settings class names the built server library. The four companion classes name the
    // fakes.
    Register(CLSID_AppSettings, Built("liblingoport.so"));
    for (const CLSID& clsid :
         {CLSID_AppOptions, CLSID_UserInterface, CLSID_VlmLanguage, CLSID_VlmTranslation})
      Register(clsid, Built("liblingoport_fake_companions.so"));
  }
  ~AppFixture() override { *LingoportFakeLog() = {}; }

  static std::string Built(const std::string& name) {
    return platform::system::testing::ProgramFolder() + "/" + name;
  }
  static void Register(const CLSID& clsid, const std::string& library) {
    namespace reg = platform::system::registry;
    // Writes the key's default value, the library path that component creation looks up.
    reg::WriteString(platform::system::Hive::kClassesRoot,
                     "CLSID\\" + platform::component::GuidToString(clsid) + "\\InprocServer32", "",
                     library);
  }
  // Deletes the whole class key so that the companion can no longer be made. The tests use this to
  // see the neutral results.
  static void Unregister(const CLSID& clsid) {
    platform::system::registry::DeleteTree(platform::system::Hive::kClassesRoot,
                                           "CLSID\\" + platform::component::GuidToString(clsid));
  }

  // A catalogue beside the server whose string 1 names its language.
  void Install(const char* acronym) const {
    // The catalogue is named from the acronym. Its string 1 is the acronym, and its ribbon 1009 is
    // a one-element ribbon naming it.
    std::ofstream(Path("server/Lingoport" + std::string(acronym) + ".cat"))
        << "catalogue 1\nstring 1 = " << acronym << "\nribbon 1009 <<END\n<ribbon " << acronym
        << "/>\nEND\n";
  }
  std::string Path(const std::string& relative) const { return folder_.path() + "/" + relative; }
  std::string Touch(const std::string& relative, const std::string& content = "x") const {
    fs::create_directories(fs::path(Path(relative)).parent_path());
    // Binary mode keeps "\r\n" in `content` byte for byte.
    std::ofstream(Path(relative), std::ios::binary) << content;
    return Path(relative);
  }
  std::string SettingsFile() const { return Path("documents/Velmora/VlmSettings.ini"); }
  void WriteSettings(const std::string& text) const {
    fs::create_directories(Path("documents/Velmora"));
    std::ofstream(SettingsFile(), std::ios::binary | std::ios::trunc) << text;
  }

  // A new application object over this fixture's server module.
  ComPtr<IVlmApplication> NewApp() {
    // Each call gives a new application object, but all of them share the one app_ of this
    // fixture.
    return ComPtr<IVlmApplication>(new CVlmApplication(CLingoportModule::Counts(), app_));
  }
  static FakeCompanionLog& Log() { return *LingoportFakeLog(); }

  static int32_t Identify(const ComPtr<IVlmApplication>& app, int32_t type, int32_t ifaz_lng) {
    // -7 is the start value, so a test sees when InitAppType writes nothing.
    int32_t app_type = -7;
    EXPECT_EQ(app->InitAppType(type, ifaz_lng, &app_type), platform::component::S_OK);
    return app_type;
  }
  static std::string Str(const ComPtr<IVlmApplication>& app, uint32_t code) {
    Bstr text;
    // The call's result is ignored; text that was never written reads as an empty string.
    app->GetParamStr(static_cast<int32_t>(code), text.Put());
    return BstrToAnsi(text.Get());
  }
  // `start` lets a test tell an unwritten value from a written one.
  static int32_t Long(const ComPtr<IVlmApplication>& app, uint32_t code, int32_t start = -7) {
    int32_t value = start;
    app->GetParamLong(static_cast<int32_t>(code), &value);
    return value;
  }

  platform::system::testing::TempFolder folder_;
  platform::system::testing::ScopedEnv registry_;
  platform::system::testing::ScopedEnv documents_;
  platform::system::testing::ScopedEnv common_files_;
  platform::system::testing::ScopedEnv system_root_;
  platform::ui::FakeServices services_;
  // Declared after services_, so it is built after the fake services it is given.
  CLingoportApp app_;
};

}  // namespace lingoport::testing
