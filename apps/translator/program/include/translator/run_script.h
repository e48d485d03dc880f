// The steps a translator program runs once its wizard shows, read from the
// file QOB_TRANSLATOR_SCRIPT names (for unattended runs and their
// screenshots): one step a line, blank lines and "#" comments skipped.
//
//   shot NAME   a picture of the wizard, NAME.png in QOB_SCREENSHOT_DIR
//   about NAME  opens the About box as the Help menu does, takes its
//               picture as NAME.png there and closes it
//   quit        ends the wizard as Cancel answered Yes does
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace translator {

struct ScriptStep {
  enum Kind { kShot, kQuit, kAbout } kind;
  std::string argument;
  bool operator==(const ScriptStep&) const = default;
};

// A script longer than this is refused whole.
inline constexpr size_t kMaxScriptBytes = 64 * 1024;

// The steps of `text`; false with `error` set ("line N: ...") for an
// unknown step, a shot name that is empty or not a plain file name, or a
// text over kMaxScriptBytes. Nothing is run for a refused script.
bool ParseScript(std::string_view text, std::vector<ScriptStep>& steps, std::string& error);

}  // namespace translator
