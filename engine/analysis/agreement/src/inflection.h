// Small helpers the agreement, conjugation and reflexive passes share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qob {

class CLanguageData;
class CTranslationUser;

namespace agreement {

// True when `list` (a settings type list) contains `type` as a substring;
// so an empty type is in every list.
inline bool InList(std::string_view list, std::string_view type) {
  return list.find(type) != std::string_view::npos;
}

// True when a conjugation library's answer means "no form": "-", the empty
// text or a text holding "xxxx".
inline bool IsNoForm(std::string_view answer) {
  return answer.empty() || answer == "-" || answer.find("xxxx") != std::string_view::npos;
}

// True for a word whose translation is its source text as written (a
// not-translate word, a token no class fits): it holds no agreement or
// place markers, and a "*", "^" or "~" in it is the reader's text.
inline bool WrittenAsIs(int32_t token_class) { return token_class == 39 || token_class == 43; }

// The pair's source or target language; null without a user.
const CLanguageData* SourceOf(const CTranslationUser* user);
const CLanguageData* TargetOf(const CTranslationUser* user);

}  // namespace agreement
}  // namespace qob
