// The steps that end a sentence run, the not-translate split and the alt
// attributes of the items added.
#include <algorithm>

#include "char_table.h"
#include "parse_run.h"

namespace glosshub::parser {
namespace {

bool IsSoftBlank(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x01 && u <= 0x20;
}

size_t CountPlaceholders(std::string_view text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), kPlaceholder));
}

}  // namespace

// [from, to) of the sentence with the texts of its pieces in place of their
// placeholders; `first_piece` is the index of the first placeholder there.
static std::string PutBack(std::string_view sentence, const std::vector<Piece>& pieces,
                           size_t from, size_t to, size_t first_piece) {
  std::string out;
  size_t k = first_piece;
  for (size_t p = from; p < to; ++p) {
    if (sentence[p] == kPlaceholder && k < pieces.size()) {
      out += pieces[k++].text;
    } else {
      out.push_back(sentence[p]);
    }
  }
  return out;
}

size_t ParseRun::FinishSentence(size_t end, bool started_inside) {
  std::string& s = sentence_;
  // 1. The apostrophe stays with its word.
  for (size_t p = 1; p + 1 < s.size(); ++p) {
    if (s[p] == kPlaceholder && IsLetter(s[p - 1]) && s[p + 1] == '\'') {
      std::swap(s[p], s[p + 1]);
      ++p;
    }
  }
  // 2. Marked spans.
  if (started_inside || s_.Depth() > 0) {
    NotTranslateSplit(started_inside, s_.Depth() > 0);
    return end;
  }
  // 3. Trailing pieces go back to the source, to be read again.
  size_t tail = s.size();
  while (tail > 0 && (s[tail - 1] == kPlaceholder ||
                      static_cast<unsigned char>(s[tail - 1]) <= 0x20)) {
    --tail;
  }
  const size_t first_tail = s.find(kPlaceholder, tail);
  if (first_tail != std::string::npos) {
    const size_t dropped = CountPlaceholders(std::string_view(s).substr(first_tail));
    const size_t keep = pieces_.size() - dropped;
    end = pieces_[keep].source_start;
    pieces_.resize(keep);
    s.resize(first_tail);
  }
  // 4. RTF: a numbering prefix whose pieces hold the list text goes back to
  // the markup ("1.", pieces, blanks).
  if (s_.Format() == kFormatRtf && !pieces_.empty()) {
    size_t j = 0;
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
    if (j > 0 && j < s.size() && std::string_view("-.):").find(s[j]) != std::string_view::npos) {
      size_t k = j + 1;
      while (k < s.size() && s[k] == kPlaceholder) ++k;
      const size_t blanks = k;
      while (k < s.size() && IsSoftBlank(s[k])) ++k;
      if (k > blanks) {
        const size_t moved = CountPlaceholders(std::string_view(s).substr(0, k));
        AddItem(kItemCopy, PutBack(s, pieces_, 0, k, 0));
        pieces_.erase(pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(moved));
        s.erase(0, k);
      }
    }
  }
  // 5. Leading placeholders and blanks become a "c" item.
  size_t lead = 0;
  while (lead < s.size() && (s[lead] == kPlaceholder || IsSoftBlank(s[lead]))) ++lead;
  if (lead > 0) {
    const size_t moved = CountPlaceholders(std::string_view(s).substr(0, lead));
    AddItem(kItemCopy, PutBack(s, pieces_, 0, lead, 0));
    pieces_.erase(pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(moved));
    s.erase(0, lead);
  }
  // 6. Pieces separated only by blanks merge into the first.
  size_t k = 0;  // index of the piece of the placeholder at p
  for (size_t p = s.find(kPlaceholder); p != std::string::npos;) {
    size_t q = p + 1;
    while (q < s.size() && IsSoftBlank(s[q])) ++q;
    if (q < s.size() && s[q] == kPlaceholder && k + 1 < pieces_.size()) {
      pieces_[k].text += pieces_[k + 1].text;
      pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(k + 1));
      s.erase(q, 1);
      continue;  // the same placeholder may take the next one too
    }
    ++k;
    p = s.find(kPlaceholder, p + 1);
  }
  // 7. The pieces, then the sentence.
  for (Piece& piece : pieces_) AddItem(kItemPiece, std::move(piece.text));
  pieces_.clear();
  AddItem(kItemSentence, std::move(s));
  return end;
}

void ParseRun::NotTranslateSplit(bool started_inside, bool ends_inside) {
  const std::string& s = sentence_;
  const std::string& end_mark = s_.EndMark();
  const std::string& begin_mark = s_.BeginMark();
  size_t span_end = 0, end_length = 0;
  if (started_inside) {
    const size_t at = end_mark.empty() ? std::string::npos : s.find(end_mark);
    span_end = at == std::string::npos ? s.size() : at;
    end_length = at == std::string::npos ? 0 : end_mark.size();
  }
  size_t span_start = s.size(), begin_length = 0;
  if (ends_inside) {
    const size_t at = begin_mark.empty() ? std::string::npos : s.rfind(begin_mark);
    if (at != std::string::npos && at >= span_end + end_length) {
      span_start = at;
      begin_length = begin_mark.size();
    } else {
      span_start = span_end;  // nothing left outside the spans
    }
  }
  // The index of the first piece at or after position p of the sentence.
  const auto piece_at = [&s](size_t p) { return CountPlaceholders(std::string_view(s).substr(0, p)); };
  if (span_end < span_start) {
    const size_t middle_from = span_end + end_length;
    if (started_inside) AddItem(kItemCopy, PutBack(s, pieces_, 0, span_end, 0));
    for (size_t k = piece_at(middle_from); k < piece_at(span_start); ++k) {
      AddItem(kItemPiece, pieces_[k].text);
    }
    AddItem(kItemSentence, s.substr(middle_from, span_start - middle_from));
    if (ends_inside) {
      const size_t after = span_start + begin_length;
      AddItem(kItemCopy, PutBack(s, pieces_, after, s.size(), piece_at(after)));
    }
  } else {
    // All of it is marked: one untranslatable item, without the marks.
    std::string whole = PutBack(s, pieces_, 0, span_end, 0);
    const size_t rest_from = std::min(s.size(), span_end + end_length);
    whole += PutBack(s, pieces_, rest_from, s.size(), piece_at(rest_from));
    AddItem(kItemCopy, std::move(whole));
  }
  sentence_.clear();
  pieces_.clear();
}

void ParseRun::AddItem(uint8_t type, std::string text) {
  if (text.empty()) return;
  CItem item;
  item.type = type;
  if (s_.Format() == kFormatHtml && (type == kItemCopy || type == kItemPiece)) {
    // Alt values become "T" items before their tag's item.
    size_t from = 0;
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
      if (close > value) {
        CItem alt;
        alt.type = kItemAttribute;
        alt.source = text.substr(value, close - value);
        items_.push_back(std::move(alt));
        text.replace(value, close - value, 1, kPlaceholder);
        item.alt_slots.push_back({value, quoted});
        from = value + 1;
      } else {
        from = close + 1;
      }
    }
  }
  item.source = std::move(text);
  items_.push_back(std::move(item));
}

}  // namespace glosshub::parser
