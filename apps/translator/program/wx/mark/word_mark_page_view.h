// The window of the word marking page (dialog 140): the text to mark and
// the seven buttons, laid out to follow the page's size, with the source
// pane borrowed above them.
//
// Made by the program once the page's panel exists; the page forgets the
// view when it goes. The pane is the source page's view's and outlives
// this one. UI thread only.
#pragma once

#include "translator/word_mark_page.h"
#include "wizard/control_layout.h"
#include "wizard/wx/dialog_template.h"

class wxPanel;

namespace translator {

class WxRichPane;

// Dialog 140 in dialog units: the heading, the hidden line 130 under the
// pane, the text to mark with its label and the buttons below.
wizard::wx::DialogTemplate WordMarkPageTemplate();

class WxWordMarkPageView final : public WordMarkPageView {
 public:
  WxWordMarkPageView(CWMark& page, wxPanel* panel, WxRichPane* pane);
  ~WxWordMarkPageView() override;

  void PlacePane() override;
  void ShowControls(const WordMarkControls& controls) override;

 private:
  CWMark& page_;
  wxPanel* panel_;
  WxRichPane* pane_;
  wizard::RecordedLayout layout_;
};

}  // namespace translator
