/*
 * Drives the toolkit from a test on the UI thread. WaitFor pumps pending events and polls a
 * condition until a deadline, and WaitForModalDialog builds on it by scanning the top-level
 * windows. GuiDriver moves the pointer and sends clicks and keys through wxUIActionSimulator,
 * yielding after each move so the move is handled before a press. Screenshots go to the
 * screenshots folder of the build tree.
 */
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <filesystem>

#include "platform/ui/wx/wx_screenshot.h"
#include "qob_test/dirs.h"
#include "qob_test/gui.h"

namespace qob::test {

bool WaitFor(const std::function<bool()>& done, int timeout_ms) {
  const wxLongLong until = wxGetLocalTimeMillis() + timeout_ms;
  for (;;) {
    wxTheApp->Yield(true);
    if (done()) return true;
    // done is asked once more at the deadline, so a change made by the final yield is still
    // reported.
    if (wxGetLocalTimeMillis() >= until) return done();
    wxMilliSleep(5);
  }
}

void WhenIdle(std::function<void()> action) { wxTheApp->CallAfter(std::move(action)); }

wxDialog* WaitForModalDialog(int timeout_ms) {
  wxDialog* found = nullptr;
  WaitFor(
      [&found] {
        for (wxWindow* window : wxTopLevelWindows) {
          auto* dialog = dynamic_cast<wxDialog*>(window);  // not wxDynamicCast: it downcasts before it checks
          if (dialog && dialog->IsModal() && dialog->IsShownOnScreen()) {
            found = dialog;
            return true;
          }
        }
        return false;
      },
      timeout_ms);
  return found;
}

std::string SaveScreenshot(wxWindow* window, const std::string& name) {
  return platform::ui::SaveWindowPicture(
      window, (std::filesystem::path(BinaryDir()) / "screenshots").string(), name);
}

void GuiDriver::Point(wxWindow* window) {
  wxUIActionSimulator simulator;
  const wxRect rect = window->GetScreenRect();
  simulator.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
  // Lets the toolkit handle the move before Click presses, so the press lands over the window.
  wxTheApp->Yield(true);
}

void GuiDriver::Click(wxWindow* window) {
  Point(window);
  wxUIActionSimulator().MouseClick();
}

void GuiDriver::PressKey(int key, int modifiers) {
  wxUIActionSimulator simulator;
  simulator.Char(key, modifiers);
}

}  // namespace qob::test
