// One parse of a text into items: the markup run, the sentence run and the
// steps that end a sentence. Used by CTextParser::Parse only.
#pragma once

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
};

class ParseRun {
 public:
  ParseRun(Scanner& scanner, std::vector<CItem>& items) : s_(scanner), items_(items) {}

  // Cuts the whole text into items.
  void Run();

 private:
  size_t MarkupRun(size_t i);
  size_t SentenceRun(size_t i);
  // The end of a numbering prefix starting at `i`, or kNone.
  size_t NumberingPrefix(size_t i);
  bool IsAbbreviation(size_t period) const;
  // The end of the address whose colon is at `colon`, or kNone.
  size_t AddressEnd(size_t colon) const;

  // The end steps; `end` is where the run stopped; the result is where the
  // next run starts.
  size_t FinishSentence(size_t end, bool started_inside);
  void NotTranslateSplit(bool started_inside, bool ends_inside);

  // Appends bytes to the sentence; each 0xD7 becomes a piece of its own.
  void AppendRaw(std::string_view bytes, size_t source_start);
  void AppendPiece(std::string text, size_t source_start);

  // Adds a "c" or "s" item (alt values cut out in HTML) or a "t" item;
  // nothing for an empty text.
  void AddItem(uint8_t type, std::string text);

  Scanner& s_;
  std::vector<CItem>& items_;
  std::string sentence_;
  std::vector<Piece> pieces_;
};

}  // namespace glosshub::parser
