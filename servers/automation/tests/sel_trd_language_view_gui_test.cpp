// The language-pair dialog on a real (virtual) display, over a staged
// installation: the real application, options and user-interface objects
// created by ProgID, the wx bundle with the server's dialog views. The
// user's part is played through the harness's input driver.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/weakref.h>

#include <string>
#include <vector>

#include "lingoport/wx/language_pair_view.h"
#include "qob_test/gui.h"
#include "staged_server_fixture.h"

namespace lingoport {
namespace {

using qob::test::GuiDriver;
using qob::test::WaitFor;

constexpr int kDirectionList = 2016;

class SelTrdLanguageViewTest : public StagedServerFixture {
 protected:
  void RegisterViews() override { wx::RegisterLanguagePairView(*bundle_, catalogue_); }

  int32_t Current() {
    int32_t current = -1;
    options_->GetCurrTrdLang(&current);
    return current;
  }
};

// What the dialog showed when it opened, and what the user picked.
struct Seen {
  bool shown = false;
  std::string title;
  std::vector<int64_t> entries;
  int64_t selected = -1;
  int64_t picked = -1;
};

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
