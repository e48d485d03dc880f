// A private world for the identification and location tests: a temporary
// folder holding the registry store, the shared settings file (Common
// Documents), the common files and system folders, and an AppContext over
// a settings object on that file whose find keys are the translator's
// product key and its company key.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "application/app_context.h"
#include "options/app_settings.h"
#include "platform/component/bstr.h"
#include "support/locations.h"
#include "support/module.h"
#include "support/settings_access.h"
#include "test_support.h"

namespace lingoport::testing {

namespace fs = std::filesystem;
using platform::system::testing::ScopedEnv;
using platform::system::testing::TempFolder;

inline constexpr const char* kTranslatorKey = "Software\\Velmora LLC\\Velmora Translator 5.0";

// Runs the scope in another current folder.
class ScopedCurrentFolder {
 public:
  explicit ScopedCurrentFolder(const std::string& folder) : old_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~ScopedCurrentFolder() { fs::current_path(old_); }

 private:
  fs::path old_;
};

class AppContextFixture : public ::testing::Test {
 protected:
  AppContextFixture()
      : registry_("QOB_REGISTRY_ROOT", folder_.path() + "/registry"),
        documents_("QOB_FOLDER_COMMON_DOCUMENTS", folder_.path() + "/documents"),
        common_files_("QOB_FOLDER_COMMON_FILES", folder_.path() + "/common"),
        system_root_("QOB_FOLDER_SYSTEM_ROOT", folder_.path() + "/windows"),
        settings_object_(new CAppSettings(CLingoportModule::Counts())),
        settings_(settings_object_.Get()) {
    settings_object_->InitSettingsFile(
        platform::component::Bstr::FromAnsi(GetSettingsFilePath()).Get());
    SetFindKeys({kTranslatorKey, "Software\\Velmora LLC"});
    context_.settings = &settings_;
    context_.ifaz_lng = 1;
    context_.server_folder = Path("server");
    context_.program_folder = Path("program");
  }

  // A path below the temporary folder.
  std::string Path(const std::string& relative) const { return folder_.path() + "/" + relative; }

  // Creates a file (and its folders) below the temporary folder; its path.
  std::string Touch(const std::string& relative, const std::string& content = "x") const {
    const std::string path = Path(relative);
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << content;
    return path;
  }
  std::string MakeFolder(const std::string& relative) const {
    fs::create_directories(Path(relative));
    return Path(relative);
  }

  // Up to four find keys, in order.
  void SetFindKeys(std::vector<std::string> keys) {
    keys.resize(4);
    using platform::component::Bstr;
    settings_object_->InitFindKeys(Bstr::FromAnsi(keys[0]).Get(), Bstr::FromAnsi(keys[1]).Get(),
                                   Bstr::FromAnsi(keys[2]).Get(), Bstr::FromAnsi(keys[3]).Get());
  }

  void WriteSettings(const std::string& text) const {
    fs::create_directories(Path("documents/Velmora"));
    std::ofstream(Path("documents/Velmora/VlmSettings.ini"), std::ios::trunc) << text;
  }

  TempFolder folder_;
  ScopedEnv registry_;
  ScopedEnv documents_;
  ScopedEnv common_files_;
  ScopedEnv system_root_;
  platform::component::ComPtr<IAppSettings> settings_object_;
  AppSettingsAccess settings_;
  AppContext context_;
};

}  // namespace lingoport::testing
