// The state and steps of one split run: finding where the next sentence
// starts, collecting it, and keeping the user's not-translate brackets
// balanced from one sentence to the next.
//
// Every index is relative to the text that remains to be split, which the
// caller moves forward by each sentence's end; a position at or past the
// end of that text reads as a terminating NUL. One scanner serves one run
// and one thread.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace translator::internal {

class SentenceScanner {
 public:
  // Receives the messages about malformed RTF (a group that opens without
  // a control word); the split goes on after each.
  using Log = std::function<void(std::string_view)>;

  // `rtf` selects RTF mode (markup is skipped or kept) over plain text.
  SentenceScanner(bool rtf, Log log);

  // The index where the next sentence starts, scanning from `from`; the
  // length of the text when nothing is left.
  size_t SkipToSentenceStart(std::string_view text, size_t from);

  // Collects the sentence that starts at `start` into Sentence() and
  // returns its end (the sentence excludes the byte there). A sentence that
  // is a quoted or bracketed unit moves `start` past its opening byte.
  // NextScanStart() then tells where to seek the next start.
  size_t CollectSentence(std::string_view text, size_t& start);

  // At the end of a sentence: closes a bracket left open in it, so that
  // every sentence holds balanced brackets (the next one reopens it).
  void CloseOpenBracket();

  // The bytes before `start`, without the "]" bytes whose closing the
  // previous sentence already received.
  std::string RawPart(std::string_view text, size_t start) const;

  std::string& Sentence() { return sentence_; }
  // Where the next start is sought, relative to the text after the end.
  size_t NextScanStart() const { return next_; }

 private:
  struct InSentence {
    bool ends;     // the sentence ends at `index`
    size_t index;  // else: copy up to here into the sentence and go on
  };

  size_t SkipRtfConstruct(std::string_view text, size_t pos) const;
  InSentence ScanRtfInSentence(std::string_view text, size_t pos) const;
  bool ClosingEndsSentence(std::string_view text, size_t j) const;
  // Appends text[j] and notes a letter or digit for EndAfterLastWord.
  void Append(std::string_view text, size_t j);
  // The sentence loses its quoted or bracketed unit's opening byte.
  void DropOpeningByte(size_t& start);
  // Ends the sentence after its last letter, digit or "]" (before `j`).
  size_t EndAfterLastWord(std::string_view text, size_t j);

  bool rtf_;
  Log log_;
  std::string sentence_;      // grows as needed: nothing cuts a sentence
  size_t depth_ = 0;          // "[" not yet closed
  size_t next_ = 0;
  size_t opening_at_ = 0;     // where the start byte stands in sentence_
  // After the last letter, digit or "]" collected: its text index + 1 and
  // the sentence's length then.
  size_t word_end_ = 0;
  size_t word_end_length_ = 0;
  bool closing_written_ = false;   // the last sentence received a "]"
  std::optional<size_t> dropped_;  // a "]" before the start to leave out
};

}  // namespace translator::internal
