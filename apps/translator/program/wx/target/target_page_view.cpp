/*
 * Builds the target text page's window: it makes the target pane on the page's panel, hides the
 * separator line, routes the page's menu, keys and find dialog through one commands window, and
 * hands the pane and its printers to the page. The constructor records the pixel rectangles of the
 * labels, the separator and both panes at the panel's first client size, and each size event lays
 * them out again through ArrangeTargetPage. PlacePanes brings the borrowed source pane onto this
 * panel before arranging.
 */
#include "target_page_view.h"

#include <wx/panel.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "translator/pelvar_dlg.h"
#include "translator/run_page_layouts.h"
#include "translator/wx_rich_pane.h"

namespace translator {

namespace {

using wizard::wx::ControlKind;
using wizard::wx::DirectChild;

// Where the borrowed source pane starts and the target pane lies, in dialog
// units.
constexpr wizard::wx::UnitRect kSourceUnits{8, 16, 384, 86};
// Also the target pane's size when it is made, before any size event.
constexpr wizard::wx::UnitRect kTargetUnits{8, 122, 384, 90};

// Converts a dialog-unit origin and size to pixels with the panel's own font metrics.
wxRect Pixels(wxWindow* panel, const wizard::wx::UnitRect& u) {
  return {panel->ConvertDialogToPixels(wxPoint(u.x, u.y)),
          panel->ConvertDialogToPixels(wxSize(u.width, u.height))};
}

// Turns origin and size into edges: x 10, width 20 gives left 10, right 30.
wizard::Rect Rect(const wxRect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

}  // namespace

wizard::wx::DialogTemplate TargetPageTemplate() {
  return {kPageTemplates[kTargetPage], 400, 216,
          {{kTargetSourceLabelId, ControlKind::kLabel, {8, 4, 384, 10}},
           {kPaneBottomLineId, ControlKind::kSeparator, {8, 105, 384, 2}},
           {kTargetLabelId, ControlKind::kLabel, {8, 110, 384, 10}}}};
}

WxTargetPageView::WxTargetPageView(CTxtTrad& page, wxPanel* panel,
                                   platform::ui::CatalogueRef catalogue, WxRichPane* source_pane,
                                   IFontServices* fonts)
    : page_(page), panel_(panel), source_pane_(source_pane) {
  pane_ = std::make_unique<WxRichPane>(panel, kTargetPaneId);
  // The pane may have no control; then it keeps its default size.
  if (wxTextCtrl* ctrl = pane_->Control()) ctrl->SetSize(Pixels(panel, kTargetUnits));
  if (wxWindow* line = DirectChild(panel, kPaneBottomLineId)) line->Hide();
  commands_ = std::make_unique<WxPaneCommandsWindow>(
      panel, std::move(catalogue), kTargetMenuId, kTargetMenuCommands,
      // The source page's keys too, for the borrowed source pane (its
      // Dictionary key is not the target's).
      std::vector<KeyTable>{{kTargetAcceleratorsId, kTargetKeyCommands},
                            {kSourceAcceleratorsId, kSourceKeyCommands}},
      [this](FindEvent event, const FindSettings& settings) { page_.OnFindDialog(event, settings); },
      [this](int command) {
        // Keys typed into the borrowed source pane are the source page's.
        const wxWindow* focus = wxWindow::FindFocus();
        // The command counts as the source page's only when the focused window is the borrowed
        // pane's control; with no source pane or no focus it is the target's.
        const bool source = source_pane_ && focus && focus == source_pane_->Control();
        return page_.OnCommand(command, source);
      });
  printers_ = std::make_unique<WxPrinterServices>(wxGetTopLevelParent(panel));
  // The pane is attached before the view is set, so the page has its pane when it first sees the
  // view.
  page.AttachPane(*pane_, printers_.get(), fonts);
  page.SetView(this);

  const wxSize client = panel->GetClientSize();
  // The reference size that ArrangeTargetPage compares the current client size against.
  first_ = {client.x, client.y};
  // Only the controls the panel has are recorded; a missing one is never placed.
  for (const int id : {kPaneBottomLineId, kTargetLabelId}) {
    if (wxWindow* control = DirectChild(panel, id)) recorded_[id] = Rect(control->GetRect());
  }
  // Both panes are recorded from their unit rectangles: the source pane may still sit on the
  // source page's panel.
  recorded_[kSourcePaneId] = Rect(Pixels(panel, kSourceUnits));
  recorded_[kTargetPaneId] = Rect(Pixels(panel, kTargetUnits));
  panel->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    Arrange();
    // Skip lets the panel's own size handling run too.
    event.Skip();
  });
}

WxTargetPageView::~WxTargetPageView() {
  // The commands window, whose callbacks reach page_, goes before the page lets go of the pane.
  commands_.reset();
  page_.DetachPane();
}

void WxTargetPageView::Arrange() {
  const wxSize client = panel_->GetClientSize();
  for (const auto& [id, r] : ArrangeTargetPage(recorded_, first_, {client.x, client.y})) {
    wxWindow* control = nullptr;
    if (id == kTargetPaneId) {
      control = pane_->Control();
    } else if (id == kSourcePaneId) {
      wxTextCtrl* source = source_pane_ ? source_pane_->Control() : nullptr;
      // The source pane is placed only once it has been moved onto this panel; otherwise the
      // source page's layout keeps it.
      if (source && source->GetParent() == panel_) control = source;
    } else {
      control = DirectChild(panel_, id);
    }
    // r is in edge form; width and height come from its edges.
    if (control) control->SetSize(r.left, r.top, r.width(), r.height());
  }
  panel_->Refresh();
}

void WxTargetPageView::PlacePanes() {
  // The source pane comes over (it keeps its place on the source page's
  // panel otherwise), then both panes take the page's layout.
  if (wxTextCtrl* source = source_pane_ ? source_pane_->Control() : nullptr) {
    // Reparent only when the pane is elsewhere.
    if (source->GetParent() != panel_) source->Reparent(panel_);
    source->Show();
  }
  Arrange();
}

// The find dialog, context menu and clipboard all belong to the commands window.
bool WxTargetPageView::OpenFindDialog(bool replace, const FindSettings& settings) {
  return commands_->OpenFindDialog(replace, settings);
}

void WxTargetPageView::CloseFindDialog() { commands_->CloseFindDialog(); }

int WxTargetPageView::TrackContextMenu(const std::map<int, bool>& enabled) {
  return commands_->TrackContextMenu(enabled);
}

bool WxTargetPageView::ClipboardHasText() const { return commands_->ClipboardHasText(); }

}  // namespace translator
