/*
 * Maps each host kind's name to its fixed description and to the function that opens a host of
 * that kind from a fixture path. One static table, kKinds, holds a row per kind, and every lookup
 * (the per-kind accessors, FindHostKind, HostKindNames and OpenHost) walks it by name. A row's
 * name is the only key, and the table's order is the order HostKindNames reports. The accessors
 * hand out references into the static table, so those HostKind objects last for the whole program.
 */
#include "host_kinds.h"

#include "office_hosts/memory/access_host.h"
#include "office_hosts/memory/excel_host.h"
#include "office_hosts/memory/frontpage_host.h"
#include "office_hosts/memory/infopath_host.h"
#include "office_hosts/memory/outlook_host.h"
#include "office_hosts/memory/powerpoint_host.h"
#include "office_hosts/memory/publisher_host.h"
#include "office_hosts/memory/visio_host.h"
#include "office_hosts/memory/word_host.h"

namespace office_hosts::memory {
namespace {

using Opener = std::unique_ptr<OfficeHost> (*)(const std::string& path, std::string* error);

// One table entry: the kind's description, and a plain function pointer that opens a host of that
// kind. Each lambda below captures nothing, so it converts to Opener.
struct KindRow {
  HostKind kind;
  Opener open;
};

// One row per kind built; the other hosts join here as they are built.
const KindRow kKinds[] = {
    {{"excel", 2, "Microsoft Excel", "Software\\Microsoft\\Office\\Excel",
      "Microsoft.Excel.Workbook", "Worksheet Menu Bar"},
     [](const std::string& path, std::string* error) -> std::unique_ptr<OfficeHost> {
       return ExcelHost::Open(path, error);
     }},
    {{"powerpoint", 3, "Microsoft PowerPoint", "Software\\Microsoft\\Office\\PowerPoint",
      "Microsoft.PowerPoint.Presentation", "Menu Bar"},
     [](const std::string& path, std::string* error) -> std::unique_ptr<OfficeHost> {
       return PowerPointHost::Open(path, error);
     }},
    {{"outlook", 5, "Microsoft Outlook", "Software\\Microsoft\\Office\\Outlook",
      "Microsoft.Outlook.Explorer", "Menu Bar"},
     [](const std::string& path, std::string* error) -> std::unique_ptr<OfficeHost> {
       return OutlookHost::Open(path, error);
     }},
    {{"access", 4, "Microsoft Access", "Software\\Microsoft\\Office\\Access",
      "Microsoft.Access.Database", "Menu Bar"},
     [](const std::string& path, std::string* error) -> std::unique_ptr<OfficeHost> {
       return AccessHost::Open(path, error);
     }},
    {{"frontpage", 6, "Microsoft FrontPage", "Software\\Microsoft\\Office\\FrontPage",
      "Microsoft.FrontPage.Page", "Menu Bar"},
     [](const std::string& path, std::string* error) -> std::unique_ptr<OfficeHost> {
       return FrontPageHost::Open(path, error);
     }},
    {{"visio", 8, "Microsoft Visio", "Software\\Microsoft\\Office\\Visio",
      "Microsoft.Visio.Drawing", "Menu Bar"},
     [](const std::string& path, std::string* error) -> std::unique_ptr<OfficeHost> {
       return VisioHost::Open(path, error);
     }},
    {{"publisher", 7, "Microsoft Publisher", "Software\\Microsoft\\Office\\Publisher",
      "Microsoft.Publisher.Publication", "Menu Bar"},
     [](const std::string& path, std::string* error) -> std::unique_ptr<OfficeHost> {
       return PublisherHost::Open(path, error);
     }},
    {{"infopath", 9, "Microsoft InfoPath", "Software\\Microsoft\\Office\\InfoPath",
      "Microsoft.InfoPath.Designer", "Menu Bar"},
     [](const std::string& path, std::string* error) -> std::unique_ptr<OfficeHost> {
       return InfoPathHost::Open(path, error);
     }},
    {{"word", 1, "Microsoft Word", "Software\\Microsoft\\Office\\Word", "Microsoft.Word.Document",
      "Menu Bar"},
     [](const std::string& path, std::string* error) -> std::unique_ptr<OfficeHost> {
       return WordHost::Open(path, error);
     }},
};

// Linear search by exact, case-sensitive name; the first matching row wins, so a later row reusing
// a name would never be found. Returns nullptr when no row matches.
const KindRow* FindRow(std::string_view name) {
  for (const auto& row : kKinds) {
    if (row.kind.name == name) return &row;
  }
  return nullptr;
}

}  // namespace

// Each accessor dereferences FindRow's result unchecked, so its name must have a row in kKinds or
// the call dereferences null.
const HostKind& ExcelKind() { return FindRow("excel")->kind; }
const HostKind& PowerPointKind() { return FindRow("powerpoint")->kind; }
const HostKind& OutlookKind() { return FindRow("outlook")->kind; }
const HostKind& AccessKind() { return FindRow("access")->kind; }
const HostKind& FrontPageKind() { return FindRow("frontpage")->kind; }
const HostKind& VisioKind() { return FindRow("visio")->kind; }
const HostKind& PublisherKind() { return FindRow("publisher")->kind; }
const HostKind& InfoPathKind() { return FindRow("infopath")->kind; }
const HostKind& WordKind() { return FindRow("word")->kind; }

// Unlike the accessors, this yields nullptr for an unknown name. Matching is case-sensitive, so
// "Excel" gives nullptr.
const HostKind* FindHostKind(std::string_view name) {
  const KindRow* row = FindRow(name);
  return row ? &row->kind : nullptr;
}

// Names come in table order, not in the order of the numbers in each row: "excel", "powerpoint",
// "outlook", "access", "frontpage", "visio", "publisher", "infopath", "word".
std::vector<std::string_view> HostKindNames() {
  std::vector<std::string_view> names;
  for (const auto& row : kKinds) names.push_back(row.kind.name);
  return names;
}

// On an unknown kind this writes the message to *error and returns nullptr without looking at
// `path`; otherwise the row's opener reports its own failures through `error`. `error` is written
// without a null check here.
std::unique_ptr<OfficeHost> OpenHost(std::string_view kind, const std::string& path,
                                     std::string* error) {
  const KindRow* row = FindRow(kind);
  if (row == nullptr) {
    *error = "unknown host kind: " + std::string(kind);
    return nullptr;
  }
  return row->open(path, error);
}

}  // namespace office_hosts::memory
