/*
 * Builds and reads command-line text. JoinCommandLine quotes each argument only where it needs it
 * and joins them with single blanks. HasSwitch accepts a switch only at the start of a
 * blank-separated token. RecordedCommandArguments strips the program part from a recorded command
 * and keeps the arguments.
 */
#include "qob/installer/command_text.h"

#include "qob/common/command_line.h"

namespace qob::installer {

namespace {

// Examples: "a b" becomes "\"a b\"", and "/DIR=/opt/a b" becomes /DIR="/opt/a b". Arguments with
// no blank are returned as they are, and so are arguments that already hold a quote.
std::string QuoteArgument(const std::string& argument) {
  if (argument.find_first_of(" \t") == std::string::npos) return argument;
  if (argument.find('"') != std::string::npos) return argument;
  if (argument.size() > 1 && argument[0] == '/') {
    const size_t separator = argument.find_first_of("=:");
    // Only a switch name stands before the separator: no blank inside it.
    if (separator != std::string::npos &&
        argument.find_first_of(" \t") > separator) {
      return argument.substr(0, separator + 1) + '"' + argument.substr(separator + 1) + '"';
    }
  }
  return '"' + argument + '"';
}

}  // namespace

std::string JoinCommandLine(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) {
    if (!line.empty()) line += ' ';
    line += QuoteArgument(argument);
  }
  return line;
}

// Native paths hold "/" before every name, so a switch counts only where one
// can start: "/REINSTAL /LOG=/opt/x/Uninstal.log" is a reinstall.
bool HasSwitch(const std::string& command_line, std::string_view word, bool any_case) {
  std::string text = command_line;
  // Only the text is upper-cased, never the word, so with any_case a word matches only when it is
  // written in upper case.
  if (any_case) {
    for (char& c : text) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
  }
  // Every occurrence is tried in turn, so an early match inside a path does not hide a later one
  // that starts a token.
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    if (at == 0 || text[at - 1] == ' ' || text[at - 1] == '\t') return true;
  }
  return false;
}

std::string RecordedCommandArguments(std::string_view command) {
  size_t from = 0;
  if (!command.empty() && command.front() == '"') {
    const size_t close = command.find('"', 1);
    // An opening quote with no closing quote gives no arguments at all.
    if (close == std::string_view::npos) return {};
    from = close + 1;
  } else {
    from = common::GetCommandProgramLength(command);
  }
  // For example, "\"/opt/a b/un\" /X " yields "/X": the quoted program is dropped, then blanks and
  // tabs are trimmed from both ends.
  std::string_view rest = command.substr(from);
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
  return std::string(rest);
}

}  // namespace qob::installer
