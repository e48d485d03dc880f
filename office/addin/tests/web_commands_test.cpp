// The web commands, the about box and the human-translation command against
// the in-memory hosts, a recording engine and a recording launcher.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "web_fakes.h"
#include "office_hosts/memory/word_host.h"
#include "office_hosts/word.h"
#include "platform/text/codec.h"
#include "platform/text/url_escape.h"
#include "vlmtrd_addin/web_commands.h"

namespace vlmtrd::test {
namespace {

using namespace office_hosts;

// Adds nothing to WebTest; it gives the web command tests their own suite name.
class WebCommandsTest : public WebTest {};

TEST_F(WebCommandsTest, QueriesFollowTheSelectionTheEditionAndTheLanguage) {
  enum Command { kDictionary, kConjugation, kCompany };
  const struct {
    const char* name;
    std::string selected;  // the Word document's one paragraph, selected whole
    Command command;
    const char* edition;
    int32_t language;      // what the engine tells of the selected text
    const char* opened;
  } cases[] = {
      {"one character: the base alone", "a", kDictionary, "Velmora", -1, "http://dict.example/look"},
      {"a word, lower-cased", "House", kDictionary, "Velmora", 1, "http://dict.example/look?MWord=house"},
      {"several words, encoded", "The Big House", kDictionary, "Velmora", 1,
       "http://dict.example/look?MWord=the%20big%20house"},
      {"a base with a query: after &", "House", kConjugation, "Velmora", 1,
       "https://verbs.example/conj?src=addin&MVerb=house&MLang=1"},
      {"Lumbra: no language", "House", kConjugation, "Lumbra", 1,
       "https://verbs.example/conj?src=addin&MVerb=house"},
      {"an unknown language: none", "House", kConjugation, "Velmora", -1,
       "https://verbs.example/conj?src=addin&MVerb=house"},
      {"accented, as UTF-8", "Caf\xC9", kDictionary, "Velmora", 0, "http://dict.example/look?MWord=caf%C3%A9"},
      {"the company site", "House", kCompany, "Velmora", 1, "http://company.example/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto host = Host("word", platform::text::Cp1252ToUtf8(c.selected) + "\n");  // fixtures are UTF-8
    ASSERT_TRUE(host);
    // The selection covers the paragraph's characters but not its line break.
    Select(*host, 0, static_cast<int32_t>(c.selected.size()));
    State().ProductEdition = c.edition;
    // Only the exact selected text has a language, so any other text that is asked about gets -1.
    web.languages = {{c.selected, c.language}};
    launcher.launched.clear();
    switch (c.command) {
      case kDictionary: OpenDictionarySite(host->Application()); break;
      case kConjugation: OpenConjugationSite(host->Application()); break;
      case kCompany: OpenCompanySite(); break;
    }
    // Opened reports argv[1] for each launch. A single entry equal to the address means one launch
    // of the program plus one argument.
    EXPECT_EQ(Opened(), std::vector<std::string>{c.opened});
    EXPECT_EQ(ErrorBoxes(), 0u);
  }
}

TEST_F(WebCommandsTest, TheLanguageIsAskedOfTheWordAsSelected) {
  auto host = Host("word", "Casa\n");
  Select(*host, 0, 4);
  // The query value is lower-cased, while the language is asked for "Casa" exactly as selected.
  // With no language known, no MLang part is added.
  EXPECT_EQ(BuildWebQuery(host->Application(), "MVerb", "MLang"), "?MVerb=casa");
  EXPECT_EQ(CountOf(web.calls, "GetTextLanguage(Casa)"), 1u);
  // An empty word key gives an empty query, and the language is not asked for. This is why the
  // count above stays at one.
  EXPECT_EQ(BuildWebQuery(host->Application(), "", "MLang"), "");
  // Blanks around the key are trimmed. An empty language key means no language is asked for or
  // added.
  EXPECT_EQ(BuildWebQuery(host->Application(), " MWord ", ""), "?MWord=casa");
}

TEST_F(WebCommandsTest, ASelectionNeverLeavesItsQueryValue) {
  // Quotes, blanks, "&x=" and an option: all inside the one address.
  const std::string selected = "a\" --new-window &x=y";
  auto host = Host("word", selected + "\n");
  Select(*host, 0, static_cast<int32_t>(selected.size()));
  // The two command shapes cover the two ways an address is passed: replacing a %1 placeholder, or
  // added at the end.
  for (const char* command : {"\"/opt/web browser/run\" --url \"%1\"", "/usr/bin/browser"}) {
    SCOPED_TRACE(command);
    web.browser["htmlfile\\shell\\open\\command"] = command;
    launcher.launched.clear();
    OpenDictionarySite(host->Application());
    ASSERT_EQ(launcher.launched.size(), 1u);
    const std::vector<std::string>& argv = launcher.launched[0];
    // The quote, the blanks, "&" and "=" are all percent-escaped, so the selection cannot add
    // options or query fields.
    const std::string expected = "http://dict.example/look?MWord=a%22%20--new-window%20%26x%3Dy";
    // With %1, the quoted program path keeps its blank, and the address takes the placeholder's
    // place as a single argument.
    if (std::string(command).find("%1") != std::string::npos) {
      EXPECT_EQ(argv, (std::vector<std::string>{"/opt/web browser/run", "--url", expected}));
    } else {
      EXPECT_EQ(argv, (std::vector<std::string>{"/usr/bin/browser", expected}));
    }
  }
}

// Each arrangement below must stop the command silently: nothing is launched and no error box is
// shown.
TEST_F(WebCommandsTest, NothingStartsWithoutAUsableAddressBrowserOrEngine) {
  auto host = Host("word", "House\n");
  Select(*host, 0, 5);
  const struct {
    const char* name;
    std::function<void()> arrange;
  } cases[] = {
      {"an address of 3 characters", [&] { web.urls["UrlDictionary"] = "htt"; }},
      {"an address of control characters", [&] { web.urls["UrlDictionary"] = "\t\r\n\x01http"; }},
      {"a file: address", [&] { web.urls["UrlDictionary"] = "file:///etc/passwd"; }},
      {"a program as address", [&] { web.urls["UrlDictionary"] = "/usr/bin/xterm"; }},
      {"no browser command", [&] { web.browser.clear(); }},
      {"browser commands of 3 characters", [&] {
         web.browser = {{"htmlfile\\shell\\open\\command", "abc"}, {"http\\shell\\open\\command", "  "}};
       }},
      {"no engine", [&] { State().EngineApp.Reset(); }},
      {"the browser keys cannot be read", [&] { web.failing = {"ReadRegKeyStr"}; }},
  };
  // The fixture's defaults are kept, so that each case starts from them and changes only one
  // thing.
  const auto urls = web.urls;
  const auto browser = web.browser;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    web.urls = urls;
    web.browser = browser;
    web.failing.clear();
    // The engine is restored every time, because the "no engine" case resets it.
    State().EngineApp = ComPtr<lingoport::IVlmApplication>(&web);
    c.arrange();
    launcher.launched.clear();
    OpenDictionarySite(host->Application());
    EXPECT_TRUE(launcher.launched.empty());
    EXPECT_EQ(ErrorBoxes(), 0u);
  }
}

// "abc" is too short to count as a command, so the search moves on to the http key and stops
// there. The https key is never read.
TEST_F(WebCommandsTest, TheBrowserIsTheFirstRegisteredCommandOfTheThreeKeys) {
  web.browser = {{"htmlfile\\shell\\open\\command", "abc"},
                 {"http\\shell\\open\\command", "/usr/bin/second %1"},
                 {"https\\shell\\open\\command", "/usr/bin/third %1"}};
  EXPECT_EQ(GetBrowserCommand(), "/usr/bin/second %1");
  EXPECT_EQ(CountOf(web.calls, "ReadRegKeyStr(htmlfile\\shell\\open\\command|)"), 1u);
  EXPECT_EQ(CountOf(web.calls, "ReadRegKeyStr(https\\shell\\open\\command|)"), 0u);
  // A key that is not there fails its read and names no browser.
  web.browser.erase("htmlfile\\shell\\open\\command");
  web.browser.erase("http\\shell\\open\\command");
  EXPECT_EQ(GetBrowserCommand(), "/usr/bin/third %1");
}

// Each failure shows exactly one "Error!" box naming CallWEBSite and its cause. attempts counts
// launches: only a browser that fails to start has been tried.
TEST_F(WebCommandsTest, FailuresShowTheErrorBoxNamingCallWebSite) {
  const struct {
    const char* name;
    std::function<void()> arrange;
    const char* text;
    size_t attempts;  // browsers the launcher was asked to start
  } cases[] = {
      {"the browser does not start", [&] { launcher.succeed = false; }, "File not found: /usr/bin/browser", 1},
      {"the address cannot be read", [&] { web.failing = {"GetUrlAddress"}; }, "GetUrlAddress failed", 0},
      {"an address too long to start", [&] { web.urls["UrlCompany"] = "http://a.example/" + std::string(32760, 'x'); },
       "The address is too long", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case resets what the others arrange, because arrange only sets values.
    launcher.succeed = true;
    web.failing.clear();
    box.calls.clear();
    c.arrange();
    EXPECT_FALSE(CallWEBSite("UrlCompany", ""));
    ASSERT_EQ(box.calls.size(), 1u);
    EXPECT_EQ(box.calls[0].caption, "Error!");
    EXPECT_NE(box.calls[0].text.find("Procedure:CallWEBSite"), std::string::npos) << box.calls[0].text;
    EXPECT_NE(box.calls[0].text.find(c.text), std::string::npos) << box.calls[0].text;
    EXPECT_EQ(launcher.launched.size(), c.attempts);
    launcher.launched.clear();
  }
}

TEST_F(WebCommandsTest, AboutShowsTheEnginesBoxOverTheForegroundWindow) {
  ShowAbout();
  // The about box is shown between SetParentForeground and RestoreParent.
  EXPECT_EQ(web.calls, (std::vector<std::string>{"SetParentForeground()", "ShowDlgAbout()", "RestoreParent()"}));
  web.calls.clear();
  web.failing = {"ShowDlgAbout"};
  ShowAbout();
  // When ShowDlgAbout fails, the parent window is still restored, and the failure appears as an
  // error box naming ShowAbout.
  EXPECT_EQ(web.calls, (std::vector<std::string>{"SetParentForeground()", "ShowDlgAbout()", "RestoreParent()"}));
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_NE(box.calls[0].text.find("Procedure:ShowAbout"), std::string::npos);
  State().EngineApp.Reset();
  web.calls.clear();
  // Without an engine, ShowAbout makes no engine call at all.
  ShowAbout();
  EXPECT_TRUE(web.calls.empty());
}

// --- Human translation -------------------------------------------------------

class HumanTranslationTest : public WebCommandsTest {
 protected:
  // Ten words: the nine-word document below is refused, while this one is sent with Words=10.
  static constexpr const char* kTenWords = "one two three four five six seven eight nine ten\n";

  // A second document with unsaved changes, then the first active again.
  static void OpenUnsavedDocument(OfficeHost& host) {
    ComPtr<IDocuments> documents;
    ComPtr<IWordDocument> added, first;
    ComPtr<ISelection> selection;
    // The first document is fetched before Add, because the added document becomes the active one.
    ASSERT_EQ(Word(host)->get_Documents(documents.Put()), pc::S_OK);
    ASSERT_EQ(documents->Item(1, first.Put()), pc::S_OK);
    ASSERT_EQ(documents->Add(pc::Bstr::FromAnsi("").Get(), pc::VARIANT_FALSE, added.Put()), pc::S_OK);
    ASSERT_EQ(Word(host)->get_Selection(selection.Put()), pc::S_OK);
    // Typing into the new document gives it unsaved changes. Reactivating the first document
    // leaves the command working on the one with ten words.
    ASSERT_EQ(selection->TypeText(pc::Bstr::FromAnsi("draft").Get()), pc::S_OK);
    ASSERT_EQ(first->Activate(), pc::S_OK);
  }
  // Counts the folder's entries, so a test can show that no new file was saved there.
  static size_t FilesIn(const std::string& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                             std::filesystem::directory_iterator()));
  }
  static std::string FullName(OfficeHost& host) {
    ComPtr<IWordDocument> document;
    pc::BSTR name = nullptr;
    EXPECT_EQ(Word(host)->get_ActiveDocument(document.Put()), pc::S_OK);
    EXPECT_EQ(document->get_FullName(&name), pc::S_OK);
    return TakeName(name);
  }
  // The BSTR is freed after conversion; the caller owns what get_FullName returned.
  static std::string TakeName(pc::BSTR name) {
    std::string out = pc::BstrToAnsi(name);
    pc::BstrFree(name);
    return out;
  }
};

TEST_F(HumanTranslationTest, ShortDocumentsAndOtherHostsSendNothing) {
  auto nine = Host("word", "one two three four five six seven eight nine\n");
  // Nine words are too few: a single message box, captioned with the add-in title.
  SendHumanTranslation(nine->Application());
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_EQ(box.calls[0].text, "Nothing to Translate!");
  EXPECT_EQ(box.calls[0].caption, "Office Translator");

  box.calls.clear();
  auto excel = Host("excel", "one two three four five six seven eight nine ten eleven\n");
  SendHumanTranslation(excel->Application());
  // An Excel host or a null application ends the command without any box or launch.
  SendHumanTranslation(nullptr);
  EXPECT_TRUE(box.calls.empty());
  EXPECT_TRUE(launcher.launched.empty());
}

TEST_F(HumanTranslationTest, NoOrAFailingSaveEndsTheCommand) {
  for (const bool answer_no : {true, false}) {
    SCOPED_TRACE(answer_no ? "No" : "a failing save");
    // The fixture starts unsaved, so the command asks "Send it?" before it saves.
    auto host = Host("word", std::string("#saved\tno\n") + kTenWords);
    box.calls.clear();
    box.answers = {answer_no ? ui::kIdNo : ui::kIdYes};
    // With Yes, a failing save ends the command after one save attempt, just as No does with none.
    if (!answer_no) host->runtime().InjectFailure("Document.Save", pc::E_FAIL, "disk full");
    SendHumanTranslation(host->Application());
    ASSERT_EQ(box.calls.size(), 1u);
    EXPECT_EQ(box.calls[0].text, "Send it?");
    EXPECT_EQ(box.calls[0].flags, static_cast<unsigned>(ui::kMbYesNo));
    EXPECT_EQ(host->runtime().CountCalls("Document.Save"), answer_no ? 0u : 1u);
    EXPECT_TRUE(launcher.launched.empty());
    EXPECT_EQ(host->runtime().CountCalls("Document.Close"), 0u);
    EXPECT_FALSE(host->runtime().quit_requested());
  }
}

TEST_F(HumanTranslationTest, ABrowserThatCannotStartLeavesWordOpen) {
  auto host = Host("word", std::string("#saved\tno\n") + kTenWords);
  OpenUnsavedDocument(*host);
  const std::string folder = dynamic_cast<office_hosts::memory::WordHost&>(*host).folder(0);
  const size_t files = FilesIn(folder);
  launcher.succeed = false;
  box.answers = {ui::kIdYes};
  SendHumanTranslation(host->Application());
  // Only the document being sent is saved; the draft is left as it was.
  EXPECT_EQ(host->runtime().CountCalls("Document.Save"), 1u);  // the sent document only
  EXPECT_EQ(host->runtime().CountCalls("Document.Close"), 0u);
  EXPECT_EQ(host->runtime().CountCalls("Application.Quit"), 0u);
  EXPECT_FALSE(host->runtime().quit_requested());
  // No file is added to the folder, and both documents stay open. The browser failure produces a
  // single error box.
  EXPECT_EQ(FilesIn(folder), files);
  EXPECT_EQ(ErrorBoxes(), 1u);
  EXPECT_EQ(host->DocumentTexts().size(), 2u);
}

TEST_F(HumanTranslationTest, SentDocumentsCloseAndWordAsksAboutTheOthers) {
  auto host = Host("word", std::string("#saved\tno\n") + kTenWords);
  OpenUnsavedDocument(*host);
  const std::string folder = dynamic_cast<office_hosts::memory::WordHost&>(*host).folder(0);
  const std::string full_name = FullName(*host);
  const size_t files = FilesIn(folder);
  // The first answer sends the document. The second answers the save prompt for the draft.
  box.answers = {ui::kIdYes, ui::kIdNo};  // send it; do not save the draft
  SendHumanTranslation(host->Application());
  ASSERT_EQ(launcher.launched.size(), 1u);
  EXPECT_EQ(launcher.launched[0],
            (std::vector<std::string>{"/usr/bin/browser", "http://human.example/send?File=" +
                                                              platform::text::PercentEncodeUtf8(full_name) +
                                                              "&Words=10"}));
  // No "/" appears after the base address, so the separators in the full name are escaped inside
  // the File value.
  EXPECT_EQ(launcher.launched[0][1].find('/', std::string("http://human.example/send").size()),
            std::string::npos);
  ASSERT_EQ(box.calls.size(), 2u);
  // The second box is the question about saving the draft's changes, answered No.
  EXPECT_NE(box.calls[1].text.find("Do you want to save the changes"), std::string::npos);
  EXPECT_EQ(host->runtime().CountCalls("Document.Close"), 1u);
  // Only the sent document is closed, and the host is asked to quit.
  EXPECT_TRUE(host->runtime().quit_requested());
  EXPECT_EQ(FilesIn(folder), files);  // the draft was not saved
  // The insertion point went to the start before the save.
  const auto& calls = host->runtime().calls();
  // The Selection.HomeKey call must come before Document.Save in the host's log.
  const auto home = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.member == "Selection.HomeKey"; });
  const auto save = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.member == "Document.Save"; });
  EXPECT_LT(home, save);
}

}  // namespace
}  // namespace vlmtrd::test
