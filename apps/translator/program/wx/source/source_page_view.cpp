/*
 * Builds the source text page's window. The template gives a label and a bottom line; the
 * constructor creates the rich pane on the panel, hides the line, sets up the shared commands
 * window with the source menu and key table, makes printer services over the top-level window, and
 * attaches all of it to CTxtIni before registering as its view. Each resize places the pane again
 * between the label and the line. Destruction drops the commands window first, then hands the pane
 * back with DetachPane.
 */
#include "source_page_view.h"

#include <wx/fontdlg.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "platform/text/codec.h"
#include "platform/ui/wx/wx_text.h"
#include "translator/pelvar_dlg.h"
#include "translator/wx_rich_pane.h"

namespace translator {
namespace {

using wizard::wx::ControlKind;

using platform::ui::wx::FromWx;
using platform::ui::wx::ToWx;

// The page's margin around the pane, in pixels.
constexpr int kPaneMargin = 8;

}  // namespace

wizard::wx::DialogTemplate SourcePageTemplate() {
  return {kPageTemplates[kSourcePage], 400, 216,
          {{kSourceLabelId, ControlKind::kLabel, {8, 4, 384, 10}},
           {kPaneBottomLineId, ControlKind::kSeparator, {8, 208, 384, 1}}}};
}

WxSourcePageView::WxSourcePageView(CTxtIni& page, wxPanel* panel,
                                   platform::ui::CatalogueRef catalogue)
    : page_(page), panel_(panel), catalogue_(std::move(catalogue)) {
  pane_ = std::make_unique<WxRichPane>(panel, kSourcePaneId);
  // Hidden but kept: only its rectangle is read, as the pane's bottom in PlacePane.
  if (wxWindow* line = wizard::wx::DirectChild(panel, kPaneBottomLineId)) line->Hide();
  commands_ = std::make_unique<WxPaneCommandsWindow>(
      panel, catalogue_, kSourceMenuId, kSourceMenuCommands,
      std::vector<KeyTable>{{kSourceAcceleratorsId, kSourceKeyCommands}},
      [this](FindEvent event, const FindSettings& settings) { page_.OnFindDialog(event, settings); },
      [this](int command) { return page_.OnCommand(command); });
  printers_ = std::make_unique<WxPrinterServices>(wxGetTopLevelParent(panel));
  // The pane and printers are attached before SetView, so the page has them once it starts calling
  // the view.
  page.AttachPane(*pane_, printers_.get(), this);
  page.SetView(this);
  // Skipped so the toolkit's own size handling still runs after the pane is placed.
  panel->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    PlacePane();
    event.Skip();
  });
}

WxSourcePageView::~WxSourcePageView() {
  // Reset first so the find dialog goes before the page takes its pane back.
  commands_.reset();
  page_.DetachPane();
}

void WxSourcePageView::SetCaption(const std::string& caption) {
  if (wxWindow* top = wxGetTopLevelParent(panel_)) top->SetLabel(ToWx(caption));
}

bool WxSourcePageView::OpenFindDialog(bool replace, const FindSettings& settings) {
  return commands_->OpenFindDialog(replace, settings);
}

void WxSourcePageView::CloseFindDialog() { commands_->CloseFindDialog(); }

int WxSourcePageView::TrackContextMenu(const std::map<int, bool>& enabled) {
  return commands_->TrackContextMenu(enabled);
}

bool WxSourcePageView::ClipboardHasText() const { return commands_->ClipboardHasText(); }

// For a 600 by 400 panel with the label's bottom at 20 and the line's bottom at 390: top 24,
// bottom min(392, 390) = 390, giving a pane 584 wide and 366 high.
void WxSourcePageView::PlacePane() {
  wxTextCtrl* ctrl = pane_->Control();
  if (!ctrl) return;
  if (ctrl->GetParent() != panel_) ctrl->Reparent(panel_);
  const wxSize area = panel_->GetClientSize();
  int top = kPaneMargin;
  if (wxWindow* label = wizard::wx::DirectChild(panel_, kSourceLabelId)) {
    top = label->GetRect().GetBottom() + kPaneMargin / 2;
  }
  int bottom = area.y - kPaneMargin;
  if (wxWindow* line = wizard::wx::DirectChild(panel_, kPaneBottomLineId)) {
    bottom = std::min(bottom, line->GetRect().GetBottom());
  }
  ctrl->SetSize(kPaneMargin, top, std::max(0, area.x - 2 * kPaneMargin), std::max(0, bottom - top));
  ctrl->Show();
}

// The font's height is stored as a negative point size: height -12 opens the dialog at 12 points
// (at least 1), and a chosen 14 points is stored as -14. Weight 700 or more counts as bold and
// comes back as 700, anything lighter as 400; Cancel leaves `font` unchanged.
bool WxSourcePageView::ChooseFont(LogicalFont& font) {
  wxFontData data;
  wxFont initial(wxFontInfo(std::max(1L, -font.height))
                     .FaceName(ToWx(font.face))
                     .Bold(font.weight >= 700)
                     .Italic(font.italic)
                     .Underlined(font.underline));
  data.SetInitialFont(initial);
  data.SetColour(*wxBLACK);
  wxFontDialog dialog(panel_, data);
  if (dialog.ShowModal() != wxID_OK) return false;
  const wxFont chosen = dialog.GetFontData().GetChosenFont();
  font.height = -chosen.GetPointSize();
  font.weight = chosen.GetWeight() >= wxFONTWEIGHT_BOLD ? 700 : 400;
  font.italic = chosen.GetStyle() == wxFONTSTYLE_ITALIC;
  font.underline = chosen.GetUnderlined();
  font.face = FromWx(chosen.GetFaceName());
  return true;
}

}  // namespace translator
