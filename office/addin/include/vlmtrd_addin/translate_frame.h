// The frame every translate command follows: something to translate, the
// host's checks, the do-not-translate markers, the copy that receives the
// translation, the direction, the engine's progress window, the walk over
// the units, and the window closed again.
//
// A command fills TranslateSteps with its own parts and hands it to
// RunTranslateCommand; commands whose order does not fit (one direction per
// mail) use ProgressWindow and TranslateWalk alone. Host and engine
// failures that a part does not handle leave as AutomationError for the
// command's caller to report; the progress window is closed on the way
// out, so no early end, error or not, leaves it open.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "vlmtrd_addin/state.h"

namespace vlmtrd {

// The engine's progress window for one command: shown with MsgTranslating
// when made, closed by Close or, at the latest, when it goes out of scope
// (then failures of the close are ignored: the command is already ending,
// perhaps by an error of its own).
class ProgressWindow {
 public:
  ProgressWindow();
  ~ProgressWindow();
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  // EndProgress, once; its failures reach the caller.
  void Close();
  bool open() const { return open_; }

 private:
  bool open_ = false;
};

// The walk of one command over its units: the markers read for it, the
// direction opened, and the user's cancel. Once the user cancelled, every
// later poll answers false without asking the engine again.
class TranslateWalk {
 public:
  std::string begin_marker;  // empty unless the command reads the markers
  std::string end_marker;
  int32_t direction = -1;

  // SetProgressPos with the steps done so far, then PollCancel.
  bool Step(int32_t done);
  // False once the user cancelled in the progress window.
  bool PollCancel();
  bool cancelled() const { return cancelled_; }

 private:
  bool cancelled_ = false;
};

// Where a command reads the markers and in which order it makes its copy,
// shows the progress window and asks for the direction.
enum class MarkerRead { kNone, kBeforeCopy, kAfterCopy };
enum class StepOrder {
  kCopyThenLanguage,              // copy, direction, progress window
  kLanguageThenCopy,              // direction, copy, progress window
  kCopyThenProgressThenLanguage,  // copy, progress window, direction
};

// A command's own parts. An empty function is a step the host does not
// have; without a direction the command ends at that step.
struct TranslateSteps {
  // The host's checks; false ends the command (the check told the user).
  std::function<bool()> check;
  MarkerRead markers = MarkerRead::kNone;
  // The copy that receives the translation; false ends the command.
  std::function<bool()> copy;
  StepOrder order = StepOrder::kCopyThenLanguage;
  // The direction chosen from a sample of the text; -1 ends the command.
  std::function<int32_t()> direction;
  // The progress range, asked once the direction is opened.
  std::function<int32_t()> progress_steps;
  // The units translated and written back; it polls the walk between units
  // and stops once the user cancelled.
  std::function<void(TranslateWalk&)> walk;
};

// The frame over `host`: nothing when the host has no active document,
// then the steps in the host's order, StartTranslation with the direction
// (its answer is not consulted) and the walk inside the progress window.
// True when the walk ran (to its end or to the user's cancel); false when
// the command stopped before it.
bool RunTranslateCommand(IUnknown* host, const TranslateSteps& steps);

}  // namespace vlmtrd
