// The fixture form of the hosts whose documents nest (slides of shapes,
// pages of groups, folders of items): an outline of lines.
//
// Each line is a kind and its items, separated by tabs; its leading tabs
// say how deep it stands, one more than the line it belongs to (the
// first line stands at depth 0). Items are Windows-1252 text with the
// escapes \t \n \r \\ for the characters a line cannot hold as they are,
// and \0 for a NUL (which a host may take for "no value").
// A line that is empty or begins with "//" is a comment and is dropped.
// Which kinds may stand where, and with how many items, is the host's
// table of rules: anything else is refused with "file:line: reason".
//
// A host may keep the outline as its document's model: its nodes are
// owned by their parents and never move, so a host object may hold a
// node's address for as long as the host's state lives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace office_hosts::memory {

struct OutlineNode {
  std::string kind;
  std::vector<std::string> items;
  std::vector<std::unique_ptr<OutlineNode>> children;
  size_t line = 0;  // where the fixture gave it; 0 for a node made later

  // The item at `index`; "" past the end.
  const std::string& item(size_t index) const;
  // Appends a child of `kind` and returns it.
  OutlineNode& Add(std::string kind, std::vector<std::string> items = {});
};

// Where a kind may stand and how many items it takes.
struct OutlineRule {
  std::string_view kind;
  std::string_view parents;  // kinds separated by blanks; "" for the top level
  uint8_t min_items = 0;
  uint8_t max_items = 0;
};

// How deep an outline may nest: the hosts walk it by recursion.
inline constexpr size_t kMaxOutlineDepth = 32;

// Reads `lines` (Windows-1252, from fixture.h) into the children of `root`;
// false with "name:line: reason".
bool ParseOutline(std::string_view name, const std::vector<std::string>& lines,
                  std::span<const OutlineRule> rules, OutlineNode& root, std::string* error);

// The lines of the children of `root`, each kind and item as it reads back.
std::vector<std::string> WriteOutline(const OutlineNode& root);

// Reads item `index` of `node` as a whole decimal number in [low, high];
// false with `why` ("<kind> takes a number from low to high").
bool OutlineNumber(const OutlineNode& node, size_t index, int32_t low, int32_t high, int32_t& value,
                   std::string* why);

// The children of `parent` whose kind is one of the blank-separated
// `kinds`, in order.
std::vector<OutlineNode*> OutlineChildren(const OutlineNode& parent, std::string_view kinds);

// The node a path of positions from 1 names below `parent` ("2" its
// second child, "2.3" that child's third); null when there is none.
OutlineNode* OutlineAt(const OutlineNode& parent, std::string_view path);
// The path of `node` below `parent` ("" when it is not below it).
std::string OutlinePath(const OutlineNode& parent, const OutlineNode* node);

}  // namespace office_hosts::memory
