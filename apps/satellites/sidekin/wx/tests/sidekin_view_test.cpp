// The assistant's main window over the staged installation's automation
// server, in this process: its controls and flags, the word part hidden, a
// resize, "the house" translated and the entry of "house" looked up.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/iconbndl.h>
#include <wx/listbox.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include <string>

#include "qob_test/gui.h"
#include "staged_sidekin_fixture.h"
#include "sidekin/sidekin_app.h"
#include "sidekin/wx/sidekin_view.h"

namespace sidekin::wx {
namespace {

// Long enough for a sanitizer build to open the pair.
constexpr int kTranslateMillis = 120000;

// Sends what a press on button `id` sends.
void Press(SidekinWxView& view, int id) {
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(view.Control(id));
  view.Control(id)->GetEventHandler()->ProcessEvent(event);
}

// Chooses the direction carrying `direction` in list 1006, as a user would.
bool ChooseDirection(SidekinWxView& view, int64_t direction) {
  auto* list = dynamic_cast<wxChoice*>(view.Control(kIdDirections));
  for (unsigned i = 0; i < list->GetCount(); ++i) {
    if (reinterpret_cast<intptr_t>(list->GetClientData(i)) != direction) continue;
    list->SetSelection(static_cast<int>(i));
    wxCommandEvent event(wxEVT_CHOICE, kIdDirections);
    event.SetEventObject(list);
    event.SetInt(static_cast<int>(i));
    list->GetEventHandler()->ProcessEvent(event);
    return true;
  }
  return false;
}

class SidekinDlgViewTest : public test::StagedSidekinFixture {};

void Drive(SidekinWxView& view) {
  wxDialog* dialog = view.dialog();
  ASSERT_TRUE(qob::test::WaitFor([&] { return dialog->IsShown(); }));
  EXPECT_FALSE(dialog->GetTitle().empty());
  EXPECT_FALSE(dialog->GetIcons().IsEmpty());
  for (int label : {kIdLanguagesLabel, kIdWordLabel, kIdTypesLabel, kIdMeaningsLabel}) {
    EXPECT_FALSE(view.Control(label)->GetLabel().empty()) << label;
  }
  for (int id : {kIdSource, kIdTranslation, kIdSourceFlag, kIdTargetFlag, kIdDirections, kIdTranslate,
                 kIdLookUp, kIdMeanings, kIdTypes, kIdWord, kIdWordPart, kIdEnd}) {
    ASSERT_NE(view.Control(id), nullptr) << id;
  }
  auto* directions = dynamic_cast<wxChoice*>(view.Control(kIdDirections));
  EXPECT_GT(directions->GetCount(), 0u);
  constexpr int64_t kEn2Es = 1;
  ASSERT_TRUE(ChooseDirection(view, kEn2Es));
  EXPECT_TRUE(dynamic_cast<wxStaticBitmap*>(view.Control(kIdSourceFlag))->GetBitmap().IsOk());
  EXPECT_TRUE(dynamic_cast<wxStaticBitmap*>(view.Control(kIdTargetFlag))->GetBitmap().IsOk());

  // A resize: the source box grows, the end button follows the right edge.
  const wxRect source = view.Control(kIdSource)->GetRect();
  const wxRect end = view.Control(kIdEnd)->GetRect();
  const wxSize client = dialog->GetClientSize();
  dialog->SetClientSize(client.GetWidth() + 100, client.GetHeight() + 60);
  EXPECT_TRUE(qob::test::WaitFor([&] { return view.Control(kIdSource)->GetSize().GetWidth() > source.width; }));
  const int dx = dialog->GetClientSize().GetWidth() - client.GetWidth();
  EXPECT_EQ(view.Control(kIdSource)->GetSize().GetWidth(), source.width + dx);
  EXPECT_EQ(view.Control(kIdEnd)->GetPosition().x, end.x + dx);

  // The word part hidden: the boxes take its height; shown again.
  const int high = view.Control(kIdSource)->GetSize().GetHeight();
  Press(view, kIdWordPart);
  EXPECT_GT(view.Control(kIdSource)->GetSize().GetHeight(), high);
  qob::test::SaveScreenshot(dialog, "sidekin_word_part_hidden");
  Press(view, kIdWordPart);
  EXPECT_EQ(view.Control(kIdSource)->GetSize().GetHeight(), high);

  // Typed, translated through the server and the bundled pair.
  auto* text = dynamic_cast<wxTextCtrl*>(view.Control(kIdSource));
  text->SetValue("the house");
  Press(view, kIdTranslate);
  auto* translation = dynamic_cast<wxTextCtrl*>(view.Control(kIdTranslation));
  ASSERT_TRUE(qob::test::WaitFor([&] { return !translation->GetValue().empty(); }, kTranslateMillis));
  EXPECT_NE(translation->GetValue().Lower().Find("casa"), wxNOT_FOUND) << translation->GetValue();

  // The word at the caret looked up: its types and meanings.
  text->SetInsertionPoint(6);
  Press(view, kIdLookUp);
  EXPECT_EQ(dynamic_cast<wxTextCtrl*>(view.Control(kIdWord))->GetValue(), "house");
  auto* meanings = dynamic_cast<wxListBox*>(view.Control(kIdMeanings));
  ASSERT_TRUE(qob::test::WaitFor([&] { return meanings->GetCount() > 0; }, kTranslateMillis));
  bool casa = false;
  for (unsigned i = 0; i < meanings->GetCount(); ++i) casa = casa || meanings->GetString(i) == "casa";
  EXPECT_TRUE(casa);
  EXPECT_GT(dynamic_cast<wxChoice*>(view.Control(kIdTypes))->GetCount(), 0u);
  qob::test::SaveScreenshot(dialog, "sidekin_main_window");
}

TEST_F(SidekinDlgViewTest, OpensTranslatesAndLooksUpInTheStagedInstallation) {
  platform::ui::WxServices bundle;
  client::ClientSetup setup;
  setup.program_path = Program();
  CSidekinApp app(std::move(setup));
  ASSERT_NE(app.app_type(), 0);
  ASSERT_TRUE(app.ApplyIfazLng());
  bool driven = false;
  RunSidekinWindow(bundle, app, app.GetAssistantTitle(), [&](SidekinWxView& view) {
    Drive(view);
    driven = true;
    // Whatever the drive found, the window ends: closing only hides it.
    Press(view, kIdClose);
    EXPECT_FALSE(view.dialog()->IsShown());
    Press(view, kIdEnd);
  });
  EXPECT_TRUE(driven);
  app.ExitInstance();
}

}  // namespace
}  // namespace sidekin::wx
