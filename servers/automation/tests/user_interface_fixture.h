// A user-interface object over an application object of the private world
// of app_fixture.h: the real settings object (the dialog-status register
// lives in the shared settings file), fake options, language and
// translation objects (fake_companions.h), a catalogue with the strings the
// object shows, the fake UI bundle (its windows, dialogs, launcher, URL
// opener and clock), and the module locator's installation folder
// "install" of the temporary folder, where tests put the editor library
// and programs.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app_context_fixture.h"
#include "app_fixture.h"
#include "directions.h"
#include "lingoport/ui_presenters.h"
#include "platform/modules/locator.h"
#include "user_interface/user_interface.h"

namespace lingoport::testing {

using ::lingoport::kEn2Es;
using ::lingoport::kEs2En;

class UserInterfaceFixture : public AppFixture {
 protected:
  UserInterfaceFixture()
      : saved_folders_(platform::modules::InstallationFolders()),
        probe_log_("QOB_EDITOR_PROBE_LOG", Path("editor.log")) {
    fs::create_directories(Path("install"));
    // As an installation is: only its owner writes it (RunProgram refuses
    // programs in a folder others may write).
    fs::permissions(Path("install"), fs::perms(0755));
    fs::create_directories(Path("dictionaries"));
    platform::modules::SetInstallationFolders({Path("install")});
    std::ofstream(Path("server/LingoportEn.cat"))
        << "catalogue 1\n"
           "string 134 = Cancel the work?\n"
           "string 135 = Open the download page?\n"
           "string 137 = Options\n"
           "string 548 = No download address.\n";
    Log().dict_path = Path("dictionaries");
    Log().download_url = "https://dictionaries.example.com/get";
  }
  ~UserInterfaceFixture() override {
    ui_.Reset();
    app_object_.Reset();
    platform::modules::SetInstallationFolders(saved_folders_);
  }

  // Identifies the application (desktop translator, English) over
  // `settings` and makes the object under test.
  void Start(const std::string& settings = "") {
    WriteSettings(settings);
    app_object_ = NewApp();
    Identify(app_object_, 2, 1);
    app_object_->SetAppName(Text("Tolvane").Get());
    ui_ = ComPtr<CUserInterface>(new CUserInterface(CLingoportModule::Counts(), app_));
    ASSERT_EQ(ui_->Init(app_object_.Get()), platform::component::S_OK);
    Log().calls.clear();
  }

  std::string CompanyKey() const { return Str(app_object_, 0x20); }

  // The register's value of `name` as the settings object reads it.
  int32_t Entry(const std::string& name) {
    int32_t value = 0;
    app_object_->ReadRegKeyLong(CUserInterface::kStatusRoot, Text(CompanyKey()).Get(),
                                Text(name).Get(), &value);
    return value;
  }
  void SetEntry(const std::string& name, int32_t value) {
    app_object_->SaveRegKeyLong(CUserInterface::kStatusRoot, Text(CompanyKey()).Get(),
                                Text(name).Get(), value);
  }
  std::string SettingsText() const {
    std::ifstream in(SettingsFile(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // A suite window of another program, live on the display.
  void OpenWindow(platform::ui::WindowId id) { services_.windows.live[id] = 0; }

  // The editor stand-in installed as the editor library in `folder`.
  std::string PlantEditor(const std::string& folder) const {
    fs::create_directories(Path(folder));
    const std::string path = Path(folder + "/libglossmith.so");
    fs::copy_file(Built("liblingoport_editor_probe.so"), path,
                  fs::copy_options::overwrite_existing);
    return path;
  }
  // The lines the editor stand-in wrote.
  std::vector<std::string> EditorCalls() const {
    std::vector<std::string> lines;
    std::ifstream in(Path("editor.log"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The line the stand-in at `library` writes for these arguments.
  std::string EditorLine(const std::string& library, intptr_t handle, const std::string& word,
                         int32_t direction, int32_t ifaz_lng) const {
    char object[32];
    std::snprintf(object, sizeof object, "%p",
                  static_cast<void*>(static_cast<platform::component::IUnknown*>(
                      app_object_.Get())));
    return library + "|" + std::to_string(handle) + "|" + word + "|" +
           std::to_string(direction) + "|" + std::to_string(ifaz_lng) + "|" + object;
  }

  // The dialogs asked of the factory, by name.
  std::vector<std::string> Dialogs() const {
    std::vector<std::string> names;
    for (const auto& call : services_.dialogs.calls) names.push_back(call.dialog_name);
    return names;
  }

  std::vector<std::string> saved_folders_;
  platform::system::testing::ScopedEnv probe_log_;
  ComPtr<IVlmApplication> app_object_;
  ComPtr<CUserInterface> ui_;
};

}  // namespace lingoport::testing
