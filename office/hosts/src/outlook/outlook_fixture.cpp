// The mail host's fixture form (outlook_host.h).
#include <algorithm>

#include "office_hosts/memory/fixture.h"
#include "outlook_state.h"

namespace office_hosts::memory {
namespace {
// Named after the file: its names stay apart from a neighbour's in a unity build.
namespace outlook_fixture {

// The eight kinds that a mail fixture's outline may hold.
constexpr OutlineRule kRules[] = {
    {"explorers", "", 1, 1}, {"inspectors", "", 1, 1}, {"folder", "", 1, 1}, {"select", "", 1, 255},
    {"language", "", 1, 1},  {"menus", "", 0, 255},    {"mail", "", 0, 3},   {"meeting", "", 0, 1},
};

// "none" clears the folder type, so Explorer.CurrentFolder hands back no folder; otherwise a
// number from 0 to 7 is needed, and the error names both forms.
bool ReadFolder(const OutlineNode& mark, OutlookState& state, std::string& why) {
  int32_t type = 0;
  if (mark.item(0) == "none") {
    state.folder_type.reset();
  } else if (!OutlineNumber(mark, 0, 0, 7, type, &why)) {
    why = "folder takes an item type from 0 to 7 or none";
    return false;
  } else {
    state.folder_type = type;
  }
  return true;
}

bool ReadSelection(const OutlineNode& mark, OutlookState& state, std::string& why) {
  const auto& items = state.Items();
  for (size_t i = 0; i < mark.items.size(); ++i) {
    int32_t position = 0;
    // Positions count from 1 in state.Items(). With no items the upper bound is 0, so every
    // position fails, and a repeated position selects the same node twice.
    if (!OutlineNumber(mark, i, 1, static_cast<int32_t>(items.size()), position, &why)) {
      why = "no item " + mark.items[i] + " to select";
      return false;
    }
    state.selection.push_back(items[position - 1]);
  }
  return true;
}

}  // namespace outlook_fixture
}  // namespace

std::shared_ptr<OutlookState> NewOutlookState() { return std::make_shared<OutlookState>(); }

bool ParseOutlookFixture(std::string_view name, const std::vector<std::string>& lines,
                         OutlookState& state, std::string* error) {
  std::vector<std::unique_ptr<OutlineNode>> marks;
  if (!ReadOutlineDocument(name, lines, outlook_fixture::kRules, {"explorers", "inspectors", "folder", "select"},
                           state.root, state.options, marks, error)) {
    return false;
  }
  // The items are collected before the marks are read, so select can refer to them; they are the
  // top-level mail and meeting nodes, in file order.
  state.items = OutlineChildren(state.root, "mail meeting");
  return ReadMarks(
      name, marks,
      [&](const OutlineNode& mark, std::string* why) {
        if (mark.kind == "explorers") return OutlineNumber(mark, 0, 0, 1, state.explorers, why);
        if (mark.kind == "inspectors") return OutlineNumber(mark, 0, 0, 1, state.inspectors, why);
        if (mark.kind == "folder") return outlook_fixture::ReadFolder(mark, state, *why);
        // Any mark not matched above is read as a selection.
        return outlook_fixture::ReadSelection(mark, state, *why);
      },
      error);
}

std::vector<std::string> WriteOutlookFixture(const OutlookState& state) {
  std::vector<std::string> lines;
  // Only values that differ from the defaults checked here are written (1 explorer, 0 inspectors,
  // a mail folder), then the selection, then the tree.
  if (state.explorers != 1) lines.push_back("explorers\t" + std::to_string(state.explorers));
  if (state.inspectors != 0) lines.push_back("inspectors\t" + std::to_string(state.inspectors));
  // An empty folder type differs from kOlMailItem, so it is written as "none"; ReadFolder reads
  // that back.
  if (state.folder_type != kOlMailItem) {
    lines.push_back("folder\t" + (state.folder_type ? std::to_string(*state.folder_type) : "none"));
  }
  if (!state.selection.empty()) {
    std::string line = "select";
    const auto& items = state.Items();
    for (const OutlineNode* item : state.selection) {
      // Each selected node is written as its 1-based position in Items(), the form ReadSelection
      // reads.
      line += "\t" + std::to_string(std::find(items.begin(), items.end(), item) - items.begin() + 1);
    }
    lines.push_back(std::move(line));
  }
  for (auto& line : WriteOutline(state.root)) lines.push_back(std::move(line));
  return lines;
}

}  // namespace office_hosts::memory
