// The on-screen rich-text pane: IRichPane over a multi-line wxTextCtrl
// (wxTE_RICH2; a GtkTextView underneath), which took a document at the
// source pane's limit in seconds where wxRichTextCtrl took minutes.
//
// The control holds the text; the formats live in its text buffer as tags
// that this pane makes, one per distinct run format and one per paragraph
// format, so reading the document back is linear in its runs. Each
// paragraph end is one newline in the control and carries the paragraph's
// mark as its run tag; the last paragraph's mark (and its format while it
// is empty) are kept here. Positions the pages see count a paragraph end
// as two ("\r\n"), as MemoryRichPane does; editing goes through the same
// shared routines (pane_formats.h), so both give the same text, selection
// and RTF for the same operations.
//
// Undo is this pane's (the toolkit's control has none): one level, as the
// pages expect, kept as the replaced slice, so its cost follows the edit,
// not the document. A line break inside a paragraph ('\v' in the model)
// shows as the control draws U+000B. The control belongs to its parent
// window while it lives, but the pane destroys it when it goes. UI thread
// only.
#pragma once

#include <memory>

#include "translator/rich_pane.h"

class wxTextCtrl;
class wxWindow;

namespace translator {

class WxRichPane final : public IRichPane {
 public:
  // Makes the control as a child of `parent` with window id `id`.
  WxRichPane(wxWindow* parent, int id);
  ~WxRichPane() override;
  WxRichPane(const WxRichPane&) = delete;
  WxRichPane& operator=(const WxRichPane&) = delete;

  wxTextCtrl* Control() const;

  void GetSel(long& start, long& end) const override;
  void SetSel(long start, long end) override;
  void ScrollCaret() override;
  long TextLength() const override;
  std::string GetText() const override;
  std::string GetTextRange(long start, long end) const override;
  int StreamIn(StreamFormat format, const StreamReader& reader) override;
  int StreamOut(StreamFormat format, const StreamWriter& writer) const override;
  std::string LastStreamError() const override;
  bool IsModified() const override;
  void SetModified(bool modified) override;
  bool CanUndo() const override;
  void Undo() override;
  void EmptyUndoBuffer() override;
  void Copy() override;
  void Cut() override;
  void Paste() override;
  void ReplaceSel(const std::string& text, bool can_undo) override;
  CharFormat GetSelectionCharFormat() const override;
  bool SetSelectionCharFormat(const CharFormat& format) override;
  bool SetDefaultCharFormat(const CharFormat& format) override;
  void LimitText(long limit) override;
  long GetLimitText() const override;
  void SetTargetDevice(IPrintDevice* device, long line_width) override;
  long FormatRange(IPrintDevice& device, const TwipsRect& page, const TwipsRect& area, long first,
                   bool render) override;
  void FormatRangeDone() override {}
  void SetListener(IRichPaneListener* listener) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace translator
