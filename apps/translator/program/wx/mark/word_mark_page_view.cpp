/*
 * Builds the wx window of the word marking page and ties it to its CWMark presenter. The template
 * places the heading, the separator, the text to mark and the buttons; the view lays them out on
 * each resize, passes button clicks to the page's OnCommand and shows the page's WordMarkControls.
 * The constructor registers the view with the page and the destructor unregisters it, so the page
 * is not left holding a view that has been destroyed.
 */
#include "word_mark_page_view.h"

#include <wx/panel.h>
#include <wx/textctrl.h>

#include "borrowed_pane.h"
#include "platform/text/codec.h"
#include "platform/ui/wx/wx_text.h"
#include "translator/pelvar_dlg.h"
#include "wizard/wx/wx_layout_window.h"

namespace translator {

using wizard::wx::ControlKind;
using wizard::wx::DirectChild;

wizard::wx::DialogTemplate WordMarkPageTemplate() {
  return {kPageTemplates[kMarkPage], 400, 216,
          {{kMarkHeadingId, ControlKind::kLabel, {8, 4, 384, 10}},
           {kPaneBottomLineId, ControlKind::kSeparator, {8, 160, 384, 1}},
           {kMarkTextLabelId, ControlKind::kLabel, {8, 168, 60, 10}},
           {kMarkTextId, ControlKind::kReadOnlyEdit, {70, 166, 322, 13}},
           {kMarkAddPreviousId, ControlKind::kButton, {8, 184, 90, 14}},
           {kMarkRemoveFirstId, ControlKind::kButton, {8, 200, 90, 14}},
           {kMarkAddNextId, ControlKind::kButton, {102, 184, 90, 14}},
           {kMarkRemoveLastId, ControlKind::kButton, {102, 200, 90, 14}},
           {kMarkSearchId, ControlKind::kButton, {210, 192, 58, 14}},
           {kMarkIgnoreId, ControlKind::kButton, {272, 192, 58, 14}},
           {kMarkMarkId, ControlKind::kButton, {334, 192, 58, 14}}}};
}

WxWordMarkPageView::WxWordMarkPageView(CWMark& page, wxPanel* panel, WxRichPane* pane)
    : page_(page), panel_(panel), pane_(pane) {
  // The separator stays in the template but is hidden, so it is never drawn.
  if (wxWindow* line = DirectChild(panel, kPaneBottomLineId)) line->Hide();
  wizard::wx::WxLayoutWindow window(panel_);
  // Called with true here and with false on each resize; both calls share layout_.
  wizard::ArrangeControls(true, kWordMarkLayout, layout_, window);
  panel->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
    // Ids the page does not handle go on to other handlers.
    if (!page_.OnCommand(event.GetId())) event.Skip();
  });
  panel->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    wizard::wx::WxLayoutWindow layout(panel_);
    wizard::ArrangeControls(false, kWordMarkLayout, layout_, layout);
    PlacePane();
    event.Skip();
  });
  page.SetView(this);
  ShowControls(page.Controls());
}

WxWordMarkPageView::~WxWordMarkPageView() { page_.SetView(nullptr); }

void WxWordMarkPageView::PlacePane() { PlaceBorrowedPane(pane_, panel_); }

void WxWordMarkPageView::ShowControls(const WordMarkControls& controls) {
  if (auto* text = dynamic_cast<wxTextCtrl*>(DirectChild(panel_, kMarkTextId)))
    text->ChangeValue(platform::ui::wx::ToWx(controls.text_to_mark));
  for (const int id : {kMarkAddPreviousId, kMarkRemoveFirstId, kMarkAddNextId, kMarkRemoveLastId,
                       kMarkIgnoreId, kMarkMarkId}) {
    // The six editing buttons work only while searching and Search only while not, so just one of
    // the two sets can be used at a time.
    if (wxWindow* button = DirectChild(panel_, id)) button->Enable(controls.searching);
  }
  if (wxWindow* search = DirectChild(panel_, kMarkSearchId)) search->Enable(!controls.searching);
}

}  // namespace translator
