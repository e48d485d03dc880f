// Reading the layout blocks of installer dialogs.
#include "qob/installer/dialog_layout.h"

#include <algorithm>
#include <set>

namespace qob::installer {

namespace {

// A kind's position in this array is its ControlKind value. ReadDialogLayout parses kinds by that
// position and ControlKindWord names them by it, so the array order must follow the enumeration.
constexpr std::string_view kControlKindWords[] = {"static", "icon",  "bitmap", "group",     "edit",
                                           "multiline", "button", "default", "radio", "check",
                                           "list",   "combo", "checklist", "placeholder"};

// Only blanks and tabs separate words, and runs of them never produce empty words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// A decimal number from 0 to `maximum`, or -1.
long Number(std::string_view word, long maximum) {
  // Words longer than six digits are refused before summing, so the value stays below a million
  // and cannot overflow. "0007" passes as 7, while "-5" and "+5" are refused.
  if (word.empty() || word.size() > 6) return -1;
  long value = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value <= maximum ? value : -1;
}

bool IsStyleWord(std::string_view word) {
  return std::all_of(word.begin(), word.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// Style words from `from` on; false when one is not a word.
bool Styles(const std::vector<std::string_view>& words, size_t from, std::vector<std::string>& styles) {
  // Styles are appended to the caller's list. On failure the ones already added remain, but every
  // caller then refuses the whole layout.
  for (size_t i = from; i < words.size(); ++i) {
    if (!IsStyleWord(words[i])) return false;
    styles.emplace_back(words[i]);
  }
  return true;
}

}  // namespace

// The match is exact and case-sensitive.
bool LayoutControl::HasStyle(std::string_view word) const {
  return std::find(styles.begin(), styles.end(), word) != styles.end();
}

const LayoutControl* DialogLayout::Find(uint32_t id) const {
  // Id 0 is never found, because several controls may share it.
  if (id == 0) return nullptr;
  for (const LayoutControl& control : controls) {
    if (control.id == id) return &control;
  }
  return nullptr;
}

std::string_view ControlKindWord(ControlKind kind) {
  // A kind outside the array gives an empty word.
  const size_t index = static_cast<size_t>(kind);
  return index < std::size(kControlKindWords) ? kControlKindWords[index] : std::string_view();
}

std::optional<DialogLayout> ReadDialogLayout(std::string_view text, std::string_view catalogue,
                                             platform::ui::CatalogueError* error) {
  // Every line is counted, blank ones included, so an error names the text line where it happened.
  size_t line_number = 0;
  const auto refuse = [&](std::string reason) -> std::optional<DialogLayout> {
    if (error != nullptr) *error = {std::string(catalogue), line_number, std::move(reason)};
    return std::nullopt;
  };
  DialogLayout layout;
  // The first non-blank line gives the size, and every later non-blank line describes one control.
  bool sized = false;
  std::set<uint32_t> ids;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // After the last line pos moves past the end, so text ending in "\n" adds no extra line.
    pos = end + 1;
    ++line_number;
    // A carriage return before the newline is dropped, so CRLF text reads the same as LF text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    if (!sized) {
      layout.width = static_cast<int>(Number(words[0], kMaxDialogUnits));
      layout.height = static_cast<int>(words.size() > 1 ? Number(words[1], kMaxDialogUnits) : -1);
      // For example, "200 120 modal" gives width 200, height 120 and the style "modal", provided
      // both numbers are within kMaxDialogUnits.
      if (layout.width < 0 || layout.height < 0) return refuse("the first line is not \"<width> <height> [styles]\"");
      if (!Styles(words, 2, layout.styles)) return refuse("a style is not a word");
      sized = true;
      continue;
    }
    const auto kind = std::find(std::begin(kControlKindWords), std::end(kControlKindWords), words[0]);
    if (kind == std::end(kControlKindWords)) return refuse("unknown control kind \"" + std::string(words[0]) + "\"");
    // A full control line looks like "edit 1001 10 20 80 12 border": the kind, the id, x, y,
    // width, height, then any styles.
    if (words.size() < 6) return refuse("a control needs a kind, an id, x, y, width and height");
    LayoutControl control;
    control.kind = static_cast<ControlKind>(kind - std::begin(kControlKindWords));
    const long id = Number(words[1], platform::ui::kMaxCatalogueNumber);
    long box[4];
    for (size_t i = 0; i < 4; ++i) box[i] = Number(words[2 + i], kMaxDialogUnits);
    if (id < 0 || std::any_of(std::begin(box), std::end(box), [](long v) { return v < 0; }))
      return refuse("an id or a number is out of range or not decimal");
    control.id = static_cast<uint32_t>(id);
    control.x = static_cast<int>(box[0]);
    control.y = static_cast<int>(box[1]);
    control.width = static_cast<int>(box[2]);
    control.height = static_cast<int>(box[3]);
    if (!Styles(words, 6, control.styles)) return refuse("a style is not a word");
    // Id 0 may repeat, but every other id may be used only once.
    if (control.id != 0 && !ids.insert(control.id).second)
      return refuse("the id " + std::to_string(control.id) + " is used twice");
    // The check comes before the push, so a layout holds at most kMaxLayoutControls controls.
    if (layout.controls.size() >= kMaxLayoutControls)
      return refuse("more than " + std::to_string(kMaxLayoutControls) + " controls");
    layout.controls.push_back(std::move(control));
  }
  if (!sized) {
    line_number = 0;
    return refuse("the layout is empty");
  }
  return layout;
}

std::optional<DialogLayout> LoadDialogLayout(const platform::ui::Catalogue& catalogue, uint32_t dialog_template,
                                             std::string_view catalogue_name,
                                             platform::ui::CatalogueError* error) {
  if (!catalogue.Has(platform::ui::CatalogueKind::kLayout, dialog_template)) {
    if (error != nullptr)
      *error = {std::string(catalogue_name), 0, "no layout " + std::to_string(dialog_template)};
    return std::nullopt;
  }
  return ReadDialogLayout(catalogue.Text(platform::ui::CatalogueKind::kLayout, dialog_template), catalogue_name,
                          error);
}

}  // namespace qob::installer
