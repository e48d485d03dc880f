// A settings object over a private registry store and a private "Common
// Documents" folder, and short forms of its calls.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "options/app_settings.h"
#include "platform/component/bstr.h"
#include "support/locations.h"
#include "support/module.h"
#include "test_support.h"

namespace lingoport::testing {

using platform::component::Bstr;
using platform::component::ComPtr;

// A BSTR argument for the length of the call.
inline Bstr B(std::string_view text) { return Bstr::FromAnsi(text); }

inline constexpr int32_t kHklm = static_cast<int32_t>(0x80000002u);
inline constexpr int32_t kHkcu = static_cast<int32_t>(0x80000001u);

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest()
      : registry_("QOB_REGISTRY_ROOT", folder_.path() + "/registry"),
        documents_("QOB_FOLDER_COMMON_DOCUMENTS", folder_.path() + "/documents"),
        file_(GetSettingsFilePath()) {}

  // A new settings object, one reference held by the result.
  static ComPtr<IAppSettings> NewSettings() {
    return ComPtr<IAppSettings>(new CAppSettings(CLingoportModule::Counts()));
  }
  // A new settings object on the shared settings file.
  ComPtr<IAppSettings> OnFile(const std::string& path) {
    auto settings = NewSettings();
    EXPECT_EQ(settings->InitSettingsFile(B(path).Get()), platform::component::S_OK);
    return settings;
  }

  void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

  // ReadRegKeyStr's text and result.
  static std::string ReadStr(const ComPtr<IAppSettings>& s, int32_t hkey, std::string_view path,
                             std::string_view var, HRESULT* hr = nullptr) {
    Bstr out;
    const HRESULT result = s->ReadRegKeyStr(hkey, B(path).Get(), B(var).Get(), out.Put());
    if (hr) *hr = result;
    return platform::component::BstrToAnsi(out.Get());
  }
  static std::string ReadFileStr(const ComPtr<IAppSettings>& s, std::string_view section, std::string_view var,
                                 HRESULT* hr = nullptr) {
    Bstr out;
    const HRESULT result = s->ReadSettingsFileDataStr(B(section).Get(), B(var).Get(), out.Put());
    if (hr) *hr = result;
    return platform::component::BstrToAnsi(out.Get());
  }

  platform::system::testing::TempFolder folder_;
  platform::system::testing::ScopedEnv registry_;
  platform::system::testing::ScopedEnv documents_;
  // The shared settings file below the private "Common Documents".
  std::string file_;
};

}  // namespace lingoport::testing
