// The language-pair dialog on a real (virtual) display, over a staged
// installation: the real application, options and user-interface objects
// created by ProgID, the wx bundle with the server's dialog views. The
// user's part is played through the harness's input driver.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/app.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <chrono>
#include <functional>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "lingoport/interfaces.h"
#include "lingoport/wx/language_pair_view.h"
#include "platform/component/activation.h"
#include "platform/component/unknown.h"
#include "platform/ui/catalogue.h"
#include "platform/ui/wx/wx_services.h"
#include "qob_test/gui.h"
#include "qob_test/staged_install.h"

namespace lingoport {
namespace {

namespace component = platform::component;
using component::ComPtr;
using qob::test::GuiDriver;
using qob::test::WaitFor;

constexpr int kDirectionList = 2016;

class SelTrdLanguageViewTest : public qob::test::StagedInstallFixture {
 protected:
  void SetUp() override {
    StagedInstallFixture::SetUp();
    if (HasFatalFailure()) return;
    const auto file = std::filesystem::path(QOB_TEST_BINARY_DIR) / "bin" / "LingoportEn.cat";
    catalogue_ = platform::ui::Catalogue::Load(file);
    ASSERT_NE(catalogue_, nullptr) << file;
    bundle_.emplace();
    bundle_->SetCatalogue(catalogue_);
    wx::RegisterLanguagePairView(*bundle_, catalogue_);

    component::CLSID clsid{};
    ASSERT_EQ(component::ClsidFromProgId("Lingoport.VlmApplication", clsid), component::S_OK);
    ASSERT_EQ(component::CreateInstance(clsid, app_), component::S_OK);
    int32_t app_type = 0;
    ASSERT_EQ(app_->InitAppType(2, 1, &app_type), component::S_OK);
    ASSERT_NE(app_type, 0);
    ASSERT_EQ(app_->GetIUserInterface(ui_.Put()), component::S_OK);
    ASSERT_EQ(app_->GetIAppOptions(options_.Put()), component::S_OK);
  }
  void TearDown() override {
    options_.Reset();
    ui_.Reset();
    app_.Reset();
    bundle_.reset();
    StagedInstallFixture::TearDown();
  }

  int32_t Current() {
    int32_t current = -1;
    options_->GetCurrTrdLang(&current);
    return current;
  }

  platform::ui::CatalogueRef catalogue_;
  std::optional<platform::ui::WxServices> bundle_;
  ComPtr<IVlmApplication> app_;
  ComPtr<IUserInterface> ui_;
  ComPtr<IAppOptions> options_;
};

// What the dialog showed when it opened, and what the user picked.
struct Seen {
  bool shown = false;
  std::string title;
  std::vector<int64_t> entries;
  int64_t selected = -1;
  int64_t picked = -1;
};

// Runs `action` on the modal dialog once its run has begun. The dialog
// pumps the toolkit's events before its run (the options object checks
// files while it fills the list), so the watch is a timer, which such a
// pump serves once per pass, rather than an idle action that would run
// there and wait. Gives up after ten seconds.
void WhenModal(std::function<void(wxDialog*)> action) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  auto* timer = new wxTimer();
  timer->Bind(wxEVT_TIMER, [timer, deadline, action = std::move(action)](wxTimerEvent&) mutable {
    wxDialog* found = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<wxDialog*>(window);
      if (dialog && dialog->IsModal() && dialog->IsShownOnScreen()) found = dialog;
    }
    if (!found && std::chrono::steady_clock::now() < deadline) return;
    timer->Stop();
    // The action pumps events, during which the timer (and this handler)
    // may already be gone: keep the action out of it.
    std::function<void(wxDialog*)> run = std::move(action);
    wxTheApp->CallAfter([timer] { delete timer; });
    if (found) run(found);
  });
  timer->Start(50);
}

int64_t DataAt(wxChoice* list, int position) {
  if (position < 0) return -1;
  return static_cast<int64_t>(reinterpret_cast<intptr_t>(list->GetClientData(position)));
}

TEST_F(SelTrdLanguageViewTest, EachTemplateListsTheInstalledDirectionsAndAnswersThePick) {
  for (const int32_t template_id : {1403, 105}) {
    SCOPED_TRACE(template_id);
    const int32_t before = Current();
    Seen seen;
    WhenModal([&](wxDialog* dialog) {
      auto* list = dynamic_cast<wxChoice*>(dialog->FindWindow(kDirectionList));
      if (!list) {
        dialog->EndModal(wxID_CANCEL);
        return;
      }
      seen.shown = true;
      seen.title = dialog->GetTitle().ToStdString();
      for (unsigned i = 0; i < list->GetCount(); ++i) seen.entries.push_back(DataAt(list, i));
      seen.selected = DataAt(list, list->GetSelection());
      WaitFor([&] { return dialog->IsShownOnScreen(); });
      WaitFor([] { return false; }, 300);  // lets the display catch up
      EXPECT_FALSE(
          qob::test::SaveScreenshot(dialog, "language_pair_" + std::to_string(template_id))
              .empty());

      // The user moves to a neighbouring entry with the keyboard and
      // presses OK.
      const int start = list->GetSelection();
      list->SetFocus();
      WaitFor([&] { return list->HasFocus(); }, 1000);
      GuiDriver().PressKey(start + 1 < static_cast<int>(list->GetCount()) ? WXK_DOWN : WXK_UP);
      WaitFor([&] { return list->GetSelection() != start; });
      seen.picked = DataAt(list, list->GetSelection());
      wxWeakRef<wxDialog> open(dialog);
      GuiDriver().Click(dialog->FindWindow(wxID_OK));
      // A dialog that stays (a failure) must not hold the test forever.
      if (!WaitFor([&] { return !open || !open->IsModal(); }) && open) open->EndModal(wxID_CANCEL);
    });
    int32_t chosen = -7;
    ASSERT_EQ(ui_->ShowDlgSelLanguageList(template_id, 1, -1, &chosen), component::S_OK);

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, std::string(catalogue_->DialogTitle(template_id)));
    ASSERT_GE(seen.entries.size(), 2u);
    EXPECT_EQ(seen.selected, before);
    EXPECT_NE(seen.picked, before);
    EXPECT_EQ(chosen, seen.picked);
    EXPECT_EQ(Current(), seen.picked);  // kept as the current direction
  }
}

}  // namespace
}  // namespace lingoport
