// The rich-text pane the translator's pages work on, and the services its
// document operations print and choose fonts through.
//
// IRichPane is the one interface between the pages and a text pane: the
// on-screen pane implements it over a toolkit control, MemoryRichPane
// (memory_pane.h) over the model, for tests of the pages' logic. Positions
// count bytes of the pane's text, in which a paragraph end takes two
// ("\r\n"). All calls come from the user-interface thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace translator {

// Stream formats, numbered as the pages pass them.
enum class StreamFormat : int { kText = 1, kRtf = 2 };

// Errors of a stream: 0 is success.
enum StreamError : int {
  kStreamOk = 0,
  kStreamReadFailed = 1,   // the reader callback reported an error
  kStreamBadFormat = 2,    // the RTF was refused (message in LastStreamError)
  kStreamTooLong = 3,      // over the text limit or the input bound
  kStreamWriteFailed = 4,  // the writer callback refused a block
};

// The size of the blocks a stream hands its callbacks.
inline constexpr long kStreamBlockBytes = 4096;

// Fills `buffer` with up to `size` bytes; returns the count, 0 at the end,
// or a negative number on a read error.
using StreamReader = std::function<long(char* buffer, long size)>;
// Takes one block; false stops the stream with kStreamWriteFailed.
using StreamWriter = std::function<bool(const char* data, long size)>;

// Character format as the pages exchange it. `mask` says which members
// count (on reading: which are the same over the whole selection).
struct CharFormat {
  enum : unsigned {
    kBold = 1,
    kItalic = 2,
    kUnderline = 4,
    kStrike = 8,
    kSize = 16,
    kColour = 32,
    kFace = 64,
    kCharset = 128,
  };
  static constexpr unsigned kAll = 255;
  unsigned mask = 0;
  bool bold = false, italic = false, underline = false, strike = false;
  long height = 240;  // twips
  bool auto_colour = true;
  unsigned rgb = 0;   // 0x00BBGGRR when not automatic
  int charset = 0;
  int pitch_family = 0;
  std::string face;   // Windows-1252
};

// A rectangle in twips.
struct TwipsRect {
  long left = 0, top = 0, right = 0, bottom = 0;
};

// A printer (or the display) as a device to format text for and print on.
class IPrintDevice {
 public:
  virtual ~IPrintDevice() = default;
  virtual long PixelsPerInchX() const = 0;
  virtual long PixelsPerInchY() const = 0;
  // The whole sheet, in device pixels.
  virtual long PhysicalWidth() const = 0;
  virtual long PhysicalHeight() const = 0;
  // The printable area, in device pixels.
  virtual long PrintableWidth() const = 0;
  virtual long PrintableHeight() const = 0;
  virtual bool StartDocument(const std::string& name) = 0;
  virtual bool StartPage() = 0;
  // What a pane's FormatRange renders on the current page: its text
  // (Windows-1252, paragraphs ended by "\r\n") within `area` of the sheet
  // (twips). A device that draws nothing itself ignores it.
  virtual void DrawPageText(const std::string& /*text*/, const TwipsRect& /*area*/) {}
  virtual bool EndPage() = 0;
  virtual bool EndDocument() = 0;
};

// Printers and the print dialog; implemented by the on-screen layer.
class IPrinterServices {
 public:
  virtual ~IPrinterServices() = default;
  // The application's default printer, or null when there is none.
  virtual std::unique_ptr<IPrintDevice> DefaultPrinter() = 0;
  // A device for the display.
  virtual std::unique_ptr<IPrintDevice> DisplayDevice() = 0;
  // The system print dialog with its flags; 1 and a device when the user
  // chose to print.
  virtual int ShowPrintDialog(unsigned flags, std::unique_ptr<IPrintDevice>& device) = 0;
};

// A logical font as the font dialog takes and gives it.
struct LogicalFont {
  long height = 0;  // negative: the character height
  int weight = 400;
  bool italic = false;
  bool underline = false;
  int charset = 0;
  int quality = 0;
  int pitch_family = 0;
  std::string face;
};

// The system font dialog; implemented by the on-screen layer.
class IFontServices {
 public:
  virtual ~IFontServices() = default;
  // Shows the dialog initialised from `font` (screen fonts); true and the
  // chosen font on OK, false on Cancel.
  virtual bool ChooseFont(LogicalFont& font) = 0;
};

// Receives the pane's notifications.
class IRichPaneListener {
 public:
  virtual ~IRichPaneListener() = default;
  virtual void OnChange() {}
  virtual void OnRightClick(long /*x*/, long /*y*/) {}
  virtual void OnFocus(bool /*gained*/) {}
};

class IRichPane {
 public:
  virtual ~IRichPane() = default;

  // Selection; positions are clamped to the text.
  virtual void GetSel(long& start, long& end) const = 0;
  virtual void SetSel(long start, long end) = 0;
  // Scrolls the caret into view.
  virtual void ScrollCaret() = 0;

  virtual long TextLength() const = 0;
  virtual std::string GetText() const = 0;
  // The characters from `start` up to `end` (-1: the text's end).
  virtual std::string GetTextRange(long start, long end) const = 0;

  // Replaces the document with what `reader` gives (a failed stream leaves
  // the document as it was); returns a StreamError.
  virtual int StreamIn(StreamFormat format, const StreamReader& reader) = 0;
  // Hands the document to `writer` in blocks; returns a StreamError.
  virtual int StreamOut(StreamFormat format, const StreamWriter& writer) const = 0;
  // Why the last stream failed ("" after a success).
  virtual std::string LastStreamError() const = 0;

  virtual bool IsModified() const = 0;
  virtual void SetModified(bool modified) = 0;

  virtual bool CanUndo() const = 0;
  virtual void Undo() = 0;
  virtual void EmptyUndoBuffer() = 0;

  virtual void Copy() = 0;
  virtual void Cut() = 0;
  virtual void Paste() = 0;
  // Replaces the selection with plain text in the selection's format; the
  // caret ends after it.
  virtual void ReplaceSel(const std::string& text, bool can_undo) = 0;

  // The selection's format (of the character before an empty selection).
  virtual CharFormat GetSelectionCharFormat() const = 0;
  // Sets the members named by the mask on the selection; false when
  // nothing could be set.
  virtual bool SetSelectionCharFormat(const CharFormat& format) = 0;
  // The format of text typed into an empty document, and of plain text
  // streamed in.
  virtual bool SetDefaultCharFormat(const CharFormat& format) = 0;

  virtual void LimitText(long limit) = 0;
  virtual long GetLimitText() const = 0;

  // Lines wrap for this device and line width (twips; 0 the window's
  // width, 1 no wrapping). The device is not owned; null for the window.
  virtual void SetTargetDevice(IPrintDevice* device, long line_width) = 0;
  // Formats (and when `render`, draws) a page's text from `first` for the
  // device; returns the first character of the next page.
  virtual long FormatRange(IPrintDevice& device, const TwipsRect& page, const TwipsRect& area,
                           long first, bool render) = 0;
  // Drops what FormatRange kept between pages.
  virtual void FormatRangeDone() = 0;

  // The listener (not owned; null for none).
  virtual void SetListener(IRichPaneListener* listener) = 0;
};

}  // namespace translator
