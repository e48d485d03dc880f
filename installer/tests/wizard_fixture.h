// The fixture of the wizard tests: a sandboxed installer with the English
// catalogue as its language library, fake UI services and the scripted
// wizard as the dialog factory.
#pragma once

#include <memory>
#include <string>

#include "installer_sandbox.h"
#include "wizard_fakes.h"

namespace qob::installer::test {

class WizardTest : public InstallerSandbox {
 protected:
  void SetUp() override {
    InstallerSandbox::SetUp();
    services_ = fakes.services();
    services_.dialogs = &factory;
    app_ = std::make_unique<WizardApp>(window, services_);
    app_->LoadEnglish(std::string(QOB_TEST_SOURCE_DIR) + "/installer/catalogues");
    ASSERT_TRUE(app_->LanguageLibrary());
    factory.catalogue = app_->LanguageLibrary();
    app_->Vars().SetVar("%PName%", "Quillo 7");
  }
  void TearDown() override {
    app_.reset();
    InstallerSandbox::TearDown();
  }

  WizardApp& App() { return *app_; }
  std::string Var(const char* name) { return app_->Vars().GetVar(name); }
  // A page of `kind` on `dialog_template`, set up from the variables.
  std::unique_ptr<CWizardDlg> Page(int dialog_template, int kind, WindowPlacement* placement = nullptr) {
    auto page = std::make_unique<CWizardDlg>(*app_, dialog_template, kind, 1, placement, 0);
    page->InitFromVariables();
    return page;
  }
  // The texts of the message boxes shown so far.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& call : fakes.message_box.calls) texts.push_back(call.text);
    return texts;
  }

  platform::ui::FakeServices fakes;
  FakeWizardFactory factory;
  RecordingShowMsg window;

 private:
  platform::ui::UiServices services_;
  std::unique_ptr<WizardApp> app_;
};

}  // namespace qob::installer::test
