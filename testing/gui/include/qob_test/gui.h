// The harness of GUI tests (qob_add_gui_test): the toolkit starts before the
// first test and ends after the last; these helpers drive windows the way a
// user would and wait for their effects. Tests assert on state, never on
// pixels; screenshots are for people. Everything runs on the UI thread.
#pragma once

#include <functional>
#include <string>

class wxDialog;
class wxWindow;

namespace qob::test {

// Runs the UI's pending events until `done` answers true or `timeout_ms`
// passes; what `done` answered last.
bool WaitFor(const std::function<bool()>& done, int timeout_ms = 5000);

// Runs `action` from the UI's event loop once the current call returns to
// it: the way to act on a modal dialog that the test is about to run.
void WhenIdle(std::function<void()> action);

// The modal dialog being run, once shown on screen; null when none is up
// within `timeout_ms`.
wxDialog* WaitForModalDialog(int timeout_ms = 5000);

// Saves what `window` shows on screen as <build>/screenshots/<name>.png and
// returns the path; empty when it could not be saved.
std::string SaveScreenshot(wxWindow* window, const std::string& name);

// Presses like a user, through the toolkit's input simulator.
class GuiDriver {
 public:
  // Moves the pointer over the middle of `window` and clicks the left
  // button.
  void Click(wxWindow* window);
  // Moves the pointer over the middle of `window`.
  void Point(wxWindow* window);
  // Presses and releases `key` (a wxKeyCode or character) with the
  // modifiers (wxMOD_*), to the window that has the focus.
  void PressKey(int key, int modifiers = 0);
};

}  // namespace qob::test
