// The window of the source text page: the source pane (WxRichPane) on the
// page's panel, the find and replace dialog, the context menu 102 and the
// keys of table 145 from the program's catalogue, the main window's
// caption, and the font dialog and the printer services (the toolkit's
// print dialog and printout) behind the page's editor.
//
// Made by the program once the page's panel exists, before the page
// initialises; the page outlives it (the view gives the page back its
// in-memory pane when it goes). UI thread only.
#pragma once

#include <memory>

#include "pane_commands_window.h"

#include "platform/ui/catalogue.h"
#include "translator/rich_pane.h"
#include "translator/txt_ini.h"
#include "translator/wx_printer_services.h"
#include "wizard/wx/dialog_template.h"

class wxPanel;

namespace translator {

class WxRichPane;

// Dialog 118 in dialog units: the label above the pane and the hidden line
// 130 that marks the pane's bottom.
wizard::wx::DialogTemplate SourcePageTemplate();

class WxSourcePageView final : public SourcePageView, public IFontServices {
 public:
  WxSourcePageView(CTxtIni& page, wxPanel* panel, platform::ui::CatalogueRef catalogue);
  ~WxSourcePageView() override;

  WxRichPane& Pane() { return *pane_; }
  WxPrinterServices& Printers() { return *printers_; }

  void SetCaption(const std::string& caption) override;
  bool OpenFindDialog(bool replace, const FindSettings& settings) override;
  void CloseFindDialog() override;
  int TrackContextMenu(const std::map<int, bool>& enabled) override;
  bool ClipboardHasText() const override;
  void PlacePane() override;

  bool ChooseFont(LogicalFont& font) override;

  // The open find or replace dialog, or null.
  wxFindReplaceDialog* FindDialog() const { return commands_->FindDialog(); }

 private:
  CTxtIni& page_;
  wxPanel* panel_;
  platform::ui::CatalogueRef catalogue_;
  // The printers of the page's editor: the toolkit's print dialog and
  // printout.
  std::unique_ptr<WxPrinterServices> printers_;
  std::unique_ptr<WxRichPane> pane_;
  std::unique_ptr<WxPaneCommandsWindow> commands_;
};

}  // namespace translator
