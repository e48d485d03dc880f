/*
 * Turns the component server's document filter string into the file chooser's wildcard and reports
 * the chosen file for the file page. FilterToWildcard pairs the name and pattern pieces of a
 * "|"-separated filter and adds the upper-case form of each pattern. OnInitDialog reads filter 1
 * from the application object and hands the result to set_wildcard, which gets an empty wildcard
 * when the read fails.
 */
#include "platform/component/bstr.h"
#include "platform/text/case_table.h"
#include "translator/first_pages.h"

namespace translator {

namespace {

// The pieces of `text` between the `separator`s.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Empty pieces are kept: "a||b" gives "a", "", "b", and an empty text gives one empty piece.
  for (;;) {
    const size_t found = text.find(separator);
    pieces.push_back(text.substr(0, found));
    if (found == std::string_view::npos) return pieces;
    text.remove_prefix(found + 1);
  }
}

// Each ";"-separated pattern, then its upper-case form where that differs.
std::string BothCases(std::string_view patterns) {
  std::string out;
  for (const std::string_view pattern : Split(patterns, ';')) {
    if (pattern.empty()) continue;
    if (!out.empty()) out += ';';
    out += pattern;
    const std::string upper = platform::text::ToUpper(pattern);
    // So "*.txt" becomes "*.txt;*.TXT", while a pattern that upper-casing leaves unchanged appears
    // once.
    if (upper != pattern) out += ';' + upper;
  }
  return out;
}

}  // namespace

std::string FilterToWildcard(std::string_view filter) {
  // Trailing empty pieces left by a closing "|" are dropped first, so "Text|*.txt|" pairs as one
  // name and its pattern.
  std::vector<std::string_view> pieces = Split(filter, '|');
  while (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
  // A name needs its pattern.
  if (pieces.size() % 2 != 0) pieces.pop_back();
  std::string wildcard;
  for (size_t i = 0; i < pieces.size(); i += 2) {
    if (!wildcard.empty()) wildcard += '|';
    wildcard += std::string(pieces[i]) + '|' + BothCases(pieces[i + 1]);
  }
  return wildcard;
}

bool CSelFile::OnInitDialog() {
  CFilePage::OnInitDialog();
  std::string filter;
  auto* wizard = static_cast<CPelvarDlg*>(context());
  if (wizard) {
    if (const auto application = wizard->app.GetApplication()) {
      platform::component::Bstr text;
      if (application->GetDocFilterString(1, text.Put()) >= 0)
        filter = platform::component::BstrToAnsi(text.Get());
    }
  }
  if (set_wildcard) set_wildcard(FilterToWildcard(filter));
  return true;
}

FileChoice CSelFile::SelectedFile() {
  if (!read_chooser) return {};
  auto [path, position] = read_chooser();
  // The chooser's position is shifted up by one, so its first entry is reported as 1.
  return {std::move(path), position + 1};
}

void CSelFile::OnFileActivated() {
  if (owner()) owner()->GoNext();
}

}  // namespace translator
