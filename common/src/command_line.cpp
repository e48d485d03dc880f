/*
 * Picks Windows-style command lines apart: the program and its arguments, switch values such as
 * "/LOG=path", and argument vectors split by quoting rules, filled with a target and made ready to
 * start by ToNativeArgv. FindSwitch is the shared rule for where a switch starts: a "/" after a
 * blank or tab, so the slashes inside "C:/a/b" never count.
 */
#include "qob/common/command_line.h"

#include <array>

#include "platform/system/paths.h"
#include "platform/text/ascii.h"
#include "platform/text/case_table.h"
#include "platform/text/codec.h"

namespace qob::common {
namespace {

// The index of the first "/" at or after `from` that starts a switch: after
// a blank or a tab, or at index 0 when `at_start` allows; npos for none.
size_t FindSwitch(std::string_view text, size_t from, bool at_start) {
  for (size_t i = text.find('/', from); i != std::string_view::npos; i = text.find('/', i + 1)) {
    if (i == 0 ? at_start : platform::text::IsBlank(text[i - 1])) return i;
  }
  return std::string_view::npos;
}

std::string_view CutAtSwitch(std::string_view text) {
  return text.substr(0, FindSwitch(text, 0, false));
}

// `part`, a view into `line`, cut before its first switch; the character
// before `part` in the line counts, so a value that begins with a switch
// ("/LOG /X") is empty.
std::string_view CutAtSwitchIn(std::string_view line, std::string_view part) {
  // `part` must lie inside `line`: its offset comes from the two pointers.
  const size_t begin = static_cast<size_t>(part.data() - line.data());
  const size_t end = begin + part.size();
  const size_t at = FindSwitch(line.substr(0, end), begin, false);
  return at == std::string_view::npos ? part : part.substr(0, at - begin);
}

constexpr std::string_view kQuotesAndBlanks = " \"'";

}  // namespace

std::string GetSwitchValue(std::string_view command_line, const char* name) {
  if (command_line.empty()) return {};
  // Without a name, "/LOG" is looked for; the match is on a prefix, so "/LOGFILE" counts as "/LOG"
  // too.
  std::string wanted = platform::text::ToUpper(name && *name ? name : "LOG");
  if (wanted.front() != '/') wanted.insert(wanted.begin(), '/');
  const std::string upper = platform::text::ToUpper(command_line);
  // Unlike the program cuts, a switch at index 0 counts here.
  size_t at = FindSwitch(upper, 0, true);
  while (at != std::string::npos && upper.compare(at, wanted.size(), wanted) != 0)
    at = FindSwitch(upper, at + 1, true);
  if (at == std::string::npos) return {};
  // The value starts after the first "=", ":" or blank behind the switch: "setup /LOG=C:\x.log /Q"
  // gives "C:\x.log /Q" before the cut; with no such mark the result is empty.
  const size_t mark = command_line.find_first_of("=: ", at);
  if (mark == std::string_view::npos) return {};
  std::string_view value = command_line.substr(mark + 1);
  while (!value.empty() && platform::text::IsSpace(static_cast<unsigned char>(value.front())))
    value.remove_prefix(1);
  while (!value.empty() && platform::text::IsSpace(static_cast<unsigned char>(value.back())))
    value.remove_suffix(1);
  // A quoted value ends at its closing quote, or at the end of the line without one.
  if (!value.empty() && value.front() == '"') {
    value.remove_prefix(1);
    value = value.substr(0, value.find('"'));
  }
  // The cut drops " /Q" and the trim drops blanks, quotes and backslashes at the ends, so the
  // example yields "C:\x.log".
  return std::string(platform::text::Trim(CutAtSwitchIn(command_line, value), " \"'\\"));
}

size_t GetCommandProgramLength(std::string_view command_line) {
  static constexpr std::array<std::string_view, 4> kExtensions = {".EXE", ".COM", ".DLL", ".BAT"};
  const std::string upper = platform::text::ToUpper(command_line);
  // A "/" right after the extension is a switch only in a Windows-form line.
  const bool native = platform::system::IsNativePath(command_line);
  // Each extension is tried over the whole line before the next, so a ".EXE" that ends the program
  // wins over an earlier ".COM"; "C:\Program Files\App.exe -x" gives 24.
  for (std::string_view extension : kExtensions) {
    for (size_t at = upper.find(extension); at != std::string::npos;
         at = upper.find(extension, at + 1)) {
      const size_t end = at + extension.size();
      if (end == upper.size() || platform::text::IsBlank(upper[end]) ||
          (!native && upper[end] == '/'))
        return end;
    }
  }
  const size_t blank = command_line.find(' ');
  return blank == std::string_view::npos ? command_line.size() : blank;
}

std::string GetCommandProgramPath(std::string_view command_line) {
  std::string_view program;
  // A quoted program runs to its closing quote, or to the end without one, and keeps its blanks.
  if (!command_line.empty() && command_line.front() == '"') {
    program = command_line.substr(1);
    program = program.substr(0, program.find('"'));
  } else {
    program = command_line.substr(0, GetCommandProgramLength(command_line));
  }
  return std::string(platform::text::Trim(CutAtSwitch(program), kQuotesAndBlanks));
}

std::string GetCommandArguments(std::string_view command_line) {
  std::string_view rest;
  if (!command_line.empty() && command_line.front() == '"') {
    const size_t close = command_line.find('"', 1);
    // An unclosed quote gives no arguments.
    if (close == std::string_view::npos) return {};
    rest = command_line.substr(close + 1);
  } else {
    rest = command_line.substr(GetCommandProgramLength(command_line));
  }
  // Quotes at the ends are trimmed too, so an argument text "a b" in quotes comes back without
  // them.
  return std::string(platform::text::Trim(rest, kQuotesAndBlanks));
}

void SplitCommandLine(std::string& path, std::string& arguments) {
  arguments.clear();
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos) return;
  const size_t blank = path.find(' ', dot + 1);
  // Only a blank at most three characters after the last dot splits: in "C:\x\p.exe -a" the dot is
  // at 6 and the blank at 10, giving "C:\x\p.exe" and "-a"; otherwise the text stays whole.
  if (blank == std::string::npos || blank - (dot + 1) > 3) return;
  size_t start = blank;
  while (start < path.size() && path[start] == ' ') ++start;
  arguments = path.substr(start);
  path.erase(blank);
}

std::vector<std::string> SplitArguments(std::string_view command_line) {
  std::vector<std::string> argv;
  std::string current;
  bool in_argument = false, quoted = false;
  size_t i = 0;
  while (i < command_line.size()) {
    const char c = command_line[i];
    if (!quoted && platform::text::IsBlank(c)) {
      if (in_argument) argv.push_back(std::move(current));
      current.clear();
      in_argument = false;
      ++i;
      continue;
    }
    in_argument = true;
    // A run of backslashes before a quote yields half as many backslashes, an odd run also a
    // literal quote (three and a quote give one backslash and a quote); before anything else they
    // stay as they are.
    if (c == '\\') {
      size_t run = 0;
      while (i < command_line.size() && command_line[i] == '\\') ++run, ++i;
      if (i < command_line.size() && command_line[i] == '"') {
        current.append(run / 2, '\\');
        if (run % 2 == 1) {
          current += '"';
          ++i;
        }
      } else {
        current.append(run, '\\');
      }
      continue;
    }
    // A quote only toggles quoting and is dropped; since it sets in_argument, a lone "" gives an
    // empty argument, and an unclosed quote runs to the end.
    if (c == '"') {
      quoted = !quoted;
    } else {
      current += c;
    }
    ++i;
  }
  if (in_argument) argv.push_back(std::move(current));
  return argv;
}

std::vector<std::string> OpenCommandToArgv(std::string_view command, std::string_view target) {
  std::vector<std::string> argv = SplitArguments(command);
  // An empty command gives an empty argv, without the target.
  if (argv.empty()) return argv;
  bool placed = false;
  for (std::string& argument : argv) {
    std::string out;
    size_t from = 0;
    // The search goes on in the original argument after each "%1", so a "%1" inside the target is
    // never replaced again.
    for (size_t at = argument.find("%1"); at != std::string::npos; at = argument.find("%1", from)) {
      out.append(argument, from, at - from);
      out.append(target);
      from = at + 2;
      placed = true;
    }
    out.append(argument, from, std::string::npos);
    argument = std::move(out);
  }
  // With no "%1" anywhere, the target becomes the last argument.
  if (!placed) argv.emplace_back(target);
  return argv;
}

bool ToNativeArgv(std::vector<std::string>& argv) {
  for (size_t i = 0; i < argv.size(); ++i) {
    const std::string& text = argv[i];
    // Only a program in drive-letter form is mapped to a native path; every other argument, and a
    // program without a drive, is converted from Windows-1252 to UTF-8.
    const bool drive_path = i == 0 && text.size() >= 2 && text[1] == ':';
    if (drive_path) {
      std::string native;
      // This can fail only at the first element, so argv is unchanged when false is returned.
      if (!platform::system::ToNativePath(text, native)) return false;
      argv[i] = std::move(native);
    } else {
      argv[i] = platform::text::Cp1252ToUtf8(text);
    }
  }
  return true;
}

}  // namespace qob::common
