#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <filesystem>

#include "qob_test/dirs.h"
#include "qob_test/gui.h"
#include "x_capture.h"

namespace qob::test {
namespace {

// Long enough for a few frames of the toolkit's frame clock.
constexpr int kPaintMillis = 100;

}  // namespace

bool WaitFor(const std::function<bool()>& done, int timeout_ms) {
  const wxLongLong until = wxGetLocalTimeMillis() + timeout_ms;
  for (;;) {
    wxTheApp->Yield(true);
    if (done()) return true;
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
  if (!window || !window->IsShownOnScreen()) return {};
  // Let it paint first: the toolkit paints on its frame clock, a little
  // after the change that asked for it.
  window->Refresh();
  WaitFor([] { return false; }, kPaintMillis);
  const wxRect rect = window->GetScreenRect();
  if (rect.IsEmpty()) return {};
  wxImage image;
  if (!CaptureFromXServer(window, rect, &image)) return {};
  const std::filesystem::path folder = std::filesystem::path(BinaryDir()) / "screenshots";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::string path = (folder / (name + ".png")).string();
  return image.SaveFile(path, wxBITMAP_TYPE_PNG) ? path : std::string();
}

void GuiDriver::Point(wxWindow* window) {
  wxUIActionSimulator simulator;
  const wxRect rect = window->GetScreenRect();
  simulator.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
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
