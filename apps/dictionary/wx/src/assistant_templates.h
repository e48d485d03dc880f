// The templates of the entry assistant's window (internal): the frame of
// `offset` + 1102 with its page area and four buttons, and its pages.
#pragma once

#include <vector>

#include "wizard/wx/dialog_template.h"

namespace glossmith::wx {

// Column headings of the subject meanings page.
inline constexpr int kSpecialityColumn = 226;
inline constexpr int kDefinesTypeColumn = 225;
// Labels of the gender-and-number page and the commands page.
inline constexpr int kGenderColumn = 195;
inline constexpr int kNumberColumn = 196;
inline constexpr int kMeaningsColumn = 197;
inline constexpr int kGenderLabel = 198;
inline constexpr int kNumberLabel = 199;
inline constexpr int kNextTranslationLabel = 141;
inline constexpr int kPreviousTranslationLabel = 142;

wizard::wx::DialogTemplate AssistantFrameTemplate(int offset);
std::vector<wizard::wx::DialogTemplate> AssistantPageTemplates(int offset);

}  // namespace glossmith::wx
