// The steps that end a sentence run, the not-translate split and the alt
// attributes of the items added. Every step is one pass over the sentence,
// so a sentence of any number of pieces ends in linear time.
#include <algorithm>

#include "char_table.h"
#include "parse_run.h"

namespace glosshub::parser {
namespace {

// Every byte from 0x01 through the space counts as a blank here; 0x00 does not.
bool IsSoftBlank(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x01 && u <= 0x20;
}

// The number of pieces a stretch of the sentence refers to, since the k-th placeholder belongs to
// the k-th piece.
size_t CountPlaceholders(std::string_view text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), kPlaceholder));
}

}  // namespace

// Each sentence byte is written from its Raw entry: a placeholder becomes itself or the next
// piece, a self-standing byte is copied, and any other byte becomes its input bytes. `first_piece`
// must equal the number of placeholders before `from`, because `k` advances on every placeholder.
std::string ParseRun::RawText(size_t from, size_t to, size_t first_piece, bool placeholders) const {
  const std::string_view input = s_.Text();
  std::string out;
  size_t k = first_piece;
  for (size_t p = from; p < to; ++p) {
    const Raw& r = raw_[p];
    if (r.start == kRawPiece) {
      if (placeholders) {
        out.push_back(kPlaceholder);
      } else if (k < pieces_.size()) {
        out += pieces_[k].text;
      }
      ++k;
    } else if (r.start == kRawSelf) {
      out.push_back(sentence_[p]);
    } else {
      out.append(input.substr(r.start, r.end - r.start));
    }
  }
  return out;
}

// The three vectors are cut together, so `pieces` must equal the number of placeholders in the
// first `length` bytes, or later placeholders point at the wrong piece.
void ParseRun::Truncate(size_t length, size_t pieces) {
  sentence_.resize(length);
  raw_.resize(length);
  pieces_.resize(pieces);
}

void ParseRun::MoveLeadToMarkup(size_t length) {
  // The pieces are counted before anything is erased: the "c" item is filled from piece 0, and
  // afterwards the remaining placeholders again start at piece 0.
  const size_t moved = CountPlaceholders(std::string_view(sentence_).substr(0, length));
  AddItem(kItemCopy, RawText(0, length, 0, false));
  pieces_.erase(pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(moved));
  sentence_.erase(0, length);
  raw_.erase(raw_.begin(), raw_.begin() + static_cast<std::ptrdiff_t>(length));
}

size_t ParseRun::FinishSentence(size_t end, bool started_inside) {
  // Marked spans.
  if (started_inside || s_.Depth() > 0) {
    // The depth after the run tells whether the sentence ends inside a mark.
    NotTranslateSplit(started_inside, s_.Depth() > 0);
    return end;
  }
  const std::string& s = sentence_;
  // Trailing pieces of markup go back to the source, to be read again (an
  // address stays: it is text).
  size_t tail = s.size(), piece = pieces_.size();
  // This walks back over blanks and over placeholders of non-unit pieces, and stops at a visible
  // byte or a unit piece. For "Hi" followed by a piece, a space and a piece, `tail` ends at 2.
  while (tail > 0) {
    if (s[tail - 1] == kPlaceholder) {
      if (piece == 0 || pieces_[piece - 1].unit) break;
      --piece;
    } else if (static_cast<unsigned char>(s[tail - 1]) > 0x20) {
      break;
    }
    --tail;
  }
  const size_t first_tail = s.find(kPlaceholder, tail);
  // Only the stretch from the first trailing placeholder is dropped, including any blanks after
  // it. `end` moves back to where that piece began, so the next run reads the markup again. A tail
  // of blanks alone stays in the sentence.
  if (first_tail != std::string::npos) {
    const size_t dropped = CountPlaceholders(std::string_view(s).substr(first_tail));
    const size_t keep = pieces_.size() - dropped;
    end = pieces_[keep].source_start;
    Truncate(first_tail, keep);
  }
  // RTF: a numbering prefix whose pieces hold the list text goes back to
  // the markup ("1.", pieces, blanks).
  if (s_.Format() == kFormatRtf && !pieces_.empty()) {
    size_t j = 0;
    // This reads an upper- or lower-case Roman run, digits with inner dots ("1.2"), or one
    // lower-case letter.
    const auto run_of = [&](std::string_view set) {
      while (j < s.size() && set.find(s[j]) != std::string_view::npos) ++j;
    };
    if (j < s.size() && std::string_view("IVX").find(s[j]) != std::string_view::npos) {
      run_of("IVX");
    } else if (j < s.size() && std::string_view("ivx").find(s[j]) != std::string_view::npos) {
      run_of("ivx");
    } else if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && (IsDigit(s[j]) || (s[j] == '.' && j + 1 < s.size() &&
                                                IsDigit(s[j + 1])))) {
        ++j;
      }
    } else if (j < s.size() && IsLower(s[j])) {
      ++j;
    }
    // For "1." followed by a piece, a space and "Text": j is 1, k passes the placeholder to 3 and
    // the space to 4, and four bytes move. Nothing moves unless at least one blank follows.
    if (j > 0 && j < s.size() && std::string_view("-.):").find(s[j]) != std::string_view::npos) {
      size_t k = j + 1;
      while (k < s.size() && s[k] == kPlaceholder) ++k;
      const size_t blanks = k;
      while (k < s.size() && IsSoftBlank(s[k])) ++k;
      if (k > blanks) MoveLeadToMarkup(k);
    }
  }
  // Leading placeholders and blanks become a "c" item.
  size_t lead = 0;
  while (lead < s.size() && (s[lead] == kPlaceholder || IsSoftBlank(s[lead]))) ++lead;
  if (lead > 0) MoveLeadToMarkup(lead);
  EmitSentence();
  return end;
}

void ParseRun::EmitSentence() {
  // Pieces separated only by blanks merge into the first, the blanks with
  // them, so markup and white space keep their order.
  std::string sentence;
  std::vector<Raw> raw;
  std::vector<Piece> pieces;
  size_t k = 0;  // the piece of the next placeholder
  // A placeholder beyond the pieces' count is kept as a plain byte.
  for (size_t p = 0; p < sentence_.size();) {
    if (sentence_[p] != kPlaceholder || k >= pieces_.size()) {
      sentence.push_back(sentence_[p]);
      raw.push_back(raw_[p]);
      ++p;
      continue;
    }
    Piece merged = std::move(pieces_[k++]);
    size_t q = p + 1;
    for (;;) {
      size_t b = q;
      while (b < sentence_.size() && IsSoftBlank(sentence_[b])) ++b;
      if (b >= sentence_.size() || sentence_[b] != kPlaceholder || k >= pieces_.size()) break;
      // The blanks between two pieces join the merged text in their input form. The range holds
      // only blanks, so no piece is read from it.
      merged.text += RawText(q, b, 0, true);
      // The merged piece is a unit when any of its parts was one.
      merged.unit |= pieces_[k].unit;
      merged.text += pieces_[k++].text;
      q = b + 1;
    }
    sentence.push_back(kPlaceholder);
    raw.push_back({kRawPiece, 0});
    pieces.push_back(std::move(merged));
    p = q;
  }
  sentence_ = std::move(sentence);
  raw_ = std::move(raw);
  pieces_ = std::move(pieces);

  // The raw text and the engine-tag check are taken before the apostrophe swap, so the
  // written-back source keeps the input order.
  std::string raw_text = RawText(0, sentence_.size(), 0, true);
  const bool engine_tags = EngineTagsOnly(0, sentence_.size());
  // The apostrophe stays with its word: a placeholder between a letter and
  // an apostrophe changes places with it, in the engine's text only.
  std::string& s = sentence_;
  for (size_t p = 1; p + 1 < s.size(); ++p) {
    // For "l", a placeholder and then "'s", the result is "l's" with the placeholder after the
    // apostrophe. The ++p step passes the moved placeholder so it is not looked at again.
    if (s[p] == kPlaceholder && IsLetter(s[p - 1]) && s[p + 1] == '\'') {
      std::swap(s[p], s[p + 1]);
      ++p;
    }
  }
  // An empty raw makes Rebuild write the source itself.
  if (raw_text == sentence_) raw_text.clear();
  // The "s" items come before their "t" item, the order in which Rebuild fills its piece queue.
  for (Piece& piece : pieces_) AddItem(kItemPiece, std::move(piece.text));
  pieces_.clear();
  AddItem(kItemSentence, std::move(sentence_), std::move(raw_text), engine_tags);
  sentence_.clear();
  raw_.clear();
}

void ParseRun::NotTranslateSplit(bool started_inside, bool ends_inside) {
  const std::string& s = sentence_;
  const std::string& end_mark = s_.EndMark();
  const std::string& begin_mark = s_.BeginMark();
  size_t span_end = 0, end_length = 0;
  if (started_inside) {
    // Only the first end mark closes the span that the sentence started inside. Without one, the
    // whole sentence is marked text.
    const size_t at = end_mark.empty() ? std::string::npos : s.find(end_mark);
    span_end = at == std::string::npos ? s.size() : at;
    end_length = at == std::string::npos ? 0 : end_mark.size();
  }
  size_t span_start = s.size();
  if (ends_inside) {
    const size_t at = begin_mark.empty() ? std::string::npos : s.rfind(begin_mark);
    // A begin mark found before the end of the first span is ignored. The span then ends where the
    // first one did, which leaves no middle and copies everything.
    span_start = at != std::string::npos && at >= span_end + end_length ? at : span_end;
  }
  // The marked text, marks included, is copied as it stands.
  if (span_end < span_start) {
    const size_t middle_from = span_end + end_length;
    const size_t first_middle = CountPlaceholders(std::string_view(s).substr(0, middle_from));
    const size_t after_middle =
        first_middle + CountPlaceholders(std::string_view(s).substr(middle_from,
                                                                    span_start - middle_from));
    // The lead and the tail are filled with their own pieces. The middle pieces become "s" items
    // so the middle sentence can refer to them.
    if (started_inside) AddItem(kItemCopy, RawText(0, middle_from, 0, false));
    for (size_t k = first_middle; k < after_middle && k < pieces_.size(); ++k) {
      AddItem(kItemPiece, pieces_[k].text);
    }
    std::string raw = RawText(middle_from, span_start, first_middle, true);
    std::string middle = s.substr(middle_from, span_start - middle_from);
    if (raw == middle) raw.clear();
    AddItem(kItemSentence, std::move(middle), std::move(raw), EngineTagsOnly(middle_from, span_start));
    if (ends_inside) AddItem(kItemCopy, RawText(span_start, s.size(), after_middle, false));
  } else {
    AddItem(kItemCopy, RawText(0, s.size(), 0, false));
  }
  sentence_.clear();
  raw_.clear();
  pieces_.clear();
}

// This also scans for "alt" followed by "=" with optional blanks. A quoted value runs to its
// matching quote and an unquoted one to the next space; with no closing byte the scan stops and
// the value stays in the text.
void ParseRun::AddItem(uint8_t type, std::string text, std::string raw, bool engine_tags) {
  if (text.empty()) return;
  CItem item;
  item.type = type;
  item.raw = std::move(raw);
  item.engine_tags = engine_tags;
  if (s_.Format() == kFormatHtml && (type == kItemCopy || type == kItemPiece)) {
    // Alt values become "T" items before their tag's item; the text is
    // copied once, a placeholder in place of each value.
    std::string out;
    size_t copied = 0, from = 0;
    for (;;) {
      size_t at = std::string::npos;
      for (size_t p = from; p + 3 <= text.size(); ++p) {
        if (AsciiLower(text[p]) == 'a' && AsciiLower(text[p + 1]) == 'l' &&
            AsciiLower(text[p + 2]) == 't') {
          at = p;
          break;
        }
      }
      if (at == std::string::npos) break;
      size_t k = at + 3;
      while (k < text.size() && IsBlank(text[k])) ++k;
      if (k >= text.size() || text[k] != '=') {
        from = at + 3;
        continue;
      }
      ++k;
      while (k < text.size() && IsBlank(text[k])) ++k;
      if (k >= text.size()) break;
      const bool quoted = text[k] == '"' || text[k] == '\'';
      const size_t value = quoted ? k + 1 : k;
      const size_t close = text.find(quoted ? text[k] : ' ', value);
      if (close == std::string::npos) break;
      // For `<img alt="Cat">` the value starts at 10 and closes at 13. "Cat" becomes a "T" item
      // and the slot sits at 10. The closing quote stays in the text, since `copied` starts there.
      if (close > value) {
        CItem alt;
        alt.type = kItemAttribute;
        alt.source = text.substr(value, close - value);
        items_.push_back(std::move(alt));
        out.append(text, copied, value - copied);
        item.alt_slots.push_back({out.size(), quoted});
        out.push_back(kPlaceholder);
        copied = close;
      }
      // An empty value adds no item; the scan just passes its closing byte.
      from = close + (close > value ? 0 : 1);
    }
    // The text is replaced only when at least one value was cut out.
    if (copied > 0) {
      out.append(text, copied, std::string::npos);
      text = std::move(out);
    }
  }
  item.source = std::move(text);
  items_.push_back(std::move(item));
}

}  // namespace glosshub::parser
