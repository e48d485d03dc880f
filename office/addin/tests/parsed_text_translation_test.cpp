// Mails and pages translated through the component server's parser: the
// mail host's selection, the page's copy, the body's write-back and the
// extraction of a page's body. The cases that parse use the real parser of
// a staged installation beside the recording engine.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "addin_fakes.h"
#include "office_hosts/memory/frontpage_host.h"
#include "office_hosts/memory/outlook_host.h"
#include "platform/component/activation.h"
#include "qob_test/staged_install.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/parsed_text_translation.h"
#include "vlmtrd_addin/setup.h"

namespace vlmtrd::test {
namespace {

// The staged installation, laid out only for the cases that need the real
// parser (it takes seconds).
class Stage : public qob::test::StagedInstallFixture {
 public:
  // Start and Stop hand the fixture's own set-up and tear-down to the test that owns the stage, so
  // the staged installation is laid out only by tests that call UseRealParser and not for every
  // case in this file.
  void Start() { SetUp(); }
  void Stop() { TearDown(); }
  // The empty body is there only so Stage can be made directly with make_unique; it checks nothing
  // of its own.
  void TestBody() override {}
};

// The recording engine, whose user cancels in the progress window once
// the engine was given a text holding `cancel_at`.
class CancellingEngine : public FakeEngine {
 public:
  // An empty cancel_at never cancels. Otherwise every text sent to the engine is searched for it,
  // and the first match sets the cancelled flag the progress window reports.
  std::string cancel_at;
  HRESULT TranslateText(BSTR text, BSTR* out, int32_t* code) override {
    // The flag is set before the recorded translation runs, so the text that triggers the cancel
    // is still translated; the cancel test expects "&lt;The house is big&gt;" in the second copy
    // for this reason.
    if (!cancel_at.empty() && pc::BstrToAnsi(text).find(cancel_at) != std::string::npos) cancelled = 1;
    return FakeEngine::TranslateText(text, out, code);
  }
};

class ParsedTextTranslationTest : public AddInTest {
 protected:
  // Every engine the add-in creates is this fixture's engine_. Tests can then read its recorded
  // calls and set its direction and cancel text after the command has obtained it.
  ParsedTextTranslationTest() {
    State().create_engine = [this](ComPtr<lingoport::IVlmApplication>& out) {
      out = ComPtr<lingoport::IVlmApplication>(&engine_);
      return pc::S_OK;
    };
  }
  // The stage exists only if the test called UseRealParser, so only those tests tear one down.
  ~ParsedTextTranslationTest() override {
    if (stage_) stage_->Stop();
  }
  // The texts set here are the ones later compared with the message boxes and with the copies'
  // names. chosen_direction is what the engine reports as the user's choice, and a test sets it to
  // -1 to cancel that choice.
  void UseEngine() {
    CreateEngine();
    State().AddInTitle = "Office Translator";
    State().MsgNothingToTranslate = "Nothing to Translate!";
    State().PrefixTranslationOf = "Translation of ";
    State().MsgTranslating = "Translating...";
    State().MsgOverwriteOriginal = "The original document will be overwrited, Do you want to continue?";
    State().MsgCopyError = "Error copying a document";
    engine_.chosen_direction = 0x10000;
  }
  // Lays out the staged installation so that the real parser can be created. It takes seconds, so
  // only tests that parse text call it.
  void UseRealParser() {
    stage_ = std::make_unique<Stage>();
    stage_->Start();
  }
  // The web-page host on `page` written at `path` below the test's folder.
  std::unique_ptr<office_hosts::memory::FrontPageHost> Page(const std::string& path, const std::string& page) {
    // create_directories makes nested paths such as "site/sub/index.htm" work. EXPECT is used
    // rather than ASSERT because the function returns a value. If the page cannot be opened, the
    // null host makes the caller's next step fail.
    const std::string file = folder_.path() + "/" + path;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    EXPECT_TRUE(platform::system::WriteFileAtomic(file, page));
    std::string error;
    auto host = office_hosts::memory::FrontPageHost::Open(file, &error);
    EXPECT_TRUE(host) << error;
    return host;
  }
  std::string Folder() const { return folder_.path(); }
  // Concatenates every document text of the host. For the mail host this is the folder's fixture
  // text, with any copies the command added, so Holds can look for both originals and
  // translations.
  static std::string Document(office_hosts::memory::OfficeHost& host) {
    std::string text;
    for (const std::string& document : host.DocumentTexts()) text += document;
    return text;
  }
  static bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  // No progress window was left open: each one shown was ended.
  bool ProgressClosed() const {
    // Compares how many times the window was shown and ended. A command that never showed a window
    // also counts as closed.
    return CountOf(engine_.calls, "ShowDlgProgress()") == CountOf(engine_.calls, "EndDlgProgress()");
  }

  CancellingEngine engine_;

 private:
  platform::system::testing::TempFolder folder_;
  std::unique_ptr<Stage> stage_;
};

// Cases cover tag matching that ignores case, attributes on the start tag, trimming of the listed
// edge characters, fallback to the whole text when a tag is missing or out of order, and the first
// end tag winning.
TEST_F(ParsedTextTranslationTest, TheBodyIsWhatStandsBetweenItsTagsWithoutTheirEdges) {
  const struct {
    const char* html;
    const char* body;
  } cases[] = {
      {"<html><body><p>Hi</p></body></html>", "<p>Hi</p>"},
      {"<HTML><BoDy class=\"x\">text</BODY></HTML>", "text"},
      // ">", CR and LF after the start tag, "<", CR and LF before the end tag.
      {"<body>>\r\n\r\nHello\r\n<<</body>", "Hello"},
      {"<body>\n<p>One</p>\n<p>Two</p>\n</body>", "<p>One</p>\n<p>Two</p>"},
      // Content made only of those characters is empty.
      {"<body>\r\n\r\n</body>", ""},
      {"<body></body>", ""},
      {"<body><<\n</body>", ""},
      // Without either tag, or without the start tag's ">", the text stays.
      {"<html><p>no body</p></html>", "<html><p>no body</p></html>"},
      {"<body><p>never ends</p>", "<body><p>never ends</p>"},
      {"text then <body", "text then <body"},
      {"</body> before <body>", "</body> before <body>"},
      {"", ""},
      // The first end tag after the start tag ends the body.
      {"<body>a</body>b</body>", "a"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractBodyContent(c.html), c.body) << c.html;
}

// A mail count comes from the selection's entries, so a fixture without a select line gives 0.
// Only some folder lines make IsMailFolderCurrent false, and with no explorer both answers are
// empty.
TEST_F(ParsedTextTranslationTest, MailCountsAndTheFolderKindAbsorbFailures) {
  const struct {
    const char* fixture;
    int32_t count;
    bool mail_folder;
  } cases[] = {
      {"select\t1\t2\nmail\tA\nmail\tB\n", 2, true},
      {"mail\tA\n", 0, true},
      {"folder\t3\nselect\t1\nmail\tA\n", 1, false},
      {"folder\tnone\nselect\t1\nmail\tA\n", 1, false},
      {"explorers\t0\nmail\tA\n", 0, false},
  };
  for (const auto& c : cases) {
    auto host = Host("outlook", c.fixture);
    ASSERT_TRUE(host);
    EXPECT_EQ(GetSelectedItemCount(host->Application()), c.count) << c.fixture;
    EXPECT_EQ(IsMailFolderCurrent(host->Application()), c.mail_folder) << c.fixture;
  }
  auto host = Host("outlook", "select\t1\nmail\tA\n");
  // With the host's own calls failing, both functions still return 0 and false instead of
  // throwing. A null application is treated the same way.
  host->runtime().InjectFailure("Selection.Count", pc::E_FAIL, "broken");
  host->runtime().InjectFailure("Folder.DefaultItemType", pc::E_FAIL, "broken");
  EXPECT_EQ(GetSelectedItemCount(host->Application()), 0);
  EXPECT_FALSE(IsMailFolderCurrent(host->Application()));
  EXPECT_EQ(GetSelectedItemCount(nullptr), 0);
  EXPECT_FALSE(IsMailFolderCurrent(nullptr));
}

// Four selected items, where the third is a meeting request that the command skips. The three
// mails carry HTML bodies whose paragraphs the parser hands to the engine one sentence at a time.
constexpr const char* kThreeMails =
    "select\t1\t2\t3\t4\n"
    "mail\tFirst\t\\0\t<html><body><p>Good morning.</p><p>See you soon.</p></body></html>\n"
    "meeting\tPlanning\n"
    "mail\tSecond\t\\0\t<html><body><p>The house is big.</p><p>The garden is small.</p></body></html>\n"
    "mail\tThird\t\\0\t<html><body><p>Dear friend.</p><p>Kind regards.</p></body></html>\n";

// A mail without an HTML body is written back through Body only. The recording engine's output
// wraps each sentence in angle brackets, which shows what it translated.
TEST_F(ParsedTextTranslationTest, APlainTextMailIsTranslatedAsPlainTextIntoItsBody) {
  UseRealParser();
  UseEngine();
  auto host = Host("outlook", "select\t1\nmail\tHello\tGood morning. See you soon.\n");
  auto* outlook = static_cast<office_hosts::memory::OutlookHost*>(host.get());
  TranslateOutlookMail(host->Application());
  const std::string folder = Document(*host);
  EXPECT_TRUE(Holds(folder, "mail\tHello\tGood morning. See you soon.\n")) << "the mail itself stays\n" << folder;
  EXPECT_TRUE(Holds(folder, "mail\tTranslation of Hello\t<Good morning>. <See you soon>.\n")) << folder;
  EXPECT_EQ(host->runtime().CountCalls("MailItem.Body="), 1u);
  EXPECT_EQ(host->runtime().CountCalls("MailItem.HTMLBody="), 0u);
  EXPECT_EQ(outlook->displayed(), (std::vector<std::string>{"Translation of Hello"}));
  EXPECT_TRUE(ProgressClosed());
}

// Each mail gets one copy, which is saved, given its translated HTML body and displayed. The
// meeting request makes none of these calls, so every count is 3 and not 4.
TEST_F(ParsedTextTranslationTest, ThreeMailsAndAMeetingRequestGiveThreeSavedAndOpenedCopies) {
  UseRealParser();
  UseEngine();
  auto host = Host("outlook", kThreeMails);
  auto* outlook = static_cast<office_hosts::memory::OutlookHost*>(host.get());
  TranslateOutlookMail(host->Application());
  const std::string folder = Document(*host);
  EXPECT_TRUE(Holds(folder, "select\t1\t2\t3\t4\n")) << "the selection stays\n" << folder;
  EXPECT_TRUE(Holds(folder, "meeting\tPlanning\n")) << folder;
  EXPECT_EQ(outlook->displayed(),
            (std::vector<std::string>{"Translation of First", "Translation of Second", "Translation of Third"}));
  EXPECT_EQ(host->runtime().CountCalls("MailItem.Save"), 3u);
  EXPECT_EQ(host->runtime().CountCalls("MailItem.Copy"), 3u);
  EXPECT_EQ(host->runtime().CountCalls("MailItem.HTMLBody="), 3u);
  EXPECT_EQ(host->runtime().CountCalls("MailItem.Body="), 0u);
  // The parser writes the engine's text into the page as text.
  for (const char* translated : {"<p>&lt;Good morning&gt;.</p><p>&lt;See you soon&gt;.</p>",
                                 "<p>&lt;The garden is small&gt;.</p>",
                                 "<p>&lt;Dear friend&gt;.</p><p>&lt;Kind regards&gt;.</p>"}) {
    EXPECT_TRUE(Holds(folder, translated)) << translated << " in\n" << folder;
  }
  EXPECT_TRUE(Holds(folder, "mail\tSecond\t\\0\t<html><body><p>The house is big.</p>")) << "the mails stay\n" << folder;
}

// The cancel is raised while the second mail's first paragraph is being translated. That paragraph
// is translated, the rest of that mail stays as it was, and the third mail is never copied or sent
// to the engine.
TEST_F(ParsedTextTranslationTest, ACancelInTheSecondMailKeepsItsRestUntranslatedAndStartsNoThird) {
  UseRealParser();
  UseEngine();
  engine_.cancel_at = "The house is big";
  auto host = Host("outlook", kThreeMails);
  auto* outlook = static_cast<office_hosts::memory::OutlookHost*>(host.get());
  TranslateOutlookMail(host->Application());
  const std::string folder = Document(*host);
  EXPECT_EQ(outlook->displayed(), (std::vector<std::string>{"Translation of First", "Translation of Second"}));
  EXPECT_TRUE(Holds(folder, "mail\tTranslation of Second\t\\0\t<html><body><p>&lt;The house is big&gt;.</p>"
                            "<p>The garden is small.</p></body></html>"))
      << folder;
  EXPECT_EQ(CountOf(engine_.calls, "TranslateText(Dear friend)"), 0u);
  EXPECT_EQ(host->runtime().CountCalls("MailItem.Copy"), 2u);
}

// A cancelled direction still leaves a copy of each mail, but the copy is neither saved nor shown,
// no progress window opens, and the loop moves on to the next mail.
TEST_F(ParsedTextTranslationTest, AMailWhoseLanguageChoiceIsCancelledIsNeitherSavedNorShown) {
  UseRealParser();
  UseEngine();
  engine_.chosen_direction = -1;
  auto host = Host("outlook", "select\t1\t2\nmail\tOne\tGood morning.\nmail\tTwo\tSee you soon.\n");
  auto* outlook = static_cast<office_hosts::memory::OutlookHost*>(host.get());
  TranslateOutlookMail(host->Application());
  EXPECT_EQ(host->runtime().CountCalls("MailItem.Copy"), 2u) << "the loop goes on with the next mail";
  EXPECT_EQ(host->runtime().CountCalls("MailItem.Save"), 0u);
  EXPECT_TRUE(outlook->displayed().empty());
  EXPECT_EQ(host->runtime().CountCalls("MailItem.Body="), 0u);
  EXPECT_EQ(CountOf(engine_.calls, "ShowDlgProgress()"), 0u);
}

// The four fixtures are no explorer, no selection, and two folders that are not mail folders.
// Clearing the engine's calls before each one makes the emptiness check apply to that fixture
// alone.
TEST_F(ParsedTextTranslationTest, WithoutAnExplorerASelectionOrAMailFolderNothingHappens) {
  UseEngine();
  for (const char* fixture : {"explorers\t0\nselect\t1\nmail\tA\tHello there.\n", "mail\tA\tHello there.\n",
                              "folder\t2\nselect\t1\nmail\tA\tHello there.\n",
                              "folder\tnone\nselect\t1\nmail\tA\tHello there.\n"}) {
    auto host = Host("outlook", fixture);
    engine_.calls.clear();
    TranslateOutlookMail(host->Application());
    EXPECT_EQ(host->runtime().CountCalls("MailItem.Copy"), 0u) << fixture;
    EXPECT_TRUE(engine_.calls.empty()) << fixture;
  }
  // No message box is shown in any of these cases; the command simply returns.
  EXPECT_TRUE(box.calls.empty());
}

// The first call creates a real parser for the sample. The second fails with a description, which
// reaches the test as AutomationError only after the progress window has been ended and before any
// mail is saved.
TEST_F(ParsedTextTranslationTest, AMailWithoutParserEndsTheCommandWithTheProgressWindowClosed) {
  UseRealParser();
  UseEngine();
  // The sample's parser is made; the translation's is not.
  int made = 0;
  State().create_parser = [&made](ComPtr<glosshub::ITrdParse>& out) {
    if (++made > 1) return pc::SetErrorDescription(pc::E_FAIL, "Class not registered");
    return pc::CreateInstance(glosshub::CLSID_TrdParse, out);
  };
  auto host = Host("outlook", "select\t1\nmail\tHello\tGood morning.\n");
  EXPECT_THROW(TranslateOutlookMail(host->Application()), AutomationError);
  EXPECT_EQ(CountOf(engine_.calls, "ShowDlgProgress()"), 1u);
  EXPECT_TRUE(ProgressClosed());
  EXPECT_EQ(host->runtime().CountCalls("MailItem.Save"), 0u);
}

constexpr const char* kPage =
    "<html><head><title>Index</title></head>\n"
    "<body>\n"
    "<p>Good morning, dear friend.</p>\n"
    "</body></html>\n";

// The page is first saved under the prefixed name. The host then points at the copy, so the file
// on disk still equals the original, while the translation and the prefixed title exist only in
// the open document.
TEST_F(ParsedTextTranslationTest, APageIsSavedUnderThePrefixedNameAndTranslatedThere) {
  UseRealParser();
  UseEngine();
  auto host = Page("site/index.htm", kPage);
  TranslateFrontPagePage(host->Application());
  EXPECT_EQ(host->pathname(), Folder() + "/site/Translation of index.htm");
  std::string copy, original;
  ASSERT_TRUE(platform::system::ReadWholeFile(Folder() + "/site/Translation of index.htm", copy));
  ASSERT_TRUE(platform::system::ReadWholeFile(Folder() + "/site/index.htm", original));
  EXPECT_EQ(original, kPage);
  EXPECT_EQ(copy, kPage) << "saved before it was translated";
  const std::string page = Document(*host);
  EXPECT_TRUE(Holds(page, "<title>Translation of Index</title>")) << page;
  EXPECT_TRUE(Holds(page, "<p>&lt;Good morning, dear friend&gt;.</p>")) << page;
  EXPECT_TRUE(ProgressClosed());
  EXPECT_TRUE(box.calls.empty());
}

// The body's write-back fails. No other way of writing the body is tried, and the title is left as
// it was, so the page keeps its original text.
TEST_F(ParsedTextTranslationTest, ABodyThatRefusesTheTranslationStaysAsItWasAndTheErrorIsShown) {
  UseRealParser();
  UseEngine();
  auto host = Page("site/index.htm", kPage);
  host->runtime().InjectFailure("body.innerHTML=", pc::E_FAIL, "The body is read-only.");
  TranslateFrontPagePage(host->Application());
  EXPECT_EQ(Document(*host), kPage) << "neither body nor title changed";
  EXPECT_EQ(host->runtime().CountCalls("body.insertAdjacentHTML"), 0u);
  EXPECT_EQ(host->runtime().CountCalls("body.innerText="), 0u);
  EXPECT_EQ(host->runtime().CountCalls("Document.title="), 0u);
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_TRUE(Holds(box.calls[0].text, "TranslateFrontPagePage")) << box.calls[0].text;
  EXPECT_TRUE(Holds(box.calls[0].text, "The body is read-only.")) << box.calls[0].text;
  // RestoreParent is the engine's last call, so the progress window was closed before the box
  // reported the function's name and the host's error.
  EXPECT_EQ(engine_.calls.back(), "RestoreParent()") << "the progress window closed before the box";
  EXPECT_TRUE(ProgressClosed());
}

// Points the page of `host` at `path`, as the host's own object model does.
void SetPathname(office_hosts::memory::FrontPageHost& host, const std::string& path) {
  // Goes through the same interfaces the add-in uses, from application to active document to
  // location, so the pathname the command reads is the one set here.
  ComPtr<office_hosts::IFrontPageApplication> app;
  ComPtr<office_hosts::IFpDocument> page;
  ComPtr<office_hosts::IHtmlLocation> location;
  ASSERT_EQ(host.Application()->QueryInterface(office_hosts::IFrontPageApplication::kIid, app.PutVoid()), pc::S_OK);
  ASSERT_EQ(app->get_ActiveDocument(page.Put()), pc::S_OK);
  ASSERT_EQ(page->get_location(location.Put()), pc::S_OK);
  ASSERT_EQ(location->put_pathname(pc::Bstr::FromAnsi(path).Get()), pc::S_OK);
}

// The prefix goes after whichever separator, slash or backslash, comes last in the pathname.
TEST_F(ParsedTextTranslationTest, TheCopyTakesThePrefixAfterThePathsLastSeparatorOfEitherKind) {
  UseEngine();
  const struct {
    const char* pathname;
    const char* copy;
  } cases[] = {
      {"/site/sub/index.htm", "/site/sub/Translation of index.htm"},
      {"\\site\\sub\\index.htm", "\\site\\sub\\Translation of index.htm"},
      // Both kinds: the file's name starts after the later one, so the copy
      // lands beside the page and not in a folder named after it.
      {"/site\\sub/index.htm", "/site\\sub/Translation of index.htm"},
  };
  for (const auto& c : cases) {
    auto host = Page("site/sub/index.htm", kPage);
    SetPathname(*host, Folder() + c.pathname);
    // Each case opens the page again and removes the copy afterwards, so a copy left by an earlier
    // case cannot satisfy the file check.
    EXPECT_TRUE(SaveFrontPageCopy(host->Application())) << c.pathname;
    EXPECT_EQ(host->pathname(), Folder() + c.copy);
    EXPECT_TRUE(std::filesystem::is_regular_file(Folder() + "/site/sub/Translation of index.htm")) << c.pathname;
    std::filesystem::remove(Folder() + "/site/sub/Translation of index.htm");
  }
  EXPECT_TRUE(box.calls.empty());
}

// A page with too little body text gets the nothing-to-translate box and is neither saved nor
// renamed.
TEST_F(ParsedTextTranslationTest, ShortPagesAndRefusedCopiesTranslateNothing) {
  UseEngine();
  auto short_page = Page("short.htm", "<html><body>Hi there</body></html>\n");
  TranslateFrontPagePage(short_page->Application());
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_EQ(box.calls[0].text, "Nothing to Translate!");
  EXPECT_EQ(box.calls[0].caption, "Office Translator");
  EXPECT_EQ(short_page->runtime().CountCalls("Document.Save"), 0u);
  EXPECT_EQ(short_page->pathname(), Folder() + "/short.htm");

  // The copy cannot be saved and the user will not have the page itself
  // translated.
  box.calls.clear();
  // A failed save leads to the overwrite question. Answering No leaves the page untouched and
  // means no engine call is made at all.
  box.answers = {platform::ui::kIdNo};
  auto page = Page("index.htm", kPage);
  page->runtime().InjectFailure("Document.Save", pc::E_FAIL, "The disk is full.");
  engine_.calls.clear();
  TranslateFrontPagePage(page->Application());
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_EQ(box.calls[0].text, "The original document will be overwrited, Do you want to continue?");
  EXPECT_EQ(box.calls[0].caption, "Error copying a document");
  EXPECT_EQ(Document(*page), kPage);
  EXPECT_TRUE(engine_.calls.empty());
}

}  // namespace
}  // namespace vlmtrd::test
