// The save page over the wizard's real pages and in-memory panes: the
// proposals made on each show, the Change buttons, how each type is written
// (by the pane as RTF or plain text, through a converter plug-in, or not at
// all), the order of SaveAll and what a failure stops, and the progress the
// page shows while it saves.
#include "translator/save_page.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/modules/locator.h"
#include "platform/system/files.h"
#include "translation_fakes.h"
#include "translator/text_converter.h"

namespace translator {
namespace {

using namespace translator::test;
namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::string data;
  platform::system::ReadWholeFile(path, data);
  return data;
}

struct FakeSaveView final : SavePageView {
  SaveFields fields;
  int shown = 0;
  GaugeState gauge;
  bool wait = false;
  // The save dialog's answer: false is Cancel.
  bool confirm = true;
  int chosen_index = 0;
  std::string chosen_path;
  std::string asked_filter;
  int asked_index = 0;

  void ShowFields(const SaveFields& f) override {
    fields = f;
    ++shown;
  }
  SaveFields ReadFields() const override { return fields; }
  void ShowGauge(const GaugeState& state) override { gauge = state; }
  void SetWaitCursor(bool waiting) override { wait = waiting; }
  bool ChooseSaveFile(const std::string& filter, int& index, std::string& path) override {
    asked_filter = filter;
    asked_index = index;
    if (!confirm) return false;
    index = chosen_index;
    path = chosen_path;
    return true;
  }
};

class SavePageTest : public PagesFixture {
 protected:
  void SetUp() override {
    PagesFixture::SetUp();
    save_ = dynamic_cast<CSelSave*>(wizard_->pages().page(kSavePage));
    ASSERT_TRUE(save_);
    save_->SetView(&save_view_);
    engine_ = dir_ + "/engine";
    fs::create_directories(engine_);
    for (const char* mode : {"export_log", "export_fails"}) {
      const std::string name = std::string("libcv") + mode + ".so";
      fs::copy_file(platform::modules::ProgramFolder() + "/" + name, engine_ + "/" + name);
    }
    saved_folders_ = platform::modules::InstallationFolders();
    platform::modules::SetInstallationFolders({engine_});
    app_.doc_types = {{3, {"Rich Text", "", "rtf"}},
                      {6, {"Plain text", "", "txt"}},
                      {1, {"Word", "FIND", "doc"}},
                      {4, {"PDF", "FIND", "pdf"}},
                      {8, {"Sheet", engine_ + "/libcvexport_log.so", "xls"}},
                      {9, {"Outside", dir_ + "/nowhere.so", "wpd"}},
                      {10, {"Failing", engine_ + "/libcvexport_fails.so", "ws"}}};
    app_.save_filter = {3, 6, 8};
    Load("{\\rtf1\\ansi One {\\b bold} cat.\\par}");
  }
  void TearDown() override {
    platform::modules::SetInstallationFolders(saved_folders_);
    save_->SetView(nullptr);
    PagesFixture::TearDown();
  }
  void ShowSave() { save_->Activate(wizard_.get(), 0, 0, wizard_.get()); }
  std::string Out(const std::string& name) const { return dir_ + "/" + name; }

  CSelSave* save_ = nullptr;
  FakeSaveView save_view_;
  std::string engine_;
  std::vector<std::string> saved_folders_;
};

TEST_F(SavePageTest, ProposalsFollowTheDocumentOnEveryShow) {
  // A PDF cannot be saved: both files are proposed as RTF.
  wizard_->document_type = 4;
  wizard_->document_path = "/docs/letter.pdf";
  wizard_->translated_file = "/docs/T_letter.pdf";
  wizard_->translated = true;
  wizard_->source_changed = false;
  ShowSave();
  SaveFields expected{"/docs/letter.rtf", false, "Rich Text", "/docs/T_letter.rtf", true, "Rich Text"};
  EXPECT_EQ(save_view_.fields, expected);
  EXPECT_EQ(save_->SourceSaveType(), 3);
  EXPECT_EQ(save_->TranslationSaveType(), 3);

  // A Change picks the filter's second type; Cancel changes nothing.
  save_view_.chosen_index = 2;
  save_view_.chosen_path = "/docs/other.txt";
  save_->OnChangeTranslation();
  EXPECT_EQ(save_view_.asked_index, 1);
  EXPECT_EQ(save_->TranslationSaveType(), 6);
  EXPECT_EQ(save_view_.fields.translated_file, "/docs/other.txt");
  EXPECT_EQ(save_view_.fields.translated_type_name, "Plain text");
  save_view_.confirm = false;
  save_->OnChangeSource();
  EXPECT_EQ(save_view_.fields.source_file, "/docs/letter.rtf");
  EXPECT_EQ(save_->SourceSaveType(), 3);

  // The next show proposes afresh; a savable type keeps its own.
  wizard_->document_type = 6;
  wizard_->source_changed = true;
  ShowSave();
  expected = {"/docs/letter.txt", true, "Plain text", "/docs/T_letter.txt", true, "Plain text"};
  EXPECT_EQ(save_view_.fields, expected);
}

TEST_F(SavePageTest, EachTypeIsWrittenByThePaneOrItsConverter) {
  ShowSave();
  CRtfEd& editor = source_->Editor();
  struct Case {
    int type;
    std::string file;
    bool saved;
    std::string message;  // "" for none
    std::string starts;   // the file's first bytes, when saved
  };
  const Case cases[] = {
      {3, Out("a.rtf"), true, "", "{\\rtf1"},
      {6, Out("a.txt"), true, "", "One bold cat."},
      // Word documents are the pane's RTF whatever their converter.
      {1, Out("a.doc"), true, "", "{\\rtf1"},
      {4, Out("a.pdf"), false, "type refused", ""},
      {8, Out("a.xls"), true, "", "{\\rtf1"},
      // A converter that does not load: no message.
      {9, Out("a.wpd"), false, "", ""},
      {10, Out("a.ws"), false, "The file cannot be saved.\r\n5", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(save_->SaveFile(c.file, editor, c.type), c.saved) << c.type;
    const auto messages = Messages();
    EXPECT_EQ(messages.empty() ? "" : messages[0], c.message) << c.type;
    if (c.saved) {
      EXPECT_EQ(ReadAll(c.file).rfind(c.starts, 0), 0u) << c.type;
    }
    EXPECT_FALSE(save_view_.wait);
  }
  EXPECT_TRUE(fs::exists(Out("a.xls.blocks")));
  // A pane that cannot write: the message names the system's reason.
  EXPECT_FALSE(save_->SaveFile(Out("missing/a.rtf"), editor, 3));
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("The file cannot be saved.\r\n", 0), 0u);
  EXPECT_GT(messages[0].size(), std::string("The file cannot be saved.\r\n").size());
}

TEST_F(SavePageTest, SaveAllWritesTheTranslationFirstAndStopsOnItsFailure) {
  ShowSave();
  // Neither box: Finish closes the wizard writing nothing.
  save_view_.fields = {Out("s.rtf"), false, "", Out("t.rtf"), false, ""};
  EXPECT_TRUE(save_->SaveAll());
  EXPECT_FALSE(fs::exists(Out("s.rtf")) || fs::exists(Out("t.rtf")));

  // A failed translation save leaves the source unsaved.
  save_view_.fields = {Out("s.rtf"), true, "", Out("missing/t.rtf"), true, ""};
  EXPECT_FALSE(save_->SaveAll());
  EXPECT_EQ(save_->Saving(), 1);
  EXPECT_FALSE(fs::exists(Out("s.rtf")));
  EXPECT_EQ(Messages().size(), 1u);

  save_view_.fields.translated_file = Out("t.rtf");
  EXPECT_TRUE(save_->SaveAll());
  EXPECT_EQ(save_->Saving(), 2);
  EXPECT_TRUE(fs::exists(Out("s.rtf")) && fs::exists(Out("t.rtf")));
}

TEST_F(SavePageTest, ProgressShowsWhichFileIsSavedAndItsShare) {
  ShowSave();
  save_view_.fields = {Out("s.rtf"), true, "", "", false, ""};
  ASSERT_TRUE(save_->SaveAll());  // saving the source
  StatusGauge& gauge = save_->Gauge();
  gauge.Status(StatusCode::kTextId, kExportStatusTextId);
  EXPECT_EQ(save_view_.gauge.text, "Saving source file:");
  EXPECT_TRUE(save_view_.gauge.bar_shown);
  gauge.Status(StatusCode::kRange, 200);
  gauge.Status(StatusCode::kPos, 50);
  EXPECT_EQ(save_view_.gauge.percent, 25);
  gauge.Status(StatusCode::kRange, 0);
  gauge.Status(StatusCode::kPos, 50);
  EXPECT_EQ(save_view_.gauge.percent, 100);
  gauge.Status(StatusCode::kEnd, 0);
  EXPECT_FALSE(save_view_.gauge.bar_shown);
  EXPECT_EQ(save_view_.gauge.text, "");
}

// A text saved as plain text keeps the source document's encoding and line
// ends: a source of ASCII bytes only is UTF-8 on this system, one in
// Windows-1252 stays so; a source that was not a plain-text file (RTF, a
// converter's, a new text) gives the model's own form.
TEST_F(SavePageTest, PlainTextKeepsTheSourcesEncodingAndLineEnds) {
  ShowSave();
  CRtfEd& editor = source_->Editor();
  const std::string translated = "Los d\xED" "as.\r\nAdi\xF3s.";
  const std::string rtf = "{\\rtf1\\ansi The days.\\par Bye.}";
  struct Case {
    const char* what;
    std::string source;      // the source file's bytes
    bool new_text;
    const char* converter;
    std::string saved;
  };
  const Case cases[] = {
      {"ASCII, LF", "The days.\nBye.\n", false, "", "Los d\xC3\xAD" "as.\nAdi\xC3\xB3s."},
      {"ASCII, CR LF", "The days.\r\nBye.\r\n", false, "", "Los d\xC3\xAD" "as.\r\nAdi\xC3\xB3s."},
      {"ASCII, one line", "The days.", false, "", "Los d\xC3\xAD" "as.\nAdi\xC3\xB3s."},
      {"Windows-1252, LF", "The d\xE9j\xE0 vu.\nBye.\n", false, "", "Los d\xED" "as.\nAdi\xF3s."},
      {"Windows-1252, CR LF", "The d\xE9j\xE0 vu.\r\nBye.\r\n", false, "", translated},
      // The pane took the bytes of any other encoding unchanged: they go
      // back as they are.
      {"UTF-8", "Caf\xC3\xA9.\nBye.\n", false, "", "Los d\xED" "as.\nAdi\xF3s."},
      {"RTF", rtf, false, "", translated},
      {"through a converter", "The days.\nBye.\n", false, "/engine/libcv.so", translated},
      {"a new text", "The days.\nBye.\n", true, "", translated},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(platform::system::WriteFileAtomic(Out("source.txt"), c.source));
    wizard_->document_path = Out("source.txt");
    wizard_->new_text = c.new_text;
    wizard_->converter_path = c.converter;
    ASSERT_EQ(editor.LoadFromString(translated), kStreamOk);
    ASSERT_TRUE(save_->SaveFile(Out("saved.txt"), editor, 6)) << c.what;
    EXPECT_EQ(ReadAll(Out("saved.txt")), c.saved) << c.what;
  }
  // RTF is written as RTF whatever the source.
  ASSERT_TRUE(save_->SaveFile(Out("saved.rtf"), editor, 3));
  EXPECT_EQ(ReadAll(Out("saved.rtf")).rfind("{\\rtf1", 0), 0u);
}

}  // namespace
}  // namespace translator
