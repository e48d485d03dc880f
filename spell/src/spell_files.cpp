/*
 * Turns the two optional language files into their in-memory forms. ReadSpellFile fetches the
 * bytes, SplitLines cuts them into views into that text, and ParseChangeTable and ParseRules build
 * the change table and the rule list from those views, so the text must outlive the lines until
 * parsing ends.
 */
#include "spell_files.h"

#include <sys/stat.h>

#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "qob/pattern/text_utils.h"

namespace orthokit {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Example: "ab\r\n" gives "ab". A last line without LF keeps a trailing CR, since next equals
    // end there.
    if (next != end && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = next;
  }
  return lines;
}

void ParseChangeTable(std::string_view text, ChangeTable& table) {
  // Every cell is reset first, so rows the text does not fill stay null and end the table.
  for (auto& cell : table) cell.reset();
  int row = 0;
  for (const std::string_view line : SplitLines(text)) {
    if (row == kChangeRows) break;
    std::vector<std::string> tokens;
    qob::SplitToArray(line, tokens, ",");
    qob::DropEmptyPieces(tokens);
    if (tokens.size() > static_cast<size_t>(kCellsPerRow)) tokens.resize(kCellsPerRow);
    bool fits = true;
    for (const std::string& token : tokens) fits = fits && token.size() <= kMaxCellChars;
    // A token is never cut: a cut pattern would propose wrong letters.
    if (!fits) continue;
    // Cells past the line's tokens stay null, so a row's replacements end after its last token.
    for (size_t i = 0; i < tokens.size(); ++i)
      table[static_cast<size_t>(row * kCellsPerRow) + i] =
          tokens[i] == " " ? std::string() : std::move(tokens[i]);
    ++row;
  }
}

void ParseRules(std::string_view text, RuleList& rules) {
  const std::vector<std::string_view> lines = SplitLines(text);
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    if (lines[i].empty() || lines[i + 1].empty()) continue;
    rules.patterns.emplace_back(lines[i]);
    rules.replacements.emplace_back(lines[i + 1]);
  }
}

bool ReadSpellFile(const std::string& path, std::string& text) {
  text.clear();
  std::string native;
  if (!platform::system::ToNativePath(path, native)) return false;
  // Only regular files: opening a FIFO or a device could block or never end.
  struct stat st {};
  if (stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return platform::system::ReadWholeFile(native, text, nullptr, kMaxSpellFileBytes);
}

}  // namespace orthokit
