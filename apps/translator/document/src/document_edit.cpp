/*
 * Edits the model by pane positions. Locate turns a position into a paragraph and byte offset, and
 * Slice, Replace and FormatAt work from the places it gives. Slice copies a selection as a
 * document with the source's tables. Replace swaps a selection for another document's paragraphs.
 * Runs are copied through AppendRunText, so neighbouring runs of one format are joined.
 */
#include "document_edit.h"

#include <algorithm>

namespace translator::edit {
namespace {

// Appends the bytes [from, to) of the runs to `out`, joining formats.
void CopyRuns(const std::vector<Run>& runs, size_t from, size_t to, Paragraph& out) {
  // `at` is the byte offset where the current run starts. For example, runs "ab" and "cde" with
  // from 1 and to 4 give "b" and then "cd".
  size_t at = 0;
  for (const Run& run : runs) {
    const size_t begin = at, end = at + run.text.size();
    at = end;
    if (end <= from) continue;
    if (begin >= to) break;
    const size_t a = std::max(begin, from) - begin;
    const size_t b = std::min(end, to) - begin;
    AppendRunText(out, run.format, std::string_view(run.text).substr(a, b - a));
  }
}

void AppendRuns(const Paragraph& from, Paragraph& out) {
  for (const Run& run : from.runs) AppendRunText(out, run.format, run.text);
}

}  // namespace

size_t ParagraphLength(const Paragraph& paragraph) {
  size_t length = 0;
  for (const Run& run : paragraph.runs) length += run.text.size();
  return length;
}

Place Locate(const RichDocument& document, long position) {
  // A negative position counts as 0. A position past the text falls to the last paragraph, with
  // its offset clamped to that paragraph's length.
  size_t left = static_cast<size_t>(std::max(position, 0L));
  for (size_t p = 0; p < document.paragraphs.size(); ++p) {
    const size_t length = ParagraphLength(document.paragraphs[p]);
    if (left <= length || p + 1 == document.paragraphs.size()) {
      return Place{p, std::min(left, length)};
    }
    left -= length;
    // A position inside the "\r\n" is the end of paragraph p. For paragraphs "abc" and "de",
    // position 4 gives {0, 3} and position 5 gives {1, 0}.
    if (left < kParagraphEnd.size()) return Place{p, length};
    left -= kParagraphEnd.size();
  }
  // This is reached only when the document has no paragraph.
  return Place{};
}

RichDocument Slice(const RichDocument& document, long start, long end) {
  const Place a = Locate(document, start);
  // An end before start counts as start, so the slice is empty.
  const Place b = Locate(document, std::max(start, end));
  RichDocument slice;
  slice.fonts = document.fonts;
  slice.colours = document.colours;
  // The constructor's empty paragraph is dropped. Each copied paragraph keeps its format and mark,
  // even when only part of its text is taken.
  slice.paragraphs.clear();
  for (size_t p = a.paragraph; p <= b.paragraph; ++p) {
    const Paragraph& source = document.paragraphs[p];
    Paragraph& out = slice.paragraphs.emplace_back();
    out.format = source.format;
    out.mark = source.mark;
    const size_t from = p == a.paragraph ? a.offset : 0;
    const size_t to = p == b.paragraph ? b.offset : ParagraphLength(source);
    CopyRuns(source.runs, from, to, out);
  }
  return slice;
}

void Replace(RichDocument& document, long start, long end, const RichDocument& insert) {
  const Place a = Locate(document, start);
  const Place b = Locate(document, std::max(start, end));
  // These references stay valid because the vector is not changed until `middle` is built.
  const Paragraph& first_source = document.paragraphs[a.paragraph];
  const Paragraph& last_source = document.paragraphs[b.paragraph];
  std::vector<Paragraph> middle;
  middle.reserve(insert.paragraphs.size());
  for (size_t k = 0; k < insert.paragraphs.size(); ++k) {
    const Paragraph& piece = insert.paragraphs[k];
    Paragraph& out = middle.emplace_back();
    // The first paragraph keeps the format of the paragraph where the selection starts, and the
    // last keeps the mark of the paragraph where it ends. Insert's tables are not read, so its run
    // indexes are used as they stand.
    out.format = k == 0 ? first_source.format : piece.format;
    out.mark = k + 1 == insert.paragraphs.size() ? last_source.mark : piece.mark;
    if (k == 0) CopyRuns(first_source.runs, 0, a.offset, out);
    AppendRuns(piece, out);
    if (k + 1 == insert.paragraphs.size()) {
      CopyRuns(last_source.runs, b.offset, ParagraphLength(last_source), out);
    }
  }
  if (middle.empty()) {  // nothing inserted: the two ends join
    Paragraph& out = middle.emplace_back();
    out.format = first_source.format;
    out.mark = last_source.mark;
    CopyRuns(first_source.runs, 0, a.offset, out);
    CopyRuns(last_source.runs, b.offset, ParagraphLength(last_source), out);
  }
  auto& paragraphs = document.paragraphs;
  const auto first = paragraphs.begin() + static_cast<std::ptrdiff_t>(a.paragraph);
  const auto last = paragraphs.begin() + static_cast<std::ptrdiff_t>(b.paragraph) + 1;
  // `erase` returns the spot where the removed paragraphs stood, and `middle` is moved in there.
  const auto at = paragraphs.erase(first, last);
  paragraphs.insert(at, std::make_move_iterator(middle.begin()),
                    std::make_move_iterator(middle.end()));
}

RunFormat FormatAt(const RichDocument& document, long position) {
  const Place place = Locate(document, position);
  const Paragraph& paragraph = document.paragraphs[place.paragraph];
  if (place.offset > 0) {
    size_t at = 0;
    for (const Run& run : paragraph.runs) {
      at += run.text.size();
      // The run holding the character before the position wins. With runs "ab" and "c", offset 2
      // gives the first run's format and offset 3 the second's. Offset 0 falls through to the
      // first run, or to the mark when there are no runs.
      if (place.offset <= at) return run.format;
    }
  }
  return paragraph.runs.empty() ? paragraph.mark : paragraph.runs.front().format;
}

}  // namespace translator::edit
