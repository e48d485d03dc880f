// The pure short-text routines of the utilities.
#include <string>

#include "vlmtrd_addin/setup.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd {

namespace {

// This is the set IsPunctuation tests against, including the space and the digits. The
// static_assert fixes its length at 39, so adding or removing a character means updating that
// count as well.
constexpr std::string_view kPunctuation = " .,;:'\"!@#$%^&*()-_=+{}[]<>?/0123456789";
static_assert(kPunctuation.size() == 39);

// The char goes through unsigned char first, so bytes from 128 upward give 128 to 255 rather than
// negative codes. For example, 0xE9 gives 233.
int16_t Code(char c) { return static_cast<int16_t>(static_cast<unsigned char>(c)); }

}  // namespace

std::string RemoveControlChars(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Only codes 0 to 31 are dropped, which includes tab, CR and LF. UTF-8 bytes, all 128 or
    // above, are kept.
    if (Code(c) >= 32) out += c;
  }
  return out;
}

int16_t LastCharCode(std::string_view text) { return text.empty() ? 0 : Code(text.back()); }

int16_t FirstCharCode(std::string_view text) { return text.empty() ? 0 : Code(text.front()); }

// This cuts off the final run of CR and LF and returns it. For example, "a\r\n" leaves "a" in text
// and returns "\r\n"; a text of breaks only becomes empty.
std::string SplitTrailingNewlines(std::string& text) {
  size_t keep = text.size();
  while (keep > 0 && (text[keep - 1] == '\r' || text[keep - 1] == '\n')) --keep;
  std::string run = text.substr(keep);
  text.resize(keep);
  return run;
}

bool IsPunctuation(char c) { return c != '\0' && kPunctuation.find(c) != std::string_view::npos; }

std::string TrimTrailingPunctuation(std::string_view text) {
  size_t keep = text.size();
  while (keep > 0 && (Code(text[keep - 1]) <= 32 || IsPunctuation(text[keep - 1]))) --keep;
  return std::string(text.substr(0, keep));
}

std::string EnsureExtension(std::string_view name, std::string_view extension) {
  std::string out(name);
  while (!out.empty() && out.back() == '.') out.pop_back();
  const std::string_view tail = extension.size() < out.size()
                                    ? std::string_view(out).substr(out.size() - extension.size())
                                    : std::string_view();
  // The extension is compared without case, so "Book.XLS" is kept as it is.
  if (LowerAscii(tail) != LowerAscii(extension)) out += extension;
  return out;
}

std::string JoinPath(std::string_view folder, std::string_view file) {
  if (folder.empty()) return std::string(file);
  if (file.empty()) return std::string(folder);
  std::string out(folder);
  // A backslash is inserted only when neither side already supplies one at the join.
  if (out.back() != '\\' && file.front() != '\\') out += '\\';
  out += file;
  return out;
}

}  // namespace vlmtrd
