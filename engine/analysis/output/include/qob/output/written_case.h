// Words whose letters are printed exactly as the source wrote them, in a
// sentence of any case: the user's not-translate spans, e-mail and web
// addresses and file paths. A sentence in capitals upper-cases its words
// (stage 29) and then its whole translated text (the capitals fix of stage
// 30); both pass over these, since "HTTPS://EXAMPLE.ORG/DOCS" is another
// address and an upper-cased not-translate span is a translated one.
// Pure functions; thread-safe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qob {

class COracion;
class CWord;

// Whether `text` is written like a web address ("https://...", "www."), an
// e-mail address (name@domain.tld) or a file path ("/usr/...", "~/...",
// "C:\...", "docs/index.html": a separator and a file extension).
bool LooksLikeAddressOrPath(std::string_view text);

// Whether `w` keeps the case it was written in: a not-translate word (token
// class 39), an e-mail address (class 40), or a word written like an
// address or a path.
bool KeepsWrittenCase(const CWord& w);

// The translations of the sentence's words that keep their case, each once,
// the longest first (so a shorter one inside a longer one never splits it).
std::vector<std::string> CaseKeptTexts(const COracion& sentence);

}  // namespace qob
