// The add-in as a person meets it: a staged installation with the add-in
// registered, the word processor host started on a letter, the ribbon's
// Translate pressed. The real automation server opens its language-pair
// dialog, the user picks English to Spanish in it, and the bundled data
// translate the letter into a new document.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "installed_product.h"
#include "lingoport/ui_presenters.h"
#include "office_hosts/memory/word_host.h"
#include "platform/system/files.h"
#include "platform/text/codec.h"
#include "platform/ui/fakes.h"
#include "qob_test/staged_install.h"

namespace vlmtrd::test {
namespace {

namespace sys = platform::system;
namespace ui = platform::ui;
using office_hosts::memory::WordHost;

constexpr int32_t kEnglishToSpanish = 0x00000001;  // source in the low half, target in the high
constexpr int32_t kEnglish = 1;
constexpr int32_t kSpanishLcid = 0x040A;
constexpr ui::WindowId kPairDialog = 77;
constexpr ui::WindowId kPairList = 78;

// The language-pair dialog's controls over the fake window service's
// choice control, which the server's options object fills.
class ChoicePairView final : public lingoport::LanguagePairControls {
 public:
  explicit ChoicePairView(ui::FakeWindows& windows) : windows_(windows) {
    windows_.live[kPairDialog] = 0;
    windows_.live[kPairList] = kPairDialog;
    windows_.choices[kPairList] = {};
  }
  ~ChoicePairView() override {
    windows_.choices.erase(kPairList);
    windows_.live.erase(kPairList);
    windows_.live.erase(kPairDialog);
  }

  // The entries as the user reads them.
  const std::vector<std::pair<std::string, int64_t>>& Entries() const {
    return windows_.choices.at(kPairList).entries;
  }
  ui::WindowId DialogWindow() override { return kPairDialog; }
  ui::WindowId DirectionList() override { return kPairList; }
  int32_t EntryCount() override { return windows_.ChoiceCount(kPairList); }
  int64_t EntryData(int32_t position) override { return Entries().at(static_cast<size_t>(position)).second; }
  int32_t Selection() override { return windows_.choices.at(kPairList).selected; }
  void Select(int32_t position) override { windows_.SelectChoice(kPairList, position); }
  void HideOptionsButton() override {}
  void Close(int answer) override { closed_with = answer; }

  int closed_with = 0;  // 0 while the dialog is open

 private:
  ui::FakeWindows& windows_;
};

// What the user saw in the language-pair dialog and did there.
struct PairDialogRun {
  int32_t proposed = -1;  // the direction selected when it opened
  int closed_with = 0;    // how the dialog's presenter ended it
};

class AddInEndToEndTest : public qob::test::StagedInstallFixture {
 protected:
  void SetUp() override {
    StagedInstallFixture::SetUp();
    if (HasFatalFailure()) return;
    // One bundle for the whole test: a second set of hooks made while this
    // one lives would put this one back when it goes.
    services_.emplace();
    ASSERT_NO_FATAL_FAILURE(WriteInstalledProduct(Root()));
    services_->dialogs.on_run = [this](ui::DialogPresenter& presenter) { RunPairDialog(presenter); };
  }
  void TearDown() override {
    if (services_) services_->on_pump = nullptr;
    host_.reset();
    services_.reset();
    StagedInstallFixture::TearDown();
  }

  // The user picks the entry "English->Spanish" and presses OK.
  void RunPairDialog(ui::DialogPresenter& presenter) {
    ASSERT_EQ(presenter.DialogName(), lingoport::LanguagePairPresenter::kName);
    auto& pair = static_cast<lingoport::LanguagePairPresenter&>(presenter);
    ChoicePairView view(services_->windows);
    pair.Open(view);
    PairDialogRun run;
    run.proposed = view.Selection() < 0 ? -1 : static_cast<int32_t>(view.EntryData(view.Selection()));
    int32_t chosen = -1;
    for (size_t i = 0; i < view.Entries().size(); ++i)
      if (view.Entries()[i].first == "English->Spanish") chosen = static_cast<int32_t>(i);
    ASSERT_GE(chosen, 0) << "no entry for English to Spanish";
    EXPECT_EQ(view.EntryData(chosen), kEnglishToSpanish);
    view.Select(chosen);
    pair.SelectionChanged(view);
    pair.OkPressed(view);
    run.closed_with = view.closed_with;
    pair_runs_.push_back(run);
  }

  // The word processor on the fixture text `fixture`, the add-in loaded.
  void StartWord(const std::string& fixture) {
    path_ = Root() + "/letter.txt";
    ASSERT_TRUE(sys::WriteFileAtomic(path_, fixture));
    std::string error;
    host_ = WordHost::Open(path_, &error);
    ASSERT_TRUE(host_) << error;
    host_->Start();
    ASSERT_EQ(host_->LoadedAddins(), (std::vector<std::string>{"VlmTrdCOMAddIn.dsrTrdWord"}));
    for (const std::string& problem : host_->problems()) ADD_FAILURE() << problem;
  }
  // The ribbon's Translate, as a person presses it.
  void PressTranslate() {
    std::string why;
    EXPECT_TRUE(host_->CallRibbon("RibbonTranslate", &why)) << why;
  }
  // The new document holding the one paragraph `text` (UTF-8), all of it
  // in Spanish, in its fixture form.
  static std::string SpanishCopy(const std::string& text) {
    const size_t length = platform::text::Utf8ToCp1252(text).size() + 1;  // and the paragraph mark
    return "#document\tDocument1\n#saved\tno\n#text-language\tmain\t0\t" + std::to_string(length) + "\t" +
           std::to_string(kSpanishLcid) + "\n" + text + "\n";
  }
  // Every open document in its fixture form, UTF-8.
  static std::vector<std::string> Utf8Texts(const WordHost& word) {
    std::vector<std::string> texts;
    for (const std::string& text : word.DocumentTexts()) texts.push_back(platform::text::Cp1252ToUtf8(text));
    return texts;
  }
  std::string FixtureOnDisk() const {
    std::string text;
    EXPECT_TRUE(sys::ReadWholeFile(path_, text));
    return text;
  }

  std::optional<ui::FakeServices> services_;
  std::unique_ptr<WordHost> host_;
  std::string path_;
  std::vector<PairDialogRun> pair_runs_;
};

TEST_F(AddInEndToEndTest, TheLetterIsTranslatedIntoANewSpanishDocument) {
  const std::string letter = "The white house is big. The red car is fast.\n";
  services_->clipboard.text = "the user's own clipboard";
  ASSERT_NO_FATAL_FAILURE(StartWord(letter));
  PressTranslate();

  // The server found English in the letter and proposed a direction from
  // it; the user took English to Spanish.
  ASSERT_EQ(pair_runs_.size(), 1u);
  EXPECT_EQ(pair_runs_[0].proposed & 0xFFFF, kEnglish) << pair_runs_[0].proposed;
  EXPECT_EQ(pair_runs_[0].closed_with, ui::kIdOk);
  for (const auto& call : services_->message_box.calls) ADD_FAILURE() << call.text;

  const std::vector<std::string> texts = Utf8Texts(*host_);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], letter) << "the source as it was";
  EXPECT_EQ(FixtureOnDisk(), letter) << "and not saved";
  EXPECT_EQ(texts[1], SpanishCopy("La casa blanca es grande. El coche rojo es r\u00E1pido."));
  // One progress window for the walk, and the pair's own window while the
  // pair opened: both closed. The clipboard holds the user's content again.
  std::vector<std::string> windows;
  for (const auto& view : services_->progress.views) {
    windows.push_back(view->kind);
    EXPECT_TRUE(view->destroyed) << view->kind;
  }
  EXPECT_EQ(windows, (std::vector<std::string>{"own", "pair"}));
  EXPECT_EQ(services_->clipboard.text, "the user's own clipboard");
}

TEST_F(AddInEndToEndTest, MarkedTextStaysAsItStands) {
  // The first marked passage holds a sentence end: the unit reaches to its
  // end marker, so the passage reaches the engine whole.
  const std::string letter = "The film [Big. The red car] is old. The [red car] is fast.\n";
  ASSERT_NO_FATAL_FAILURE(StartWord(letter));
  PressTranslate();

  for (const auto& call : services_->message_box.calls) ADD_FAILURE() << call.text;
  const std::vector<std::string> texts = Utf8Texts(*host_);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], letter);
  EXPECT_EQ(texts[1], SpanishCopy("La pel\u00EDcula Big. The red car es viejo. El red car es r\u00E1pido."));
}

TEST_F(AddInEndToEndTest, CancelInTheProgressWindowKeepsWhatIsTranslatedAndTheSource) {
  const std::string letter = "The white house is big. The red car is fast. The dog and the cat eat fish.\n";
  ASSERT_NO_FATAL_FAILURE(StartWord(letter));
  // The user presses Cancel once the first sentence shows in Spanish, and
  // confirms it.
  services_->message_box.answers = {ui::kIdYes};
  services_->on_pump = [this] {
    if (!host_) return;
    const auto documents = host_->documents();
    if (documents.size() < 2 || documents[1]->main->text().find("La casa") == std::string::npos) return;
    for (auto& view : services_->progress.views)
      if (view->kind == "own" && !view->destroyed) view->cancel = true;
  };
  PressTranslate();

  ASSERT_EQ(services_->message_box.calls.size(), 1u);
  EXPECT_EQ(services_->message_box.calls[0].text, "Do you want to cancel the work in progress?");
  const std::vector<std::string> texts = Utf8Texts(*host_);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], letter);
  EXPECT_EQ(FixtureOnDisk(), letter);
  // The walk stopped after the first sentence: the rest of the copy is
  // as the source had it, and the whole copy is marked Spanish.
  EXPECT_EQ(texts[1], SpanishCopy("La casa blanca es grande. The red car is fast. The dog and the cat eat fish."));
  for (const auto& view : services_->progress.views) EXPECT_TRUE(view->destroyed) << view->kind;
}

}  // namespace
}  // namespace vlmtrd::test
