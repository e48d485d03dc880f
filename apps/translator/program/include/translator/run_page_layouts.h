// The layouts of the translation page (dialog 121) and the target text page
// (dialog 122), which centre controls as the anchored layout of the wizard
// framework cannot: from the controls' rectangles as first laid out in a
// client area of `first`, their rectangles for a client area of `now`.
// Controls missing from `recorded` are left out of the result. Pure.
#pragma once

#include "wizard/control_layout.h"

namespace translator {

// Dialog 121: the buttons keep their bottom margin (Begin and its Escape
// label on the left, Dictionary on the right, Previous centred with First,
// Next and Last at their distances from it); the status label and the bar
// are centred between the page's top and Begin's top, the sentence box
// ends above them and the translation box starts below them.
wizard::ControlRects ArrangeRunPage(const wizard::ControlRects& recorded, wizard::Size first,
                                    wizard::Size now);

// Dialog 122: the separator's middle stays at the page's middle; the
// borrowed source pane ends above it, the label and the target pane start
// below it; everything keeps its right margin, the target pane its bottom
// margin.
wizard::ControlRects ArrangeTargetPage(const wizard::ControlRects& recorded, wizard::Size first,
                                       wizard::Size now);

}  // namespace translator
