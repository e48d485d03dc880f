// One parse of a text into items: the markup run, the sentence run and the
// steps that end a sentence. Used by CTextParser::Parse only.
//
// While a sentence is read, every byte of it remembers the input bytes it
// stands for (an entity, an RTF escape, a line break read as a space), so
// that the parts of a sentence that go back to the markup, and a sentence
// that is not translated, are written exactly as the input had them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "glosshub/text_parser.h"
#include "scanner.h"

namespace glosshub::parser {

// A piece cut out of a sentence; the k-th piece belongs to the k-th
// placeholder of the sentence text.
struct Piece {
  std::string text;
  size_t source_start;  // where it began in the source
  bool unit = false;    // text kept whole (an address), never markup to read again
};

// The input bytes [start, end) one sentence byte stands for; `tag` marks
// the bytes of an engine tag the page held as markup.
struct Raw {
  size_t start;
  size_t end;
  bool tag = false;
};
// Raw::start of a placeholder, and of a byte that stands for itself (a tag
// text that an HtmlModify object rewrote).
inline constexpr size_t kRawPiece = static_cast<size_t>(-1);
inline constexpr size_t kRawSelf = static_cast<size_t>(-2);

class ParseRun {
 public:
  // `entity_forms` receives, for each byte 0x80-0xFF that a sentence read
  // from an HTML entity, the first entity that gave it.
  ParseRun(Scanner& scanner, std::vector<CItem>& items,
           std::array<std::string, 128>& entity_forms)
      : s_(scanner), items_(items), entity_forms_(entity_forms) {}

  // Cuts the whole text into items.
  void Run();

 private:
  size_t MarkupRun(size_t i);
  size_t SentenceRun(size_t i);
  // The end of a numbering prefix starting at `i`, or kNone.
  size_t NumberingPrefix(size_t i);
  bool IsAbbreviation(size_t period) const;
  // The end of the address (a URL with its scheme, a drive path) whose
  // colon is at `colon`, or kNone; `start` receives where it begins.
  size_t AddressEnd(size_t colon, size_t& start);
  // The end of the run of blanks (line breaks with their indentation, or
  // two or more blanks) at `i` that whitespace-keeping text makes a piece
  // of; `i` when none starts there.
  size_t KeptBlanksEnd(size_t i) const;

  // The end steps; `end` is where the run stopped; the result is where the
  // next run starts.
  size_t FinishSentence(size_t end, bool started_inside);
  void NotTranslateSplit(bool started_inside, bool ends_inside);
  // Steps 6 and 7: pieces separated only by blanks merged, then the "s"
  // items and the "t" item.
  void EmitSentence();

  // Appends one sentence byte standing for the input bytes [start, end).
  // A character whose input bytes hold a 0xD7 (an RTF \u with such a
  // fallback byte) becomes a piece instead: a raw text never holds a 0xD7
  // that is not a placeholder.
  void Push(char byte, size_t start, size_t end);
  // Appends the bytes of a tag kept in the sentence; each 0xD7 becomes a
  // piece of its own. `input` tells whether they are the input's own bytes
  // at `source_start` (else they stand for themselves); `tag`, that they
  // are an engine tag the page held as markup.
  void AppendRaw(std::string_view bytes, size_t source_start, bool input, bool tag = false);
  // True when the sentence bytes [from, to) hold an engine tag read as
  // markup and every "<" among them belongs to one: only then may the
  // engine's tags in a translation be written back as markup.
  bool EngineTagsOnly(size_t from, size_t to) const;
  void AppendPiece(std::string text, size_t source_start);
  // Input bytes that add nothing to the sentence (a line break in RTF)
  // stay with what came before them, so they are written back.
  void Absorb(size_t start, size_t end);
  // The sentence bytes [from, to) as the input had them, the placeholders
  // there filled from the pieces from `first_piece` on, or kept as
  // placeholders.
  std::string RawText(size_t from, size_t to, size_t first_piece, bool placeholders) const;
  // Cuts the sentence at `length` bytes, keeping the first `pieces` pieces.
  void Truncate(size_t length, size_t pieces);
  // Moves the sentence bytes [0, length) into a "c" item.
  void MoveLeadToMarkup(size_t length);

  // Adds a "c" or "s" item (alt values cut out in HTML) or a "t" item with
  // the text as the input had it; nothing for an empty text.
  void AddItem(uint8_t type, std::string text, std::string raw = {}, bool engine_tags = false);

  Scanner& s_;
  std::vector<CItem>& items_;
  std::array<std::string, 128>& entity_forms_;
  std::string sentence_;
  std::vector<Raw> raw_;  // one per byte of sentence_
  std::vector<Piece> pieces_;
  // HTML: open elements whose white space is shown as written (PRE, TEXTAREA).
  int kept_white_space_ = 0;
};

}  // namespace glosshub::parser
