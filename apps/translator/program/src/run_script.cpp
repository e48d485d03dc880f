/*
 * Parses a line-based script of wizard steps, and answers message boxes from a queue of scripted
 * answers. ParseScript turns each non-blank, non-comment line into a ScriptStep, and rejects the
 * whole script at the first unknown or malformed line. StepValue and ExpectedText read the control
 * id, answer code or expected text back out of a step's argument. ScriptedMessageBox hands out
 * queued answers in order. Once they run out, it reports the message and answers as SilentAnswer
 * would.
 */
#include "translator/run_script.h"
#include "platform/text/ascii.h"

#include <utility>

namespace translator {

namespace {

// Blank, tab and the carriage return of a line of a CRLF script.
constexpr std::string_view kScriptBlanks = " \t\r";

// A name that stays inside the screenshot folder.
bool IsPlainName(std::string_view name) {
  // "a.png" passes. "..", "../a.png", "sub\\a.png" and names holding control characters fail.
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

constexpr std::pair<std::string_view, int> kAnswers[] = {
    {"ok", platform::ui::kIdOk}, {"cancel", platform::ui::kIdCancel},
    {"yes", platform::ui::kIdYes}, {"no", platform::ui::kIdNo}};

// A control id: 1 to 65535 in decimal digits; 0 otherwise.
int ControlId(std::string_view text) {
  // Five digits at most keeps the value within int before the 65535 check. "65536" and "0" give 0,
  // "007" gives 7, and a sign or blank fails.
  if (text.empty() || text.size() > 5) return 0;
  int id = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    id = id * 10 + (c - '0');
  }
  return id <= 65535 ? id : 0;
}

// Matching is exact and case-sensitive: "OK" gives 0, which ParseScript rejects as an unknown
// step.
int AnswerOf(std::string_view text) {
  for (const auto& [word, answer] : kAnswers)
    if (word == text) return answer;
  return 0;
}

}  // namespace

int StepValue(const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStep::kPress: return ControlId(step.argument);
    case ScriptStep::kAnswer: return AnswerOf(step.argument);
    // The id of an expect step is the part of "ID TEXT" before the first blank.
    case ScriptStep::kExpect: return ControlId(step.argument.substr(0, step.argument.find(' ')));
    default: return 0;
  }
}

std::string ExpectedText(const ScriptStep& step) {
  if (step.kind != ScriptStep::kExpect) return {};
  const size_t blank = step.argument.find(' ');
  return blank == std::string::npos ? std::string() : step.argument.substr(blank + 1);
}

int ScriptedMessageBox::Show(std::string_view text, std::string_view, unsigned flags) {
  // With no scripted answers left, the text goes to the unexpected callback, if set, and the
  // result comes from flags.
  if (answers_.empty()) {
    if (unexpected_) unexpected_(std::string(text));
    return platform::ui::SilentAnswer(flags);
  }
  const int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

bool ParseScript(std::string_view text, std::vector<ScriptStep>& steps, std::string* error) {
  steps.clear();
  if (text.size() > kMaxScriptBytes) {
    *error = "script longer than " + std::to_string(kMaxScriptBytes) + " bytes";
    return false;
  }
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    // Lines split on LF, and trimming also drops the CR of a CRLF line. number counts every line,
    // blank and comment lines too, so an error names the line as it stands in the file.
    const std::string_view line = platform::text::Trim(text.substr(0, end), kScriptBlanks);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (line.empty() || line.front() == '#') continue;
    const size_t blank = line.find_first_of(" \t");
    const std::string_view word = line.substr(0, blank);
    const std::string_view rest = blank == std::string_view::npos
                                      ? ""
                                      : platform::text::Trim(line.substr(blank), kScriptBlanks);
    // A step word counts only with a valid argument: "quit x", "press 12x" or "answer maybe" fall
    // through to the error.
    if (word == "quit" && rest.empty()) {
      steps.push_back({ScriptStep::kQuit, {}});
    } else if ((word == "shot" || word == "about") && IsPlainName(rest)) {
      steps.push_back({word == "shot" ? ScriptStep::kShot : ScriptStep::kAbout, std::string(rest)});
    } else if (word == "press" && ControlId(rest) != 0) {
      steps.push_back({ScriptStep::kPress, std::string(rest)});
    } else if (word == "answer" && AnswerOf(rest) != 0) {
      steps.push_back({ScriptStep::kAnswer, std::string(rest)});
    } else if (word == "expect" && ControlId(rest.substr(0, rest.find_first_of(" \t"))) != 0) {
      // Kept as "ID TEXT" with one blank between them.
      const size_t blank = rest.find_first_of(" \t");
      const std::string_view expected =
          blank == std::string_view::npos ? ""
                                          : platform::text::Trim(rest.substr(blank), kScriptBlanks);
      // For example, "expect 1001\t  Hello" is stored as "1001 Hello", and "expect 1001" as "1001
      // ".
      steps.push_back({ScriptStep::kExpect, std::string(rest.substr(0, blank)) + " " + std::string(expected)});
    } else {
      *error = "line " + std::to_string(number) + ": unknown step \"" + std::string(line) + "\"";
      // On any error steps is emptied, so none of a rejected script is kept.
      steps.clear();
      return false;
    }
  }
  return true;
}

}  // namespace translator
