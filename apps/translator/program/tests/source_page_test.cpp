// The source text page over the recording wizard view and the in-memory
// pane: what loading does for each kind of document and each failure, the
// translated file's name, find and replace, and the context menu.
#include "translator/txt_ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/ui/catalogue.h"

#include "client_fixture.h"
#include "platform/system/files.h"
#include "translator/pelvar_dlg.h"
#include "wizard/recording_view.h"

namespace translator {
namespace {

// Message texts for the wizard, keyed by the page's message ids. Any other id gives an empty
// string. The formats keep their markers, so tests can check the argument that was filled in, e.g.
// kMsgNotFound with "beta" becomes "The string 'beta' cannot be found."
std::string Catalogue(int id) {
  switch (id) {
    case kAppNameString: return "Velmora Translator";
    case kMsgNotFound: return "The string '%s' cannot be found.";
    case kMsgReplacements: return "%d replacements have been made.";
    case kMsgConversionError: return "Conversion error";
    case kMsgConverterMissing: return "The conversion format DLL cannot be loaded";
    case kMsgCannotLoad: return "This program does not load this file type.";
    default: return {};
  }
}

// The page's window: what the logic asked of it.
struct FakePageView final : SourcePageView {
  void SetCaption(const std::string& text) override { caption = text; }
  // Logs "find:" or "replace:" followed by the find text, so tests see which dialog was asked for
  // and with which word. It always reports that the dialog opened.
  bool OpenFindDialog(bool replace, const FindSettings& settings) override {
    opened.push_back((replace ? "replace:" : "find:") + settings.find);
    return true;
  }
  void CloseFindDialog() override { ++closed; }
  // Keeps the enabled state of each command and returns `choose`, the command the test wants
  // picked from the menu.
  int TrackContextMenu(const std::map<int, bool>& enabled) override {
    menu = enabled;
    return choose;
  }
  // Lets a test decide whether Paste has clipboard text to offer.
  bool ClipboardHasText() const override { return clipboard; }
  void PlacePane() override { ++placed; }

  std::string caption;
  std::vector<std::string> opened;
  int closed = 0;
  std::map<int, bool> menu;
  int choose = 0;
  bool clipboard = false;
  int placed = 0;
};

// Builds a wizard over a recording view, takes its source page as CTxtIni and moves the page's
// window calls to the fake view, so captions, dialogs and menus are recorded.
class SourcePageTest : public client::test::ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    RegisterProgId();
    client_ = std::make_unique<client::CVlmWinApp>(client::kProductByExecPath, SetupWith(nullptr));
    wizard_ = std::make_unique<CPelvarDlg>(*client_, Catalogue);
    // Gives the recording view the buttons and the placeholder before OnInitDialog runs against
    // it.
    for (int id : {kPreviousId, kNextId, kFinishId, kPlaceholderId}) view_.AddControl(id, {0, 0, 10, 10});
    wizard_->SetView(&view_);
    wizard_->OnInitDialog();
    page_ = dynamic_cast<CTxtIni*>(wizard_->pages().page(kSourcePage));
    ASSERT_NE(page_, nullptr);
    // This comes after OnInitDialog, so every caption or dialog request made by the tests lands in
    // page_view_.
    page_->SetView(&page_view_);
  }
  // The view is detached and the wizard destroyed before the client, because the wizard was built
  // on a reference to *client_.
  void TearDown() override {
    wizard_->SetView(nullptr);
    wizard_.reset();
    client_.reset();
    ClientFixture::TearDown();
  }
  // Shows the source page for a chosen document.
  void Show(const std::string& path, int type, const std::string& converter, bool new_text) {
    // Setting document_changed is what makes ShowPage load the chosen document. The tests show it
    // stays true after a failed load and is cleared after a good one.
    wizard_->document_path = path;
    wizard_->document_type = type;
    wizard_->converter_path = converter;
    wizard_->new_text = new_text;
    wizard_->document_changed = true;
    wizard_->pages().ShowPage(kSourcePage, 0, 0);
  }
  // EXPECT rather than ASSERT, so a failed write is reported and the test still gets the path.
  std::string File(const std::string& name, std::string_view bytes) const {
    const std::string path = dir_ + "/" + name;
    EXPECT_TRUE(platform::system::WriteFileAtomic(path, bytes));
    return path;
  }
  std::string Text() { return page_->Editor().Pane().GetText(); }
  // Drains the recorded message box texts, so each check sees only the messages since the previous
  // call.
  std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const auto& call : ui_.message_box.calls) out.push_back(call.text);
    ui_.message_box.calls.clear();
    return out;
  }
  // Replaces the pane's text directly, without the wizard. A failed ASSERT here returns only from
  // this helper.
  void Load(const std::string& text) {
    ASSERT_EQ(page_->Editor().LoadFromString(text), kStreamOk);
  }

  std::unique_ptr<client::CVlmWinApp> client_;
  std::unique_ptr<CPelvarDlg> wizard_;
  wizard::RecordingView view_;
  FakePageView page_view_;
  CTxtIni* page_ = nullptr;
};

// Each case starts from the text "previous" and stale wizard state. A good load replaces the name,
// caption and flags; a failure leaves them and shows one message.
TEST_F(SourcePageTest, LoadingFollowsTheDocumentType) {
  const std::string rtf = File("Letter.doc", "{\\rtf1\\ansi {\\b Dear} friend.}");
  const std::string text = File("notes.txt", "Plain notes.");
  const std::string fifo = dir_ + "/pipe.txt";
  // A path that exists but is not a regular file. It must fail like a missing one.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char* what;
    std::string path;
    int type;
    std::string converter;
    bool new_text;
    bool loads;
    std::string text;     // the pane's text afterwards
    std::string message;  // "" for none
  };
  // Type 1 with RTF bytes loads and ignores its converter. Type 1 with other bytes, and type 2
  // without a registered parse object, both end in the converter message.
  const Case cases[] = {
      {"new text", dir_ + "/New.doc", 3, "", true, true, "", ""},
      {"RTF of type 1 despite its converter", rtf, 1, "/opt/v/Word.dll", false, true, "Dear friend.", ""},
      {"plain text", text, 6, "", false, true, "Plain notes.", ""},
      {"unreadable", dir_ + "/missing.txt", 6, "", false, false, "previous", "This program does not load this file type."},
      {"a FIFO", fifo, 6, "", false, false, "previous", "This program does not load this file type."},
      {"no parse object", File("Memo.docx", "PK"), 2, "/opt/v/libpapyrin.so", false, false, "previous",
       "The conversion format DLL cannot be loaded"},
      {"type 1 not RTF", File("Word.doc", "\xD0\xCF\x11\xE0"), 1, "/opt/v/Word.dll", false, false,
       "previous", "The conversion format DLL cannot be loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load("previous");
    wizard_->translated_file = "old name";
    wizard_->source_changed = wizard_->translated = true;
    page_view_.caption = "old caption";
    Show(c.path, c.type, c.converter, c.new_text);
    EXPECT_EQ(Text(), c.text);
    EXPECT_EQ(Messages(), c.message.empty() ? std::vector<std::string>{}
                                            : std::vector<std::string>{c.message});
    // document_changed is cleared only when the load succeeds.
    EXPECT_EQ(wizard_->document_changed, !c.loads);
    if (c.loads) {
      EXPECT_EQ(wizard_->translated_file, CTxtIni::MakeTargetFileName(c.path));
      EXPECT_EQ(page_view_.caption, "Velmora Translator - " + c.path);
      EXPECT_FALSE(wizard_->source_changed);
      EXPECT_FALSE(wizard_->translated);
      EXPECT_TRUE(page_->Editor().Pane().IsModified());
    } else {
      // Nothing of the old document's state moved to the new name.
      EXPECT_EQ(wizard_->translated_file, "old name");
      // After a failure the caption falls back to the bare application name, not to "old caption".
      EXPECT_EQ(page_view_.caption, "Velmora Translator");
      EXPECT_TRUE(wizard_->source_changed);
      EXPECT_TRUE(wizard_->translated);
    }
  }
  // A new text is empty in the default font.
  Show(dir_ + "/New.doc", 3, "", true);
  // The new empty text gets the page's default face, height and text limit.
  EXPECT_EQ(page_->Editor().Pane().GetSelectionCharFormat().face, "Courier");
  EXPECT_EQ(page_->Editor().Pane().GetSelectionCharFormat().height, 240);
  EXPECT_EQ(page_->Editor().Pane().GetLimitText(), kSourcePaneLimit);
  // Shown again without a new choice, nothing loads.
  Load("edited");
  // document_changed is false since the last Show, so this ShowPage keeps the edited text.
  wizard_->pages().ShowPage(kSourcePage, 0, 0);
  EXPECT_EQ(Text(), "edited");
  EXPECT_TRUE(wizard_->source_changed);  // the edit reached the wizard
  // Leaving asks for the language check.
  wizard_->language_check = false;
  // Leaving is allowed (true) and sets the wizard's language_check flag.
  EXPECT_TRUE(page_->OnKillActive());
  EXPECT_TRUE(wizard_->language_check);
}

// "T_" goes before the file-name part, after the last "\\", "/" or drive colon. The 300-character
// name shows there is no length cut, and an empty path stays empty.
TEST_F(SourcePageTest, TranslatedFileNames) {
  const std::string long_path = "/home/u/" + std::string(300, 'x') + ".doc";
  const struct {
    std::string source, target;
  } cases[] = {
      {"C:\\Docs\\Letter.doc", "C:\\Docs\\T_Letter.doc"},
      {"/home/u/Letter.doc", "/home/u/T_Letter.doc"},
      {"C:Letter.doc", "C:T_Letter.doc"},
      {"Letter", "T_Letter"},
      {long_path, "/home/u/T_" + std::string(300, 'x') + ".doc"},  // never cut
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CTxtIni::MakeTargetFileName(c.source), c.target);
}

// In "alpha beta, gamma beta" the caret at 7 lies in "beta" (6–9). The caret at 11 sits between
// "," and a space, so no word is taken and the earlier find text stays.
TEST_F(SourcePageTest, FindTakesTheWordAtTheCaret) {
  Show(dir_ + "/New.doc", 3, "", true);
  Load("alpha beta, gamma beta");
  page_->Editor().SetSel(7, 7, false);  // inside "beta"
  page_->OnCommand(kCmdFind);
  EXPECT_EQ(page_->Find().find, "beta");
  EXPECT_EQ(page_view_.opened, std::vector<std::string>{"find:beta"});
  page_->OnFindDialog(FindEvent::kClosing, page_->Find());
  page_->Editor().SetSel(11, 11, false);  // between "," and " "
  page_->OnCommand(kCmdFind);
  EXPECT_EQ(page_->Find().find, "beta");  // the previous word stays
  // Replace has a word buffer of its own.
  page_->OnFindDialog(FindEvent::kClosing, page_->Find());
  page_->Editor().SetSel(11, 11, false);
  page_->OnCommand(kCmdReplace);
  EXPECT_EQ(page_view_.opened.back(), "replace:");
  // Find next: the second "beta", then nothing more (message 524).
  FindSettings settings{"beta", "", false, false};
  page_->Editor().SetSel(0, 0, false);
  page_->OnFindDialog(FindEvent::kFindNext, settings);
  long start = 0, end = 0;
  page_->Editor().GetSel(start, end);
  EXPECT_EQ(start, 6);
  // The caret at 19 is inside the second "beta" (18–21), so searching from there finds nothing and
  // shows the not-found message.
  page_->Editor().SetSel(19, 19, false);
  page_->OnFindDialog(FindEvent::kFindNext, settings);
  EXPECT_EQ(Messages(), std::vector<std::string>{"The string 'beta' cannot be found."});
}

// With the caret at 5, replace all still changes every match. In "aaa", "a"→"aa" gives "aaaaaa"
// with count 3, so inserted text is not searched again. The count message also appears for 0.
TEST_F(SourcePageTest, ReplaceAndReplaceAll) {
  Show(dir_ + "/New.doc", 3, "", true);
  const struct {
    const char* text;
    FindSettings settings;
    const char* result;
    const char* message;
  } cases[] = {
      {"beta and beta", {"beta", "alphabeta"}, "alphabeta and alphabeta", "2 replacements have been made."},
      {"Beta, BETA, beta", {"beta", "x"}, "x, x, x", "3 replacements have been made."},
      {"Beta, BETA, beta", {"beta", "x", true}, "Beta, BETA, x", "1 replacements have been made."},
      {"betamax beta", {"beta", "b", false, true}, "betamax b", "1 replacements have been made."},
      {"nothing here", {"beta", "x"}, "nothing here", "0 replacements have been made."},
      {"aaa", {"a", "aa"}, "aaaaaa", "3 replacements have been made."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    page_->Editor().SetSel(5, 5, false);
    page_->OnFindDialog(FindEvent::kReplaceAll, c.settings);
    EXPECT_EQ(Text(), c.result);
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  }
  // Replace: the selection, then on to the next; the dialog closes after the last.
  Load("one two one");
  page_->OnCommand(kCmdReplace);
  const int closed = page_view_.closed;
  page_->Editor().SetSel(0, 3, false);
  const FindSettings settings{"one", "1"};
  page_->OnFindDialog(FindEvent::kReplace, settings);
  EXPECT_EQ(Text(), "1 two one");
  long start = 0, end = 0;
  page_->Editor().GetSel(start, end);
  EXPECT_EQ(start, 6);
  EXPECT_TRUE(page_->FindDialogOpen());
  page_->OnFindDialog(FindEvent::kReplace, settings);
  EXPECT_EQ(Text(), "1 two 1");
  EXPECT_EQ(page_view_.closed, closed + 1);
  EXPECT_FALSE(page_->FindDialogOpen());
}

// The states build on each other, since each `set` runs on the previous state. Cut, Copy and
// Change Font follow the selection, Undo follows an edit, Paste follows the clipboard, and Find
// Next follows a find text. Find and Replace are off while the dialog is open; Print and
// Dictionary are on in every state here.
TEST_F(SourcePageTest, ContextMenuEnabling) {
  Show(dir_ + "/New.doc", 3, "", true);
  const std::vector<int> commands = {kCmdUndo, kCmdCut,  kCmdCopy,      kCmdPaste,  kCmdChangeFont,
                                     kCmdFind, kCmdReplace, kCmdFindNext, kCmdPrint, kCmdDictionary};
  struct State {
    const char* what;
    std::function<void()> set;
    std::vector<bool> enabled;  // in the order of `commands`
  };
  const State states[] = {
      {"empty", [] {}, {false, false, false, false, false, true, true, false, true, true}},
      {"a selection", [&] { Load("some text"); page_->Editor().SetSel(0, 4, false); },
       {false, true, true, false, true, true, true, false, true, true}},
      {"after an edit, clipboard text",
       [&] {
         page_->Editor().Pane().ReplaceSel("x", true);
         page_view_.clipboard = true;
       },
       {true, false, false, true, false, true, true, false, true, true}},
      {"the find dialog open, a find text",
       [&] {
         page_->OnFindDialog(FindEvent::kFindNext, FindSettings{"text", "", false, false});
         page_->Editor().SetSel(2, 2, false);
         page_->OnCommand(kCmdFind);
       },
       {true, false, false, true, false, false, false, true, true, true}},
  };
  for (const State& s : states) {
    SCOPED_TRACE(s.what);
    s.set();
    page_->OnContextMenu();
    for (size_t k = 0; k < commands.size(); ++k) {
      EXPECT_EQ(page_view_.menu[commands[k]], s.enabled[k]) << commands[k];
    }
  }
  // A disabled choice does nothing; an enabled one runs.
  page_view_.choose = kCmdCut;
  Load("abc");
  page_->OnContextMenu();
  EXPECT_EQ(Text(), "abc");
  page_->Editor().SetSel(0, 1, false);
  page_->OnContextMenu();
  EXPECT_EQ(Text(), "bc");
}

// Loads each built catalogue and checks that it holds every message, label, menu and accelerator
// text the page uses.
TEST(SourcePageCatalogueTest, BothHoldThePagesTexts) {
  for (const char* name : {"TolvaneEn.cat", "TolvaneIt.cat"}) {
    SCOPED_TRACE(name);
    platform::ui::CatalogueError error;
    const auto c = platform::ui::Catalogue::Load(
        std::filesystem::path(QOB_TEST_BINARY_DIR) / "bin" / name, &error);
    ASSERT_TRUE(c) << error.Message();
    for (int id : {kMsgNotFound, kMsgReplacements, kMsgConversionError, kMsgConverterMissing,
                   kMsgCannotLoad}) {
      EXPECT_FALSE(c->String(id).empty()) << id;
    }
    // The arguments are filled in place of one marker each.
    const std::string not_found(c->String(kMsgNotFound));
    const std::string replacements(c->String(kMsgReplacements));
    // The first "%s" must be where the last "%" is, so no other percent sign can take the
    // argument.
    EXPECT_EQ(not_found.find("%s"), not_found.rfind("%"));
    EXPECT_EQ(replacements.find("%d"), replacements.rfind("%"));
    EXPECT_FALSE(c->DialogText(kPageTemplates[kSourcePage], kSourceLabelId).empty());
    for (int command : kSourceMenuCommands) {
      EXPECT_FALSE(c->DialogText(kSourceMenuId, command).empty()) << command;
    }
    for (int command : kSourceKeyCommands) {
      EXPECT_FALSE(c->DialogText(kSourceAcceleratorsId, command).empty()) << command;
    }
  }
}

}  // namespace
}  // namespace translator
