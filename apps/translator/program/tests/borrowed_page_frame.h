// For GUI tests of the pages that borrow the source pane: a frame the size
// of the wizard's page area holding the source page's panel (with its
// window and pane) and the borrowing page's panel over it, built from the
// templates with the catalogue's texts, and buttons pressed as the toolkit
// delivers a click. The borrowing page's view must go before this object.
#pragma once

#include <wx/frame.h>
#include <wx/panel.h>

#include <memory>

#include "source_page_view.h"
#include "translator/txt_ini.h"
#include "wizard/wx/dialog_template.h"

namespace translator::test {

struct BorrowedPageFrame {
  BorrowedPageFrame(CTxtIni& source, const platform::ui::CatalogueRef& catalogue,
                    const wizard::wx::DialogTemplate& page) {
    frame = new wxFrame(nullptr, wxID_ANY, "");
    // The page area of the wizard's dialog: 400 by 216 dialog units.
    const wxSize area = frame->ConvertDialogToPixels(wxSize(400, 216));
    frame->SetClientSize(area);
    source_panel = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), area);
    wizard::wx::BuildControls(source_panel, SourcePageTemplate(), catalogue.get());
    source_view = std::make_unique<WxSourcePageView>(source, source_panel, catalogue);
    panel = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), area);
    wizard::wx::BuildControls(panel, page, catalogue.get());
  }
  ~BorrowedPageFrame() {
    source_view.reset();
    frame->Destroy();
  }
  void Press(int id) const {
    wxWindow* button = wizard::wx::DirectChild(panel, id);
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
  }
  WxRichPane& Pane() const { return source_view->Pane(); }

  wxFrame* frame = nullptr;
  wxPanel* source_panel = nullptr;
  wxPanel* panel = nullptr;
  std::unique_ptr<WxSourcePageView> source_view;
};

}  // namespace translator::test
