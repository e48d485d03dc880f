// The window of the spell check page (dialog 120): the not-found word, the
// change-to field, the suggestions list and the five buttons, laid out to
// follow the page's size, with the source pane borrowed above them.
//
// Made by the program once the page's panel exists; the page forgets the
// view when it goes. The pane is the source page's view's and outlives
// this one. UI thread only.
#pragma once

#include "translator/spell_page.h"
#include "wizard/control_layout.h"
#include "wizard/wx/dialog_template.h"

class wxPanel;

namespace translator {

class WxRichPane;

// Dialog 120 in dialog units: the heading, the hidden line 130 under the
// pane, the fields with their labels and the buttons on the right.
wizard::wx::DialogTemplate SpellPageTemplate();

class WxSpellPageView final : public SpellPageView {
 public:
  WxSpellPageView(CSpell& page, wxPanel* panel, WxRichPane* pane);
  ~WxSpellPageView() override;

  void PlacePane() override;
  void ShowControls(const SpellControls& controls) override;
  void ReadControls(SpellControls& controls) override;
  void FocusIgnore() override;

 private:
  CSpell& page_;
  wxPanel* panel_;
  WxRichPane* pane_;
  wizard::RecordedLayout layout_;
};

}  // namespace translator
