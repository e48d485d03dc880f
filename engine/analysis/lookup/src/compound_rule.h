// The German compound rule of the look-up, and the root look-up that
// inserts enclitic pronouns. Internal to the look-up stages.
#pragma once

#include <string>
#include <string_view>

namespace qob {

class CTranslationUser;
class CWord;

// When the word's Root holds the parts of a compound ("Arbeit|Platz"), the
// parts are translated as a sentence of their own between two "KKKK"
// sentinels; the word takes that sentence's text as Root, its translation
// (both without the sentinels), its gender, number and person, and becomes
// Resolved. Nothing otherwise, and nothing past the nesting limit.
void ApplyCompoundRule(CTranslationUser* user, CWord& word);

// `list` (a not-found list, items separated by ";") after the parts'
// sentence of the compound `written` ran, which found it `listed`
// characters long: the items that sentence added are dropped, and
// `written` is listed once in their place when one of them is not a
// sentinel (a part no dictionary holds).
void KeepCompoundNotFound(std::string& list, size_t listed, const std::string& written);

// Whether `text` is the "KKKK" sentinel (in any letter case): a device of
// the compound rule, never a word the caller is told was not found.
bool IsCompoundSentinel(std::string_view text);

// `text` without its "KKKK" sentinel tokens (in any letter case) and the
// blanks that set them off.
std::string StripCompoundSentinels(const std::string& text);

}  // namespace qob
