/*
 * Finds the parts of addresses and tags that the HTML link rewriter changes. FindFileDot locates a
 * file name's dot, which ComputeBase uses to split a page address into its folder and its page
 * name. FindAttribute and FindPageUrl return offsets into a tag or script text; the caller
 * replaces the text at those offsets, building it with ReplaceAll and EscapeAttribute. FindNoCase,
 * a case-insensitive search, serves both finders, and nothing is kept between calls.
 */
#include "html_address.h"

#include <array>

#include "platform/text/case_table.h"

namespace glosshub::html {
namespace {

bool IsSlash(char c) { return c == '/' || c == '\\'; }

// The first occurrence of `needle` at or after `from`, without case.
size_t FindNoCase(std::string_view text, std::string_view needle, size_t from) {
  // An empty needle finds nothing rather than matching at every position.
  if (needle.empty() || text.size() < needle.size()) return std::string_view::npos;
  const unsigned char first = platform::text::ToLower(static_cast<unsigned char>(needle[0]));
  for (size_t i = from; i + needle.size() <= text.size(); ++i) {
    // Comparing the first byte alone skips most positions before the full comparison without case.
    if (platform::text::ToLower(static_cast<unsigned char>(text[i])) != first) continue;
    if (platform::text::EqualsNoCase(text.substr(i, needle.size()), needle)) return i;
  }
  return std::string_view::npos;
}

}  // namespace

std::ptrdiff_t FindFileDot(std::string_view text) {
  const size_t d = text.find('.');
  if (d == std::string_view::npos) return -1;
  const size_t slash = text.find_first_of("/\\", d + 1);
  if (slash != std::string_view::npos) {
    const size_t d2 = text.find('.', slash + 1);
    if (d2 == std::string_view::npos) return -1;
    const size_t query = text.find_first_of("?#", slash + 1);
    // In "a.com/p?x=1.2" the only later dot sits in the query, so there is no file name.
    if (query != std::string_view::npos && query < d2) return -1;
    return static_cast<std::ptrdiff_t>(d2);
  }
  for (size_t n = d; n >= 3; --n) {
    if (text[n - 2] == ':' && text[n - 1] == '/' && text[n] == '/') return -2;
    if (IsSlash(text[n])) break;
  }
  return static_cast<std::ptrdiff_t>(d);
}

PageBase ComputeBase(std::string_view src_url) {
  PageBase out;
  std::string_view u = src_url;
  std::ptrdiff_t e = FindFileDot(u);
  // Without a file dot, the end is the start of the query, or the last character.
  if (e == -1) {
    const size_t q = u.find_first_of("?#");
    e = q != std::string_view::npos ? static_cast<std::ptrdiff_t>(q)
                                     : static_cast<std::ptrdiff_t>(u.size()) - 1;
  }
  if (e >= 0) {
    size_t s = static_cast<size_t>(e);
    while (s > 0 && !IsSlash(u[s])) --s;
    // Stepping past the slash starts the name after it; at 0 the name starts at the beginning, and
    // the folder is empty ("p.htm" has no folder).
    if (s > 0) ++s;
    size_t t = static_cast<size_t>(e);
    while (t < u.size() && u[t] != '?' && u[t] != '#') ++t;
    if (t < u.size()) --t;
    if (t > s) out.page = std::string(u.substr(s, t - s + 1));
    u = u.substr(0, s);
  }
  out.url_base = std::string(u);
  if (!out.url_base.empty() && !IsSlash(out.url_base.back())) out.url_base += '/';
  return out;
}

bool IsAbsoluteUrl(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  const size_t stop = text.find_first_of(".?#");
  return stop == std::string_view::npos || stop > colon;
}

std::optional<AttributeValue> FindAttribute(std::string_view tag, std::string_view name) {
  size_t i = FindNoCase(tag, name, 0);
  if (i == std::string_view::npos) return std::nullopt;
  // Only the name's first occurrence is tried: if no "=" follows it after spaces, there is no
  // result.
  i += name.size();
  while (i < tag.size() && tag[i] == ' ') ++i;
  if (i >= tag.size() || tag[i] != '=') return std::nullopt;
  ++i;
  while (i < tag.size() && tag[i] == ' ') ++i;
  AttributeValue value;
  // The opening quote becomes the delimiter, so `href='x.htm'` ends at the closing quote; an
  // unquoted value ends at a space, and any value ends at ">".
  if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) value.delimiter = tag[i++];
  while (i < tag.size() && tag[i] == ' ') ++i;
  const size_t end = tag.find_first_of(std::string{value.delimiter, '>'}, i);
  if (end == std::string_view::npos) return std::nullopt;
  value.begin = i;
  value.end = end;
  return value;
}

std::optional<Range> FindPageUrl(std::string_view text, size_t from) {
  static constexpr std::array<std::string_view, 7> kExtensions = {
      ".htm", ".html", ".asp", ".aspx", ".php", ".jsp", ".cfm"};
  size_t best = std::string_view::npos;
  size_t best_length = 0;
  for (const std::string_view ext : kExtensions) {
    const size_t at = FindNoCase(text, ext, from);
    // At the same place the later, longer extension wins.
    if (at != std::string_view::npos && (best == std::string_view::npos || at <= best)) {
      best = at;
      best_length = ext.size();
    }
  }
  if (best == std::string_view::npos) return std::nullopt;
  size_t close = best + best_length;
  while (close < text.size() && text[close] == ' ') ++close;
  // After the extension and any spaces must come a quote or comma; that byte closes the address,
  // and the same byte searched backwards opens it, so `go('a/p.htm')` gives the range of a/p.htm.
  if (close >= text.size() || (text[close] != '\'' && text[close] != '"' && text[close] != ',')) {
    return std::nullopt;
  }
  const size_t open = text.rfind(text[close], close - 1);
  if (open == std::string_view::npos) return std::nullopt;
  return Range{open + 1, close};
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  size_t at = 0;
  // An empty `from` skips the loop and returns the text as it was. The search resumes after each
  // match in the source, so a `to` that contains `from` is not replaced again: "aXbX" with X to YX
  // gives "aYXbYX".
  for (size_t hit; !from.empty() && (hit = text.find(from, at)) != std::string_view::npos;
       at = hit + from.size()) {
    out.append(text.substr(at, hit - at));
    out.append(to);
  }
  out.append(text.substr(at));
  return out;
}

std::string_view DropFirstSlash(std::string_view text) {
  return !text.empty() && IsSlash(text[0]) ? text.substr(1) : text;
}

std::string EscapeAttribute(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Each byte is mapped once, so the "&" written inside "&lt;" is never escaped again.
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace glosshub::html
