// The translation page over the in-memory source pane and a recording
// application object: when it splits, the run with its offsets, Escape and
// progress, browsing, and the word the Dictionary button takes.
#include "translator/translate_page.h"

#include <gtest/gtest.h>

#include "translation_fakes.h"

namespace translator {
namespace {

using namespace translator::test;

constexpr const char* kThree = "{\\rtf1\\ansi One cat. Two dogs. Three birds.\\par}";

class TranslationPageTest : public PagesFixture {
 protected:
  std::vector<std::string> Translations() {
    std::vector<std::string> out;
    for (const auto& item : Items()) out.push_back(item->Translation());
    return out;
  }
  bool Marked() { return source_->Editor().Pane().IsModified(); }
};

TEST_F(TranslationPageTest, SplitsOnlyAfterTheSourceChanged) {
  Load(kThree);
  ShowRun();
  ASSERT_EQ(Items().size(), 4u);  // three sentences and the closing markup
  EXPECT_FALSE(Marked());
  EXPECT_EQ(run_->ShownIndex(), 0);
  EXPECT_EQ(run_view_.sentence, "One cat");
  run_->OnCommand(kRunBeginId);
  const CItem* first = Items()[0].get();
  EXPECT_EQ(first->Translation(), "<One cat>");

  // A second show without edits keeps the items and their translations.
  ShowRun();
  EXPECT_EQ(run_view_.posts, 2);
  EXPECT_EQ(Items()[0].get(), first);
  EXPECT_EQ(Items()[0]->Translation(), "<One cat>");

  // One typed character: the next show splits again, without translations.
  wizard_->target_refresh = 0;
  source_->Editor().SetSel(0, 0, false);
  source_->Editor().Pane().ReplaceSel("X", true);
  ShowRun();
  ASSERT_EQ(Items().size(), 4u);
  EXPECT_EQ(Items()[0]->Sentence(), "XOne cat");
  EXPECT_EQ(Translations(), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(wizard_->target_refresh, 1);
  EXPECT_FALSE(Marked());
}

TEST_F(TranslationPageTest, EscapeDuringTheSplitKeepsThePaneMarked) {
  Load(kThree);
  // The split pumps after each sentence: Escape goes down after the first.
  int pumps = 0;
  platform::system::SetPumpHook([&] {
    if (++pumps == 2) run_->Escape().KeyDown();
  });
  ShowRun();
  EXPECT_LT(Items().size(), 4u);
  EXPECT_TRUE(Marked()) << "a partial split must not stand for the document";
  run_->Escape().KeyUp();
  platform::system::SetPumpHook({});

  // Begin on a pane still marked splits the whole text first.
  run_->OnCommand(kRunBeginId);
  ASSERT_EQ(Items().size(), 4u);
  EXPECT_FALSE(Marked());
  EXPECT_EQ(Items()[2]->Translation(), "<Three birds>");
}

TEST_F(TranslationPageTest, RunTranslatesTheTranslatableItems) {
  struct Case {
    const char* name;
    const char* rtf;
    int offset;
    std::vector<std::string> asked;
  };
  const Case cases[] = {
      // The closing markup's empty sentence is the last item: left out.
      {"empty last sentence", kThree, 2, {"One cat", "Two dogs", "Three birds"}},
      // One item with an empty sentence: nothing runs.
      {"single empty item", "{\\rtf1\\ansi }", 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app_.sentences.clear();
    app_.calls.clear();
    Load(c.rtf);
    ShowRun();
    EXPECT_EQ(wizard_->translatable_offset, c.offset);
    run_->OnCommand(kRunBeginId);
    EXPECT_EQ(app_.sentences, c.asked);
    if (!c.asked.empty()) {
      EXPECT_EQ(app_.calls, (std::vector<std::string>{"InitTranslation(1)", "SetProgressStatus(0)",
                                                      "SetParent(4242)", "RestoreParent"}));
      EXPECT_EQ(run_->ShownIndex(), 0);
      EXPECT_EQ(run_view_.translation, "<" + c.asked.front() + ">");
      EXPECT_TRUE(run_view_.main_enabled);
      EXPECT_TRUE(run_view_.controls[kRunBeginId]);
      EXPECT_FALSE(run_view_.controls[kRunEscapeLabelId]);
      // The page says the run is over, with no bar.
      EXPECT_EQ(run_view_.gauge.text, "Finished.");
      EXPECT_FALSE(run_view_.gauge.bar_shown);
    } else {
      EXPECT_TRUE(app_.calls.empty());
    }
  }
}

TEST_F(TranslationPageTest, EscapeMidRunLeavesTheRestUntranslated) {
  Load(kThree);
  ShowRun();
  app_.escape_at = "Two dogs";
  app_.on_escape = [this] { run_->Escape().KeyDown(); };
  run_->OnCommand(kRunBeginId);
  run_->Escape().KeyUp();
  EXPECT_EQ(Translations(), (std::vector<std::string>{"<One cat>", "<Two dogs>", "", ""}));
  EXPECT_EQ(run_view_.gauge.text, "Stopped.");
  EXPECT_FALSE(run_view_.gauge.bar_shown);
  EXPECT_EQ(run_->ShownIndex(), 0);
  EXPECT_EQ(run_view_.sentence, "One cat");
  EXPECT_EQ(app_.calls.back(), "RestoreParent");
  EXPECT_EQ(wizard_->target_refresh, 1);
  EXPECT_TRUE(wizard_->translated);
}

TEST_F(TranslationPageTest, RunRefusesWithoutADirectionOrAnEngine) {
  Load(kThree);
  ShowRun();
  run_->OnCommand(kRunBeginId);  // translations to keep
  app_.calls.clear();
  struct Case {
    const char* name;
    int32_t direction;
    intptr_t handle;
    const char* message;
  };
  for (const Case& c : {Case{"no direction", -1, 77, "no direction"},
                        Case{"handle 0", kEn2Es + 0x10000, 0, "cannot translate"},
                        Case{"handle -1", kEn2Es + 0x20000, -1, "cannot translate"}}) {
    SCOPED_TRACE(c.name);
    wizard_->direction = c.direction;
    app_.handle = c.handle;
    run_->OnCommand(kRunBeginId);
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(Items()[0]->Translation(), "<One cat>");
    EXPECT_FALSE(run_view_.wait);
  }
  for (const std::string& call : app_.calls) EXPECT_EQ(call.rfind("SetParent", 0), std::string::npos);
}

// Records the progress codes the page sends itself.
struct RecordingStatus final : IStatusSink {
  void Status(StatusCode code, std::int64_t value) override {
    codes.push_back(std::to_string(static_cast<int>(code)) + ":" + std::to_string(value));
  }
  void StatusText(const std::string& text) override { codes.push_back("1:" + text); }
  std::vector<std::string> codes;
};

TEST_F(TranslationPageTest, ProgressOfTheSplitAndOfRuns) {
  RecordingStatus status;
  run_->SetStatusTarget(&status);
  Load("Alone");
  ShowRun();
  // The split: its text, the text's length as range, a position per
  // sentence, the end.
  ASSERT_GE(status.codes.size(), 4u);
  EXPECT_EQ(status.codes.front(), "1:Reading the text:");
  EXPECT_EQ(status.codes[1].rfind("4:", 0), 0u);
  EXPECT_EQ(status.codes[2].rfind("5:", 0), 0u);
  EXPECT_EQ(status.codes.back(), "2:0");

  // A run over a list of one item sends range 0.
  Items().resize(1);
  Items()[0] = std::make_unique<CItem>("{\\rtf1 ", "Alone");
  wizard_->translatable_offset = 1;
  status.codes.clear();
  run_->OnCommand(kRunBeginId);
  EXPECT_EQ(app_.sentences, std::vector<std::string>{"Alone"});
  EXPECT_EQ(status.codes, (std::vector<std::string>{"1:Translating:", "4:0", "5:0", "2:0"}));

  status.codes.clear();
  Load(kThree);
  ShowRun();
  status.codes.clear();
  run_->OnCommand(kRunBeginId);
  EXPECT_EQ(status.codes,
            (std::vector<std::string>{"1:Translating:", "4:3", "5:0", "5:1", "5:2", "2:0"}));
}

TEST(TranslationPageGaugeTest, ReceiverFollowsTheCodes) {
  StatusGauge gauge([](int id) { return id == 32513 ? std::string("Exporting") : std::string(); });
  gauge.StatusText("Translating:");
  EXPECT_EQ(gauge.State().text, "Translating:");
  EXPECT_TRUE(gauge.State().bar_shown);
  gauge.Status(StatusCode::kRange, 0);  // a run over one item
  gauge.Status(StatusCode::kPos, 0);
  EXPECT_EQ(gauge.State().percent, 100);
  gauge.Status(StatusCode::kRange, 400);
  gauge.Status(StatusCode::kPos, 100);
  EXPECT_EQ(gauge.State().percent, 25);
  gauge.Status(StatusCode::kPos, INT64_MAX);
  EXPECT_EQ(gauge.State().percent, 100);
  gauge.Status(StatusCode::kTextId, 32513);
  EXPECT_EQ(gauge.State().text, "Exporting");
  EXPECT_EQ(gauge.Range(), 100);
  gauge.Status(static_cast<StatusCode>(3), 7);  // not a code: ignored
  gauge.Status(StatusCode::kEnd, 0);
  EXPECT_EQ(gauge.State().percent, 100);
  EXPECT_TRUE(gauge.State().text.empty());
  EXPECT_FALSE(gauge.State().bar_shown);
}

TEST_F(TranslationPageTest, BrowsingStopsAtTheTranslatableEnds) {
  Load(kThree);
  ShowRun();
  run_->OnCommand(kRunPreviousId);
  EXPECT_EQ(run_->ShownIndex(), 0);
  run_->OnCommand(kRunLastId);
  EXPECT_EQ(run_->ShownIndex(), 2);  // 4 items less the offset 2
  EXPECT_EQ(run_view_.sentence, "Three birds");
  run_->OnCommand(kRunNextId);
  EXPECT_EQ(run_->ShownIndex(), 2);
  run_->OnCommand(kRunPreviousId);
  EXPECT_EQ(run_->ShownIndex(), 1);
  run_->OnCommand(kRunFirstId);
  EXPECT_EQ(run_->ShownIndex(), 0);
}

TEST(TranslationPageWordTest, WordAtTheSelection) {
  struct Case {
    const char* text;
    long start, end;
    const char* word;
    long word_start, word_end;  // the selection afterwards
  };
  const std::string fifty(50, 'x');
  const std::string forty_nine(49, 'x');
  const Case cases[] = {
      {"the big house.", 6, 6, "big", 4, 7},         // caret inside a word
      {"the big house.", 4, 4, "big", 4, 7},         // at its start
      {"the big house", 20, 20, "house", 8, 13},     // caret past the end
      {"the big house.", 20, 20, "", 20, 20},        // its last byte a separator
      {"one, 2 (three)", 4, 4, "", 4, 4},            // between separators
      {"one, 2 (three)", 3, 14, "three", 8, 13},      // a span trimmed of separators
      {"\xBFqu\xE9 tal?", 2, 2, "qu\xE9", 1, 4},     // inverted question mark
      {"a\xABword\xBB", 3, 3, "word", 2, 6},         // guillemets
      {"", 0, 0, "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    long start = c.start, end = c.end;
    EXPECT_EQ(WordAtSelection(c.text, start, end), c.word);
    EXPECT_EQ(start, c.word_start);
    EXPECT_EQ(end, c.word_end);
  }
  long start = 3, end = 3;
  EXPECT_EQ(WordAtSelection(forty_nine, start, end), forty_nine);
  start = end = 3;
  EXPECT_EQ(WordAtSelection(fifty, start, end), "");
  EXPECT_EQ(start, 3);  // the selection stays
}

TEST_F(TranslationPageTest, DictionaryOpensOnTheWordAtTheCaret) {
  Load(kThree);
  ShowRun();
  run_->OnCommand(kRunNextId);  // "Two dogs"
  run_view_.selection_start = run_view_.selection_end = 5;
  run_->OnCommand(kRunDictionaryId);
  run_view_.selection_start = run_view_.selection_end = 3;  // between "Two" and "dogs"
  run_->OnCommand(kRunDictionaryId);
  EXPECT_EQ(run_view_.selection_start, 3);
  std::vector<std::string> opened;
  for (const std::string& call : app_.calls)
    if (call.rfind("ShowDlgEditDictionary", 0) == 0) opened.push_back(call);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], "ShowDlgEditDictionary(\"dogs\",1)");
  EXPECT_EQ(opened[1].find("dogs"), std::string::npos);
}

}  // namespace
}  // namespace translator
