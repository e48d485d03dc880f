// Editing the rich-text model by positions of the pane's text (a paragraph
// end counts two). Internal to the document library.
#pragma once

#include <cstddef>
#include <string_view>

#include "translator/rich_text.h"

namespace translator::edit {

// A place in the document: a paragraph and a byte offset inside it.
struct Place {
  size_t paragraph = 0;
  size_t offset = 0;
};

// The place of a position, clamped to the text; a position inside a
// paragraph end is the end of that paragraph.
Place Locate(const RichDocument& document, long position);

// The text length of one paragraph.
size_t ParagraphLength(const Paragraph& paragraph);

// The paragraphs of [start, end): runs cut at both ends, each paragraph
// with its own format and mark; tables are copied.
RichDocument Slice(const RichDocument& document, long start, long end);

// Replaces [start, end) with `insert`, whose indexes point into the same
// tables (only its paragraphs are used). The first paragraph keeps the
// format of the one at `start`, the last the mark of the one at `end`.
void Replace(RichDocument& document, long start, long end, const RichDocument& insert);

// The format text typed at `position` takes: the character before it, else
// the paragraph's first run, else its mark.
RunFormat FormatAt(const RichDocument& document, long position);

}  // namespace translator::edit
