// The presentation, file and type pages over the recording view and the
// recording application object: the chooser's wildcard and filter, the
// type list, the type proposal (which reads the document only when it
// needs to, and closes it at once), the text guess and the type choice.
#include "translator/first_pages.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "client_fixture.h"
#include "wizard/recording_view.h"

namespace translator {
namespace {

namespace fs = std::filesystem;
using client::test::FakeApplication;

TEST(FileTypePagesTest, TheFilterBecomesTheChoosersWildcard) {
  const struct {
    std::string filter;
    std::string wildcard;
  } cases[] = {
      {"All documents (*.*)|*.*|Rich Text (*.rtf)|*.rtf||",
       "All documents (*.*)|*.*|Rich Text (*.rtf)|*.rtf;*.RTF"},
      {"Web page (*.htm;*.html)|*.htm;*.html||", "Web page (*.htm;*.html)|*.htm;*.HTM;*.html;*.HTML"},
      {"P\xE1gina (*.p\xE1g)|*.p\xE1g||", "P\xE1gina (*.p\xE1g)|*.p\xE1g;*.P\xC1G"},
      {"Name without pattern||", ""},
      {"Text (*.txt)|*.txt|Dangling|", "Text (*.txt)|*.txt;*.TXT"},
      {"|", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FilterToWildcard(c.filter), c.wildcard) << c.filter;
}

TEST(FileTypePagesTest, TextGuessCountsLinesAndLetters) {
  const std::string line120(120, 'a');
  const std::string line121(121, 'a');
  const struct {
    std::string text;
    int type;
  } cases[] = {
      {"\x81\x82 ok\r\n\xC9\r\n", 18},             // short lines, DOS majority
      {"plain\n", 17},                             // short lines, no majority
      {"\xC0\xC1\x81\n", 17},                      // Windows majority
      {"[[\x81]]\xC0\n", 17},                      // brackets count as neither
      {line120 + "\n\x81", 18},                    // 120 bytes is still short
      {line121 + "\x81\n", 16},                    // a long line, DOS majority
      {line121 + "\n", 6},                         // a long line, no majority
      {"ab\n" + line121 + line121 + "\x81", 18},   // the unended tail is not measured
      {"", 17},
  };
  for (const auto& c : cases) EXPECT_EQ(GuessTextType(c.text), c.type) << c.text.substr(0, 20);
}

class FileTypePagesFixture : public client::test::ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    RegisterProgId();
    docs_ = dir_ + "/docs";
    fs::create_directories(docs_);
    for (int id : {kPreviousId, kNextId, kFinishId, kPlaceholderId})
      view_.AddControl(id, {0, 0, 10, 10});
    app_.doc_types = {{1, {"Word 97", "FIND", "doc"}},  {2, {"Word", "/p/libpapyrin.so", "docx"}},
                      {3, {"Rich Text", "", "rtf"}},    {4, {"PDF", "FIND", "pdf"}},
                      {5, {"All documents", "", "*"}},  {6, {"Plain text", "", "txt"}},
                      {7, {"Broken", "", ""}},          {8, {"Past the end", "", "x"}}};
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = docs_ + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::unique_ptr<CPelvarDlg> Start(const std::string& line = "") {
    auto setup = SetupWith(&app_);
    setup.command_line = line;
    client_ = std::make_unique<client::CVlmWinApp>(client::kProductByExecPath, std::move(setup));
    auto wizard = std::make_unique<CPelvarDlg>(*client_, [](int) { return std::string(); });
    wizard->SetView(&view_);
    wizard->OnInitDialog();
    return wizard;
  }
  static int OpenFiles() {
    return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
  }

  std::string docs_;
  FakeApplication app_;
  wizard::RecordingView view_;
  std::unique_ptr<client::CVlmWinApp> client_;
};

using FileTypePagesTestF = FileTypePagesFixture;

TEST_F(FileTypePagesTestF, TheTypeListStopsAtTheFirstTypeWithoutExtension) {
  const std::vector<DocTypeItem> expected = {
      {1, "Word 97"}, {2, "Word"}, {3, "Rich Text"}, {4, "PDF"}, {6, "Plain text"}};
  EXPECT_EQ(ListDocTypes(&app_), expected);
  EXPECT_TRUE(ListDocTypes(nullptr).empty());
}

TEST_F(FileTypePagesTestF, ProposalsReadTheDocumentOnlyWhenNeededAndCloseIt) {
  const std::string dos_text = "l\x81nea\r\n\x82\r\n";
  const std::string fifo = docs_ + "/pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    int type;
    std::string path;
    int proposal;
  } cases[] = {
      {16, Write("a.txt", "\xFF\x57\x50\x43 rest"), 9},
      {18, Write("b.txt", "\xFF\x57\x50\x43"), 9},
      {19, Write("c.WPS", dos_text), 11},
      {19, Write("d.ws", "x"), 14},
      {0, Write("e.wsd", "x"), 14},
      {19, Write("notes", dos_text), 18},          // no extension: the guess reads it
      {17, Write("f.txt", dos_text), 18},          // still 17: the guess
      {0, Write("g.rtf", "\xFF\x57\x50\x43"), 0},  // the signature counts for text types only
      {0, docs_ + "/missing", 0},                  // unreadable: the proposal stays
      {19, fifo, 19},                              // never waits for a writer
  };
  const int before = OpenFiles();
  for (const auto& c : cases) EXPECT_EQ(ProposeDocType(c.type, c.path), c.proposal) << c.path;
  EXPECT_EQ(OpenFiles(), before);
}

TEST_F(FileTypePagesTestF, TheFilePageHandsTheWildcardAndTheFilterPosition) {
  app_.doc_filter = "Rich Text (*.rtf)|*.rtf|Plain text (*.txt)|*.txt||";
  app_.files[docs_ + "/a.txt"] = {6, false, ""};
  auto wizard = Start();
  auto* file_page = dynamic_cast<CSelFile*>(wizard->pages().page(kFilePage));
  ASSERT_NE(file_page, nullptr);
  std::string wildcard;
  file_page->set_wildcard = [&](const std::string& text) { wildcard = text; };
  file_page->read_chooser = [&] { return std::pair(docs_ + "/a.txt", 1); };
  wizard->OnCommand(kNextId);
  EXPECT_EQ(wizard->pages().current_index(), kFilePage);
  EXPECT_EQ(wildcard, "Rich Text (*.rtf)|*.rtf;*.RTF|Plain text (*.txt)|*.txt;*.TXT");
  // Page 0 turned itself off: Previous has nowhere to go.
  EXPECT_FALSE(wizard->pages().page(kPresentPage)->enabled());
  EXPECT_FALSE(view_.control(kPreviousId).enabled);
  // Activating a file moves on, as Next does; filter position 1 is the
  // table's second.
  file_page->OnFileActivated();
  EXPECT_EQ(wizard->pages().current_index(), kSourcePage);
  EXPECT_NE(std::find(app_.calls.begin(), app_.calls.end(), "GetFilterType(1,2)"), app_.calls.end());
  EXPECT_EQ(wizard->document_path, docs_ + "/a.txt");
  wizard->SetView(nullptr);
}

TEST_F(FileTypePagesTestF, ThePresentationPageIsSeenOnceWithOrWithoutItsPicture) {
  for (const bool loads : {true, false}) {
    CPresent page;
    int asked = 0;
    page.show_picture = [&](int id) {
      asked = id;
      return loads;
    };
    EXPECT_EQ(page.OnInitDialog(), loads);
    EXPECT_EQ(asked, kPresentPicture);
    EXPECT_FALSE(page.enabled());
  }
}

TEST_F(FileTypePagesTestF, TheTypeChoiceIsRequiredAndOnlyAnotherTypeReloads) {
  const std::string odd = Write("odd.xyz", "\x01\x02");
  app_.files[odd] = {19, false, ""};
  auto wizard = Start("\"" + odd + "\"");
  ASSERT_EQ(wizard->pages().current_index(), kTypePage);
  auto* type_page = dynamic_cast<CSelTipo*>(wizard->pages().page(kTypePage));
  ASSERT_NE(type_page, nullptr);
  EXPECT_EQ(type_page->items().size(), 5u);
  EXPECT_EQ(type_page->selection(), -1);  // no item has type 19
  // No selection: neither Next nor Previous leaves.
  wizard->OnCommand(kNextId);
  EXPECT_EQ(wizard->pages().current_index(), kTypePage);
  wizard->OnCommand(kPreviousId);
  EXPECT_EQ(wizard->pages().current_index(), kTypePage);

  type_page->Select(1);  // Word
  wizard->document_changed = false;
  wizard->OnCommand(kNextId);
  EXPECT_EQ(wizard->pages().current_index(), kSourcePage);
  EXPECT_EQ(wizard->document_type, 2);
  EXPECT_EQ(wizard->converter_path, "/p/libpapyrin.so");
  EXPECT_TRUE(wizard->document_changed);

  // Back: the proposal is the document's type now; the same type again
  // does not make the source page reload.
  wizard->OnCommand(kPreviousId);
  ASSERT_EQ(wizard->pages().current_index(), kTypePage);
  EXPECT_EQ(type_page->selection(), 1);
  wizard->document_changed = false;
  type_page->OnDoubleClick();
  EXPECT_EQ(wizard->pages().current_index(), kSourcePage);
  EXPECT_FALSE(wizard->document_changed);
  wizard->SetView(nullptr);
}

}  // namespace
}  // namespace translator
