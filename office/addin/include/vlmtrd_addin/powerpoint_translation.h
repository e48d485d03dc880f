// The presentation host's translate command: the copy of the presentation
// translated in place, by what the window's selection designates (every
// slide, one slide, some shapes, or a piece of text), shape by shape and
// paragraph by paragraph, tables cell by cell.
//
// The routines below the command are its steps. They take the host's
// application object and let the host's and the engine's failures leave as
// AutomationError, except where a routine says it ignores them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "office_hosts/powerpoint.h"
#include "vlmtrd_addin/state.h"

namespace vlmtrd {

class TranslateWalk;

// The command: nothing without an open window; otherwise the slide view,
// the direction from a sample of what will be translated, the saved copy,
// and the walk inside the engine's progress window. Failures the steps do
// not handle reach the caller as AutomationError.
void TranslatePowerPointPresentation(IUnknown* host);

// A sample ends once it is longer than this.
inline constexpr size_t kPowerPointSampleLimit = 1000;

// Switches the window to the slide view; a text selection does not survive
// the switch.
void EnsureSlideView(office_hosts::IPowerPointApplication& app);
// An insertion point (an empty text selection) becomes the selection of
// its shape, so that the whole shape is translated.
void ExpandEmptyTextSelection(office_hosts::IPowerPointApplication& app);
// The progress steps of the selection: the slides with nothing selected,
// the shapes of the selected slide, the selected shapes, else 1.
int32_t CountPowerPointUnits(office_hosts::IPowerPointApplication& app);
// The direction chosen for a sample of what the selection designates; -1
// after the user was told there is nothing to translate.
int32_t DetectPowerPointLanguage(office_hosts::IPowerPointApplication& app);

// The samples: the texts of the shapes with a text frame (tables and groups
// give nothing), each followed by a line break, until the sample is longer
// than `limit`.
std::string SampleAllSlides(office_hosts::IPowerPointApplication& app, size_t limit);
std::string SampleSlide(office_hosts::IPowerPointApplication& app, int32_t index, size_t limit);
std::string SampleSelectedShapes(office_hosts::IPowerPointApplication& app, size_t limit);
// The selected text, cut to its first `limit` characters.
std::string SampleSelectedText(office_hosts::IPowerPointApplication& app, size_t limit);

// The walks by selection kind; each stops once the user cancelled and
// leaves nothing selected. Every slide is shown while it is translated,
// and slide 1 at the end; the headers and footers (the notes master's too)
// are translated unless the user cancelled, their failures ignored.
void TranslateAllSlides(office_hosts::IPowerPointApplication& app, TranslateWalk& walk);
void TranslateSelectedSlide(office_hosts::IPowerPointApplication& app, TranslateWalk& walk);
// The selected shapes are listed before the first is translated, since
// translating selects each paragraph in turn.
void TranslateSelectedShapes(office_hosts::IPowerPointApplication& app, TranslateWalk& walk);
// The selected text as one unit.
void TranslateSelectedTextRange(office_hosts::IPowerPointApplication& app);

// The shapes of slide `index` (1-based), by position up to the count read
// before the first, then its header and footer.
void TranslateSlide(office_hosts::IPowerPointApplication& app, int32_t index, TranslateWalk& walk);
// A table cell by cell, a text frame paragraph by paragraph (each selected
// while it is written); other shapes, groups among them, are left alone.
void TranslatePowerPointShape(office_hosts::IPptShape& shape, TranslateWalk& walk);

}  // namespace vlmtrd
