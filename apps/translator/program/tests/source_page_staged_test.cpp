// The source text page loading documents through the real component server
// of a staged installation: a DOCX goes through "Glosshub.TrdParse" and
// the converter link of the program folder into Papyrin; failed
// conversions keep the previous document and state.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/vlm_win_app.h"
#include "platform/system/files.h"
#include "platform/ui/fakes.h"
#include "qob_test/staged_install.h"
#include "translator/pelvar_dlg.h"
#include "translator/txt_ini.h"
#include "wizard/recording_view.h"
#include "zip_writer.h"

namespace translator {
namespace {

namespace fs = std::filesystem;

// A DOCX package of one paragraph with a bold run.
std::string Docx(const std::string& plain, const std::string& bold) {
  const std::string w = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
  const std::string rels = "http://schemas.openxmlformats.org/package/2006/relationships";
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  return papyrin::testing::WriteZip({
      {"[Content_Types].xml",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
       "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
       "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
       "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
       "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
      {"_rels/.rels", "<Relationships xmlns=\"" + rels + "\"><Relationship Id=\"rId1\" Type=\"" +
                          rel + "officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
      {"word/document.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"" + w +
                                "\"><w:body><w:p><w:r><w:t xml:space=\"preserve\">" + plain +
                                "</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>" + bold +
                                "</w:t></w:r></w:p></w:body></w:document>"},
  });
}

class SourcePageStagedTest : public qob::test::StagedInstallFixture {
 protected:
  void SetUp() override {
    StagedInstallFixture::SetUp();
    // The translator's program folder with its converter link into the
    // shared engine folder, as an installation lays it out.
    program_ = Root() + "/Program Files/Velmora/Translator";
    fs::create_directories(program_);
    fs::create_symlink(EngineFile("libpapyrin.so"), program_ + "/libpapyrin.so");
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

TEST_F(SourcePageStagedTest, DocxLoadsThroughTheProgramFoldersConverterLink) {
  const std::string docx = Write("Letter.docx", Docx("The house is ", "big."));
  Show(docx, program_ + "/libpapyrin.so");
  ASSERT_TRUE(ui_.message_box.calls.empty()) << ui_.message_box.calls.front().text;
  EXPECT_EQ(page_->Editor().Pane().GetText(), "The house is big.");
  page_->Editor().SetSel(13, 17, false);
  EXPECT_TRUE(page_->Editor().Pane().GetSelectionCharFormat().bold);
  EXPECT_FALSE(wizard_->document_changed);
  EXPECT_EQ(wizard_->translated_file, Root() + "/T_Letter.docx");

  // Failed conversions: a converter that was not found, a package the
  // converter refuses, a link that leads out of the engine folder. Each
  // shows 526 and keeps the document, its name and the flags.
  fs::copy_file(EngineFile("libpapyrin.so"), Root() + "/libpapyrin.so");
  fs::create_symlink(Root() + "/libpapyrin.so", program_ + "/libother.so");
  const struct {
    std::string path, converter;
  } failures[] = {
      {Write("Other.docx", Docx("Other", "")), "FIND"},
      {Write("Broken.docx", "PK\x03\x04 not a package"), program_ + "/libpapyrin.so"},
      {Write("Third.docx", Docx("Third", "")), program_ + "/libother.so"},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.converter + " " + f.path);
    ui_.message_box.calls.clear();
    wizard_->source_changed = true;
    Show(f.path, f.converter);
    ASSERT_EQ(ui_.message_box.calls.size(), 1u);
    EXPECT_EQ(ui_.message_box.calls[0].text, "526");
    EXPECT_EQ(page_->Editor().Pane().GetText(), "The house is big.");
    EXPECT_TRUE(wizard_->document_changed);
    EXPECT_TRUE(wizard_->source_changed);
    EXPECT_EQ(wizard_->translated_file, Root() + "/T_Letter.docx");
  }
}

}  // namespace
}  // namespace translator
