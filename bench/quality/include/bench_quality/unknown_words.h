// The share of a text's source words that a translation system leaves
// untranslated, from the system's own report of the words it did not know:
// our engine lists them per sentence (its not-found word list, names taken
// for proper nouns included), apertium writes "*" before them.
//
// Method. A source word is a maximal run of letters, digits, apostrophes
// and hyphens (Windows-1252) that holds at least one letter, without
// apostrophes and hyphens at its ends: "l'ultimo", "don't", "trente-deux"
// are one word each; numbers ("12", "7:45", "4,50") are not words.
// A word is untranslated when
//   - the system reported it unknown in that sentence, or a part of it: a
//     piece between apostrophes and hyphens ("ascenseur" of "L'ascenseur"),
//     an elided piece restored ("se" of "s'il"), an English contraction's
//     word ("do" of "don't", "will" of "I'll"); each reported span counts
//     the source words it holds, a word once; a reported word that stands
//     for no word of the source (an artefact of the system, a word
//     reported twice) is kept apart and not counted; or
//   - the system gave the sentence back unchanged ("whole": a system that
//     gives up on a sentence leaves its known words untranslated too),
//     unless the reference is the source itself.
// A sentence never counts more untranslated words than it has. An
// untranslated word is a name when it stands capitalised in the source and
// the reference sentence writes it the same (Tom, Madrid; not a German
// noun, whose reference differs, nor London against Londres); names are
// counted apart, so the share can be read with and without them.
//
// Texts handed in are Windows-1252. Not thread-safe.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qob::bench {

// The source words of one sentence, in order.
std::vector<std::string> WordsOf(std::string_view sentence);

// A system's output line: its text (marks removed) and the spans it
// reported unknown, in order.
struct ReportedLine {
  std::string text;
  std::vector<std::string> unknown;
};

// Apertium's output: a word after "*" is unknown; the marks "*", "#"
// (form not generated) and "@" (not transferred) are removed where they
// start a word.
ReportedLine TakeApertiumMarks(std::string_view line);

class UnknownTally {
 public:
  // Counts one sentence: its source text, the reference translation (which
  // tells the names) and what the system made of it.
  void Add(std::string_view source, std::string_view reference, const ReportedLine& output);

  int64_t Sentences() const { return sentences_; }
  int64_t Words() const { return words_; }
  // Untranslated source words, names included.
  int64_t Unknown() const { return unknown_; }
  // Of those, the names.
  int64_t Names() const { return names_; }
  // Sentences with at least one untranslated word.
  int64_t SentencesWithUnknown() const { return sentences_with_unknown_; }
  // Sentences given back unchanged.
  int64_t Whole() const { return whole_; }

  // Unknown() and Unknown() - Names() as percentages of Words() (0 for no
  // words).
  double Share() const;
  double ShareWithoutNames() const;

  // Each word reported unknown, as the source wrote it, with how often (the
  // known words of whole sentences are not listed).
  const std::map<std::string, int64_t>& Counts() const { return counts_; }
  // The reported words that are no word of their source sentence.
  const std::map<std::string, int64_t>& NotInSource() const { return not_in_source_; }

  // The list "count<TAB>word<LF>" of Counts() or of another such map, most
  // frequent first, then by word.
  std::string List() const { return ListOf(counts_); }
  static std::string ListOf(const std::map<std::string, int64_t>& counts);

 private:
  int64_t sentences_ = 0, words_ = 0, unknown_ = 0, names_ = 0, sentences_with_unknown_ = 0;
  int64_t whole_ = 0;
  std::map<std::string, int64_t> counts_;
  std::map<std::string, int64_t> not_in_source_;
};

// The words a system passed through, counted from its output alone, so that
// systems that report their unknown words differently (or not at all) are
// counted alike. A source word is passed through when it is made of letters
// only, is not a name (as above: capitalised in the source and written the
// same in the reference), comes out unchanged (a word of the output, or a
// piece of one between apostrophes and hyphens, letter case aside) and is
// no word of the target language by `is_target_word` (a spelling
// dictionary of that language): "rubble" left in a Spanish sentence is
// passed through, "hotel" or "Tom" is not.
class PassThroughTally {
 public:
  using WordCheck = std::function<bool(std::string_view)>;
  explicit PassThroughTally(WordCheck is_target_word) : is_target_word_(std::move(is_target_word)) {}

  // Counts one sentence; returns how many of its words were passed through.
  int64_t Add(std::string_view source, std::string_view reference, std::string_view output);

  int64_t Words() const { return words_; }
  int64_t Passed() const { return passed_; }
  // Passed() as a percentage of Words() (0 for no words).
  double Share() const;
  // Each word passed through, as the source wrote it, with how often.
  const std::map<std::string, int64_t>& Counts() const { return counts_; }

 private:
  WordCheck is_target_word_;
  int64_t words_ = 0, passed_ = 0;
  std::map<std::string, int64_t> counts_;
};

}  // namespace qob::bench
