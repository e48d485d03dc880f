// For GUI tests of the whole wizard over the staged installation: the
// English program's catalogue and application object, the sample letter
// copied into the installation's documents folder, and the wizard's
// windows shown with the letter given on the command line (so the wizard
// opens on the source page) unless a test starts without one.
#pragma once

#include <gtest/gtest.h>
#include <wx/dialog.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/ui/catalogue.h"
#include "platform/ui/wx/wx_services.h"
#include "qob_test/gui.h"
#include "qob_test/staged_install.h"
#include "translator/pelvar_app.h"
#include "wizard/wx/dialog_template.h"
#include "wizard_setup.h"

namespace translator::test {

class StagedWizardFixture : public qob::test::StagedInstallFixture {
 protected:
  void SetUp() override {
    StagedInstallFixture::SetUp();
    if (HasFatalFailure()) return;
    namespace fs = std::filesystem;
    docs_ = Root() + "/docs";
    fs::create_directories(docs_);
    letter_ = docs_ + "/letter.rtf";
    fs::copy_file(fs::path(QOB_TEST_SOURCE_DIR) / "data/samples/letter.rtf", letter_);
    const std::string program = TranslatorFolder() + "/TolvaneEn";
    catalogue_ = platform::ui::Catalogue::Load(program + ".cat");
    ASSERT_TRUE(catalogue_);
    strings_ = [catalogue = catalogue_](int id) { return std::string(catalogue->String(id)); };
    client::ClientSetup setup;
    setup.program_path = program;
    if (WithLetterOnCommandLine()) setup.command_line = letter_;
    app_ = std::make_unique<CPelvarApp>(std::move(setup), strings_);
    ASSERT_NE(app_->app_type(), 0);
    wizard_ = std::make_unique<CPelvarDlg>(*app_, strings_);
    view_ = std::make_unique<wizard::wx::WxWizardView>(
        bundle_, *wizard_, wx::TranslatorWizardSetup(catalogue_, &bundle_), nullptr);
    view_->Show();
    dialog_ = view_->dialog();
    ASSERT_TRUE(qob::test::WaitFor([this] { return dialog_->IsShownOnScreen(); }));
  }
  void TearDown() override {
    view_.reset();
    if (wizard_) wizard_->OnDestroy();
    wizard_.reset();
    app_.reset();
    StagedInstallFixture::TearDown();
  }

  // Whether the wizard starts with the letter (on the source page).
  virtual bool WithLetterOnCommandLine() const { return true; }
  int Current() const { return wizard_->pages().current_index(); }

  platform::ui::WxServices bundle_;
  std::string docs_;  // the installation's documents folder, holding the letter
  std::string letter_;
  platform::ui::CatalogueRef catalogue_;
  CPelvarDlg::StringLoader strings_;
  std::unique_ptr<CPelvarApp> app_;
  std::unique_ptr<CPelvarDlg> wizard_;
  std::unique_ptr<wizard::wx::WxWizardView> view_;
  wxDialog* dialog_ = nullptr;
};

}  // namespace translator::test
