// The database host's fixture form (access_host.h).
#include <charconv>
#include <cmath>

#include "access_state.h"
#include "office_hosts/memory/fixture.h"

namespace office_hosts::memory {
namespace {
// Named after the file: its names stay apart from a neighbour's in a unity build.
namespace access_fixture {

// Each rule names a line kind and, second, the kind it stands under (empty for the top level);
// fields and records belong to a table, which CheckTable then walks.
constexpr OutlineRule kRules[] = {
    {"language", "", 1, 1},   {"menus", "", 0, 255},       {"table", "", 1, 2},
    {"field", "table", 2, 3}, {"record", "table", 0, 255},
};

// Accepts the whole text as an unsigned 32-bit number, hex after a lowercase "0x" prefix and
// decimal otherwise. For example, "0x1F" gives 31. "12a" stops early and fails. "0x" alone leaves
// nothing to read and fails. "0X1F" fails because decimal reading stops at the X. A value beyond
// 32 bits fails as out of range.
bool ParseAttributes(const std::string& text, uint32_t& value) {
  const bool hex = text.starts_with("0x");
  const char* begin = text.data() + (hex ? 2 : 0);
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(begin, end, value, hex ? 16 : 10);
  return begin != end && ec == std::errc() && stop == end;
}

// Checks a table's lines: fields, then records whose values fit them.
bool CheckTable(const OutlineNode& table, std::string& why, size_t& line) {
  // The attributes are parsed here only to refuse a bad line; TableAttributes parses them again
  // when they are read.
  uint32_t attributes = 0;
  if (table.items.size() > 1 && !ParseAttributes(table.items[1], attributes)) {
    why = "table attributes are a number, decimal or 0x hex";
    return false;
  }
  // Record value i is checked against field i of this list, in the order the field lines stand.
  const auto fields = OutlineChildren(table, "field");
  bool records = false;
  for (const auto& child : table.children) {
    // The error line follows the child being checked, so a failure points at the offending field
    // or record line.
    line = child->line;
    if (child->kind == "field") {
      int32_t type = 0, size = 0;
      if (records) {
        why = "fields come before records";
        return false;
      }
      if (!OutlineNumber(*child, 1, 1, 255, type, &why)) return false;
      // A text field must have exactly three items (name, type, size) and any other field exactly
      // two. For example, a text field with size 50 passes, while a number field given a size
      // fails.
      if ((type == kDbText) != (child->items.size() == 3) ||
          (type == kDbText && !OutlineNumber(*child, 2, 1, 255, size, &why))) {
        why = "a text field takes a size from 1 to 255, and only a text field takes one";
        return false;
      }
      continue;
    }
    records = true;
    // A record may have fewer values than fields; the missing ones read as null
    // (FieldImpl::Current).
    if (child->items.size() > fields.size()) {
      why = "a record has more values than its table has fields";
      return false;
    }
    for (size_t i = 0; i < child->items.size(); ++i) {
      const std::string& value = child->items[i];
      if (value == kNullItem) continue;
      if (value.find('\0') != std::string::npos) {
        why = "a value holds a NUL";
        return false;
      }
      // Every field line was checked before any record line, so its type item is a number and a
      // text field's size item exists.
      const int32_t type = std::stoi(fields[i]->items[1]);
      double number = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
      if (type == kDbText && value.size() > std::stoul(fields[i]->items[2])) {
        why = "value " + std::to_string(i + 1) + " is longer than its field";
        return false;
      }
      // Each value of a non-text field must be one whole finite number. "", "12x" and "1e999" (out
      // of range) fail, and so do "inf" and "nan", which from_chars reads but isfinite refuses.
      if (type != kDbText && type != kDbMemo &&
          (value.empty() || ec != std::errc() || end != value.data() + value.size() || !std::isfinite(number))) {
        why = "value " + std::to_string(i + 1) + " of a field of type " + std::to_string(type) + " is no number";
        return false;
      }
    }
  }
  return true;
}

}  // namespace access_fixture
}  // namespace

std::vector<OutlineNode*> AccessState::Tables() const { return OutlineChildren(root, "table"); }

OutlineNode* AccessState::Table(std::string_view name) const {
  for (OutlineNode* table : Tables()) {
    if (table->item(0) == name) return table;
  }
  return nullptr;
}

// A missing or unreadable attributes item gives 0. Above 0x7FFFFFFF the value wraps to a negative
// number, so 0x80000000 gives -2147483648.
int32_t TableAttributes(const OutlineNode& table) {
  uint32_t attributes = 0;
  if (table.items.size() > 1) access_fixture::ParseAttributes(table.items[1], attributes);
  return static_cast<int32_t>(attributes);
}

std::shared_ptr<AccessState> NewAccessState() { return std::make_shared<AccessState>(); }

// The outline is read first, and then each top-level table is checked in order; the first failing
// table ends the parse, with its error pointing at the failing line.
bool ParseAccessFixture(std::string_view name, const std::vector<std::string>& lines,
                        AccessState& state, std::string* error) {
  std::vector<std::unique_ptr<OutlineNode>> marks;
  if (!ReadOutlineDocument(name, lines, access_fixture::kRules, {}, state.root, state.options, marks, error)) {
    return false;
  }
  for (const auto& child : state.root.children) {
    std::string why;
    size_t line = child->line;
    if (child->kind == "table" && !access_fixture::CheckTable(*child, why, line)) {
      *error = FixtureError(name, line, why);
      return false;
    }
  }
  return true;
}

std::vector<std::string> WriteAccessFixture(const AccessState& state) { return WriteOutline(state.root); }

}  // namespace office_hosts::memory
