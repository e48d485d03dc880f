#include "host_kinds.h"

#include "office_hosts/memory/excel_host.h"
#include "office_hosts/memory/word_host.h"

namespace office_hosts::memory {
namespace {

using Opener = std::unique_ptr<OfficeHost> (*)(const std::string& path, std::string& error);

struct KindRow {
  HostKind kind;
  Opener open;
};

// One row per kind built; the other hosts join here as they are built.
const KindRow kKinds[] = {
    {{"excel", 2, "Microsoft Excel", "Software\\Microsoft\\Office\\Excel", "Microsoft.Excel.Workbook",
      "Worksheet Menu Bar"},
     [](const std::string& path, std::string& error) -> std::unique_ptr<OfficeHost> {
       return ExcelHost::Open(path, error);
     }},
    {{"word", 1, "Microsoft Word", "Software\\Microsoft\\Office\\Word", "Microsoft.Word.Document", "Menu Bar"},
     [](const std::string& path, std::string& error) -> std::unique_ptr<OfficeHost> {
       return WordHost::Open(path, error);
     }},
};

const KindRow* FindRow(std::string_view name) {
  for (const auto& row : kKinds) {
    if (row.kind.name == name) return &row;
  }
  return nullptr;
}

}  // namespace

const HostKind& ExcelKind() { return FindRow("excel")->kind; }
const HostKind& WordKind() { return FindRow("word")->kind; }

const HostKind* FindHostKind(std::string_view name) {
  const KindRow* row = FindRow(name);
  return row ? &row->kind : nullptr;
}

std::vector<std::string_view> HostKindNames() {
  std::vector<std::string_view> names;
  for (const auto& row : kKinds) names.push_back(row.kind.name);
  return names;
}

std::unique_ptr<OfficeHost> OpenHost(std::string_view kind, const std::string& path, std::string& error) {
  const KindRow* row = FindRow(kind);
  if (row == nullptr) {
    error = "unknown host kind: " + std::string(kind);
    return nullptr;
  }
  return row->open(path, error);
}

}  // namespace office_hosts::memory
