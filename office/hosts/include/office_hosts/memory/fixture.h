// Reading the text of a fixture: the documents a host opens on, written by
// people and tests as UTF-8 text files.
//
// Every reader bounds what a file may make it do: its size, its number of
// lines and the length of a line; past a limit, and for text that is not
// UTF-8 or holds a character Windows-1252 lacks, the file is refused with
// "file:line: reason". Lines end with LF or CR LF; a leading byte-order
// mark is dropped. The lines come back as Windows-1252 text, as the hosts
// hold them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace office_hosts::memory {

struct FixtureLimits {
  size_t max_bytes = size_t{16} << 20;
  size_t max_lines = size_t{1} << 21;
  size_t max_line_bytes = size_t{4} << 20;
};

// "name:line: reason", the form of every fixture error.
std::string FixtureError(std::string_view name, size_t line, std::string_view reason);

// Splits the UTF-8 `text` of the fixture `name` into Windows-1252 lines.
bool SplitFixtureText(std::string_view name, std::string_view text, const FixtureLimits& limits,
                      std::vector<std::string>& lines, std::string* error);

// Reads the fixture file at `path` (a regular file only: a FIFO or a folder
// fails at once) and splits it; errors name the path.
bool ReadFixtureFile(const std::string& path, const FixtureLimits& limits,
                     std::vector<std::string>& lines, std::string* error);

// The text of `lines` (Windows-1252) as a UTF-8 fixture, each line ended by
// LF.
std::string JoinFixtureLines(const std::vector<std::string>& lines);

}  // namespace office_hosts::memory
