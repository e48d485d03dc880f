#include "translator/run_script.h"

namespace translator {

namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A name that stays inside the screenshot folder.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

}  // namespace

bool ParseScript(std::string_view text, std::vector<ScriptStep>& steps, std::string& error) {
  steps.clear();
  if (text.size() > kMaxScriptBytes) {
    error = "script longer than " + std::to_string(kMaxScriptBytes) + " bytes";
    return false;
  }
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (line.empty() || line.front() == '#') continue;
    const size_t blank = line.find_first_of(" \t");
    const std::string_view word = line.substr(0, blank);
    const std::string_view rest = blank == std::string_view::npos ? "" : Trim(line.substr(blank));
    if (word == "quit" && rest.empty()) {
      steps.push_back({ScriptStep::kQuit, {}});
    } else if ((word == "shot" || word == "about") && IsPlainName(rest)) {
      steps.push_back({word == "shot" ? ScriptStep::kShot : ScriptStep::kAbout, std::string(rest)});
    } else {
      error = "line " + std::to_string(number) + ": unknown step \"" + std::string(line) + "\"";
      steps.clear();
      return false;
    }
  }
  return true;
}

}  // namespace translator
