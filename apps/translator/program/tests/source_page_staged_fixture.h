// The source page over a staged installation: the program folder with its
// converter link into the shared engine folder, a wizard over the
// recording view, and DOCX packages zipped from inline XML.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "client/vlm_win_app.h"
#include "platform/system/files.h"
#include "platform/ui/fakes.h"
#include "qob_test/staged_install.h"
#include "translator/pelvar_dlg.h"
#include "translator/txt_ini.h"
#include "wizard/recording_view.h"
#include "zip_writer.h"

namespace translator {

// A DOCX package of one paragraph with a bold run.
inline std::string Docx(const std::string& plain, const std::string& bold) {
  const std::string w = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
  return papyrin::testing::WriteDocx(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"" + w +
      "\"><w:body><w:p><w:r><w:t xml:space=\"preserve\">" + plain +
      "</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>" + bold + "</w:t></w:r></w:p></w:body></w:document>");
}

class SourcePageStagedTest : public qob::test::StagedInstallFixture {
 protected:
  void SetUp() override {
    StagedInstallFixture::SetUp();
    // The translator's program folder with its converter link into the
    // shared engine folder, as an installation lays it out.
    program_ = Root() + "/Program Files/Velmora/Translator";
    std::filesystem::create_directories(program_);
    std::filesystem::create_symlink(EngineFile("libpapyrin.so"), program_ + "/libpapyrin.so");
    client::ClientSetup setup;
    setup.program_path = program_ + "/TolvaneEn";
    setup.create = [](client::ComPtr<client::IVlmApplication>&) { return platform::component::E_FAIL; };
    client_ = std::make_unique<client::CVlmWinApp>(client::kProductByExecPath, std::move(setup));
    wizard_ = std::make_unique<CPelvarDlg>(*client_, [](int id) { return std::to_string(id); });
    view_.AddControl(kPlaceholderId, {0, 0, 10, 10});
    wizard_->SetView(&view_);
    wizard_->OnInitDialog();
    page_ = dynamic_cast<CTxtIni*>(wizard_->pages().page(kSourcePage));
    ASSERT_NE(page_, nullptr);
  }
  void TearDown() override {
    wizard_->SetView(nullptr);
    wizard_.reset();
    client_.reset();
    StagedInstallFixture::TearDown();
  }
  void Show(const std::string& path, const std::string& converter) {
    wizard_->document_path = path;
    wizard_->document_type = 2;
    wizard_->converter_path = converter;
    wizard_->new_text = false;
    wizard_->document_changed = true;
    wizard_->pages().ShowPage(kSourcePage, 0, 0);
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = Root() + "/" + name;
    EXPECT_TRUE(platform::system::WriteFileAtomic(path, bytes));
    return path;
  }

  platform::ui::FakeServices ui_;
  std::string program_;
  std::unique_ptr<client::CVlmWinApp> client_;
  std::unique_ptr<CPelvarDlg> wizard_;
  wizard::RecordingView view_;
  CTxtIni* page_ = nullptr;
};

}  // namespace translator
