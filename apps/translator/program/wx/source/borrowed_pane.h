// Placing the source pane on a page that borrows it (spell check, word
// marking, target): the pane moves to the page's panel, left 8, as wide as
// the page less 16, its top kept, its bottom at the page's hidden line 130.
#pragma once

class wxWindow;

namespace translator {

class WxRichPane;

// `pane` may be null (nothing to place). UI thread only.
void PlaceBorrowedPane(WxRichPane* pane, wxWindow* panel);

}  // namespace translator
