// An IRichPane over the rich-text model, without a screen: what the pages'
// logic is tested against, and what the document operations run on where
// no control exists.
//
// Behaves as the on-screen pane: one level of undo (undoing twice redoes),
// a text limit (32767 until LimitText; typed and pasted text is cut to fit,
// a stream over it is refused), stream-in that replaces the document only
// when the whole input was accepted and marks it modified, change
// notifications after every change of the text. The clipboard holds plain
// text and is the pane's own unless shared with SetClipboard. Printing
// formats a fixed number of characters per page from the area's size.
// Owns its document; not thread-safe.
#pragma once

#include <optional>
#include <string>

#include "translator/rich_pane.h"
#include "translator/rich_text.h"

namespace translator {

inline constexpr long kDefaultTextLimit = 32767;

class MemoryRichPane : public IRichPane {
 public:
  MemoryRichPane();

  void GetSel(long& start, long& end) const override;
  void SetSel(long start, long end) override;
  void ScrollCaret() override { ++scrolls_; }
  long TextLength() const override;
  std::string GetText() const override;
  std::string GetTextRange(long start, long end) const override;
  int StreamIn(StreamFormat format, const StreamReader& reader) override;
  int StreamOut(StreamFormat format, const StreamWriter& writer) const override;
  std::string LastStreamError() const override { return stream_error_; }
  bool IsModified() const override { return modified_; }
  void SetModified(bool modified) override { modified_ = modified; }
  bool CanUndo() const override { return undo_.has_value(); }
  void Undo() override;
  void EmptyUndoBuffer() override { undo_.reset(); }
  void Copy() override;
  void Cut() override;
  void Paste() override;
  void ReplaceSel(const std::string& text, bool can_undo) override;
  CharFormat GetSelectionCharFormat() const override;
  bool SetSelectionCharFormat(const CharFormat& format) override;
  bool SetDefaultCharFormat(const CharFormat& format) override;
  void LimitText(long limit) override { limit_ = limit > 0 ? limit : kDefaultTextLimit; }
  long GetLimitText() const override { return limit_; }
  void SetTargetDevice(IPrintDevice* device, long line_width) override;
  long FormatRange(IPrintDevice& device, const TwipsRect& page, const TwipsRect& area, long first,
                   bool render) override;
  void FormatRangeDone() override {}
  void SetListener(IRichPaneListener* listener) override { listener_ = listener; }

  // The model, for tests and for code that owns the pane.
  const RichDocument& Document() const { return document_; }
  // Shares a clipboard between panes (not owned; null: the pane's own).
  void SetClipboard(std::string* clipboard);
  // Raise the notifications a user's mouse and focus would.
  void SimulateRightClick(long x, long y);
  void SimulateFocus(bool gained);
  // What the pane was asked for: scrolls, the wrap device and width.
  int ScrollCount() const { return scrolls_; }
  IPrintDevice* TargetDevice() const { return target_; }
  long LineWidth() const { return line_width_; }

 private:
  struct Snapshot {
    RichDocument document;
    long start = 0, end = 0;
  };
  void Remember(bool can_undo);
  void Changed();

  RichDocument document_;
  CharFormat default_format_;  // every member counts
  long start_ = 0, end_ = 0;
  long limit_ = kDefaultTextLimit;
  bool modified_ = false;
  std::optional<Snapshot> undo_;
  std::string stream_error_;
  std::string own_clipboard_;
  std::string* clipboard_ = &own_clipboard_;
  IRichPaneListener* listener_ = nullptr;
  IPrintDevice* target_ = nullptr;
  long line_width_ = 0;
  int scrolls_ = 0;
};

}  // namespace translator
