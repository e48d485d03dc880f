// CRtfEd: selection, formats, print geometry and printing.
#include "translator/rtf_ed.h"

namespace translator {

// printers and fonts may be null; each method that uses one checks it first.
CRtfEd::CRtfEd(IRichPane& pane, IPrinterServices* printers, IFontServices* fonts)
    : pane_(pane), printers_(printers), fonts_(fonts) {}

CRtfEd::~CRtfEd() {
  // The pane must not keep pointing at the device that goes with us.
  if (target_) pane_.SetTargetDevice(nullptr, 0);
}

void CRtfEd::SetSel(long start, long end, bool scroll) {
  pane_.SetSel(start, end);
  if (scroll) pane_.ScrollCaret();
}

long CRtfEd::GetAllText(std::string& text) const {
  text = pane_.GetText();
  // The returned count is in bytes of the pane's text.
  return static_cast<long>(text.size());
}

int CRtfEd::ChangeFont() {
  // Returns 0 with no font service, when the dialog is cancelled or when the pane refuses the
  // format, and 1 otherwise.
  if (!fonts_) return 0;
  const CharFormat current = pane_.GetSelectionCharFormat();
  LogicalFont font;
  // A height of 240 becomes -12 for the dialog, and -20 × -12 brings it back to 240.
  font.height = current.height / -20;
  font.weight = current.bold ? 700 : 400;
  font.italic = current.italic;
  font.underline = current.underline;
  font.charset = 1;  // the default character set: the dialog lists every font
  font.quality = 0;
  font.pitch_family = current.pitch_family;
  font.face = current.face;
  if (!fonts_->ChooseFont(font)) return 0;
  CharFormat chosen;
  chosen.mask = CharFormat::kBold | CharFormat::kItalic | CharFormat::kUnderline |
                CharFormat::kSize | CharFormat::kFace | CharFormat::kCharset;
  // Only a weight of exactly 700 counts as bold.
  chosen.bold = font.weight == 700;
  chosen.italic = font.italic;
  chosen.underline = font.underline;
  chosen.height = -20 * font.height;
  chosen.pitch_family = font.pitch_family;
  chosen.face = font.face;
  chosen.charset = current.charset;
  return pane_.SetSelectionCharFormat(chosen) ? 1 : 0;
}

void CRtfEd::NewDocument() {
  // The reader returns 0 at once, so the pane loads an empty document before the default format is
  // set.
  pane_.StreamIn(StreamFormat::kText, [](char*, long) -> long { return 0; });
  CharFormat format;
  format.mask = CharFormat::kAll;
  format.height = 240;
  format.face = "Courier";
  pane_.SetDefaultCharFormat(format);
  // Loading marks the pane modified, so a new document is set back to unmodified.
  pane_.SetModified(false);
}

void CRtfEd::SetPageSize(long width, long height) {
  page_width_ = width;
  page_height_ = height;
}

void CRtfEd::ApplyWrapMode() {
  std::unique_ptr<IPrintDevice> device;
  long width = 0;
  // Mode 0 sets width 1 with no device, mode 1 width 0, mode 2 the default printer or else the
  // display with the page width less the margins; any other mode leaves the pane as it is.
  switch (wrap_mode_) {
    case 0:
      width = 1;
      break;
    case 1:
      width = 0;
      break;
    case 2:
      if (printers_) {
        device = printers_->DefaultPrinter();
        if (!device) device = printers_->DisplayDevice();
      }
      width = page_width_ - margins_.left - margins_.right;
      break;
    default:
      return;
  }
  pane_.SetTargetDevice(device.get(), width);
  target_ = std::move(device);  // the old device goes once the pane let it go
}

void CRtfEd::UpdatePageSize() {
  long width = kDefaultPageWidth, height = kDefaultPageHeight;
  const std::unique_ptr<IPrintDevice> printer = printers_ ? printers_->DefaultPrinter() : nullptr;
  // A device that reports no resolution is no printer: never a divisor of 0.
  if (printer && printer->PixelsPerInchX() > 0 && printer->PixelsPerInchY() > 0) {
    // Pixels become twips through 1440 per inch: 5100 pixels at 600 per inch give 12240.
    width = printer->PhysicalWidth() * 1440 / printer->PixelsPerInchX();
    height = printer->PhysicalHeight() * 1440 / printer->PixelsPerInchY();
  }
  // Nothing is reapplied unless the size changed, and then only in mode 2, the one that depends on
  // the page width.
  if (width == page_width_ && height == page_height_) return;
  page_width_ = width;
  page_height_ = height;
  if (wrap_mode_ == 2) ApplyWrapMode();
}

bool CRtfEd::Print(const std::string& document_name, double left, double top, double right,
                   double bottom) {
  if (!printers_) return false;
  std::unique_ptr<IPrintDevice> printer;
  if (printers_->ShowPrintDialog(kPrintDialogFlags, printer) != 1 || !printer) return false;
  if (printer->PixelsPerInchX() <= 0 || printer->PixelsPerInchY() <= 0) return false;
  const long width = printer->PrintableWidth() * 1440 / printer->PixelsPerInchX();
  const long height = printer->PrintableHeight() * 1440 / printer->PixelsPerInchY();
  const TwipsRect page{0, 0, width, height};
  // The margins are in inches and become twips through 1440.
  const TwipsRect area{static_cast<long>(left * 1440), static_cast<long>(top * 1440),
                       width - static_cast<long>(right * 1440),
                       height - static_cast<long>(bottom * 1440)};
  const long length = pane_.TextLength();
  printer->StartDocument(document_name);
  long first = 0;
  for (;;) {
    printer->StartPage();
    const long next = pane_.FormatRange(*printer, page, area, first, true);
    printer->EndPage();
    // Pages stop when a range makes no progress or reaches the text length, so an empty document
    // still prints one page.
    if (next <= first || next >= length) break;
    first = next;
  }
  // The pane is told formatting is over once the last page is done.
  pane_.FormatRangeDone();
  printer->EndDocument();
  return false;
}

}  // namespace translator
