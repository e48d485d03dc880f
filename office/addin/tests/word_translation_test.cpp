// The word processor's translate command against the in-memory word
// processor and an engine that marks what it translates: "<text>".
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "addin_fakes.h"
#include "office_hosts/memory/word_host.h"
#include "platform/system/clock.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/texts.h"
#include "vlmtrd_addin/word_translation.h"

namespace vlmtrd::test {
namespace {

namespace om = office_hosts::memory;
using office_hosts::IWordApplication;
using office_hosts::IWordOptions;

// The recording engine, which the user cancels at its `cancel_at`th poll
// and which translates nothing from its `untranslated_from`th text on.
class CancellingEngine : public FakeEngine {
 public:
  // A nonzero `cancel_at` is compared with the running poll count, so the flag goes up at that
  // poll and, because nothing resets it, stays up for every later poll.
  int cancel_at = 0;  // 0: never
  int polls = 0;
  // A nonzero value makes the engine report that it did not translate, starting from that text;
  // for example, 2 lets the first text through and marks the second and every later one.
  int untranslated_from = 0;  // 0: never
  int texts = 0;
  HRESULT TranslateText(BSTR text, BSTR* out, int32_t* code) override {
    // `texts` counts only while the setting is nonzero, and `translate_code` is never set back, so
    // once it reaches 0 it stays 0 for the rest of the run.
    if (untranslated_from != 0 && ++texts >= untranslated_from) translate_code = 0;
    return FakeEngine::TranslateText(text, out, code);
  }
  HRESULT IsCancelled(int32_t* flag) override {
    ++polls;
    // The flag is set before the base poll answers, so the poll that crosses `cancel_at` already
    // reports cancelled.
    if (cancel_at != 0 && polls >= cancel_at) cancelled = 1;
    return FakeEngine::IsCancelled(flag);
  }
};

// Each test runs against one recording engine, a fake clock, a fake clipboard and a pump counter;
// the constructor installs them and the destructor puts the previous clock back.
class WordTranslationTest : public AddInTest {
 protected:
  WordTranslationTest() {
    LoadAddInMessages();
    LoadTranslationMessages();
    State().AddInTitle = "Office Translator";
    // Every engine the add-in creates is this fixture's `word_engine`, so its call log holds
    // everything the command asked of the engine.
    State().create_engine = [this](ComPtr<lingoport::IVlmApplication>& out) {
      out = ComPtr<lingoport::IVlmApplication>(&word_engine);
      return pc::S_OK;
    };
    CreateEngine();
    word_engine.chosen_direction = 0x10001;  // En2Es
    word_engine.target_language = 0;         // Spanish: locale id 1034
    // The previous clock is kept so the destructor can restore it.
    previous_clock_ = platform::system::SetClock(&clock);
    services_ = platform::ui::InstalledServices();
    services_.clipboard = &clipboard;
    // The hooks install the services with the fake clipboard and count each message pump, which
    // the first test uses to see that waiting pumped.
    hooks_ = std::make_unique<platform::ui::ServiceHooks>(services_, [this] { ++pumps; });
    // Tests compare against this text afterwards to show the command gave the user's clipboard
    // back.
    clipboard.text = "the user's own clipboard";
  }
  ~WordTranslationTest() override {
    // The hooks are released before the clock is restored, undoing the constructor's steps in
    // reverse order.
    hooks_.reset();
    platform::system::SetClock(previous_clock_);
  }

  // A word processor on the fixture `text`.
  om::WordHost& Open(const std::string& text) {
    // Each call replaces `host_`, so tests that loop over cases start each case with a fresh host.
    host_ = Host("word", text);
    auto* word = dynamic_cast<om::WordHost*>(host_.get());
    EXPECT_NE(word, nullptr);
    return *word;
  }
  ComPtr<IWordApplication> App() {
    ComPtr<IWordApplication> app;
    EXPECT_EQ(host_->Application()->QueryInterface(IWordApplication::kIid, app.PutVoid()), pc::S_OK);
    return app;
  }
  bool ReplaceSelection() {
    ComPtr<IWordOptions> options;
    pc::VARIANT_BOOL on = 0;
    EXPECT_EQ(App()->get_Options(options.Put()), pc::S_OK);
    EXPECT_EQ(options->get_ReplaceSelection(&on), pc::S_OK);
    // Any nonzero VARIANT_BOOL reads as on.
    return on != 0;
  }
  void SetReplaceSelection(bool on) {
    ComPtr<IWordOptions> options;
    ASSERT_EQ(App()->get_Options(options.Put()), pc::S_OK);
    ASSERT_EQ(options->put_ReplaceSelection(pc::ToVariantBool(on)), pc::S_OK);
  }
  void Select(int32_t start, int32_t end) {
    ComPtr<office_hosts::ISelection> selection;
    ASSERT_EQ(App()->get_Selection(selection.Put()), pc::S_OK);
    ASSERT_EQ(selection->SetRange(start, end), pc::S_OK);
  }
  // The texts the engine was given, in order.
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const std::string& call : word_engine.calls) {
      // "TranslateText(" is 14 characters and the record ends in ")", so for example
      // "TranslateText(ab)" (17 characters) yields substr(14, 2), "ab".
      if (call.rfind("TranslateText(", 0) == 0) out.push_back(call.substr(14, call.size() - 15));
    }
    return out;
  }
  static bool AllIn(const std::vector<int32_t>& languages, int32_t language) {
    return std::all_of(languages.begin(), languages.end(), [&](int32_t l) { return l == language; });
  }
  // The command with the user's ReplaceSelection off, as it runs for a
  // user who keeps typing from replacing selections.
  void Run() {
    // The option is forced off first so that tests can check the command left it off, and the call
    // logs are cleared so that counts cover only this run.
    SetReplaceSelection(false);
    host_->runtime().ClearCalls();
    word_engine.calls.clear();
    TranslateWordDocument(host_->Application());
  }
  // The document the command made.
  const om::WordDocument& Translation(om::WordHost& word) {
    // After a run there should be the source and the copy; `back()` is the copy.
    EXPECT_EQ(word.documents().size(), 2u);
    return *word.documents().back();
  }

  CancellingEngine word_engine;
  platform::ui::FakeClock clock;
  platform::ui::FakeClipboard clipboard;
  int pumps = 0;
  std::unique_ptr<om::OfficeHost> host_;

 private:
  platform::system::Clock* previous_clock_ = nullptr;
  platform::ui::UiServices services_;
  std::unique_ptr<platform::ui::ServiceHooks> hooks_;
};

TEST_F(WordTranslationTest, TheDocumentIsCopiedAndTheCopyTranslatedLeavingTheSourceAsItWas) {
  om::WordHost& word = Open("#saved\tno\nHello world. Good day.\nSecond line\n");
  const std::string source = word.DocumentTexts()[0];
  Run();

  const om::WordDocument& copy = Translation(word);
  // Each "\n" of the fixture becomes a "\r" paragraph mark, and each sentence unit keeps its
  // trailing space inside the brackets.
  EXPECT_EQ(copy.main->text(), "<Hello world. ><Good day.>\r<Second line>\r");
  EXPECT_TRUE(AllIn(copy.main->languages(), 1034));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"Hello world. ", "Good day.", "Second line"}));
  // The direction came from the copy's first characters; the progress
  // range is the copy's end.
  EXPECT_EQ(CountOf(word_engine.calls, "SelTrdLanguage(Hello world. Good day.\rSecond line\r)"), 1u);
  // 35 is the length of "Hello world. Good day.\rSecond line\r": 13 + 10 for the two sentences,
  // then 1 + 11 + 1.
  EXPECT_EQ(CountOf(word_engine.calls, "SetProgressRange(35)"), 1u);
  EXPECT_EQ(CountOf(word_engine.calls, "EndDlgProgress()"), 1u);

  // The source: same text, still unsaved (no save was made), its
  // insertion point at the start; the user's option and clipboard back.
  EXPECT_EQ(word.DocumentTexts()[0], source);
  EXPECT_FALSE(word.documents()[0]->saved);
  EXPECT_EQ(host_->runtime().CountCalls("Document.Save"), 0u);
  EXPECT_FALSE(ReplaceSelection());
  EXPECT_EQ(clipboard.text, "the user's own clipboard");
  // The copy waited ten seconds on the clock, pumping meanwhile.
  EXPECT_EQ(std::accumulate(clock.sleeps.begin(), clock.sleeps.end(), 0u), 10000u);
  EXPECT_GT(pumps, 0);
}

TEST_F(WordTranslationTest, ASelectedParagraphGivesANewDocumentOfThatParagraphOnly) {
  om::WordHost& word = Open("First one.\nSecond one.\nThird one.\n");
  // "First one.\r" takes positions 0 to 10, so "Second one.\r" runs from 11 up to 23.
  Select(11, 23);  // "Second one.\r"
  Run();
  const om::WordDocument& copy = Translation(word);
  // rfind at position 0 is a starts-with check; the copy may carry more after the paragraph.
  EXPECT_EQ(copy.main->text().rfind("<Second one.>\r", 0), 0u) << copy.main->text();
  EXPECT_EQ(copy.main->text().find("First"), std::string::npos);
  EXPECT_EQ(copy.main->text().find("Third"), std::string::npos);
  EXPECT_EQ(Sent(), std::vector<std::string>{"Second one."});
  EXPECT_EQ(word.documents()[0]->main->text(), "First one.\rSecond one.\rThird one.\r");
  // The source's insertion point went back to its start.
  EXPECT_NE(std::find_if(host_->runtime().calls().begin(), host_->runtime().calls().end(),
                         [](const om::CallRecord& c) { return c.member == "Selection.HomeKey"; }),
            host_->runtime().calls().end());
  // Documents are indexed from 1, so Item(1) is the source; it is activated so that the selection
  // read below is its own.
  ComPtr<office_hosts::IDocuments> documents;
  ComPtr<office_hosts::IWordDocument> source;
  ASSERT_EQ(App()->get_Documents(documents.Put()), pc::S_OK);
  ASSERT_EQ(documents->Item(1, source.Put()), pc::S_OK);
  ASSERT_EQ(source->Activate(), pc::S_OK);
  ComPtr<office_hosts::ISelection> selection;
  int32_t start = -1, end = -1;
  ASSERT_EQ(App()->get_Selection(selection.Put()), pc::S_OK);
  ASSERT_EQ(selection->get_Start(&start), pc::S_OK);
  ASSERT_EQ(selection->get_End(&end), pc::S_OK);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 0);
}

TEST_F(WordTranslationTest, UnitsStartAtALetterOrBracketAndKeepMarkedPassagesWhole) {
  // The marker cases below rely on these two parameters being the square brackets.
  word_engine.params[static_cast<int32_t>(0xF0000100u)] = "[";
  word_engine.params[static_cast<int32_t>(0xF0000200u)] = "]";
  // Each case gives a fixture, the copy's main story expected after the run, and the texts the
  // engine should receive; "\a" is a table cell's end mark.
  const struct {
    const char* name;
    const char* fixture;
    const char* translation;  // the copy's main story
    std::vector<std::string> sent;
  } cases[] = {
      {"digits first", "12 apples here.\n", "12 <apples here.>\r", {"apples here."}},
      {"a quote first", "\"Quoted\" text.\n", "\"<Quoted\" text.>\r", {"Quoted\" text."}},
      {"a parenthesis", "(one. two) three.\n", "<(one. two)> <three.>\r", {"(one. two)", "three."}},
      {"an unclosed parenthesis", "(one. two three\n", "<(one. ><two three>\r", {"(one. ", "two three"}},
      {"a marker opened", "Call [Acme. Corp] now.\n", "<Call [Acme. Corp]> <now.>\r",
       {"Call [Acme. Corp]", "now."}},
      {"a marker opened, never closed", "Call [Acme. Corp now.\n", "<Call [Acme. ><Corp now.>\r",
       {"Call [Acme. ", "Corp now."}},
      {"an empty paragraph", "One.\n\nTwo.\n", "<One.>\r\r<Two.>\r", {"One.", "Two."}},
      {"accented and inverted starts", "\xC2\xBFQu\xC3\xA9 tal? \xC3\x89l vino.\n", "<\xBFQu\xE9 tal? ><\xC9l vino.>\r",
       {"\xBFQu\xE9 tal? ", "\xC9l vino."}},
      {"a table: the character after each unit is passed", "#table\nab\tcd\n#end-table\nOne. Two\n",
       "<ab>\a<cd>\a<One. ><Two>\r", {"ab", "cd", "One. ", "Two"}},
      {"a table: even a letter is passed", "#table\nOne. Two\n#end-table\n", "<One. >T<wo>\a\r",
       {"One. ", "wo"}},
  };
  // Each case reopens the host, and Run clears the engine's log, so `Sent` shows only that case's
  // units.
  for (const auto& c : cases) {
    om::WordHost& word = Open(c.fixture);
    Run();
    ASSERT_EQ(word.documents().size(), 2u) << c.name;
    EXPECT_EQ(word.documents()[1]->main->text(), c.translation) << c.name;
    EXPECT_EQ(Sent(), c.sent) << c.name;
  }
}

TEST_F(WordTranslationTest, ShapesAndGroupItemsAreTranslatedEachToTheEndOfItsOwnText) {
  // The main story becomes "<Hi.>\r", 6 characters; in the box the first
  // unit ends at position 5, which must not end the box's walk.
  om::WordHost& word = Open("#shape\tA. Two.\n#shape\n#group\tFirst item.\tSecond item.\nHi.\n");
  Run();
  const om::WordDocument& copy = Translation(word);
  EXPECT_EQ(copy.main->text(), "<Hi.>\r");
  EXPECT_TRUE(AllIn(copy.main->languages(), 1034));
  // Two shapes and one group.
  ASSERT_EQ(copy.shapes.size(), 3u);
  EXPECT_EQ(copy.shapes[0]->story->text(), "<A. ><Two.>\r");
  // An empty shape keeps its bare paragraph mark and sends nothing.
  EXPECT_EQ(copy.shapes[1]->story->text(), "\r");
  ASSERT_EQ(copy.shapes[2]->items.size(), 2u);
  EXPECT_EQ(copy.shapes[2]->items[0]->story->text(), "<First item.>\r");
  EXPECT_EQ(copy.shapes[2]->items[1]->story->text(), "<Second item.>\r");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"Hi.", "A. ", "Two.", "First item.", "Second item."}));
}

TEST_F(WordTranslationTest, AShapeTheHostCannotGiveIsPassedOver) {
  om::WordHost& word = Open("#shape\tBroken box.\n#shape\tGood box.\nBody.\n");
  host_->runtime().InjectFailure("Shape.TextFrame", office_hosts::kHostError, "gone");
  Run();
  const om::WordDocument& copy = Translation(word);
  // The box whose text frame the host refused stays as it was, while the walk still reaches the
  // next box.
  EXPECT_EQ(copy.shapes[0]->story->text(), "Broken box.\r");
  EXPECT_EQ(copy.shapes[1]->story->text(), "<Good box.>\r");
}

TEST_F(WordTranslationTest, CancelStopsAfterTheUnitInHandAndTheEndStepsStillRun) {
  om::WordHost& word = Open("#shape\tIn a box.\nOne. Two. Three.\n");
  // The second poll raises the flag, so only "One. " reaches the engine, and neither the rest of
  // the body nor the shape is walked.
  word_engine.cancel_at = 2;
  Run();
  const om::WordDocument& copy = Translation(word);
  EXPECT_EQ(copy.main->text(), "<One. >Two. Three.\r");
  EXPECT_EQ(copy.shapes[0]->story->text(), "In a box.\r");
  EXPECT_EQ(Sent(), std::vector<std::string>{"One. "});
  // Even after a cancel, the whole copy carries the target language.
  EXPECT_TRUE(AllIn(copy.main->languages(), 1034));
  EXPECT_EQ(CountOf(word_engine.calls, "EndDlgProgress()"), 1u);
  EXPECT_FALSE(ReplaceSelection());
  EXPECT_EQ(clipboard.text, "the user's own clipboard");
}

TEST_F(WordTranslationTest, EarlyEndsChangeNothingOfTheUsersAndCloseWhatTheyOpened) {
  const struct {
    const char* name;
    const char* fixture;
    int32_t direction;      // the user's choice of direction
    const char* message;    // the box the user saw
    size_t documents;       // open documents afterwards
  } cases[] = {
      {"two letters", "ab\n", 0x10001, "Nothing to Translate!", 1},
      {"the language choice cancelled", "Some text here.\n", -1, "Nothing to Translate!", 2},
  };
  for (const auto& c : cases) {
    om::WordHost& word = Open(c.fixture);
    // A direction of -1 is the user cancelling the language choice.
    word_engine.chosen_direction = c.direction;
    box.calls.clear();
    // A different clipboard text per case shows the command restores whatever the user had.
    clipboard.text = "mine";
    Run();
    EXPECT_EQ(word.documents().size(), c.documents) << c.name;
    // When the copy stays open, it still holds the source's text untouched.
    if (c.documents == 2) {
      EXPECT_EQ(word.documents()[1]->main->text(), word.documents()[0]->main->text());
    }
    ASSERT_EQ(box.calls.size(), 1u) << c.name;
    EXPECT_EQ(box.calls[0].text, c.message);
    // Every progress dialog that was shown was also ended, including when none was shown.
    EXPECT_EQ(CountOf(word_engine.calls, "ShowDlgProgress()"), CountOf(word_engine.calls, "EndDlgProgress()"))
        << c.name;
    // 65537 is the direction 0x10001 in decimal; neither early end starts a translation.
    EXPECT_EQ(CountOf(word_engine.calls, "InitTranslation(65537)"), 0u) << c.name;
    EXPECT_FALSE(ReplaceSelection()) << c.name;
    EXPECT_EQ(clipboard.text, "mine") << c.name;
  }
}

TEST_F(WordTranslationTest, AHostErrorInTheWalkStillPutsTheUsersSettingsBack) {
  const struct {
    const char* member;
    uint32_t nth;
  } cases[] = {{"Selection.TypeText", 2}, {"WordBasic.SentRight", 2}, {"Find.Execute", 1}};
  for (const auto& c : cases) {
    om::WordHost& word = Open("#saved\tno\nOne. (Two) Three.\n");
    const std::string source = word.DocumentTexts()[0];
    // The clipboard holds only a picture here, to show that a non-text clipboard also survives.
    clipboard.text.reset();
    clipboard.png = "picture bytes";
    SetReplaceSelection(false);
    host_->runtime().InjectFailure(c.member, office_hosts::kHostError, "the host refused", c.nth);
    word_engine.calls.clear();
    // The host's error reaches the caller as an AutomationError, after the command has put the
    // user's settings back.
    EXPECT_THROW(TranslateWordDocument(host_->Application()), AutomationError) << c.member;
    EXPECT_FALSE(ReplaceSelection()) << c.member;
    EXPECT_EQ(clipboard.png, "picture bytes") << c.member;
    EXPECT_EQ(CountOf(word_engine.calls, "EndDlgProgress()"), 1u) << c.member;
    // The source keeps its text and its unsaved state even though the walk failed.
    EXPECT_EQ(word.DocumentTexts()[0], source) << c.member;
    EXPECT_FALSE(word.documents()[0]->saved) << c.member;
  }
}

TEST_F(WordTranslationTest, AnUntranslatedSentenceEndsTheWalkAndStaysInTheCopy) {
  // The server gives the second sentence back empty and says it did not
  // translate it: typed over the sentence, that would wipe it out.
  om::WordHost& word = Open("One. Two. Three.\n");
  // The first sentence translates, and the second and every later one come back untranslated.
  word_engine.untranslated_from = 2;
  SetReplaceSelection(false);
  EXPECT_THROW(TranslateWordDocument(host_->Application()), AutomationError);
  // The translated first sentence stays in the copy, and the untranslated one is left in place.
  EXPECT_EQ(Translation(word).main->text(), "<One. >Two. Three.\r");
  EXPECT_FALSE(ReplaceSelection());
  EXPECT_EQ(clipboard.text, "the user's own clipboard");
  EXPECT_EQ(CountOf(word_engine.calls, "EndDlgProgress()"), 1u);
}

TEST_F(WordTranslationTest, ASentenceCommandThatStandsStillEndsTheWalk) {
  om::WordHost& word = Open("Stuck here. Never reached.\n");
  // Both calls of the sentence command are made not to move, and the walk ends after exactly those
  // two calls without sending anything.
  host_->runtime().InjectCancel("WordBasic.SentRight");
  host_->runtime().InjectCancel("WordBasic.SentRight");
  Run();
  EXPECT_EQ(Translation(word).main->text(), "Stuck here. Never reached.\r");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(host_->runtime().CountCalls("WordBasic.SentRight"), 2u);
  EXPECT_EQ(CountOf(word_engine.calls, "EndDlgProgress()"), 1u);
}

TEST_F(WordTranslationTest, AFailedCopyAsksAndYesTranslatesTheOpenDocumentItself) {
  const struct {
    int answer;
    const char* source_after;
    size_t documents;
  } cases[] = {
      {platform::ui::kIdNo, "Keep me. Please.\r", 1},
      {platform::ui::kIdYes, "<Keep me. ><Please.>\r", 1},
  };
  for (const auto& c : cases) {
    om::WordHost& word = Open("Keep me. Please.\n");
    // With the copy failing, the user is asked whether to work on the open document itself.
    host_->runtime().InjectFailure("Documents.Add", office_hosts::kHostError, "no template");
    box.calls.clear();
    // The box answers with the case's button: No leaves the source alone, and Yes translates it in
    // place.
    box.answers = {c.answer};
    Run();
    ASSERT_EQ(box.calls.size(), 1u);
    EXPECT_EQ(box.calls[0].text, "The original document will be overwrited, Do you want to continue?");
    EXPECT_EQ(box.calls[0].caption, "Error copying a document");
    // Both answers leave a single document, since no copy was ever made.
    EXPECT_EQ(word.documents().size(), c.documents);
    EXPECT_EQ(word.documents()[0]->main->text(), c.source_after);
    EXPECT_FALSE(ReplaceSelection());
  }
}

TEST_F(WordTranslationTest, TheUnitLetterTableHoldsItsNinetyEightCharactersInOrder) {
  // The table's size and both of its ends are fixed, so a change to its contents or order shows
  // here.
  ASSERT_EQ(kWordUnitLetters.size(), 98u);
  EXPECT_EQ(kWordUnitLetters.substr(0, 5), "A\xC1\xC0\xC4" "B");
  EXPECT_EQ(kWordUnitLetters.substr(84), "{}[]()<>\xBF?\xA1!\xAB\xBB");
}

}  // namespace
}  // namespace vlmtrd::test
