// The debug dialog's view on a real (virtual) display, opened by a script's
// "ParseDebug()": it shows the settings file and the variables, a selection
// shows its value, Exit closes it. Assertions are on state; the screenshot
// is for people.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/system/files.h"
#include "qob/common/parse_debug.h"
#include "qob/common/parse_vars.h"
#include "qob/common_view/parse_debug_view.h"
#include "qob_test/gui.h"

namespace qob::common {
namespace {

// Removes every carriage return, so the dialog's text and the loaded file's text compare equal
// whatever line ends each side keeps; the file below is written with CR LF.
std::string WithoutCr(std::string text) {
  std::erase(text, '\r');
  return text;
}

TEST(ParseDebugViewTest, ListsTheVariablesShowsAValueAndExitCloses) {
  std::string folder;
  ASSERT_TRUE(platform::system::MakePrivateTempDirectory("qob_parse_debug_view", folder));
  const std::string path = folder + "/setup.ini";
  std::ofstream(path) << "[Setup]\r\nDir = %Dir%\r\n";

  platform::ui::WxServices bundle;
  RegisterParseDebugView(bundle);
  // The owner frame is the window the dialog is expected to centre on in the check below.
  auto* owner = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(100, 100), wxSize(900, 600));
  owner->Show();

  CParseVars pool;
  pool.Clear();
  pool.SetVar("Dir", "C:\\App");
  pool.SetVar("Lang", "2");
  // The name is a Latin-1 byte string, and the list is expected to show it as UTF-8. Its value is
  // an expression: selecting it is expected to show "ab", its result, not the raw text.
  pool.SetVar("Caf\xe9", "Left(abc, 2)");
  CIniFile ini(&pool);
  ASSERT_TRUE(ini.Load(path));
  pool.SetIniFile(&ini);
  // The services and the owner's id are what lets ParseDebug() open its dialog over the owner.
  pool.SetUiServices(&bundle.services(), bundle.IdOf(owner));

  std::string ini_text, value;
  std::vector<std::string> listed;
  bool centred = false, closed_by_exit = false;
  // The lambda runs while the modal dialog's loop is running inside ParseString below. It copies
  // what it sees into the captured locals, which are checked once the dialog has closed and
  // ParseString has returned.
  qob::test::WhenIdle([&] {
    wxDialog* dialog = qob::test::WaitForModalDialog();
    // When no dialog appears, closed_by_exit stays false and the test fails.
    if (!dialog) return;
    auto control = [dialog](int id) { return dialog->FindWindow(WxIdOfControl(id)); };
    auto text_of = [&](int id) { return static_cast<wxTextCtrl*>(control(id))->GetValue().utf8_string(); };
    ini_text = text_of(CDlgParseDebug::kIdIniText);
    auto* list = static_cast<wxListBox*>(control(CDlgParseDebug::kIdVariableList));
    for (unsigned i = 0; i < list->GetCount(); ++i) listed.push_back(list->GetString(i).utf8_string());
    // Select "Café" as a user would, through the list's selection event.
    list->SetSelection(list->FindString(wxString::FromUTF8("Caf\xc3\xa9")));
    // wxWidgets sends no event for a SetSelection call, so the event a user's click would send is
    // built and processed by hand, which runs the dialog's selection handler.
    wxCommandEvent selected(wxEVT_LISTBOX, list->GetId());
    selected.SetEventObject(list);
    selected.SetInt(list->GetSelection());
    list->ProcessWindowEvent(selected);
    value = text_of(CDlgParseDebug::kIdVariableValue);
    const wxPoint a = dialog->GetScreenRect().GetPosition() + dialog->GetSize() / 2;
    const wxPoint b = owner->GetScreenRect().GetPosition() + owner->GetSize() / 2;
    // Centred means the two centres differ by less than 40 pixels on each axis; for example, 530
    // against 550 passes.
    centred = std::abs(a.x - b.x) < 40 && std::abs(a.y - b.y) < 40;
    EXPECT_NE(control(CDlgParseDebug::kIdChange), nullptr);
    // The predicate never holds, so this only pumps events for 300 ms.
    qob::test::WaitFor([] { return false; }, 300);  // let the selection paint
    qob::test::SaveScreenshot(dialog, "parse_debug");
    closed_by_exit = true;
    // Clicking wxID_OK ends the modal loop and lets ParseString return.
    qob::test::GuiDriver().Click(dialog->FindWindow(wxID_OK));
  });
  // ParseDebug() expands to nothing, so the brackets come back empty.
  EXPECT_EQ(pool.ParseString("[ParseDebug()]"), "[]");
  EXPECT_TRUE(closed_by_exit);
  EXPECT_EQ(WithoutCr(ini_text), WithoutCr(ini.GetText()));
  // The list is in byte order: 'C' < 'D' < 'L'.
  EXPECT_EQ(listed, (std::vector<std::string>{"Caf\xc3\xa9", "Dir", "Lang"}));
  EXPECT_EQ(value, "ab");
  EXPECT_TRUE(centred);
  owner->Destroy();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qob::common
