/*
 * Keeps a rich-text document in memory with a selection, a one-step undo snapshot and a clipboard
 * string, and serves them through the pane interface. Each edit clamps its text to limit_, takes a
 * snapshot with Remember, splices a slice into document_ with edit::Replace, sets modified_ and
 * reports through Changed. Positions are those of DocumentText, where every paragraph end counts
 * as kParagraphEnd. Stream input replaces the whole document only once ReadStreamInput has
 * accepted it, and then resets the selection and drops the undo state.
 */
#include "translator/memory_pane.h"

#include <algorithm>

#include "document_edit.h"
#include "translator/pane_formats.h"

namespace translator {

// A fresh RichDocument has exactly one font and one colour, so the default RunFormat's indexes
// resolve against its tables.
MemoryRichPane::MemoryRichPane() : default_format_(ToCharFormat(RichDocument{}, RunFormat{})) {}

void MemoryRichPane::GetSel(long& start, long& end) const {
  start = start_;
  end = end_;
}

void MemoryRichPane::SetSel(long start, long end) {
  const long length = TextLength();
  // Out-of-range ends are pulled back into the text; with length 10, SetSel(-1, 4) becomes a caret
  // at 4.
  ClampSelection(length, start, end);
  start_ = start;
  end_ = end;
}

long MemoryRichPane::TextLength() const { return DocumentLength(document_); }

std::string MemoryRichPane::GetText() const { return DocumentText(document_); }

std::string MemoryRichPane::GetTextRange(long start, long end) const {
  const std::string text = GetText();
  const long length = static_cast<long>(text.size());
  // A negative or too large end means the end of the text, and start is kept inside [0, end]; on
  // "hello", (2, -1) gives "llo".
  if (end < 0 || end > length) end = length;
  start = std::clamp(start, 0L, end);
  return text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

int MemoryRichPane::StreamIn(StreamFormat format, const StreamReader& reader) {
  RichDocument loaded;
  const int result =
      ReadStreamInput(format, reader, default_format_, limit_, loaded, &stream_error_);
  // A failed read never touches document_, so the pane, its selection and its undo state stay as
  // they were.
  if (result != kStreamOk) return result;
  document_ = std::move(loaded);
  // The old selection and snapshot point into the replaced text.
  start_ = end_ = 0;
  undo_.reset();
  modified_ = true;
  Changed();
  return kStreamOk;
}

int MemoryRichPane::StreamOut(StreamFormat format, const StreamWriter& writer) const {
  return WriteStreamOutput(format, document_, writer);
}

// Only one snapshot is kept, and each edit overwrites it before it changes the document.
void MemoryRichPane::Remember(bool can_undo) {
  if (can_undo) {
    undo_ = Snapshot{document_, start_, end_};
  } else {
    undo_.reset();  // an older state no longer matches the positions
  }
}

void MemoryRichPane::Changed() {
  if (listener_) listener_->OnChange();
}

void MemoryRichPane::Undo() {
  if (!undo_) return;
  // The current state becomes the new snapshot, so a second Undo redoes the edit.
  Snapshot current{document_, start_, end_};
  document_ = std::move(undo_->document);
  start_ = undo_->start;
  end_ = undo_->end;
  undo_ = std::move(current);
  modified_ = true;
  Changed();
}

void MemoryRichPane::Copy() {
  if (start_ < end_) *clipboard_ = GetTextRange(start_, end_);
}

void MemoryRichPane::Cut() {
  if (start_ == end_) return;
  Copy();
  ReplaceSel("", true);
}

// Pasting goes through ReplaceSel, so the limit and the undo snapshot apply as for typed text.
void MemoryRichPane::Paste() { ReplaceSel(*clipboard_, true); }

void MemoryRichPane::ReplaceSel(const std::string& text, bool can_undo) {
  // Room is the limit less the text that stays once the selection goes; with limit 100, length 90
  // and 5 selected, room is 15 and a 20-byte text is cut to 15. The max keeps room at 0 when the
  // text already exceeds the limit.
  const long room = std::max(0L, limit_ - (TextLength() - (end_ - start_)));
  const std::string_view fitting = std::string_view(text).substr(
      0, std::min(text.size(), static_cast<size_t>(room)));
  // Replacing a selection keeps its first character's format.
  RunFormat format = edit::FormatAt(document_, start_);
  if (start_ < end_) {
    const RichDocument selected = edit::Slice(document_, start_, end_);
    if (!selected.paragraphs.front().runs.empty()) {
      format = selected.paragraphs.front().runs.front().format;
    }
  }
  // The insertion copies the document's tables, so its format indexes point at the same fonts and
  // colours, and its paragraphs take the format of the paragraph holding start_.
  const RichDocument insert = PlainInsertion(
      document_, fitting, format,
      document_.paragraphs[edit::Locate(document_, start_).paragraph].format);
  Remember(can_undo);
  edit::Replace(document_, start_, end_, insert);
  // The caret goes by the inserted document's length, not the string's: "\r\n" becomes one
  // paragraph end and NUL bytes are dropped.
  start_ = end_ = start_ + DocumentLength(insert);
  modified_ = true;
  Changed();
}

CharFormat MemoryRichPane::GetSelectionCharFormat() const {
  if (start_ == end_) return ToCharFormat(document_, edit::FormatAt(document_, start_));
  // A selection with no runs gives no common format and falls back to the format at start_.
  const std::optional<CharFormat> common = CommonCharFormat(edit::Slice(document_, start_, end_));
  return common ? *common : ToCharFormat(document_, edit::FormatAt(document_, start_));
}

bool MemoryRichPane::SetSelectionCharFormat(const CharFormat& format) {
  if (start_ == end_) {
    // An empty paragraph shows its mark's format; text typed at the caret
    // takes the format of the character before it.
    const edit::Place place = edit::Locate(document_, start_);
    Paragraph& paragraph = document_.paragraphs[place.paragraph];
    // A caret in a paragraph that has text changes nothing.
    if (!paragraph.runs.empty()) return true;
    paragraph.mark = MergeCharFormat(format, paragraph.mark, document_);
    return true;
  }
  Remember(true);
  // Merging may add fonts and colours to document_'s own tables, so the slice's indexes are valid
  // when it is spliced back.
  const RichDocument slice =
      ReformatSlice(edit::Slice(document_, start_, end_), format, document_);
  edit::Replace(document_, start_, end_, slice);
  modified_ = true;
  Changed();
  return true;
}

bool MemoryRichPane::SetDefaultCharFormat(const CharFormat& format) {
  RichDocument scratch;  // holds the font and colour while they merge
  // The new format is merged over the current default inside a scratch document, so the result
  // carries its own face and colour rather than indexes into document_.
  const RunFormat merged =
      MergeCharFormat(format, MergeCharFormat(default_format_, RunFormat{}, scratch), scratch);
  default_format_ = ToCharFormat(scratch, merged);
  // Paragraph marks are rewritten only while the document has no text.
  if (TextLength() == 0) {
    const RunFormat mark = MergeCharFormat(default_format_, RunFormat{}, document_);
    for (Paragraph& p : document_.paragraphs) p.mark = mark;
  }
  return true;
}

void MemoryRichPane::SetTargetDevice(IPrintDevice* device, long line_width) {
  target_ = device;
  line_width_ = line_width;
}

long MemoryRichPane::FormatRange(IPrintDevice& device, const TwipsRect& /*page*/,
                                 const TwipsRect& area, long first, bool render) {
  // The page rectangle is ignored; the range ends where EstimatePageEnd says, and only plain text
  // is drawn.
  const long next = EstimatePageEnd(TextLength(), area, first);
  if (render && next > first) device.DrawPageText(GetTextRange(first, next), area);
  return next;
}

void MemoryRichPane::SetClipboard(std::string* clipboard) {
  // A null clipboard switches back to the pane's own string.
  clipboard_ = clipboard ? clipboard : &own_clipboard_;
}

void MemoryRichPane::SimulateRightClick(long x, long y) {
  if (listener_) listener_->OnRightClick(x, y);
}

void MemoryRichPane::SimulateFocus(bool gained) {
  if (listener_) listener_->OnFocus(gained);
}

}  // namespace translator
