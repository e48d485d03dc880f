// The document operations the translator's pages share, over one pane:
// loading a file or a text as RTF or plain text, streaming out to a file or
// to memory with progress, counting the RTF size, a new document, search,
// the word at the cursor, the font dialog, and the line width kept in step
// with the printed page.
//
// Ownership: the pane and the services are the caller's and must outlive
// the object; services may be null (no printer, no font dialog). The
// object owns the device it wraps lines for. User-interface thread only;
// the stream operations report to one status sink and are not reentrant.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "translator/rich_pane.h"
#include "translator/rtf_writer.h"
#include "translator/status_sink.h"

namespace translator {

// Flags of FindText: the find dialog's two, and two of this class.
enum FindFlags : unsigned {
  kFindWholeWord = 2,
  kFindMatchCase = 4,
  kFindFromStart = 0x2000,      // search from the text's start, not after the selection's
  kFindKeepSelection = 0x4000,  // leave the selection where it is
};

// The print dialog's flags: return a device, the setup dialog, no page
// numbers, no selection.
inline constexpr unsigned kPrintDialogFlags = 332;

// The page size assumed without a printer: 8.5 by 11 inches, in twips.
inline constexpr long kDefaultPageWidth = 12240;
inline constexpr long kDefaultPageHeight = 15840;

class CRtfEd {
 public:
  explicit CRtfEd(IRichPane& pane, IPrinterServices* printers = nullptr,
                  IFontServices* fonts = nullptr);
  ~CRtfEd();
  CRtfEd(const CRtfEd&) = delete;
  CRtfEd& operator=(const CRtfEd&) = delete;

  IRichPane& Pane() { return pane_; }

  // Where stream-outs report progress (the main window's sink); null: none.
  void SetStatusSink(IStatusSink* sink) { sink_ = sink; }

  // The selection; with `scroll` the caret is scrolled into view.
  void GetSel(long& start, long& end) const { pane_.GetSel(start, end); }
  void SetSel(long start, long end, bool scroll);
  std::string GetTextRange(long start, long end) const { return pane_.GetTextRange(start, end); }
  // The whole text into `text`; returns its length.
  long GetAllText(std::string& text) const;

  // One stream-in of the pane; returns its StreamError.
  int StreamIn(StreamFormat format, const StreamReader& reader);
  // Loads a regular file, as RTF when it starts with "{\rtf1", else as
  // plain text, and clears the modified mark. 1 on success; 0 for an empty
  // path, a file that does not open for reading, or a stream the pane
  // refused (the pane then keeps what it held).
  int LoadFile(const std::string& path);
  // Loads a text up to its first NUL, as RTF when it starts with "{\rtf1";
  // the modified mark is left alone. Returns the StreamError.
  int LoadFromString(std::string_view text);
  // The byte count of the document streamed out in `format`.
  long CountStreamOut(StreamFormat format) const;
  // Writes the document to the file atomically (a new file renamed over
  // the old one), reporting progress; clears the modified mark when the
  // file was written. A replaced file keeps its owner and permissions, and
  // a symbolic link stays, its target written. 1 on success, 0 on an empty
  // path, a folder that cannot take the file, or a failed stream or write.
  int SaveToFile(const std::string& path, StreamFormat format);
  // The form SaveToFile writes plain text in (rtf_writer.h); the default is
  // the model's own, Windows-1252 with CR LF.
  void SetPlainTextForm(const PlainTextForm& form) { plain_form_ = form; }
  // The document into `out`, reporting progress; sets the last stream-out
  // size. False (and `out` empty) when the stream failed.
  bool StreamOutToMemory(StreamFormat format, std::string& out);
  // Bytes of the last stream-out to memory (0 until one); the progress
  // range of saving.
  long LastStreamOutSize() const { return last_stream_out_; }

  // The font dialog for the selection; the result of setting the format,
  // 0 on Cancel or without a font dialog.
  int ChangeFont();
  // An empty document in 12-point Courier, not modified.
  void NewDocument();
  // Prints through the print dialog's device with margins in inches;
  // always false.
  bool Print(const std::string& document_name, double left, double top, double right,
             double bottom);

  // The print geometry the owning page sets: page size and margins in
  // twips (only left and right count), wrap mode 0 none, 1 the window,
  // 2 the printed line.
  void SetPageSize(long width, long height);
  void SetMargins(const TwipsRect& margins) { margins_ = margins; }
  void SetWrapMode(int mode) { wrap_mode_ = mode; }
  long PageWidth() const { return page_width_; }
  long PageHeight() const { return page_height_; }
  int WrapMode() const { return wrap_mode_; }
  // Gives the pane the device and line width of the wrap mode.
  void ApplyWrapMode();
  // Reads the default printer's page size (the default size without one)
  // and, when it changed, wraps again in mode 2.
  void UpdatePageSize();

  // Finds `text` (FindFlags) up to the text's end; the position or -1. A
  // match is selected and scrolled into view unless kFindKeepSelection.
  long FindText(std::string_view text, unsigned flags);
  // Every match of `text` from the text's start, not overlapping, in one
  // pass over one copy of the text (kFindWholeWord and kFindMatchCase
  // count); the selection is left alone.
  std::vector<long> FindAll(std::string_view text, unsigned flags) const;
  // The word at the caret, or the selection's first maximum - 1
  // characters, without surrounding separators, into `word`; returns its
  // length, 0 (word untouched) when there is none.
  long GetWordAtSelection(std::string& word, long maximum) const;

 private:
  IRichPane& pane_;
  IPrinterServices* printers_;
  IFontServices* fonts_;
  IStatusSink* sink_ = nullptr;
  TwipsRect margins_;
  long page_width_ = kDefaultPageWidth;
  long page_height_ = kDefaultPageHeight;
  std::unique_ptr<IPrintDevice> target_;
  long last_stream_out_ = 0;
  int wrap_mode_ = 0;
  PlainTextForm plain_form_;
};

}  // namespace translator
