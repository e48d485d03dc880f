// The whole-vocabulary check of a translation direction: every entry key of
// the direction's dictionary source, and every form the conjugation library
// makes of its verbs, nouns and adjectives, translated alone through a
// session, must give text a reader can see (a letter or a digit; not
// nothing, not only blanks or punctuation).
//
// The words come from the dictionary's text source (<data source>/<pair
// folder>/dictionary.txt, key and data lines, Windows-1252); the forms from
// the conjugation library, opened on the built data root. Nothing here
// changes the session's user beyond the sentences it translates.
//
// Thread safety: none; one sweep at a time per process (the conjugation
// library's data path is process-wide).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qob::tools {

class TranslationSession;

// One word to try: its text and where it came from ("entry", or the key
// whose form it is).
struct SweepWord {
  std::string text;    // Windows-1252
  std::string origin;  // "entry" or "form of <key>"
};

// The keys of `dictionary_text` (a dictionary source: key line, data
// line, ...) and, when `data_root` is not empty, the forms the conjugation
// library makes of every verb, noun and adjective among them for the
// language `source` ("En", "Es"). Each text once, entries first, in file
// order. Empty, with `error` set, when the text cannot be used.
std::vector<SweepWord> CollectSweepWords(std::string_view dictionary_text,
                                         const std::string& source,
                                         const std::string& data_root, std::string* error);

// Every `step`-th word of `words` (the first always), so a short run covers
// the whole list evenly. `step` 0 or 1 keeps all.
std::vector<SweepWord> EveryNth(const std::vector<SweepWord>& words, size_t step);

// True when `translation` shows the reader something: a letter or a digit.
bool IsVisibleText(std::string_view translation);

// One word whose translation was not visible.
struct SweepFailure {
  SweepWord word;
  std::string translation;
};

// Translates each word alone through `session` and returns those whose
// translation is not visible.
std::vector<SweepFailure> SweepTranslations(TranslationSession& session,
                                            const std::vector<SweepWord>& words);

}  // namespace qob::tools
