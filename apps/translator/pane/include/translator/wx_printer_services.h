// Printing of the translator's panes through the toolkit (wxWidgets, which
// prints through GTK's print system): the print dialog (its page set-up
// tab chooses the paper) and a printout whose pages are the pane's text as
// CRtfEd::Print cuts it (IRichPane::FormatRange hands each page's text to
// the device, which lays it out in the page's area).
//
// The toolkit names no default printer before the user chose one in the
// print dialog, so DefaultPrinter and DisplayDevice answer null and the
// pane keeps the page size it was given. A view owns one object per pane
// and passes it to the pane's editor (CRtfEd); it must outlive that
// editor. UI thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "translator/rich_pane.h"

class wxPrintDialogData;
class wxPrintout;
class wxWindow;

namespace translator {

class WxPrinterServices final : public IPrinterServices {
 public:
  // The dialogs are owned by `parent` (may be null).
  explicit WxPrinterServices(wxWindow* parent);
  ~WxPrinterServices() override;
  WxPrinterServices(const WxPrinterServices&) = delete;
  WxPrinterServices& operator=(const WxPrinterServices&) = delete;

  std::unique_ptr<IPrintDevice> DefaultPrinter() override { return nullptr; }
  std::unique_ptr<IPrintDevice> DisplayDevice() override { return nullptr; }
  // The toolkit's print dialog; 1 and a device for the chosen printer and
  // paper when the user pressed Print, 0 otherwise. The choices are kept
  // for the next dialog.
  int ShowPrintDialog(unsigned flags, std::unique_ptr<IPrintDevice>& device) override;

  // What shows the print dialog and what prints a finished printout; the
  // defaults are the toolkit's dialog and its printer (without asking
  // again). Tests put their own in place of either; empty restores it.
  using DialogRunner = std::function<bool(wxWindow* parent, wxPrintDialogData& data)>;
  using PrintoutRunner = std::function<bool(wxPrintout& printout, wxPrintDialogData& data)>;
  void SetDialogRunner(DialogRunner runner);
  void SetPrintoutRunner(PrintoutRunner runner);

 private:
  friend class WxPrintDevice;
  bool RunPrintout(wxPrintout& printout);

  wxWindow* parent_;
  std::unique_ptr<wxPrintDialogData> data_;  // the user's last choices
  DialogRunner dialog_runner_;
  PrintoutRunner printout_runner_;
};

// The pages of a printout: each page's text (UTF-8) and its area in twips.
struct PrintedPage {
  std::string text;
  TwipsRect area;
};

// The pages a printout made by WxPrinterServices holds; empty for any
// other printout.
const std::vector<PrintedPage>& PagesOf(const wxPrintout& printout);

}  // namespace translator
