// The steps a translator program runs once its wizard shows, read from the
// file QOB_TRANSLATOR_SCRIPT names (for unattended runs and their
// screenshots): one step a line, blank lines and "#" comments skipped.
//
//   shot NAME   a picture of the wizard, NAME.png in QOB_SCREENSHOT_DIR
//   about NAME  opens the About box as the Help menu does, takes its
//               picture as NAME.png there and closes it
//   quit        ends the wizard as Cancel answered Yes does
//   press ID    presses the shown button (or ticks the shown box) of that
//               id, as a click does, in the wizard or its current page
//   answer A    the next message box is expected and answered A: ok,
//               cancel, yes or no; the answers that open the script are
//               for the boxes the wizard shows while it starts (loading
//               the document named on the command line)
//   expect ID T the shown control of that id holds the text T (an edit's
//               text, a list's or drop-down's selected entry, a box's
//               "on" or "off", else its label); any other ends the run
//               with an error naming both
//
// Under a script nobody watches the screen: a message box the script did
// not announce with "answer" ends the run with an error naming its text
// (ScriptedMessageBox), and so does a wizard still open when the script
// has run out. Either way the program ends with a non-zero status.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/message_box.h"

namespace translator {

struct ScriptStep {
  enum Kind { kShot, kQuit, kPress, kAnswer, kAbout, kExpect } kind;
  std::string argument;
  bool operator==(const ScriptStep&) const = default;
};

// A script longer than this is refused whole.
inline constexpr size_t kMaxScriptBytes = 64 * 1024;

// The steps of `text`; false with `error` set ("line N: ...") for an
// unknown step, a shot name that is empty or not a plain file name, or a
// text over kMaxScriptBytes. Nothing is run for a refused script.
bool ParseScript(std::string_view text, std::vector<ScriptStep>& steps, std::string* error);

// The button id of a kPress step, the control id of a kExpect step, the
// answer (platform::ui::kIdOk, ...) of a kAnswer step; 0 for any other.
int StepValue(const ScriptStep& step);

// The text a kExpect step expects (UTF-8, blanks inside kept); empty for
// any other step.
std::string ExpectedText(const ScriptStep& step);

// The message boxes of a scripted run: each answers the oldest expected
// answer; a box nobody expected calls `unexpected` with its text and
// answers as a box nobody can see does.
class ScriptedMessageBox final : public platform::ui::MessageBoxService {
 public:
  explicit ScriptedMessageBox(std::function<void(const std::string&)> unexpected)
      : unexpected_(std::move(unexpected)) {}
  void Expect(int answer) { answers_.push_back(answer); }
  int Show(std::string_view text, std::string_view caption, unsigned flags) override;

 private:
  std::function<void(const std::string&)> unexpected_;
  std::deque<int> answers_;
};

}  // namespace translator
