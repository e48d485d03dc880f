// The assistant's main window as a presenter: a recording view, a recording
// application and options object, and the bundled English catalogue.
#include "sidekin/sidekin_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <thread>

#include "../../../client/tests/satellite_fixture.h"
#include "../../../client/tests/silent_options.h"
#include "sidekin/main_window_channel.h"

namespace sidekin {
namespace {

using platform::component::BSTR;
using platform::component::BstrFromAnsi;
using platform::component::BstrToAnsi;
using platform::component::HRESULT;
using platform::component::S_OK;

// A direction packs the source language index in the low 16 bits and the target index in the bits
// above, in the order of the acronym table below (0 Es, 1 En, 2 It). So kEs2En is 0 | 65536 =
// 65536, and the initialisation test expects it to show the ES source flag and the EN target flag.
constexpr int32_t kEs2En = 0 | (1 << 16);
constexpr int32_t kEn2Es = 1 | (0 << 16);
constexpr int32_t kEn2It = 1 | (2 << 16);

// A window that records what the presenter does to it. The direction list
// is filled by the options object through ChoiceWindow.
class RecordingView final : public SidekinView {
 public:
  // Every map is keyed by control id and is read through operator[], so a control never set reads
  // back as an empty text, an empty list or a zero span instead of failing.
  std::map<int, std::string> texts;
  std::map<int, TextSpan> selections;
  std::map<int, std::vector<std::string>> lists;
  std::map<int, int> list_selection;
  // Only TrdLangFillCombo fills this list. ChoiceData returns the data halves in the same order,
  // so the presenter maps a list index to a direction by position.
  std::vector<std::pair<std::string, int64_t>> choices;  // direction list
  std::map<int, std::filesystem::path> pictures;
  std::map<int, std::string> tips;
  // Operations that leave no other state are recorded here in order. Tests compare whole sequences
  // such as "centre", "show", "end", or search them with Called.
  std::vector<std::string> calls;
  std::string title;
  // The fixture replaces these defaults with 544 by 324, the size the template rectangles were
  // measured at.
  int width = 400;
  int height = 300;
  ControlRects rects;

  // The fixed id 77 is what the presenter hands to the server, which is why "SetParent(77)" and
  // help topics starting with 77 appear in the recorded calls.
  platform::ui::WindowId Window() override { return 77; }
  void SetTitle(std::string_view t) override { title = std::string(t); }
  std::string Text(int id) override { return texts[id]; }
  // Like an edit control, setting a text leaves the caret at its end. After "<the house>" is
  // shown, the translation selection is {11, 11}, the value the copy test expects to be restored.
  void SetText(int id, std::string_view text) override {
    texts[id] = std::string(text);
    selections[id] = {text.size(), text.size()};
  }
  TextSpan Selection(int id) override { return selections[id]; }
  void Select(int id, TextSpan span) override { selections[id] = span; }
  void PasteInto(int id) override { calls.push_back("paste " + std::to_string(id)); }
  void CopyFrom(int id) override { calls.push_back("copy " + std::to_string(id)); }
  // Clearing the direction list also empties the choices, so data and items stay aligned. A
  // cleared list has no selection (-1).
  void ClearList(int id) override {
    if (id == kIdDirections) choices.clear();
    lists[id].clear();
    list_selection[id] = -1;
  }
  void AddToList(int id, std::string_view text) override { lists[id].emplace_back(text); }
  std::vector<std::string> ListItems(int id) override { return lists[id]; }
  // count is checked first so that asking about a list never selected answers -1 without inserting
  // an entry.
  int ListSelection(int id) override { return list_selection.count(id) ? list_selection[id] : -1; }
  void SelectInList(int id, int index) override { list_selection[id] = index; }
  // Only the direction list has a window id (1006). The presenter passes it to TrdLangFillCombo,
  // and the tests expect exactly "TrdLangFillCombo(1006)".
  platform::ui::WindowId ChoiceWindow(int id) override { return id == kIdDirections ? 1006 : 0; }
  std::vector<int64_t> ChoiceData(int) override {
    std::vector<int64_t> data;
    for (const auto& c : choices) data.push_back(c.second);
    return data;
  }
  void SetPicture(int id, const std::filesystem::path& png) override { pictures[id] = png; }
  void SetTooltip(int id, std::string_view text) override { tips[id] = std::string(text); }
  void FocusBefore(int id) override { calls.push_back("focus before " + std::to_string(id)); }
  void AddAboutItem(std::string_view text) override { calls.push_back("about item " + std::string(text)); }
  void Centre() override { calls.push_back("centre"); }
  void MoveOffScreen() override { calls.push_back("off screen"); }
  void ShowInFront() override { calls.push_back("show"); }
  void Hide() override { calls.push_back("hide"); }
  void End() override { calls.push_back("end"); }
  void PostCommand(int command) override { calls.push_back("post " + std::to_string(command)); }
  void SetWaitCursor(bool) override {}
  // The client size feeds the layout. Together with Rects and ApplyRects it lets a layout the
  // presenter applies be read back, for example a source height of 128 once the word part is
  // hidden.
  void ClientSize(int* w, int* h) override {
    *w = width;
    *h = height;
  }
  ControlRects Rects() override { return rects; }
  void ApplyRects(const ControlRects& r) override { rects = r; }

  // Matches a whole recorded call string. A prefix is not enough.
  bool Called(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
};

// The options object the presenter reaches through GetIAppOptions. It writes the direction list
// straight into the view and answers dictionary queries from a table.
class RecordingOptions final : public client::test::SilentOptions {
 public:
  RecordingView* view = nullptr;
  // In the missing-dictionary test, 0 keeps the old direction, 1 keeps it and posts command 2, and
  // the default 2 lets the switch through.
  std::map<int32_t, int32_t> installed;  // IsInstalledDict's answers (else 2)
  std::vector<std::string>* calls = nullptr;

  // Every interface request is refused. AddRef and Release return constants without counting,
  // because the object lives as a member of the application and no reference count governs it.
  HRESULT QueryInterface(const platform::component::IID&, void** out) override {
    *out = nullptr;
    return platform::component::E_NOINTERFACE;
  }
  uint32_t AddRef() override { return 2; }
  uint32_t Release() override { return 1; }
  // Fills the list in a fixed order: Es-En, En-Es, En-It. List indexes 0, 1 and 2 therefore stand
  // for kEs2En, kEn2Es and kEn2It in every test.
  HRESULT TrdLangFillCombo(intptr_t window) override {
    calls->push_back("TrdLangFillCombo(" + std::to_string(window) + ")");
    view->choices = {{"Es-En", kEs2En}, {"En-Es", kEn2Es}, {"En-It", kEn2It}};
    return S_OK;
  }
  // Echoes the requested direction back as the one found.
  HRESULT GetInstalledDict(int32_t direction, int32_t* found) override {
    *found = direction;
    return S_OK;
  }
  HRESULT IsInstalledDict(int32_t direction, int32_t* answer) override {
    *answer = installed.count(direction) ? installed[direction] : 2;
    return S_OK;
  }
  // Any index outside 0 to 4 answers "Xx". The source and target flag pictures expected in the
  // tests follow these acronyms.
  HRESULT GetLangAcronym(int32_t language, BSTR* out) override {
    static const char* const kAcronyms[] = {"Es", "En", "It", "De", "Fr"};
    *out = BstrFromAnsi(language >= 0 && language < 5 ? kAcronyms[language] : "Xx");
    return S_OK;
  }
};

// The application server that CSidekinApp talks to. Calls are recorded in the inherited calls
// list, and the current direction is read and written through `current`.
class AssistantApplication final : public client::test::CatalogueApplication {
 public:
  RecordingOptions options;
  // Starting at kEs2En makes a freshly opened window select list index 0 and show the ES and EN
  // flags.
  int32_t current = kEs2En;
  // FindWordInDict by word: the type and the translation text.
  std::map<std::string, std::pair<std::string, std::string>> entries;
  // Runs inside TranslateText while the presenter is busy. It lets a test issue commands
  // mid-translation and check that they are dropped.
  std::function<void()> during_translation;

  HRESULT GetIAppOptions(lingoport::IAppOptions** out) override {
    *out = &options;
    return S_OK;
  }
  HRESULT GetCurrTrdLang(int32_t* out) override {
    *out = current;
    return S_OK;
  }
  // Records the change and stores it, so a later GetCurrTrdLang reads the new direction.
  // SetTrdLanguage below only records.
  HRESULT SetCurrTrdLang(int32_t direction) override {
    calls.push_back("SetCurrTrdLang(" + std::to_string(direction) + ")");
    current = direction;
    return S_OK;
  }
  HRESULT SetTrdLanguage(int32_t direction) override {
    calls.push_back("SetTrdLanguage(" + std::to_string(direction) + ")");
    return S_OK;
  }
  HRESULT SetProgressStatus(int32_t status) override {
    calls.push_back("SetProgressStatus(" + std::to_string(status) + ")");
    return S_OK;
  }
  // The look-up test expects exactly one InitTranslation for the shown direction.
  HRESULT InitTranslation(int32_t direction, intptr_t* handle) override {
    calls.push_back("InitTranslation(" + std::to_string(direction) + ")");
    *handle = 5;
    return S_OK;
  }
  // Wraps the source in angle brackets, so the translation box shows exactly what was sent. For
  // example, 500 'a's come back as "<" plus 500 'a's plus ">".
  HRESULT TranslateText(BSTR source, BSTR* out, int32_t* code) override {
    calls.push_back("TranslateText(" + BstrToAnsi(source) + ")");
    if (during_translation) during_translation();
    *out = BstrFromAnsi("<" + BstrToAnsi(source) + ">");
    *code = 0;
    return S_OK;
  }
  HRESULT FindWordInDict(BSTR word, BSTR* type, BSTR* trad) override {
    // operator[] inserts an empty entry for an unknown word, so such a word answers an empty type
    // and an empty translation.
    const auto& entry = entries[BstrToAnsi(word)];
    *type = BstrFromAnsi(entry.first);
    *trad = BstrFromAnsi(entry.second);
    return S_OK;
  }
};

class SidekinDlgTest : public client::test::SatelliteFixture {
 protected:
  void SetUp() override {
    SatelliteFixture::SetUp();
    // Pointing the server at the temporary folder is what lets the application find the catalogues
    // copied into it below.
    server_.folder = dir_;
    server_.longs[256] = 1;  // the maker's edition
    server_.longs[128] = 1;  // English interface
    server_.options.view = &view_;
    server_.options.calls = &server_.calls;
    const std::filesystem::path bundled =
        std::filesystem::path(QOB_TEST_SOURCE_DIR) / "apps/satellites/sidekin/catalogues";
    // Copying every bundled catalogue lets the presenter load the real English catalogue. Picture
    // expectations then compare exact file paths taken from it.
    for (const auto& file : std::filesystem::directory_iterator(bundled)) {
      std::filesystem::copy_file(file.path(), std::filesystem::path(dir_) / file.path().filename());
    }
    // The template's rectangles at 2 pixels a dialog unit.
    const std::pair<int, ControlRect> rects[] = {
        {kIdSource, {10, 10, 480, 62}},       {kIdTranslation, {10, 70, 480, 62}},
        {kIdSourceFlag, {498, 10, 34, 26}},   {kIdPaste, {498, 36, 36, 32}},
        {kIdTargetFlag, {498, 74, 34, 26}},   {kIdCopy, {498, 100, 36, 32}},
        {kIdLanguagesLabel, {10, 148, 76, 16}}, {kIdDirections, {90, 144, 194, 260}},
        {kIdTranslate, {298, 140, 36, 32}},   {kIdOptions, {360, 140, 36, 32}},
        {kIdDictionary, {400, 140, 36, 32}},  {kIdClose, {458, 140, 36, 32}},
        {kIdEnd, {500, 140, 36, 32}},         {kIdLine, {8, 186, 526, 2}},
        {kIdLine2, {8, 182, 526, 2}},         {kIdWordPart, {264, 180, 14, 12}},
        {kIdWordLabel, {10, 194, 214, 16}},   {kIdWord, {10, 216, 214, 24}},
        {kIdTypesLabel, {10, 258, 214, 16}},  {kIdTypes, {10, 280, 214, 112}},
        {kIdMeaningsLabel, {320, 194, 214, 16}}, {kIdMeanings, {320, 216, 214, 98}},
        {kIdLookUp, {254, 240, 36, 32}},      {kIdFrame, {8, 194, 528, 124}},
    };
    // Together with the 544 by 324 size, these give 10-pixel margins: the copy button ends at 498
    // + 36 = 534, and the meanings list at 216 + 98 = 314.
    view_.rects = ControlRects(std::begin(rects), std::end(rects));
    view_.width = 544;
    view_.height = 324;
  }

  // The application started with `command_line`, its catalogue loaded.
  CSidekinApp& Start(std::string command_line = "") {
    client::ClientSetup setup = SetupWith(&server_, "/opt/v/Sidekin");
    setup.command_line = std::move(command_line);
    app_ = std::make_unique<CSidekinApp>(std::move(setup));
    EXPECT_TRUE(app_->ApplyIfazLng());
    return *app_;
  }
  // The dialog takes a reference to the application and its title, so Start must run first.
  // OnInitDialog then binds it to the recording view.
  CSidekinDlg& Open(std::string command_line = "") {
    Start(std::move(command_line));
    dlg_ = std::make_unique<CSidekinDlg>(*app_, app_->GetAssistantTitle());
    dlg_->OnInitDialog(&view_);
    return *dlg_;
  }
  // Resolves the picture through the loaded catalogue, so expectations match the path the
  // presenter would set.
  std::filesystem::path Bitmap(uint32_t number) const {
    return app_->resource_module()->Picture(platform::ui::CatalogueKind::kBitmap, number);
  }
  std::filesystem::path Flag(const char* acronym) const {
    return app_->resource_module()->Picture(platform::ui::CatalogueKind::kBitmap,
                                            std::string("_FLAG2_") + acronym);
  }
  // Counts exact matches, so a test can check that a call happened once rather than merely at all.
  size_t Count(const std::string& call) const {
    return static_cast<size_t>(std::count(server_.calls.begin(), server_.calls.end(), call));
  }

  // Members are destroyed in reverse order: dlg_ goes before the app_ it refers to, and both go
  // before server_ and view_, which they use.
  AssistantApplication server_;
  RecordingView view_;
  std::unique_ptr<CSidekinApp> app_;
  std::unique_ptr<CSidekinDlg> dlg_;
};

// --- Pure rules ---

TEST(SidekinDlgRulesTest, TheSourceIsCutAtTheFirstSeparatorKindFromTheLimit) {
  struct Case {
    const char* name;
    std::string text;
    size_t limit;
    size_t cut;
  };
  // Both the comma at 2050 and the blank at 2100 lie behind the limit of 2048. The expected cut of
  // 2100 shows that a blank is preferred even when a comma comes sooner.
  std::string blank_far(3000, 'a');
  blank_far[2100] = ' ';
  blank_far[2050] = ',';  // a blank anywhere behind the limit wins over a comma
  // With no blank, the tab at 2080 wins over the nearer semicolon at 2060.
  std::string tab_then_comma(2200, 'a');
  tab_then_comma[2080] = '\t';
  tab_then_comma[2060] = ';';
  // The only blank, at 100, lies before the limit, so the expected cut falls at the limit itself,
  // 2048.
  std::string before_limit(2100, 'a');
  before_limit[100] = ' ';  // separators before the limit do not count
  // A line feed at 550 with a limit of 500 is taken as the cut, at 550.
  std::string linefeed(600, 'a');
  linefeed[550] = '\n';
  const Case cases[] = {
      {"short", "a b", 2048, 3},
      {"exactly_the_limit", std::string(2048, 'a'), 2048, 2048},
      {"blank_at_or_after", blank_far, 2048, 2100},
      {"blank_at_the_limit", std::string(2048, 'a') + " tail", 2048, 2048},
      {"tab_before_semicolon", tab_then_comma, 2048, 2080},
      {"no_separator", before_limit, 2048, 2048},
      {"line_feed_last", linefeed, 500, 550},
  };
  // A text no longer than the limit is cut at its own length, for example 3 for "a b".
  for (const Case& c : cases) {
    EXPECT_EQ(SourceCutPosition(c.text, c.limit), c.cut) << c.name;
  }
}

// The cases show the rules. A caret right behind a word and before a blank finds nothing. A caret
// past the end finds the last word. A selection is trimmed to the letters inside the quotes, 4 to
// 11 becoming 5 to 10. A word may be 49 letters long but not 50.
TEST(SidekinDlgRulesTest, TheWordAtTheCaretOrInTheSelection) {
  struct Case {
    const char* name;
    std::string text;
    size_t start, end;
    std::optional<TextSpan> word;
  };
  const std::string letters50(50, 'a');
  const Case cases[] = {
      {"behind_a_word_before_a_blank", "the house is", 9, 9, std::nullopt},
      {"inside_a_word", "the house is", 6, 6, TextSpan{4, 9}},
      {"before_its_first_letter", "the house is", 4, 4, TextSpan{4, 9}},
      {"at_the_text_start", "house", 0, 0, TextSpan{0, 5}},
      {"behind_the_text_end", "the house", 20, 20, TextSpan{4, 9}},
      {"selection_trimmed", "say \"house\" now", 4, 11, TextSpan{5, 10}},
      {"selection_of_49", letters50, 0, 49, TextSpan{0, 49}},
      {"selection_of_50", letters50, 0, 50, std::nullopt},
      {"word_of_50_at_the_caret", letters50, 3, 3, std::nullopt},
      {"only_delimiters", "  ,, ", 2, 2, std::nullopt},
      {"empty_text", "", 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WordAtCaret(c.text, c.start, c.end), c.word) << c.name;
  }
  // Every delimiter of the set ends a word; a letter of the code page does not.
  const std::string delimiters = " .,;:\"'()<>{}[]\n\r\t-/0123456789#$%!\xA1\xBF?+_=*@~|\xAB\xBB";
  // Each delimiter sits between "ab" and "cd". With the caret at 0, the word must end at 2.
  for (char d : delimiters) {
    const std::string text = std::string("ab") + d + "cd";
    EXPECT_EQ(WordAtCaret(text, 0, 0), (TextSpan{0, 2})) << static_cast<int>(static_cast<unsigned char>(d));
  }
  // A byte above 127 that is not in the delimiter set stays inside the word, giving span 0 to 4.
  EXPECT_EQ(WordAtCaret("ca\xF1" "a", 0, 0), (TextSpan{0, 4}));
}

TEST(SidekinDlgRulesTest, ClipboardTrimAndQuotedTexts) {
  // Blanks, tabs, periods, semicolons, colons, and CR and LF are stripped from both ends. A text
  // made only of these becomes empty.
  EXPECT_EQ(TrimClipboardText(" \t.the house;:\r\n"), "the house");
  EXPECT_EQ(TrimClipboardText(" .,;:\t\r\n"), "");
  const std::string long_text(200, 'x');  // kept whole, however long
  // Each double-quoted run is returned without its quotes. A final quote with no partner runs to
  // the end of the text, giving "hog".
  EXPECT_EQ(QuotedTexts("a\"casa\",@XX\"" + long_text + "\" \"hog"),
            (std::vector<std::string>{"casa", long_text, "hog"}));
  EXPECT_TRUE(QuotedTexts("no quotes").empty());
}

TEST(SidekinDlgRulesTest, TheLayoutFollowsTheClientSize) {
  ControlRects start = {
      {kIdSource, {10, 10, 480, 62}}, {kIdTranslation, {10, 70, 480, 62}},
      {kIdCopy, {498, 100, 36, 32}},  {kIdClose, {458, 140, 36, 32}},
      {kIdLine, {8, 186, 526, 2}},    {kIdWordPart, {264, 180, 14, 12}},
      {kIdTypes, {10, 280, 214, 112}}, {kIdMeanings, {320, 216, 214, 98}},
  };
  // Margins are measured from the initial client size: 544 - 534 = 10 on the right and 324 - 314 =
  // 10 at the bottom. The word part measures 132, which equals 324 minus the bottom of the
  // word-part button (180 + 12).
  const LayoutBase base = MeasureLayout(544, 324, start);
  EXPECT_EQ(base.right_margin, 10);
  EXPECT_EQ(base.bottom_margin, 10);
  EXPECT_EQ(base.word_part, 132);
  struct Case {
    const char* name;
    int w, h, hidden;
    ControlRect source, translation, copy, close, meanings, word_part;
  };
  // For "grown", 60 extra pixels of height split as 30 per box: source 62 becomes 92, and the
  // translation starts at 70 + 30 = 100. Controls below move down 60, those at the right move 100,
  // and the word-part button moves 50 across.
  const Case cases[] = {
      {"same_size", 544, 324, 0, {10, 10, 480, 62}, {10, 70, 480, 62}, {498, 100, 36, 32},
       {458, 140, 36, 32}, {320, 216, 214, 98}, {264, 180, 14, 12}},
      // 100 wider, 60 taller: the boxes share the height, the rest moves.
      {"grown", 644, 384, 0, {10, 10, 580, 92}, {10, 100, 580, 92}, {598, 130, 36, 32},
       {558, 200, 36, 32}, {320, 276, 314, 98}, {314, 240, 14, 12}},
      // Below the initial size nothing shrinks.
      {"shrunk", 300, 100, 0, {10, 10, 480, 62}, {10, 70, 480, 62}, {498, 100, 36, 32},
       {458, 140, 36, 32}, {320, 216, 214, 98}, {264, 180, 14, 12}},
      // The word part hidden at the initial size: the boxes take its height.
      {"word_part_hidden", 544, 324, 132, {10, 10, 480, 128}, {10, 136, 480, 128},
       {498, 166, 36, 32}, {458, 272, 36, 32}, {320, 348, 214, 98}, {264, 312, 14, 12}},
      // Hidden in a window shrunk by the part's height: laid out as the
      // initial window, the word part below the visible area.
      {"hidden_and_shrunk", 544, 192, 132, {10, 10, 480, 62}, {10, 70, 480, 62},
       {498, 100, 36, 32}, {458, 140, 36, 32}, {320, 216, 214, 98}, {264, 180, 14, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last argument is the current rectangles. Feeding the result back in must reproduce it,
    // so layout does not drift on repeated resizes.
    const ControlRects r = LayOutControls(base, c.w, c.h, c.hidden, start);
    EXPECT_EQ(r.at(kIdSource), c.source);
    EXPECT_EQ(r.at(kIdTranslation), c.translation);
    EXPECT_EQ(r.at(kIdCopy), c.copy);
    EXPECT_EQ(r.at(kIdClose), c.close);
    EXPECT_EQ(r.at(kIdMeanings), c.meanings);
    EXPECT_EQ(r.at(kIdWordPart), c.word_part);
    // Laid out again at the same size, nothing moves.
    EXPECT_EQ(LayOutControls(base, c.w, c.h, c.hidden, r), r);
  }
}

// --- The presenter ---

TEST_F(SidekinDlgTest, InitialisationShowsTheWindowWithItsPicturesFlagsAndClipboard) {
  // The clipboard text is trimmed to "the house" and shown as the source, but no translation is
  // requested at start.
  ui_.clipboard.text = "  the house.\r\n";
  CSidekinDlg& dlg = Open();
  EXPECT_EQ(view_.title, "Velmora Translation Assistant");
  EXPECT_EQ(view_.pictures[kIdTranslate], Bitmap(101));
  EXPECT_EQ(view_.pictures[kIdWordPart], Bitmap(151));
  EXPECT_EQ(view_.tips[kIdDictionary], "Edit the translation dictionaries");
  EXPECT_TRUE(view_.Called("about item &About ..."));
  EXPECT_EQ(Count("TrdLangFillCombo(1006)"), 1u);
  EXPECT_EQ(view_.list_selection[kIdDirections], 0);
  EXPECT_EQ(view_.pictures[kIdSourceFlag], Flag("ES"));
  EXPECT_EQ(view_.pictures[kIdTargetFlag], Flag("EN"));
  EXPECT_FALSE(Flag("ES").empty());
  EXPECT_EQ(dlg.shown_trd_lang(), kEs2En);
  EXPECT_TRUE(view_.Called("centre"));
  EXPECT_TRUE(dlg.placed());
  EXPECT_EQ(view_.texts[kIdSource], "the house");
  EXPECT_EQ(Count("TranslateText(the house)"), 0u);  // no translation yet
  ASSERT_EQ(ui_.tray.icons.size(), 1u);
  EXPECT_EQ(ui_.tray.icons.begin()->second.tip, "Velmora Translation Assistant");
  // The running window answers 1 to the query a second start makes.
  EXPECT_EQ(dlg.OnRunningQuery(), 1);
  dlg.OnDestroy();
  EXPECT_TRUE(ui_.tray.icons.empty());
  // Destroying the window removes the tray icon and closes help with a zero window, as the last
  // server call shows.
  EXPECT_EQ(server_.calls.back(), "ShowHelpTopic(0,,,-1,0)");  // help closed
}

TEST_F(SidekinDlgTest, TranslationCutsTheSourceAndShowsTheResult) {
  // With a limit of 500, the blank at 520 is the first separator behind the limit, so editing cuts
  // the source to 520 letters. That is still over the limit with no separator behind it, so
  // translating cuts at 500.
  server_.longs[4] = 500;  // "TrdSize"
  CSidekinDlg& dlg = Open();
  EXPECT_EQ(dlg.max_source(), 500u);
  std::string source(700, 'a');
  source[520] = ' ';
  view_.texts[kIdSource] = source;
  dlg.OnSourceChanged();
  EXPECT_EQ(view_.texts[kIdSource], std::string(520, 'a'));
  // Still above the limit and without a separator behind it: the
  // translation cuts it at the limit.
  server_.calls.clear();
  dlg.OnCommand(kIdTranslate);
  // The order matters. Progress is reset and the direction is set on the server before the
  // translation, which runs between SetParent on window 77 and RestoreParent.
  const std::vector<std::string> expected = {
      "SetProgressStatus(0)", "SetCurrTrdLang(" + std::to_string(kEs2En) + ")",
      "SetTrdLanguage(" + std::to_string(kEs2En) + ")", "SetParent(77)",
      "TranslateText(" + std::string(500, 'a') + ")", "RestoreParent"};
  EXPECT_EQ(server_.calls, expected);
  EXPECT_EQ(view_.texts[kIdSource], std::string(500, 'a'));
  EXPECT_EQ(view_.texts[kIdTranslation], "<" + std::string(500, 'a') + ">");
  EXPECT_FALSE(app_->busy());
  // An empty source clears the translation without asking the server.
  view_.texts[kIdSource].clear();
  server_.calls.clear();
  dlg.OnCommand(kIdTranslate);
  EXPECT_TRUE(server_.calls.empty());
  EXPECT_EQ(view_.texts[kIdTranslation], "");
  // Default limit when TrdSize is 0.
  server_.longs[4] = 0;
  // A TrdSize of 0 falls back to kDefaultMaxSource.
  EXPECT_EQ(CSidekinDlg(*app_, "").max_source(), kDefaultMaxSource);
}

TEST_F(SidekinDlgTest, LookUpShowsTypesAndMeaningsOrEveryQuotedText) {
  CSidekinDlg& dlg = Open();
  // The first braced group holds the meanings of the first type and the second group those of the
  // second. Quoted texts are taken from the group of the selected type.
  server_.entries["house"] = {"YF", "(W=SS)?{\"casa\"$,@XX\"hogar\"}:{\"alojar\"}"};
  server_.entries["empty"] = {"SS", ""};
  server_.entries["broken"] = {"SS", "x\"uno\" y \"dos"};
  const auto look_up = [&](const std::string& text, size_t caret) {
    view_.texts[kIdSource] = text;
    view_.selections[kIdSource] = {caret, caret};
    dlg.OnCommand(kIdLookUp);
  };
  look_up("the house", 5);
  EXPECT_EQ(view_.texts[kIdWord], "house");
  EXPECT_EQ(view_.selections[kIdSource], (TextSpan{4, 9}));
  EXPECT_EQ(view_.lists[kIdTypes], (std::vector<std::string>{"Noun.", "Transitive Verb."}));
  EXPECT_EQ(view_.list_selection[kIdTypes], 0);
  EXPECT_EQ(view_.lists[kIdMeanings], (std::vector<std::string>{"casa", "hogar"}));
  EXPECT_EQ(Count("InitTranslation(" + std::to_string(kEs2En) + ")"), 1u);
  // The second type chosen.
  view_.list_selection[kIdTypes] = 1;
  dlg.OnTypeChange();
  EXPECT_EQ(view_.lists[kIdMeanings], (std::vector<std::string>{"alojar"}));
  EXPECT_EQ(view_.list_selection[kIdTypes], 1);

  // An empty translation lists no types and shows the single line "No meanings.".
  look_up("empty", 0);
  EXPECT_EQ(view_.lists[kIdMeanings], (std::vector<std::string>{"No meanings."}));
  EXPECT_TRUE(view_.lists[kIdTypes].empty());

  // A translation without the braced form shows "Not defined." as the type and every quoted text
  // as a meaning, the unclosed last one included.
  look_up("broken", 0);
  EXPECT_EQ(view_.lists[kIdTypes], (std::vector<std::string>{"Not defined."}));
  EXPECT_EQ(view_.lists[kIdMeanings], (std::vector<std::string>{"uno", "dos"}));

  // Behind a word before a blank: no word, the lists stay.
  look_up("broken tail", 6);
  EXPECT_EQ(view_.texts[kIdWord], "");
  EXPECT_EQ(view_.lists[kIdMeanings], (std::vector<std::string>{"uno", "dos"}));
}

TEST_F(SidekinDlgTest, AMissingDictionaryKeepsTheDirectionUnlessTheDownloadIsTaken) {
  CSidekinDlg& dlg = Open();
  server_.options.installed[kEn2It] = 0;  // declined
  server_.options.installed[kEn2Es] = 1;  // download page opened
  view_.texts[kIdTranslation] = "old";
  // Index 2 is kEn2It, marked declined, so the list selection returns to index 0 and the flags and
  // the current direction stay Es-En. The translation is still cleared.
  view_.list_selection[kIdDirections] = 2;
  dlg.OnLanguageChange();
  EXPECT_EQ(dlg.trd_lang(), kEs2En);
  EXPECT_EQ(view_.list_selection[kIdDirections], 0);
  EXPECT_EQ(view_.pictures[kIdSourceFlag], Flag("ES"));
  EXPECT_EQ(view_.texts[kIdTranslation], "");
  EXPECT_FALSE(view_.Called("post 2"));

  // Index 1 is kEn2Es, answering 1. The direction stays, and command 2 is posted, which hides the
  // window.
  view_.list_selection[kIdDirections] = 1;
  dlg.OnLanguageChange();
  EXPECT_EQ(dlg.trd_lang(), kEs2En);
  EXPECT_TRUE(view_.Called("post 2"));  // the window hides

  // Once the dictionary counts as installed, the switch goes through: the flags swap, the word
  // lists clear, and the server's current direction follows.
  server_.options.installed[kEn2Es] = 2;
  view_.lists[kIdMeanings] = {"casa"};
  view_.list_selection[kIdDirections] = 1;
  dlg.OnLanguageChange();
  EXPECT_EQ(dlg.trd_lang(), kEn2Es);
  EXPECT_EQ(view_.pictures[kIdSourceFlag], Flag("EN"));
  EXPECT_EQ(view_.pictures[kIdTargetFlag], Flag("ES"));
  EXPECT_TRUE(view_.lists[kIdMeanings].empty());  // the word part is cleared
  EXPECT_EQ(server_.current, kEn2Es);
}

TEST_F(SidekinDlgTest, WhileBusyOnlyTheDirectionListAndTheWordPartButtonWork) {
  CSidekinDlg& dlg = Open();
  view_.texts[kIdSource] = "the house";
  view_.texts[kIdTranslation] = "la casa";
  // While busy, every listed command, cancel, about and type change must leave the server and view
  // untouched and the translation text unchanged.
  app_->set_busy(true);
  server_.calls.clear();
  view_.calls.clear();
  for (int command : {kIdTranslate, kIdLookUp, kIdPaste, kIdCopy, kIdOptions, kIdDictionary, kIdClose,
                      kIdEnd}) {
    dlg.OnCommand(command);
  }
  dlg.OnCancel();
  dlg.OnAbout();
  dlg.OnTypeChange();
  EXPECT_TRUE(server_.calls.empty());
  EXPECT_TRUE(view_.calls.empty());
  EXPECT_EQ(view_.texts[kIdTranslation], "la casa");
  EXPECT_EQ(ui_.tray.icons.size(), 1u);

  // The direction list and the word-part button still act while busy. Hiding the part records 132,
  // swaps the button picture to bitmap 106, and grows the source from 62 to 128.
  view_.list_selection[kIdDirections] = 1;
  dlg.OnLanguageChange();
  EXPECT_EQ(dlg.trd_lang(), kEn2Es);
  dlg.OnCommand(kIdWordPart);
  EXPECT_EQ(dlg.hidden_height(), 132);
  EXPECT_EQ(view_.pictures[kIdWordPart], Bitmap(106));
  EXPECT_TRUE(view_.Called("focus before 1022"));
  EXPECT_EQ(view_.rects[kIdSource].height, 128);

  // A command arriving while a translation runs is dropped.
  app_->set_busy(false);
  view_.texts[kIdSource] = "the house";
  // These commands arrive while TranslateText runs. Only one translation is recorded and the
  // window is not hidden, so both were dropped.
  server_.during_translation = [&] {
    dlg.OnCommand(kIdTranslate);
    dlg.OnCommand(kIdClose);
  };
  dlg.OnCommand(kIdTranslate);
  EXPECT_EQ(Count("TranslateText(the house)"), 1u);
  EXPECT_FALSE(view_.Called("hide"));
  // Not busy: the same commands act.
  dlg.OnCommand(kIdPaste);
  dlg.OnCommand(kIdCopy);
  dlg.OnAbout();
  dlg.OnCommand(kIdClose);
  EXPECT_TRUE(view_.Called("paste 1000"));
  EXPECT_TRUE(view_.Called("copy 1002"));
  // Copying puts the caret back where SetText left it at the end of "<the house>", which is 11
  // characters long.
  EXPECT_EQ(view_.selections[kIdTranslation], (TextSpan{11, 11}));  // put back
  EXPECT_EQ(Count("ShowDlgAbout"), 1u);
  EXPECT_TRUE(view_.Called("hide"));
  dlg.OnCommand(kIdEnd);
  EXPECT_TRUE(view_.Called("end"));
  EXPECT_TRUE(ui_.tray.icons.empty());
}

TEST_F(SidekinDlgTest, HiddenStartAndTheTrayPress) {
  // The "-i" switch starts hidden: the window moves off screen and posts the hide command without
  // being centred, so placed() stays false.
  CSidekinDlg& dlg = Open("-i");
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"about item &About ...", "off screen", "post 2"}));
  EXPECT_FALSE(dlg.placed());
  ASSERT_EQ(ui_.tray.icons.size(), 1u);
  const platform::ui::WindowId owner = ui_.tray.icons.begin()->first.first;

  // The first press centres and shows; an empty clipboard translates nothing.
  view_.calls.clear();
  server_.current = kEn2Es;
  // The first press after a hidden start centres before showing, and the direction is re-read from
  // the server: kEn2Es selects list index 1.
  ASSERT_TRUE(ui_.tray.Press(owner, client::kTrayIconNumber, platform::ui::TrayPress::kRight));
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"centre", "show"}));
  EXPECT_EQ(dlg.trd_lang(), kEn2Es);
  EXPECT_EQ(view_.list_selection[kIdDirections], 1);

  // With a short text on the clipboard: shown as the source and translated.
  view_.calls.clear();
  ui_.clipboard.text = "the house\n";
  // Once placed, a press only shows. A short clipboard text becomes the source, and command 3 is
  // posted, so the translation runs when that command is handled.
  ASSERT_TRUE(ui_.tray.Press(owner, client::kTrayIconNumber, platform::ui::TrayPress::kLeft));
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"show", "post 3"}));
  EXPECT_EQ(view_.texts[kIdSource], "the house");
  dlg.OnCommand(kIdTranslate);  // what the posted command runs
  EXPECT_EQ(view_.texts[kIdTranslation], "<the house>");
}

TEST_F(SidekinDlgTest, OptionsDictionaryAndHelpGoThroughTheApplication) {
  CSidekinDlg& dlg = Open();
  // After the options dialog, the presenter re-reads the server's direction, so kEn2It puts the IT
  // flag on the target.
  server_.options_language = 1;
  server_.current = kEn2It;
  dlg.OnCommand(kIdOptions);
  EXPECT_EQ(Count("ShowDlgOptions(1)"), 1u);
  EXPECT_EQ(dlg.trd_lang(), kEn2It);
  EXPECT_EQ(view_.pictures[kIdTargetFlag], Flag("IT"));

  view_.texts[kIdSource] = "a house";
  // Caret 3 lies inside "house" in "a house", so the dictionary editor opens on that word with the
  // current direction.
  view_.selections[kIdSource] = {3, 3};
  dlg.OnCommand(kIdDictionary);
  EXPECT_EQ(Count("ShowDlgEditDictionary(\"house\"," + std::to_string(kEn2It) + ")"), 1u);

  const std::string help = app_->help_file();
  // A non-zero context id opens a popup topic. Zero opens a topic from the help file itself, with
  // a different command.
  dlg.ShowContextHelp(1234);
  dlg.ShowContextHelp(0);
  EXPECT_EQ(Count("ShowHelpTopic(77," + help + ",PopupTopics.txt,1234,14)"), 1u);
  EXPECT_EQ(Count("ShowHelpTopic(77," + help + ",," + std::to_string(202 + 0x20000) + ",15)"), 1u);
}

// The running window answers another start through the channel: shown and
// brought to the front without "-D", ended with it.
TEST_F(SidekinDlgTest, ASecondStartShowsOrEndsTheRunningWindow) {
  // The running assistant has the Italian interface; the new one Spanish,
  // and finds it through the whole list.
  server_.longs[128] = 2;
  // The running window's title is taken from its Italian interface. The new start with the Spanish
  // interface still finds it, because it searches the whole list of titles.
  CSidekinDlg& dlg = Open();
  const std::string title = app_->GetAssistantTitle();
  EXPECT_EQ(view_.title, title);
  MainWindowChannel channel(dlg);
  ASSERT_TRUE(channel.Open(title));
  view_.calls.clear();
  // The channel is served on its own thread until the window ends. The thread exits only after a
  // start with "-d" ends the window.
  std::thread serving([&] {
    while (!dlg.ended()) channel.ServeOnce(20);
  });

  server_.longs[128] = 0;
  int windows = 0;
  const auto count = [&](CSidekinApp&, const std::string&, const CommandSwitches&) { ++windows; };
  {
    CSidekinApp second(SetupWith(&server_, "/opt/v/Sidekin"));
    // Without "-d", the running window is centred and shown and the counting callback never runs.
    // With "x -d", it ends.
    EXPECT_EQ(second.InitInstance(count), StartOutcome::kBroughtToFront);
  }
  {
    client::ClientSetup setup = SetupWith(&server_, "/opt/v/Sidekin");
    setup.command_line = "x -d";
    CSidekinApp third(std::move(setup));
    EXPECT_EQ(third.InitInstance(count), StartOutcome::kEndedRunning);
  }
  // join waits for the serving loop, which stops only once the window has ended. The recorded view
  // calls can only be checked after that.
  serving.join();  // the running window ended on its close command
  channel.Close();
  EXPECT_EQ(windows, 0);
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"centre", "show", "end"}));
  EXPECT_TRUE(ui_.tray.icons.empty());
  // Nothing runs now: a new start opens its window with its own title.
  std::string shown;
  // With nothing running, the start reaches the window callback, which receives the new instance's
  // own Spanish title.
  CSidekinApp fourth(SetupWith(&server_, "/opt/v/Sidekin"));
  EXPECT_EQ(fourth.InitInstance([&](CSidekinApp&, const std::string& t, const CommandSwitches&) {
    shown = t;
  }),
            StartOutcome::kDialogRan);
  EXPECT_EQ(shown, "Ayudante de Traducci\xF3n Velmora");
}

}  // namespace
}  // namespace sidekin
