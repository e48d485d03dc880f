// What every IRichPane implementation does the same way, whatever shows the
// text: character formats between the pages' CharFormat and the model's
// RunFormat, reading a stream into a document under the pane's bounds, and
// building the documents that replacing a selection and reformatting it
// put in its place. Keeping these in one place is what lets the on-screen
// pane and MemoryRichPane give the same text, selection and RTF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "translator/rich_pane.h"
#include "translator/rich_text.h"

namespace translator {

// The run format as the pages see it; every member counts (mask kAll).
CharFormat ToCharFormat(const RichDocument& tables, const RunFormat& format);

// `base` with the members of `format` that its mask names; fonts and
// colours missing from `tables` are added to them.
RunFormat MergeCharFormat(const CharFormat& format, RunFormat base, RichDocument& tables);

// The format the runs of `slice` share: the first run's, with the mask
// bits of members that differ cleared; nullopt when the slice has no run.
std::optional<CharFormat> CommonCharFormat(const RichDocument& slice);

// Reads the stream into `out`: RTF through the bounded reader, plain text
// in `default_format`. A document longer than `limit` characters is
// refused. Returns a StreamError and, on failure, why in `error` (cleared
// on success); `out` is only written on success.
int ReadStreamInput(StreamFormat format, const StreamReader& reader,
                    const CharFormat& default_format, long limit, RichDocument& out,
                    std::string* error);

// A selection as SetSel takes it: an end past the text (or negative) is
// the text's end, a negative start the end, and start <= end.
void ClampSelection(long length, long& start, long& end);

// Hands `document` as RTF or plain text to `writer` in blocks of
// kStreamBlockBytes; returns a StreamError.
int WriteStreamOutput(StreamFormat format, const RichDocument& document,
                      const StreamWriter& writer);

// Plain text as the paragraphs that replace a selection: all in `format`
// and `paragraph`; indexes point into `tables`, whose tables are copied.
RichDocument PlainInsertion(const RichDocument& tables, std::string_view text,
                            const RunFormat& format, const ParaFormat& paragraph);

// `slice` (paragraphs of a selection) with `format` merged into every run
// and into the mark of every paragraph but the last (whose end lies
// outside the selection); new fonts and colours go into `tables`.
RichDocument ReformatSlice(const RichDocument& slice, const CharFormat& format,
                           RichDocument& tables);

// Where a page printed from `first` ends, for panes that lay out no glyphs:
// a fixed cell of 144 by 240 twips a character (10 characters an inch, 6
// lines) over the print area.
long EstimatePageEnd(long length, const TwipsRect& area, long first);

}  // namespace translator
