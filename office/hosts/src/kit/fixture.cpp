#include "office_hosts/memory/fixture.h"

#include "platform/system/files.h"
#include "platform/text/codec.h"

namespace office_hosts::memory {
namespace {

// The line as Windows-1252, or false when it holds a character that code
// page lacks (which a save would lose).
bool ToCp1252(std::string_view utf8, std::string& out) {
  out = platform::text::Utf8ToCp1252(utf8, '\0');  // the line holds no NUL of its own
  return out.find('\0') == std::string::npos;
}

}  // namespace

std::string FixtureError(std::string_view name, size_t line, std::string_view reason) {
  return std::string(name) + ":" + std::to_string(line) + ": " + std::string(reason);
}

bool SplitFixtureText(std::string_view name, std::string_view text, const FixtureLimits& limits,
                      std::vector<std::string>& lines, std::string* error) {
  lines.clear();
  if (text.size() > limits.max_bytes) {
    *error = FixtureError(name, 1, "larger than " + std::to_string(limits.max_bytes) + " bytes");
    return false;
  }
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  size_t number = 0;
  while (!text.empty()) {
    ++number;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (number > limits.max_lines) {
      *error =
          FixtureError(name, number, "more than " + std::to_string(limits.max_lines) + " lines");
      return false;
    }
    if (line.size() > limits.max_line_bytes) {
      *error = FixtureError(name, number,
                            "line longer than " + std::to_string(limits.max_line_bytes) + " bytes");
      return false;
    }
    if (platform::text::ScanUtf8(line).invalid != 0) {
      *error = FixtureError(name, number, "not UTF-8 text");
      return false;
    }
    // A NUL ends texts early; a CR inside a line would not survive a save
    // (the writer ends lines with LF, and a reader drops a CR before it).
    if (line.find_first_of(std::string_view("\0\r", 2)) != std::string_view::npos) {
      *error = FixtureError(name, number, "holds a NUL or carriage-return character");
      return false;
    }
    std::string converted;
    if (!ToCp1252(line, converted)) {
      *error = FixtureError(name, number, "holds a character Windows-1252 lacks");
      return false;
    }
    lines.push_back(std::move(converted));
  }
  return true;
}

bool ReadFixtureFile(const std::string& path, const FixtureLimits& limits,
                     std::vector<std::string>& lines, std::string* error) {
  std::string data, why;
  if (!platform::system::ReadWholeFile(path, data, &why, limits.max_bytes)) {
    *error = FixtureError(path, 1, why.empty() ? "cannot be read" : why);
    return false;
  }
  return SplitFixtureText(path, data, limits, lines, error);
}

std::string JoinFixtureLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) {
    out += platform::text::Cp1252ToUtf8(line);
    out += '\n';
  }
  return out;
}

}  // namespace office_hosts::memory
