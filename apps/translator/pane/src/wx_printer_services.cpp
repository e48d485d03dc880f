#include "translator/wx_printer_services.h"

#include <wx/cmndata.h>
#include <wx/dc.h>
#include <wx/paper.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/arrstr.h>

#include <algorithm>
#include <utility>

#include "platform/text/codec.h"

namespace translator {

namespace {

constexpr long kTwipsPerInch = 1440;
constexpr long kPointsPerInch = 72;
constexpr double kTwipsPerTenthMm = 1440.0 / 254.0;
// The print dialog's flags that leave out the selection and page numbers.
constexpr unsigned kNoSelection = 0x4;
constexpr unsigned kNoPageNumbers = 0x8;
// The printed text's size, in points.
constexpr int kTextPoints = 10;

const std::vector<PrintedPage> kNoPages;

// The sheet of the chosen paper in twips, Letter when the toolkit names
// none, turned for landscape.
wxSize SheetTwips(const wxPrintData& data) {
  wxSize tenths(2159, 2794);  // Letter
  if (const wxPrintPaperType* paper = wxThePrintPaperDatabase
                                          ? wxThePrintPaperDatabase->FindPaperType(data.GetPaperId())
                                          : nullptr) {
    tenths = paper->GetSize();
  } else if (data.GetPaperSize().x > 0 && data.GetPaperSize().y > 0) {
    tenths = data.GetPaperSize() * 10;  // millimetres
  }
  wxSize twips(static_cast<int>(tenths.x * kTwipsPerTenthMm), static_cast<int>(tenths.y * kTwipsPerTenthMm));
  if (data.GetOrientation() == wxLANDSCAPE) std::swap(twips.x, twips.y);
  return twips;
}

// The lines of `text` as the page shows them: paragraphs and line breaks
// end lines, and a line wider than `width` (in the DC's logical units)
// breaks before the word that does not fit, or inside a word wider than
// the line. Each word is measured with the line it joins, so the cost
// follows the text times one line.
std::vector<wxString> WrapLines(wxDC& dc, const wxString& text, wxCoord width) {
  std::vector<wxString> lines;
  const auto fits = [&](const wxString& line) { return dc.GetTextExtent(line).x <= width; };
  const auto add_paragraph = [&](const wxString& paragraph) {
    wxString line;
    for (const wxString& word : wxSplit(paragraph, ' ', '\0')) {
      const wxString joined = line.empty() ? word : line + " " + word;
      if (fits(joined)) {
        line = joined;
        continue;
      }
      if (!line.empty()) lines.push_back(line);
      line = word;
      while (line.size() > 1 && !fits(line)) {
        size_t cut = 1;
        while (cut + 1 < line.size() && fits(line.Left(cut + 1))) ++cut;
        lines.push_back(line.Left(cut));
        line = line.Mid(cut);
      }
    }
    lines.push_back(line);
  };
  wxString paragraph;
  for (size_t i = 0; i < text.size(); ++i) {
    const wxUniChar c = text[i];
    if (c == '\r' || c == '\n' || c == '\v') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      add_paragraph(paragraph);
      paragraph.clear();
    } else {
      paragraph += c;
    }
  }
  if (!paragraph.empty()) add_paragraph(paragraph);
  return lines;
}

}  // namespace

class PanePrintout final : public wxPrintout {
 public:
  PanePrintout(const std::string& title, std::vector<PrintedPage> pages)
      : wxPrintout(wxString::FromUTF8(platform::text::Cp1252ToUtf8(title))), pages_(std::move(pages)) {}

  const std::vector<PrintedPage>& pages() const { return pages_; }

  bool HasPage(int page) override { return page >= 1 && page <= static_cast<int>(pages_.size()); }

  void GetPageInfo(int* min_page, int* max_page, int* from, int* to) override {
    const int count = static_cast<int>(pages_.size());
    *min_page = count > 0 ? 1 : 0;
    *max_page = count;
    *from = *min_page;
    *to = count;
  }

  bool OnPrintPage(int page) override {
    wxDC* dc = GetDC();
    if (!dc || !HasPage(page)) return false;
    // Logical units of a screen pixel, so the text has its screen size on
    // paper whatever the printer's resolution.
    MapScreenSizeToPage();
    int ppi_x = 0, ppi_y = 0;
    GetPPIScreen(&ppi_x, &ppi_y);
    if (ppi_x <= 0 || ppi_y <= 0) return false;
    const PrintedPage& printed = pages_[static_cast<size_t>(page - 1)];
    const auto x = [&](long twips) { return static_cast<wxCoord>(twips * ppi_x / kTwipsPerInch); };
    const auto y = [&](long twips) { return static_cast<wxCoord>(twips * ppi_y / kTwipsPerInch); };
    dc->SetFont(wxFontInfo(kTextPoints).Family(wxFONTFAMILY_ROMAN));
    dc->SetTextForeground(*wxBLACK);
    const wxCoord left = x(printed.area.left), top = y(printed.area.top);
    const wxCoord width = std::max<wxCoord>(1, x(printed.area.right) - left);
    const wxCoord bottom = y(printed.area.bottom);
    const wxCoord line_height = std::max<wxCoord>(1, dc->GetCharHeight());
    wxCoord at = top;
    for (const wxString& line : WrapLines(*dc, wxString::FromUTF8(printed.text), width)) {
      if (at + line_height > bottom && at > top) break;  // the rest is off the sheet
      dc->DrawText(line, left, at);
      at += line_height;
    }
    return true;
  }

 private:
  std::vector<PrintedPage> pages_;
};

// The printer and paper the user chose: its pages gather as the editor
// cuts the document, and the finished document goes to the toolkit.
class WxPrintDevice final : public IPrintDevice {
 public:
  WxPrintDevice(WxPrinterServices& services, wxSize sheet_twips)
      : services_(services), sheet_(sheet_twips) {}

  long PixelsPerInchX() const override { return kPointsPerInch; }
  long PixelsPerInchY() const override { return kPointsPerInch; }
  long PhysicalWidth() const override { return sheet_.x * kPointsPerInch / kTwipsPerInch; }
  long PhysicalHeight() const override { return sheet_.y * kPointsPerInch / kTwipsPerInch; }
  long PrintableWidth() const override { return PhysicalWidth(); }
  long PrintableHeight() const override { return PhysicalHeight(); }

  bool StartDocument(const std::string& name) override {
    name_ = name;
    pages_.clear();
    return true;
  }
  bool StartPage() override {
    pages_.emplace_back();
    return true;
  }
  void DrawPageText(const std::string& text, const TwipsRect& area) override {
    if (pages_.empty()) pages_.emplace_back();
    pages_.back().text += platform::text::Cp1252ToUtf8(text);
    pages_.back().area = area;
  }
  bool EndPage() override { return true; }
  bool EndDocument() override {
    // A page the editor rendered nothing on is no page of the document.
    std::erase_if(pages_, [](const PrintedPage& page) { return page.text.empty(); });
    if (pages_.empty()) return true;
    PanePrintout printout(name_, std::move(pages_));
    pages_.clear();
    return services_.RunPrintout(printout);
  }

 private:
  WxPrinterServices& services_;
  wxSize sheet_;
  std::string name_;
  std::vector<PrintedPage> pages_;
};

WxPrinterServices::WxPrinterServices(wxWindow* parent)
    : parent_(parent), data_(std::make_unique<wxPrintDialogData>()) {}

WxPrinterServices::~WxPrinterServices() = default;

void WxPrinterServices::SetDialogRunner(DialogRunner runner) { dialog_runner_ = std::move(runner); }

void WxPrinterServices::SetPrintoutRunner(PrintoutRunner runner) { printout_runner_ = std::move(runner); }

int WxPrinterServices::ShowPrintDialog(unsigned flags, std::unique_ptr<IPrintDevice>& device) {
  wxPrintDialogData data(*data_);
  data.EnableSelection((flags & kNoSelection) == 0);
  data.EnablePageNumbers((flags & kNoPageNumbers) == 0);
  data.SetAllPages(true);
  bool chosen = false;
  if (dialog_runner_) {
    chosen = dialog_runner_(parent_, data);
  } else {
    wxPrintDialog dialog(parent_, &data);
    if (dialog.ShowModal() == wxID_OK) {
      data = dialog.GetPrintDialogData();
      chosen = true;
    }
  }
  if (!chosen) return 0;
  *data_ = data;
  device = std::make_unique<WxPrintDevice>(*this, SheetTwips(data_->GetPrintData()));
  return 1;
}

bool WxPrinterServices::RunPrintout(wxPrintout& printout) {
  if (printout_runner_) return printout_runner_(printout, *data_);
  wxPrinter printer(data_.get());
  return printer.Print(parent_, &printout, false);
}

const std::vector<PrintedPage>& PagesOf(const wxPrintout& printout) {
  const auto* pane_printout = dynamic_cast<const PanePrintout*>(&printout);
  return pane_printout ? pane_printout->pages() : kNoPages;
}

}  // namespace translator
