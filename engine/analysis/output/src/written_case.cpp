// Words printed as written whatever the sentence's case.
#include "qob/output/written_case.h"

#include <algorithm>
#include <unordered_set>

#include "platform/text/ascii.h"
#include "platform/text/case_table.h"
#include "qob/sentence.h"
#include "qob/word.h"

namespace qob {
namespace {

constexpr int32_t kNotTranslateClass = 39;
constexpr int32_t kEmailClass = 40;

bool IsLetterOrDigit(char c) {
  const auto b = static_cast<unsigned char>(c);
  return platform::text::IsLetter(b) || platform::text::IsDigit(b);
}

bool IsLetter(char c) { return platform::text::IsLetter(static_cast<unsigned char>(c)); }

// name@domain.tld: something before the "@", and a dot with something on
// both sides after it.
bool LooksLikeEmail(std::string_view text) {
  const size_t at = text.find('@');
  // A leading "@" or no "@" at all is no address.
  if (at == 0 || at == std::string_view::npos) return false;
  const std::string_view domain = text.substr(at + 1);
  const size_t dot = domain.find('.');
  return dot != std::string_view::npos && dot > 0 && dot + 1 < domain.size() &&
         domain.find('@') == std::string_view::npos;
}

// The last piece after a path separator holds a file extension: a dot
// followed by one or more letters or digits only ("index.html").
bool EndsWithFileName(std::string_view text) {
  // Either slash counts as a separator; a text without one is no file path.
  const size_t separator = text.find_last_of("/\\");
  if (separator == std::string_view::npos) return false;
  const std::string_view name = text.substr(separator + 1);
  const size_t dot = name.rfind('.');
  // A name that starts with its dot or ends with one has no extension.
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
  const std::string_view extension = name.substr(dot + 1);
  // The extension needs at least one letter, so "notes/v1.2" fails and "docs/index.html" passes.
  return std::all_of(extension.begin(), extension.end(), IsLetterOrDigit) &&
         std::any_of(extension.begin(), extension.end(), IsLetter);
}

}  // namespace

bool LooksLikeAddressOrPath(std::string_view text) {
  // Requiring three characters keeps the reads of text[1] and text[2] below in range; a text
  // without a letter, such as "1/2", is never an address or path.
  if (text.size() < 3 || !std::any_of(text.begin(), text.end(), IsLetter)) return false;
  if (text.find("://") != std::string_view::npos ||
      platform::text::StartsWithNoCase(text, "www.")) {
    return true;
  }
  if (LooksLikeEmail(text)) return true;
  // Rooted paths: "/usr/share", "~/notes", "./run", "C:\Docs", "\\server\share".
  if ((text[0] == '/' && IsLetterOrDigit(text[1])) || text.starts_with("~/") || text.starts_with("./") ||
      text.starts_with("../") || text.starts_with("\\\\")) {
    return true;
  }
  // A drive letter: "C:\Docs" or "C:/Docs".
  if (IsLetter(text[0]) && text[1] == ':' && (text[2] == '\\' || text[2] == '/')) return true;
  return EndsWithFileName(text);
}

bool KeepsWrittenCase(const CWord& w) {
  if (w.TokenClass == kNotTranslateClass || w.TokenClass == kEmailClass) return true;
  // The source's spelling is checked, or OriginalTranslation when the word has no source text.
  return LooksLikeAddressOrPath(w.Text.empty() ? w.OriginalTranslation : w.Text);
}

std::vector<std::string> CaseKeptTexts(const COracion& sentence) {
  std::vector<std::string> texts;
  // The views point into the words' own translations, which outlive this call; texts holds copies.
  std::unordered_set<std::string_view> seen;
  for (const WordNode* node = sentence.Words.Head(); node; node = node->Next()) {
    const CWord* w = node->Word();
    if (!w || w->Deleted || w->Translation.empty() || !KeepsWrittenCase(*w)) continue;
    if (seen.insert(w->Translation).second) texts.push_back(w->Translation);
  }
  // A stable sort keeps texts of equal length in the order the sentence gives them.
  std::stable_sort(texts.begin(), texts.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return texts;
}

}  // namespace qob
