/*
 * Gives the in-memory hosts' objects their shared members: language settings, saving a document
 * file in place or under a new name, and the "no such item" failure. It also reads outline
 * fixtures, sending each top line to the mark list, the option reader or the document root, and
 * checks every table's size. Further helpers read and write selection places (a page number and
 * shape paths) and text spans, turning the fixture's 1-based items into 0-based offsets.
 */
#include "host_objects.h"


#include <algorithm>
#include <climits>

#include "office_hosts/memory/fixture.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

namespace office_hosts::memory {

HRESULT LanguageOf(const HostBasics& basics, ILanguageSettings** settings) {
  if (!basics.language) return SetErrorDescription(kMemberNotFound, "The application has no language settings.");
  return OutInterface<ILanguageSettings>(basics.language, settings);
}

HRESULT SaveDocumentFile(DocumentFile& file) {
  // Saved is set only after the write succeeds, so a failed Save leaves the flag as it was.
  const HRESULT hr = WriteFixtureLines(file.lines(), platform::system::JoinPath(file.folder, file.name));
  if (Failed(hr)) return hr;
  file.saved = true;
  return S_OK;
}

HRESULT NoSuch(const std::string& what) { return SetErrorDescription(kBadIndex, "There is no " + what + "."); }

HRESULT SaveDocumentFileAs(DocumentFile& file, const std::string& to) {
  if (to.empty()) return HostFailure("SaveAs needs a file name.");
  const HRESULT hr = WriteFixtureLines(file.lines(), to);
  if (Failed(hr)) return hr;
  // The file's place changes only after the write succeeded, so a failed SaveAs keeps the old
  // folder and name.
  const auto parts = platform::system::SplitPath(to);
  file.folder = parts.folder;
  file.name = parts.file;
  file.saved = true;
  return S_OK;
}

bool ReadOptionLine(const OutlineNode& node, HostOptions& options, std::string* why) {
  if (node.kind == "menus") {
    // Replaces the menus outright; a "menus" line with no items leaves none.
    options.menus = node.items;
  } else if (node.kind == "language") {
    int32_t id = 0;
    if (node.item(0) == "none") {
      options.language_id.reset();
    } else if (!OutlineNumber(node, 0, 0, 0xFFFF, id, why)) {
      *why = "language takes a language number or none";
      return false;
    } else {
      options.language_id = id;
    }
  }
  // Any other kind is accepted untouched and left for the caller to keep.
  return true;
}

std::vector<std::string> DocumentTextOf(const HostBasics& state) {
  std::string text;
  for (const auto& line : state.file.lines()) text += line + "\n";
  // The whole text is a single element: every line joined, each ended by LF.
  return {text};
}

bool ReadOutlineDocument(std::string_view name, const std::vector<std::string>& lines,
                         std::span<const OutlineRule> rules,
                         std::initializer_list<std::string_view> marks, OutlineNode& root,
                         HostOptions& options, std::vector<std::unique_ptr<OutlineNode>>& found,
                         std::string* error) {
  OutlineNode read;
  if (!ParseOutline(name, lines, rules, read, error)) return false;
  std::string why;
  for (auto& child : read.children) {
    // Copied first because the child may be moved away below, while its line is still needed for
    // the error.
    size_t line = child->line;
    const bool mark = std::find(marks.begin(), marks.end(), child->kind) != marks.end();
    // A second line of a mark's kind fails; `found` holds the marks taken so far, so the first one
    // wins.
    if (mark && std::any_of(found.begin(), found.end(), [&](const auto& m) { return m->kind == child->kind; })) {
      why = child->kind + " stands more than once";
    } else if (mark) {
      found.push_back(std::move(child));
      continue;
    } else if (ReadOptionLine(*child, options, &why)) {
      root.children.push_back(std::move(child));
      // CheckTables overwrites `line` with the failing table's own line, so the error points at
      // that table rather than at the top line.
      if (CheckTables(*root.children.back(), line, &why)) continue;
    }
    *error = FixtureError(name, line, why);
    return false;
  }
  return true;
}

bool ReadPlacedShapes(const OutlineNode& mark, size_t at, const std::vector<OutlineNode*>& pages,
                      size_t paths, int32_t& page, std::vector<OutlineNode*>& shapes,
                      std::string* why) {
  // The page must run from 1 to the page count; with no pages that range is empty, so the mark is
  // refused before OutlineNumber is asked.
  if (pages.empty() || !OutlineNumber(mark, at, 1, static_cast<int32_t>(pages.size()), page, why)) {
    *why = mark.kind + " names no page of the document";
    return false;
  }
  // Zero takes every item after the page; otherwise at most `paths` items, e.g. at 0, paths 2 and
  // five items give end 3, reading items 1 and 2.
  const size_t end = paths == 0 ? mark.items.size() : std::min(mark.items.size(), at + 1 + paths);
  if (end <= at + 1) {
    *why = mark.kind + " names no shape";
    return false;
  }
  for (size_t i = at + 1; i < end; ++i) {
    // The page read is 1-based, hence the index page - 1.
    OutlineNode* shape = OutlineAt(*pages[page - 1], mark.items[i]);
    if (shape == nullptr) {
      *why = "no shape " + mark.items[i] + " on page " + std::to_string(page);
      return false;
    }
    shapes.push_back(shape);
  }
  return true;
}

std::string WritePlacedShapes(const std::vector<OutlineNode*>& pages, int32_t page,
                              const std::vector<OutlineNode*>& shapes) {
  std::string items = "\t" + std::to_string(page);
  for (const OutlineNode* shape : shapes) items += "\t" + OutlinePath(*pages[page - 1], shape);
  return items;
}

bool ReadTextSpan(const OutlineNode& mark, size_t at, const std::string& text, size_t& start,
                  size_t& length, std::string* why) {
  int32_t first = 0, count = 0;
  // Capped one below INT32_MAX so that size + 1 below still fits an int32_t.
  const auto size = static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX - 1));
  // Start runs from 1 to size + 1, so a span may begin just past the end; for "abc" a start of 2
  // allows lengths 0 to 2, keeping the span inside the text.
  if (!OutlineNumber(mark, at, 1, size + 1, first, why) ||
      !OutlineNumber(mark, at + 1, 0, size - first + 1, count, why)) {
    *why = mark.kind + " takes a start and length inside the shape's text";
    return false;
  }
  start = static_cast<size_t>(first - 1);
  length = static_cast<size_t>(count);
  return true;
}

std::string WriteTextSpan(const std::string& text, size_t start, size_t length) {
  // A stale span is clamped: for "abc", start 5 and length 2 write "\t4\t0".
  const size_t first = std::min(start, text.size());
  return "\t" + std::to_string(first + 1) + "\t" + std::to_string(std::min(length, text.size() - first));
}

bool CheckTables(const OutlineNode& node, size_t& line, std::string* why) {
  for (const auto& child : node.children) {
    if (child->kind == "table") {
      int32_t rows = 0, columns = 0;
      // Set before the checks so that a failure reports this table's line.
      line = child->line;
      if (!OutlineNumber(*child, 0, 1, 1000, rows, why) || !OutlineNumber(*child, 1, 1, 1000, columns, why)) {
        return false;
      }
      // Counts the table's direct children, so 2 x 3 needs exactly six cell lines.
      if (child->children.size() != static_cast<size_t>(rows) * static_cast<size_t>(columns)) {
        *why = "a table of " + std::to_string(rows) + " x " + std::to_string(columns) +
               " needs as many cells";
        return false;
      }
    }
    // Recurses into every child, tables included, so a table nested inside a cell is checked too.
    if (!CheckTables(*child, line, why)) return false;
  }
  return true;
}

// Meant for a table CheckTables accepted, whose two items are whole numbers from 1 to 1000.
int32_t TableSize(const OutlineNode& table, size_t item) { return std::stoi(table.item(item)); }

}  // namespace office_hosts::memory
