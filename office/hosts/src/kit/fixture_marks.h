// What every host's fixture form shares: mark lines, tab-separated items,
// the host's own options (#language, #menus) and the files fixtures live
// in.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "office_hosts/memory/fixture.h"
#include "office_hosts/memory/office_host.h"
#include "office_hosts/results.h"

namespace office_hosts::memory {

// A line of marks: "#" and a lower-case letter.
bool IsMarkLine(std::string_view line);
// The items of a line, split at its tabs (one empty item for "").
std::vector<std::string_view> SplitTabs(std::string_view line);

// Reads the marks of HostOptions (#language ID|none, #menus ...) into
// `options`: false when items[0] is none of them; `why` set when it is
// one, malformed.
bool ReadOptionMark(const std::vector<std::string_view>& items, HostOptions& options,
                    std::string* why);
// The option marks that differ from the host's `defaults`.
void WriteOptionMarks(const HostOptions& options, const HostOptions& defaults, std::vector<std::string>& lines);

// The native folder (as system text) and the file name of the fixture at
// `path`, made absolute against the current folder.
bool FixtureLocation(const std::string& path, std::string& folder, std::string& name,
                     std::string* error);
// Writes `lines` in the fixture form to `file` (a Windows-form path through
// the drive map, or a native one), atomically; kHostError with the reason.
HRESULT WriteFixtureLines(const std::vector<std::string>& lines, const std::string& file);

// Opens a host of type Host on the fixture at `path`: its lines read with
// bounds, `parse` (name, lines, Document&, error) making its document, the
// host made of that document, its folder and its file name. Null with
// "file:line: reason".
template <class Host, class Document, class Parse>
std::unique_ptr<Host> OpenFixtureHost(const std::string& path, Parse&& parse, std::string* error) {
  std::vector<std::string> lines;
  if (!ReadFixtureFile(path, FixtureLimits{}, lines, error)) return nullptr;
  Document document;
  if (!parse(path, lines, document, error)) return nullptr;
  std::string folder, name;
  if (!FixtureLocation(path, folder, name, error)) return nullptr;
  return std::make_unique<Host>(std::move(document), std::move(folder), std::move(name));
}

}  // namespace office_hosts::memory
