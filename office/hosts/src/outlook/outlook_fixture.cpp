// The mail host's fixture form (outlook_host.h).
#include <algorithm>

#include "office_hosts/memory/fixture.h"
#include "outlook_state.h"

namespace office_hosts::memory {
namespace {

constexpr OutlineRule kRules[] = {
    {"explorers", "", 1, 1}, {"inspectors", "", 1, 1}, {"folder", "", 1, 1},  {"select", "", 1, 255},
    {"language", "", 1, 1},  {"menus", "", 0, 255},    {"mail", "", 0, 3},    {"meeting", "", 0, 1},
};

}  // namespace

std::shared_ptr<OutlookState> NewOutlookState() { return std::make_shared<OutlookState>(); }

bool ParseOutlookFixture(std::string_view name, const std::vector<std::string>& lines, OutlookState& state,
                         std::string& error) {
  OutlineNode read;
  if (!ParseOutline(name, lines, kRules, read, error)) return false;
  std::string why;
  size_t line = 0;
  const OutlineNode* selection = nullptr;
  std::vector<std::string> seen;
  for (auto& child : read.children) {
    line = child->line;
    const std::string& kind = child->kind;
    if (!OnceOnly(kind, {"explorers", "inspectors", "folder", "select"}, seen, why)) break;
    if (kind == "explorers" || kind == "inspectors") {
      if (!OutlineNumber(*child, 0, 0, 1, kind == "explorers" ? state.explorers : state.inspectors, why)) break;
    } else if (kind == "folder") {
      int32_t type = 0;
      if (child->item(0) == "none") {
        state.folder_type.reset();
      } else if (!OutlineNumber(*child, 0, 0, 7, type, why)) {
        why = "folder takes an item type from 0 to 7 or none";
        break;
      } else {
        state.folder_type = type;
      }
    } else if (kind == "select") {
      selection = child.get();
    } else {
      if (!ReadOptionLine(*child, state.options, why)) break;
      state.root.children.push_back(std::move(child));
    }
  }
  state.items = OutlineChildren(state.root, "mail meeting");
  if (why.empty() && selection != nullptr) {
    line = selection->line;
    const auto& items = state.Items();
    for (size_t i = 0; i < selection->items.size(); ++i) {
      int32_t position = 0;
      if (!OutlineNumber(*selection, i, 1, static_cast<int32_t>(items.size()), position, why)) {
        why = "no item " + selection->items[i] + " to select";
        break;
      }
      state.selection.push_back(items[position - 1]);
    }
  }
  if (!why.empty()) {
    error = FixtureError(name, line, why);
    return false;
  }
  return true;
}

std::vector<std::string> WriteOutlookFixture(const OutlookState& state) {
  std::vector<std::string> lines;
  if (state.explorers != 1) lines.push_back("explorers\t" + std::to_string(state.explorers));
  if (state.inspectors != 0) lines.push_back("inspectors\t" + std::to_string(state.inspectors));
  if (state.folder_type != kOlMailItem) {
    lines.push_back("folder\t" + (state.folder_type ? std::to_string(*state.folder_type) : "none"));
  }
  if (!state.selection.empty()) {
    std::string line = "select";
    const auto& items = state.Items();
    for (const OutlineNode* item : state.selection) {
      line += "\t" + std::to_string(std::find(items.begin(), items.end(), item) - items.begin() + 1);
    }
    lines.push_back(std::move(line));
  }
  for (auto& line : WriteOutline(state.root)) lines.push_back(std::move(line));
  return lines;
}

}  // namespace office_hosts::memory
