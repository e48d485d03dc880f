// The window of the target text page (dialog 122): the borrowed source pane
// above the separator, the target pane (WxRichPane, control 183) below it,
// the page's find dialog, menu 103 and keys of table 146. A key pressed
// while the source pane has the focus is the source page's command; a
// right click reaches each pane's own page through the pane's listener.
//
// Made by the program once the page's panel exists, before the page
// initialises; the page gets its in-memory pane back when the view goes.
// The source pane and the font dialog belong to the source page's view,
// which outlives this one; the target pane's printers are this view's.
// UI thread only.
#pragma once

#include <memory>

#include "pane_commands_window.h"
#include "platform/ui/catalogue.h"
#include "translator/target_page.h"
#include "translator/wx_printer_services.h"
#include "wizard/control_layout.h"
#include "wizard/wx/dialog_template.h"

class wxPanel;

namespace translator {

class WxRichPane;

// Dialog 122 in dialog units: the source label, the hidden separator 130
// and the target's label (the panes are the views' own).
wizard::wx::DialogTemplate TargetPageTemplate();

class WxTargetPageView final : public TargetPageView {
 public:
  WxTargetPageView(CTxtTrad& page, wxPanel* panel, platform::ui::CatalogueRef catalogue,
                   WxRichPane* source_pane, IFontServices* fonts);
  ~WxTargetPageView() override;

  WxRichPane& Pane() { return *pane_; }
  WxPrinterServices& Printers() { return *printers_; }

  void PlacePanes() override;
  bool OpenFindDialog(bool replace, const FindSettings& settings) override;
  void CloseFindDialog() override;
  int TrackContextMenu(const std::map<int, bool>& enabled) override;
  bool ClipboardHasText() const override;

 private:
  void Arrange();

  CTxtTrad& page_;
  wxPanel* panel_;
  WxRichPane* source_pane_;
  // The printers of the page's editor: the toolkit's print dialog and
  // printout.
  std::unique_ptr<WxPrinterServices> printers_;
  std::unique_ptr<WxRichPane> pane_;
  std::unique_ptr<WxPaneCommandsWindow> commands_;
  wizard::ControlRects recorded_;
  wizard::Size first_;
};

}  // namespace translator
