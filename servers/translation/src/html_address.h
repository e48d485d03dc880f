// The address arithmetic of the HTML link rewriter: where a page's file
// name starts, its base folder, whether an address is absolute, where an
// attribute's value stands in a tag, and where a page address stands in a
// script. Pure functions over Windows-1252 text; thread-safe. Each is
// linear in its text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace glosshub::html {

// FindFileDot: the position of the dot of the file name, -1 when there is
// no file name, -2 when the address is a bare host ("http://host.tld").
std::ptrdiff_t FindFileDot(std::string_view text);

// The folder address (ending in "/" unless empty) and the file name of a
// page address; `chgBases` is applied by the caller.
struct PageBase {
  std::string url_base;
  std::string page;
};
PageBase ComputeBase(std::string_view src_url);

// A ":" with no ".", "?" or "#" before the first one.
bool IsAbsoluteUrl(std::string_view text);

// The value of attribute `name` in `tag`: [begin, end) of the value. Found
// at the name's first occurrence anywhere in the tag (without case), or not
// at all; the delimiter is the quote that opens the value, or a space.
struct AttributeValue {
  size_t begin = 0;
  size_t end = 0;
  char delimiter = ' ';
};
std::optional<AttributeValue> FindAttribute(std::string_view tag, std::string_view name);

// The next page address in a script text at or after `from`: [begin, end)
// between two equal delimiters (quote or comma) around a name with a page
// extension (.htm, .html, .asp, .aspx, .php, .jsp, .cfm).
struct Range {
  size_t begin = 0;
  size_t end = 0;
};
std::optional<Range> FindPageUrl(std::string_view text, size_t from);

// Every occurrence of `from` in `text` replaced by `to`, left to right.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The text without a first "\" or "/".
std::string_view DropFirstSlash(std::string_view text);

// `text` with "&", "<", ">" and '"' written as character references, for a
// value placed between double quotes in markup.
std::string EscapeAttribute(std::string_view text);

}  // namespace glosshub::html
