/*
 * Reads and writes what every host's fixture shares: mark lines, tab-split items and the #language
 * and #menus options, which are written only where they differ from the host's defaults. It also
 * turns a fixture path into an absolute folder and file name, and saves fixture lines in one
 * atomic write, failing with a host error that carries the reason.
 */
#include "fixture_marks.h"

#include <unistd.h>

#include <charconv>

#include "members.h"
#include "office_hosts/memory/fixture.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

namespace office_hosts::memory {

bool IsMarkLine(std::string_view line) {
  // A "#" followed by anything but a lower-case letter, such as "#1" or "# note", is an ordinary
  // line.
  return line.size() >= 2 && line[0] == '#' && line[1] >= 'a' && line[1] <= 'z';
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> items;
  for (;;) {
    const size_t tab = line.find('\t');
    // "a\tb\t" gives "a", "b" and a final empty item; a line without a tab gives itself as the one
    // item.
    items.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return items;
    line.remove_prefix(tab + 1);
  }
}

bool ReadOptionMark(const std::vector<std::string_view>& items, HostOptions& options,
                    std::string* why) {
  const std::string_view name = items[0];
  if (name == "#language") {
    int32_t id = 0;
    // Any item count other than two leaves arg empty, which from_chars refuses, so "#language"
    // alone or with extra items is reported as malformed.
    const std::string_view arg = items.size() == 2 ? items[1] : std::string_view();
    if (arg == "none") {
      options.language_id.reset();
    } else if (auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), id);
               ec != std::errc() || end != arg.data() + arg.size() || id < 0 || id > 0xFFFF) {
      *why = "#language takes a language number or none";
    } else {
      options.language_id = id;
    }
    // True even when malformed, since the mark was recognised; `why` tells the caller it failed,
    // and language_id keeps its earlier value.
    return true;
  }
  if (name == "#menus") {
    options.menus.assign(items.begin() + 1, items.end());
    return true;
  }
  return false;
}

void WriteOptionMarks(const HostOptions& options, const HostOptions& defaults, std::vector<std::string>& lines) {
  if (options.language_id != defaults.language_id) {
    // An empty language_id is written as "none", which ReadOptionMark reads back as a reset.
    lines.push_back("#language\t" + (options.language_id ? std::to_string(*options.language_id) : "none"));
  }
  if (options.menus != defaults.menus) {
    std::string line = "#menus";
    for (const auto& m : options.menus) line += "\t" + m;
    lines.push_back(std::move(line));
  }
}

bool FixtureLocation(const std::string& path, std::string& folder, std::string& name,
                     std::string* error) {
  std::string absolute = path;
  if (!absolute.starts_with('/')) {
    // A working folder longer than the buffer makes getcwd fail, which is reported as an unknown
    // folder.
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) == nullptr) {
      *error = path + ": the current folder is unknown";
      return false;
    }
    absolute = std::string(cwd) + "/" + path;
  }
  const auto parts = platform::system::SplitPath(platform::system::FromNativePath(absolute));
  folder = parts.folder;
  name = parts.file;
  return true;
}

HRESULT WriteFixtureLines(const std::vector<std::string>& lines, const std::string& file) {
  std::string native;
  // Both the conversion and the check of its result must pass before anything is written.
  if (!platform::system::ToNativePath(file, native) || !platform::system::IsNativePath(native)) {
    return HostFailure("Cannot save " + file + ": the path leads to no folder of this machine.");
  }
  std::string why;
  if (!platform::system::WriteFileAtomic(native, JoinFixtureLines(lines), 0644, &why)) {
    return HostFailure("Cannot save " + file + ": " + why);
  }
  return S_OK;
}

}  // namespace office_hosts::memory
