// The options page over a scripted options object and a fake combo: the
// markers, the speciality lists and their saving, the direction rules, the
// language proposal and the optional pages.
#include "translator/options_page.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "client_fixture.h"
#include "silent_options.h"
#include "translator/first_pages.h"
#include "translator/pelvar_dlg.h"
#include "translator/txt_ini.h"
#include "wizard/recording_view.h"

namespace translator {
namespace {

using platform::component::BSTR;
using platform::component::BstrFromAnsi;
using platform::component::HRESULT;
using platform::component::BstrToAnsi;
using platform::component::S_OK;

// Read together, the three directions put the source language in the low 16 bits and the target in
// the high 16 bits. English 1 into Spanish 0 gives 1, Spanish 0 into English 1 gives 1 << 16 =
// 65536, and Italian 2 into Spanish gives 2.
constexpr int32_t kEn2Es = 1;            // English (1) into Spanish (0)
constexpr int32_t kEs2En = 1 << 16;      // Spanish into English
constexpr int32_t kIt2Es = 2;            // Italian into Spanish
// The handle FakeOptionsView reports for the direction combo. The proposal test checks that
// TrdLangFillCombo received exactly this value, once per refill.
constexpr intptr_t kComboWindow = 77;

// Texts the wizard shows for message ids. Messages() counts message boxes by comparing their text
// with this, so only the two ids listed here can be counted. Any other id maps to an empty text.
std::string Catalogue(int id) {
  switch (id) {
    case kMsgInvalidMarker: return "The mark for words not found contains an invalid character.";
    case kMsgSaveSpecialties: return "Do you want to save the specialty changes that have been made previously?";
    default: return {};
  }
}

// One speciality as the options object reports it: a display name and the path of its dictionary
// file.
struct Specialty {
  std::string name;
  std::string dict;
};

// The options object: answers from its members, every change logged.
class FakeOptions final : public client::test::SilentOptions {
 public:
  // Both markers start as "|". Leaving the page unchanged therefore writes SetMarkers(|,|), as the
  // speciality test expects.
  std::string begin = "|", end = "|";
  // The options' current direction. SetCurrTrdLang updates it, so later GetCurrTrdLang calls see
  // the page's choice.
  int32_t current = kEn2Es;
  // Numeric parameters by code. Codes that are absent read as 0.
  std::map<int32_t, int32_t> longs;
  // Directions whose dictionary is installed. GetInstalledDict falls back to the smallest element,
  // so the set must not be empty when that call is made.
  std::set<int32_t> installed{kEn2Es, kEs2En};
  // Available specialities per direction, in the order GetSpecData indexes them.
  std::map<int32_t, std::vector<Specialty>> specialties;
  // The selection the server already holds per direction, read through GetSelSpecCount and
  // GetSelSpecData.
  std::map<int32_t, std::vector<Specialty>> selected;
  std::string download = "https://dictionaries.example/";
  // Every setter appends here in call order. Tests compare whole sequences, or filter the log with
  // Called().
  std::vector<std::string> calls;
  std::vector<intptr_t> filled;  // windows handed to TrdLangFillCombo

  // Refuses every interface and nulls the output, so nothing can be reached through this object
  // except its own methods.
  HRESULT QueryInterface(const platform::component::IID&, void** out) override {
    *out = nullptr;
    return platform::component::E_NOINTERFACE;
  }
  // Fixed counts: the object lives as a member of OptionsApplication, so reference counting never
  // frees it.
  uint32_t AddRef() override { return 2; }
  uint32_t Release() override { return 1; }

  HRESULT GetMarkers(BSTR* b, BSTR* e) override {
    *b = BstrFromAnsi(begin);
    *e = BstrFromAnsi(end);
    return S_OK;
  }
  HRESULT SetMarkers(BSTR b, BSTR e) override {
    calls.push_back("SetMarkers(" + BstrToAnsi(b) + "," + BstrToAnsi(e) + ")");
    return S_OK;
  }
  HRESULT GetCurrTrdLang(int32_t* out) override {
    *out = current;
    return S_OK;
  }
  HRESULT SetCurrTrdLang(int32_t value) override {
    calls.push_back("SetCurrTrdLang(" + std::to_string(value) + ")");
    current = value;
    return S_OK;
  }
  // Absent codes answer 0 without inserting an entry, because operator[] is reached only after
  // contains() succeeds.
  HRESULT GetParamLong(int32_t code, int32_t* out) override {
    *out = longs.contains(code) ? longs[code] : 0;
    return S_OK;
  }
  HRESULT SetParamLong(int32_t code, int32_t value) override {
    calls.push_back("SetParamLong(" + std::to_string(code) + "," + std::to_string(value) + ")");
    longs[code] = value;
    return S_OK;
  }
  // Answers kDictInstalled only for members of installed. Removing a direction from the set makes
  // the page treat its dictionary as gone.
  HRESULT IsInstalledDict(int32_t direction, int32_t* out) override {
    *out = installed.contains(direction) ? kDictInstalled : 0;
    return S_OK;
  }
  // An installed direction answers itself; any other direction answers the first installed one in
  // set order.
  HRESULT GetInstalledDict(int32_t direction, int32_t* out) override {
    *out = installed.contains(direction) ? direction : *installed.begin();
    return S_OK;
  }
  HRESULT TrdLangFillCombo(intptr_t window) override {
    filled.push_back(window);
    return S_OK;
  }
  // Remembers the direction in listed_, so GetSpecData must come after this call. operator[] turns
  // an unknown direction into an empty list with count 0.
  HRESULT GetSpecCount(int32_t direction, int32_t* out) override {
    listed_ = direction;
    *out = static_cast<int32_t>(specialties[direction].size());
    return S_OK;
  }
  // at() throws for an index beyond the count last reported. Data for the wrong direction
  // therefore surfaces as an exception rather than as silent garbage.
  HRESULT GetSpecData(int32_t i, BSTR* name, BSTR* dict) override {
    const Specialty& s = specialties[listed_].at(static_cast<size_t>(i));
    *name = BstrFromAnsi(s.name);
    *dict = BstrFromAnsi(s.dict);
    return S_OK;
  }
  // Same pairing as GetSpecCount, but for the saved selection: chosen_ fixes which list
  // GetSelSpecData reads.
  HRESULT GetSelSpecCount(int32_t direction, int32_t* out) override {
    chosen_ = direction;
    *out = static_cast<int32_t>(selected[direction].size());
    return S_OK;
  }
  HRESULT GetSelSpecData(int32_t i, BSTR* name, BSTR* dict) override {
    const Specialty& s = selected[chosen_].at(static_cast<size_t>(i));
    *name = BstrFromAnsi(s.name);
    *dict = BstrFromAnsi(s.dict);
    return S_OK;
  }
  // Logged with the direction, so the tests can tell which direction's selection was cleared
  // before the saves.
  HRESULT DeleteAllSelSpecialty(int32_t direction) override {
    calls.push_back("DeleteAllSelSpecialty(" + std::to_string(direction) + ")");
    return S_OK;
  }
  HRESULT ResetSelSpecialty() override {
    calls.push_back("ResetSelSpecialty");
    return S_OK;
  }
  // The log writes the dictionary first, then the name, in parameter order. Expected strings
  // therefore read SaveSelSpecData(path,Name).
  HRESULT SaveSelSpecData(BSTR dict, BSTR name) override {
    calls.push_back("SaveSelSpecData(" + BstrToAnsi(dict) + "," + BstrToAnsi(name) + ")");
    return S_OK;
  }
  HRESULT GetUrlDownloadDicts(BSTR* out) override {
    *out = BstrFromAnsi(download);
    return S_OK;
  }

  // Whether any logged call starts with `prefix`.
  bool Called(std::string_view prefix) const {
    for (const std::string& call : calls)
      if (call.starts_with(prefix)) return true;
    return false;
  }

 private:
  // -1 until the first count call.
  int32_t listed_ = -1;
  int32_t chosen_ = -1;
};

// The application object: its options, the status register and the
// language proposal.
class OptionsApplication final : public client::test::FakeApplication {
 public:
  // Handed out by pointer from GetIAppOptions; it is owned by this object, not by the page.
  FakeOptions options;
  // -1 means the text has no known language. The page then keeps the options' own direction, as
  // the last step of the proposal test shows.
  int32_t proposal = -1;
  // Each text passed to GetTrdLanguage. Its count shows whether the language was asked, and its
  // length shows how much text was sent.
  std::vector<std::string> identified;                  // texts asked about
  std::vector<std::pair<std::string, intptr_t>> status;  // SetDialogStatus
  // The first argument of the register calls is ignored. Reads of a missing key answer 0, and
  // DeleteRegVar removes the entry entirely.
  std::map<std::string, int32_t> register_;              // "key|name" -> value

  HRESULT GetIAppOptions(lingoport::IAppOptions** out) override {
    *out = &options;
    return S_OK;
  }
  HRESULT SetDialogStatus(BSTR name, intptr_t value) override {
    status.emplace_back(BstrToAnsi(name), value);
    return S_OK;
  }
  HRESULT ReadRegKeyLong(int32_t, BSTR key, BSTR name, int32_t* out) override {
    const auto found = register_.find(BstrToAnsi(key) + "|" + BstrToAnsi(name));
    *out = found == register_.end() ? 0 : found->second;
    return S_OK;
  }
  HRESULT SaveRegKeyLong(int32_t, BSTR key, BSTR name, int32_t value) override {
    register_[BstrToAnsi(key) + "|" + BstrToAnsi(name)] = value;
    return S_OK;
  }
  HRESULT DeleteRegVar(int32_t, BSTR key, BSTR name) override {
    register_.erase(BstrToAnsi(key) + "|" + BstrToAnsi(name));
    return S_OK;
  }
  // The status entry of the Options dialog; nullopt when there is none.
  std::optional<int32_t> OptionsStatus() const {
    for (const auto& [entry, value] : register_)
      if (entry.ends_with("|OptionDlgActive")) return value;
    return std::nullopt;
  }
  HRESULT GetTrdLanguage(BSTR text, int32_t* out) override {
    identified.push_back(BstrToAnsi(text));
    *out = proposal;
    return S_OK;
  }
};

// Combo 134 as the options object fills it, and the focus.
struct FakeOptionsView final : OptionsPageView {
  // The combo's items in order. selection indexes this vector, and -1 means nothing is selected.
  std::vector<int32_t> items{kEn2Es, kEs2En, kIt2Es};
  int selection = -1;
  std::optional<bool> download_shown;
  std::vector<int> focused;

  intptr_t DirectionComboWindow() override { return kComboWindow; }
  // -1 clears the selection. A direction not in items leaves the selection as it was, which is how
  // a refused choice would show.
  void SelectDirection(int32_t direction) override {
    if (direction == -1) {
      selection = -1;
      return;
    }
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i] == direction) selection = static_cast<int>(i);
  }
  // nullopt stands for an empty combo selection; the page must handle it when leaving.
  std::optional<int32_t> SelectedDirection() override {
    if (selection < 0) return std::nullopt;
    return items[static_cast<size_t>(selection)];
  }
  void ShowDownloadButton(bool shown) override { download_shown = shown; }
  void FocusMarker(int id) override { focused.push_back(id); }
  // A user's pick: it moves only the selection. Tests call OnLanguageChange afterwards themselves,
  // as the combo's notification would.
  void Choose(int32_t direction) { SelectDirection(direction); }
};

class OptionsPageTest : public client::test::ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    RegisterProgId();
    // Indices 0, 1 and 2 of this list are the numbers that SpecialtyItem values in the tests refer
    // to. For example, {"Sport", 2} is the third entry here.
    app_.options.specialties[kEn2Es] = {{"Medicine", "C:\\Dic\\SpEn2EsMedic.dic"},
                                        {"Law", "C:\\Dic\\SpEn2EsLaw.dic"},
                                        {"Sport", "C:\\Dic\\SpEn2EsSport.dic"}};
    app_.options.specialties[kEs2En] = {{"Finance", "C:\\Dic\\SpEs2EnFinan.dic"}};
    // With all three parameters at 1, the spelling and marking pages start enabled and the
    // download button is shown.
    app_.options.longs = {{kParamSpellCheck, 1}, {kParamWordMarking, 1}, {kParamOfferDownloads, 1}};
    client_ = std::make_unique<client::CVlmWinApp>(client::kProductByExecPath, SetupWith(&app_));
    // The wizard keeps a reference to client_, so client_ must outlive it; TearDown resets them in
    // that order.
    wizard_ = std::make_unique<CPelvarDlg>(*client_, Catalogue);
    // The buttons and placeholder must exist in the recording view before SetView, because
    // OnInitDialog enables and disables them.
    for (int id : {kPreviousId, kNextId, kFinishId, kPlaceholderId}) view_.AddControl(id, {0, 0, 10, 10});
    wizard_->SetView(&view_);
    wizard_->OnInitDialog();
    page_ = dynamic_cast<COptions*>(wizard_->pages().page(kOptionsPage));
    ASSERT_NE(page_, nullptr);
    // Attached after OnInitDialog: the page only reaches its view when shown, which every test
    // does through ShowPage or Visit.
    page_->SetView(&page_view_);
    source_ = dynamic_cast<CTxtIni*>(wizard_->pages().page(kSourcePage));
    ASSERT_NE(source_, nullptr);
  }
  void TearDown() override {
    // Detaches the view before the wizard is destroyed, then drops the wizard before the client it
    // refers to.
    wizard_->SetView(nullptr);
    wizard_.reset();
    client_.reset();
    ClientFixture::TearDown();
  }
  // Through the source page, with `text` typed there (modified) or as
  // loaded, to the options page.
  void Visit(const std::string& text, bool modified) {
    // Passing the source page first is what makes the options page refill its lists on entry;
    // coming back from a later page does not.
    wizard_->pages().ShowPage(kSourcePage, 0, 0);
    IRichPane& pane = source_->Editor().Pane();
    // Selecting 0 to -1 replaces the whole text. The modified flag then decides whether the page
    // asks for the text's language.
    pane.SetSel(0, -1);
    pane.ReplaceSel(text, false);
    pane.SetModified(modified);
    ShowPage();
  }
  void ShowPage() { wizard_->pages().ShowPage(kOptionsPage, 0, 0); }
  // Counts only message boxes whose text equals the catalogue entry, so other boxes shown
  // meanwhile do not disturb the count.
  size_t Messages(int id) const {
    size_t count = 0;
    for (const auto& call : ui_.message_box.calls) count += call.text == Catalogue(id) ? 1 : 0;
    return count;
  }

  OptionsApplication app_;
  std::unique_ptr<client::CVlmWinApp> client_;
  std::unique_ptr<CPelvarDlg> wizard_;
  wizard::RecordingView view_;
  FakeOptionsView page_view_;
  COptions* page_ = nullptr;
  CTxtIni* source_ = nullptr;
};

TEST_F(OptionsPageTest, MarkerCharactersWarnAndRtfSyntaxKeepsThePage) {
  Visit("Hello", false);
  struct Case {
    std::string marker;
    bool valid;
    bool keeps_page;
  };
  std::vector<Case> cases;
  // Every listed character makes a marker invalid. Only '{', '}' and '\\' also stop the page from
  // being left. For example, "x[" warns but leaving still stores it, while "x{" warns and keeps
  // the page.
  for (const char c : std::string_view("[](){}<>\\\"'/*#"))
    cases.push_back({std::string("x") + c, false, c == '{' || c == '}' || c == '\\'});
  // An empty marker counts as valid too.
  for (const char* fine : {"@@", "%", ""}) cases.push_back({fine, true, false});
  for (const int edit : {kOptBeginMarker, kOptEndMarker}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(edit) + " " + c.marker);
      // Both edits are reset to valid values first, so only the edit under test can warn.
      page_->SetMarker(kOptBeginMarker, "<<");
      page_->SetMarker(kOptEndMarker, ">>");
      page_->SetMarker(edit, c.marker);
      ui_.message_box.calls.clear();
      page_view_.focused.clear();
      // A warning pumps pending messages; a valid marker must not pump at all.
      const int pumps = ui_.pumps;
      EXPECT_EQ(page_->CheckMarker(edit), c.valid);
      EXPECT_EQ(Messages(kMsgInvalidMarker), c.valid ? 0u : 1u);
      EXPECT_EQ(ui_.pumps > pumps, !c.valid);
      EXPECT_EQ(page_view_.focused, c.valid ? std::vector<int>{} : std::vector<int>{edit});
      // Leaving checks both edits; only RTF syntax keeps the user here.
      ui_.message_box.calls.clear();
      page_view_.focused.clear();
      const bool left = page_->OnKillActive();
      EXPECT_EQ(left, !c.keeps_page);
      if (c.keeps_page) {
        EXPECT_EQ(Messages(kMsgInvalidMarker), 1u);
        EXPECT_EQ(page_view_.focused, std::vector<int>{edit});
      } else {
        EXPECT_EQ(wizard_->not_found_begin, edit == kOptBeginMarker ? c.marker : "<<");
        EXPECT_EQ(wizard_->not_found_end, edit == kOptEndMarker ? c.marker : ">>");
      }
    }
  }
  // The edits hold at most 100 characters.
  page_->SetMarker(kOptBeginMarker, std::string(150, 'm'));
  // 150 characters are cut to the edit's limit.
  EXPECT_EQ(page_->begin_marker().size(), kMarkerLimit);
}

TEST_F(OptionsPageTest, SpecialtiesAreListedMovedAndSaved) {
  // "spen2eslaw.DIC" matches C:\Dic\SpEn2EsLaw.dic by file name ignoring case, and is shown as
  // "Law". "Gone" names a dictionary no speciality has, so it is dropped.
  app_.options.selected[kEn2Es] = {{"Law (old name)", "spen2eslaw.DIC"}, {"Gone", "SpEn2EsGone.dic"}};
  Visit("Hello", false);
  using Items = std::vector<SpecialtyItem>;
  // Chosen by dictionary file name whatever its case, under the direction's
  // own name; a selection without dictionary is dropped.
  EXPECT_EQ(page_->chosen(), (Items{{"Law", 1}}));
  // Available keeps the remaining specialities in their original order.
  EXPECT_EQ(page_->available(), (Items{{"Medicine", 0}, {"Sport", 2}}));
  EXPECT_FALSE(page_->specialties_changed());

  // Add without a selection in 144 appends; with one it inserts there.
  page_->SelectAvailable(1);
  page_->OnAdd();
  EXPECT_EQ(page_->chosen(), (Items{{"Law", 1}, {"Sport", 2}}));
  EXPECT_TRUE(page_->specialties_changed());
  // Chosen selection 0 makes Medicine go in before Law.
  page_->SelectAvailable(0);
  page_->SelectChosen(0);
  page_->OnAdd();
  EXPECT_EQ(page_->chosen(), (Items{{"Medicine", 0}, {"Law", 1}, {"Sport", 2}}));
  EXPECT_TRUE(page_->available().empty());
  page_->SelectAvailable(-1);
  page_->OnAdd();  // nothing selected: nothing moves
  EXPECT_EQ(page_->chosen().size(), 3u);

  // Remove appends to 143 and selects the new line.
  page_->SelectChosen(1);
  page_->OnRemove();
  EXPECT_EQ(page_->available(), (Items{{"Law", 1}}));
  EXPECT_EQ(page_->available_selection(), 0);
  EXPECT_EQ(page_->chosen(), (Items{{"Medicine", 0}, {"Sport", 2}}));

  // Leaving stores the chosen list in its order under the page's direction.
  app_.options.calls.clear();
  ASSERT_TRUE(page_->OnKillActive());
  // The speciality part of leaving clears direction 1's selection, then saves each chosen item in
  // list order.
  const std::vector<std::string> expected{
      "SetMarkers(|,|)", "SetCurrTrdLang(1)", "SetParamLong(64,1)", "SetParamLong(128,1)",
      "DeleteAllSelSpecialty(1)", "SaveSelSpecData(C:\\Dic\\SpEn2EsMedic.dic,Medicine)",
      "SaveSelSpecData(C:\\Dic\\SpEn2EsSport.dic,Sport)"};
  EXPECT_EQ(app_.options.calls, expected);
  EXPECT_FALSE(page_->specialties_changed());
}

TEST_F(OptionsPageTest, DirectionChangeAsksToSaveMovedSpecialties) {
  struct Case {
    bool moved;
    int answer;
    std::vector<std::string> saves;  // speciality calls of the change
  };
  // No move means no question and no saves, even with Yes ready. After a move, No discards it,
  // while Yes clears and saves under the old direction 1.
  const Case cases[] = {
      {false, platform::ui::kIdYes, {}},
      {true, platform::ui::kIdNo, {}},
      {true, platform::ui::kIdYes,
       {"DeleteAllSelSpecialty(1)", "SaveSelSpecData(C:\\Dic\\SpEn2EsMedic.dic,Medicine)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.moved) + " " + std::to_string(c.answer));
    // Leaving and re-entering makes each round start from a fresh fill with nothing moved.
    wizard_->pages().ShowPage(kSourcePage, 0, 0);  // saves the last round's options
    app_.options.current = kEn2Es;
    Visit("Hello", false);
    if (c.moved) {
      page_->SelectAvailable(0);
      page_->OnAdd();
    }
    ui_.message_box.calls.clear();
    ui_.message_box.answers = {c.answer};
    app_.options.calls.clear();
    page_view_.Choose(kEs2En);
    page_->OnLanguageChange();
    EXPECT_EQ(Messages(kMsgSaveSpecialties), c.moved ? 1u : 0u);
    std::vector<std::string> saves;
    // "Sel" also matches ResetSelSpecialty. The expected lists therefore also show that a
    // direction change never resets.
    for (const std::string& call : app_.options.calls)
      if (call.find("Sel") != std::string::npos) saves.push_back(call);
    EXPECT_EQ(saves, c.saves);
    EXPECT_EQ(page_->direction(), kEs2En);
    EXPECT_EQ(wizard_->direction, kEs2En);
    EXPECT_EQ(app_.options.current, kEs2En);
    // The lists are the new direction's.
    EXPECT_EQ(page_->available(), (std::vector<SpecialtyItem>{{"Finance", 0}}));
    EXPECT_FALSE(page_->specialties_changed());
    // Nothing moved since: leaving only resets the server's selection.
    app_.options.calls.clear();
    // Nothing moved under the new direction, so leaving only resets the server's selection.
    ASSERT_TRUE(page_->OnKillActive());
    EXPECT_TRUE(app_.options.Called("ResetSelSpecialty"));
    EXPECT_FALSE(app_.options.Called("DeleteAllSelSpecialty"));
    EXPECT_FALSE(app_.options.Called("SaveSelSpecData"));
  }
}

TEST_F(OptionsPageTest, UninstalledDirectionIsNotKeptAndBlocksLeaving) {
  Visit("Hello", false);
  ASSERT_EQ(page_view_.SelectedDirection(), kEn2Es);
  // It2Es is in the combo but not installed, so the page puts the combo back on its own direction.
  page_view_.Choose(kIt2Es);  // listed, but its dictionary is not installed
  page_->OnLanguageChange();
  EXPECT_EQ(page_view_.SelectedDirection(), kEn2Es);
  EXPECT_EQ(page_->direction(), kEn2Es);

  // A direction the options hold but whose dictionary went away.
  app_.options.installed = {kEs2En};
  page_view_.selection = -1;
  app_.options.calls.clear();
  EXPECT_FALSE(page_->OnKillActive());
  EXPECT_FALSE(app_.options.Called("SetMarkers"));
  app_.options.installed = {kEn2Es, kEs2En};
  EXPECT_TRUE(page_->OnKillActive());
}

TEST_F(OptionsPageTest, LanguageIsProposedOnlyForAnEditedSourceLeftSince) {
  app_.proposal = kEs2En;
  // 3000 characters, of which only the first kLanguageProbeChars are sent for identification.
  const std::string long_text(3000, 'a');
  Visit(long_text, true);
  ASSERT_EQ(app_.identified.size(), 1u);
  EXPECT_EQ(app_.identified[0].size(), static_cast<size_t>(kLanguageProbeChars));
  EXPECT_EQ(page_->direction(), kEs2En);
  EXPECT_EQ(wizard_->direction, kEs2En);
  EXPECT_EQ(page_view_.SelectedDirection(), kEs2En);
  EXPECT_EQ(app_.options.filled, std::vector<intptr_t>{kComboWindow});
  EXPECT_EQ(page_->available(), (std::vector<SpecialtyItem>{{"Finance", 0}}));
  ASSERT_TRUE(page_->OnKillActive());

  // Back from page 5 without passing the source page: nothing is refilled,
  // whatever the options object would answer now.
  app_.options.specialties[kEs2En].push_back({"Chemistry", "C:\\Dic\\SpEs2EnChem.dic"});
  wizard_->pages().ShowPage(kSpellPage, 0, 0);
  ShowPage();
  EXPECT_EQ(app_.identified.size(), 1u);
  EXPECT_EQ(app_.options.filled.size(), 1u);
  EXPECT_EQ(page_->available().size(), 1u);
  ASSERT_TRUE(page_->OnKillActive());

  // Through the source page without an edit: the lists are refilled, the
  // language is not asked again.
  Visit(long_text, false);
  EXPECT_EQ(app_.identified.size(), 1u);
  EXPECT_EQ(app_.options.filled.size(), 2u);
  EXPECT_EQ(page_->available().size(), 2u);

  // A text of no known language: the options' own direction.
  app_.proposal = -1;
  wizard_->pages().ShowPage(kSourcePage, 0, 0);
  app_.options.current = kEn2Es;
  Visit("zzz", true);
  EXPECT_EQ(page_->direction(), kEn2Es);
}

// An Options dialog another program has open keeps its entry: the page
// neither overwrites the window it names nor removes it when left.
TEST_F(OptionsPageTest, AnOptionsDialogOpenElsewhereKeepsItsEntry) {
  wizard_->pages().ShowPage(kSourcePage, 0, 0);
  wizard_->OnCommand(kNextId);
  ASSERT_EQ(app_.OptionsStatus(), -1);
  // Every register entry is overwritten, so the status entry now names another window.
  for (auto& [entry, value] : app_.register_) value = 4242;  // a dialog opens elsewhere
  wizard_->OnCommand(kPreviousId);
  // Going back did not delete an entry holding another window's value.
  EXPECT_EQ(app_.OptionsStatus(), 4242);
  wizard_->OnCommand(kNextId);
  ASSERT_EQ(wizard_->pages().current_index(), kOptionsPage);
  EXPECT_EQ(app_.OptionsStatus(), 4242);
  // SetDialogStatus is never called in either direction.
  EXPECT_TRUE(app_.status.empty());
}

TEST_F(OptionsPageTest, BoxesSwitchPagesStatusAndDownload) {
  wizard_->pages().ShowPage(kSourcePage, 0, 0);
  wizard_->OnCommand(kNextId);
  ASSERT_EQ(wizard_->pages().current_index(), kOptionsPage);
  // Marked as "none open", never through the request that closes an open
  // Options dialog.
  EXPECT_EQ(app_.OptionsStatus(), -1);
  EXPECT_TRUE(app_.status.empty());
  EXPECT_TRUE(wizard_->pages().page(kSpellPage)->enabled());
  EXPECT_TRUE(wizard_->pages().page(kMarkPage)->enabled());
  EXPECT_EQ(page_view_.download_shown, true);

  // Unticked, both pages go at once: Next goes straight to page 7.
  page_->SetSpellCheck(false);
  EXPECT_FALSE(wizard_->pages().page(kSpellPage)->enabled());
  page_->SetWordMarking(false);
  EXPECT_FALSE(wizard_->pages().page(kMarkPage)->enabled());
  wizard_->OnCommand(kNextId);
  EXPECT_EQ(wizard_->pages().current_index(), kTranslatePage);
  // Leaving removed its own -1 entry, unlike the 4242 kept in the previous test.
  EXPECT_EQ(app_.OptionsStatus(), std::nullopt);
  EXPECT_TRUE(app_.status.empty());
  EXPECT_EQ(app_.options.longs[kParamSpellCheck], 0);
  EXPECT_EQ(app_.options.longs[kParamWordMarking], 0);

  // The download address goes to the URL opener; a file address does not.
  page_->OnDownload();
  ASSERT_EQ(ui_.launcher.launched.size(), 1u);
  // The address is the launcher's last argument; a "file:" address launches nothing.
  EXPECT_EQ(ui_.launcher.launched[0].back(), "https://dictionaries.example/");
  app_.options.download = "file:///etc/passwd";
  page_->OnDownload();
  EXPECT_EQ(ui_.launcher.launched.size(), 1u);

  // No downloads offered: the button hides on the next refill.
  app_.options.longs[kParamOfferDownloads] = 0;
  // Going back and passing the source page refills, and the refill reads the parameter again.
  wizard_->OnCommand(kPreviousId);
  Visit("Hello", false);
  EXPECT_EQ(page_view_.download_shown, false);
}

TEST(OptionsPageLayoutTest, ListsShareTheWidthAroundTheCentredMark) {
  using wizard::Rect;
  const wizard::ControlRects recorded{
      {kTitlePictureId, {0, 0, 400, 30}},       {kOptTopLine, {0, 40, 400, 42}},
      {kOptCentreMark, {195, 150, 205, 300}},   {kOptAvailableList, {10, 150, 185, 300}},
      {kOptChosenList, {215, 150, 390, 300}},   {kOptLabelChosen, {215, 130, 300, 145}},
      {kOptMiddleMark, {190, 220, 210, 222}},   {kOptAddButton, {207, 190, 213, 205}},
      {kOptRemoveButton, {207, 230, 213, 245}}, {kOptDownloadButton, {300, 60, 390, 80}},
      {kOptDirectionCombo, {10, 60, 250, 80}}};
  // The page grows from 400x320 to 600x420, by 200 across and 100 down. The centre mark moves by
  // half the extra width, from 195 to 295. Each list takes 100 more width, and both grow 100 down
  // to the new bottom at 400.
  const auto placed = ArrangeOptionsPage(recorded, {400, 320}, {600, 420});
  EXPECT_EQ(placed.at(kTitlePictureId), (Rect{0, 0, 600, 30}));
  EXPECT_EQ(placed.at(kOptCentreMark), (Rect{295, 150, 305, 300}));
  EXPECT_EQ(placed.at(kOptAvailableList), (Rect{10, 150, 285, 400}));
  EXPECT_EQ(placed.at(kOptChosenList), (Rect{315, 150, 590, 400}));
  EXPECT_EQ(placed.at(kOptLabelChosen), (Rect{315, 130, 400, 145}));
  // The middle mark sits on the middle of the taller list 143.
  EXPECT_EQ(placed.at(kOptMiddleMark), (Rect{190, 274, 210, 276}));
  // The buttons follow the middle mark down by 54 and the centre mark right by 100.
  EXPECT_EQ(placed.at(kOptAddButton), (Rect{307, 244, 313, 259}));
  EXPECT_EQ(placed.at(kOptRemoveButton), (Rect{307, 284, 313, 299}));
  // Anchored to the right edge, the download button moves the full 200; the combo keeps its
  // recorded place.
  EXPECT_EQ(placed.at(kOptDownloadButton), (Rect{500, 60, 590, 80}));
  EXPECT_EQ(placed.at(kOptDirectionCombo), recorded.at(kOptDirectionCombo));
}

}  // namespace
}  // namespace translator
