// The entry assistant's window and pages in dialog units.
#include "assistant_templates.h"

#include "glossmith/assistant/asist_pages.h"
#include "glossmith/assistant/dicc_asist.h"

namespace glossmith::wx {
namespace {

using wizard::wx::ControlKind;
using wizard::wx::DialogTemplate;
using wizard::wx::TemplateControl;

// Page width and height in dialog units. The frame adds 26 units below the page for the button
// row.
constexpr int kWidth = 300;
constexpr int kPageHeight = 176;

// A heading across the top, then `choices` as one column of radios, then
// the hint box below them.
DialogTemplate TypePage(int id, std::initializer_list<int> choices) {
  // The heading spans the page width inside 8-unit margins.
  DialogTemplate page{id, kWidth, kPageHeight, {}};
  page.controls.push_back({kHeading, ControlKind::kLabel, {8, 6, 284, 26}});
  // Radios sit 11 units apart from y 36. The first one opens the radio group and the rest join it.
  // The ten general types end at 36 + 10 * 11 = 146, just above the hint at 150.
  int y = 36;
  bool first = true;
  for (const int choice : choices) {
    page.controls.push_back(
        {choice, first ? ControlKind::kRadioGroup : ControlKind::kRadioButton, {16, y, 180, 11}});
    first = false;
    y += 11;
  }
  page.controls.push_back({kTypeHint, ControlKind::kLabel, {8, 150, 284, 22}});
  return page;
}

}  // namespace

// The frame's page area covers the whole page. Cancel, Previous, Next and Finish sit in one row 6
// units below the page, with Cancel on the left. Button and page-area ids are fixed; only the
// frame id moves with the block offset.
DialogTemplate AssistantFrameTemplate(int offset) {
  return {offset + kDlgAssistant, kWidth, kPageHeight + 26,
          {{wizard::kAssistantIds.page_area, ControlKind::kPageArea, {0, 0, kWidth, kPageHeight}},
           {kAssistantCancel, ControlKind::kButton, {8, kPageHeight + 6, 50, 15}},
           {wizard::kAssistantIds.previous, ControlKind::kButton, {140, kPageHeight + 6, 46, 15}},
           {wizard::kAssistantIds.next, ControlKind::kButton, {190, kPageHeight + 6, 46, 15}},
           {wizard::kAssistantIds.finish, ControlKind::kButton, {244, kPageHeight + 6, 48, 15}}}};
}

// Builds the pages in this order: the five type pages, then meanings, subject meanings, gender and
// number, and commands. Each page id is the block offset plus its constant, while control ids stay
// the same in every block.
std::vector<DialogTemplate> AssistantPageTemplates(int offset) {
  std::vector<DialogTemplate> pages;
  pages.push_back(TypePage(offset + kDlgTypes, {195, 196, 197, 198, 199, 200, 201, 202, 203, 204}));
  pages.push_back(TypePage(offset + kDlgAdjectiveTypes, {205, 206}));
  pages.push_back(TypePage(offset + kDlgParticipleTypes, {214, 215}));
  pages.push_back(TypePage(offset + kDlgVerbTypes, {207, 208, 209, 210, 211, 212}));
  pages.push_back(TypePage(offset + kDlgGerundTypes, {216, 217}));

  DialogTemplate meanings{offset + kDlgMeanings, kWidth, kPageHeight, {}};
  meanings.controls.push_back({kHeading, ControlKind::kLabel, {8, 6, 284, 20}});
  // The kGeneralLines meaning edits are stacked 13 units apart from y 30, with the hint in a
  // column to their right.
  for (int n = 0; n < kGeneralLines; ++n)
    meanings.controls.push_back({kFirstMeaningLine + n, ControlKind::kEdit, {16, 30 + n * 13, 200, 12}});
  meanings.controls.push_back({kHint, ControlKind::kLabel, {224, 30, 68, 126}});
  pages.push_back(std::move(meanings));

  DialogTemplate subject{offset + kDlgSubjectMeanings, kWidth, kPageHeight, {}};
  subject.controls.push_back({kHeading, ControlKind::kLabel, {8, 6, 284, 26}});
  subject.controls.push_back({kSpecialityColumn, ControlKind::kLabel, {192, 34, 40, 10}});
  subject.controls.push_back({kDefinesTypeColumn, ControlKind::kLabel, {236, 34, 56, 10}});
  // Each subject line is a row 14 units apart from y 46. It holds a radio that picks the line (the
  // first one opens the group), the meaning edit, a number edit under the speciality column and a
  // check under the defines-type column.
  for (int n = 0; n < kSubjectLines; ++n) {
    const int y = 46 + n * 14;
    subject.controls.push_back({kFirstLineRadio + n,
                                n == 0 ? ControlKind::kRadioGroup : ControlKind::kRadioButton,
                                {2, y, 15, 12}});
    subject.controls.push_back({kFirstMeaningLine + n, ControlKind::kEdit, {18, y, 170, 12}});
    subject.controls.push_back({kFirstNumberEdit + n, ControlKind::kEdit, {192, y, 24, 12}});
    subject.controls.push_back({kFirstDefinesCheck + n, ControlKind::kCheckBox, {244, y, 12, 12}});
  }
  // The subject list and the hint come below the rows.
  subject.controls.push_back({kSubjectList, ControlKind::kDropDown, {18, 134, 170, 14}});
  subject.controls.push_back({kHint, ControlKind::kLabel, {8, 152, 284, 20}});
  pages.push_back(std::move(subject));

  // The gender and number page puts the multi-selection list of meanings on the left and the
  // gender, number and reflexive controls in a column to its right.
  pages.push_back({offset + kDlgGenderNumber, kWidth, kPageHeight,
                   {{kHeading, ControlKind::kLabel, {8, 6, 284, 20}},
                    {kGenderColumn, ControlKind::kLabel, {8, 28, 30, 9}},
                    {kNumberColumn, ControlKind::kLabel, {40, 28, 30, 9}},
                    {kReflexiveLabel, ControlKind::kLabel, {72, 28, 30, 9}},
                    {kMeaningsColumn, ControlKind::kLabel, {104, 28, 90, 9}},
                    {kMeaningMarks, ControlKind::kMultiListBox, {8, 38, 200, 108}},
                    {kGenderLabel, ControlKind::kLabel, {214, 38, 78, 9}},
                    {kGenderList, ControlKind::kDropDown, {214, 48, 78, 14}},
                    {kNumberLabel, ControlKind::kLabel, {214, 68, 78, 9}},
                    {kNumberList, ControlKind::kDropDown, {214, 78, 78, 14}},
                    {kReflexiveCheck, ControlKind::kCheckBox, {214, 98, 78, 12}},
                    {kReflexiveText, ControlKind::kLabel, {226, 111, 66, 9}},
                    {kHint, ControlKind::kLabel, {8, 150, 284, 22}}}});
  // The commands page pairs each check box with the edits or list it enables on the same row. The
  // two full-width checks follow underneath.
  pages.push_back({offset + kDlgCommands, kWidth, kPageHeight,
                   {{kHeading, ControlKind::kLabel, {8, 6, 284, 26}},
                    {kModeCheck, ControlKind::kCheckBox, {8, 38, 98, 12}},
                    {kModeList, ControlKind::kDropDown, {108, 37, 110, 14}},
                    {kNextCheck, ControlKind::kCheckBox, {8, 58, 98, 12}},
                    {kNextWordEdit, ControlKind::kEdit, {108, 57, 60, 12}},
                    {kNextTranslationLabel, ControlKind::kLabel, {172, 59, 56, 9}},
                    {kNextTranslationEdit, ControlKind::kEdit, {230, 57, 62, 12}},
                    {kPreviousCheck, ControlKind::kCheckBox, {8, 76, 98, 12}},
                    {kPreviousWordEdit, ControlKind::kEdit, {108, 75, 60, 12}},
                    {kPreviousTranslationLabel, ControlKind::kLabel, {172, 77, 56, 9}},
                    {kPreviousTranslationEdit, ControlKind::kEdit, {230, 75, 62, 12}},
                    {kBeCheck, ControlKind::kCheckBox, {8, 98, 284, 12}},
                    {kHaveCheck, ControlKind::kCheckBox, {8, 112, 284, 12}},
                    {kHint, ControlKind::kLabel, {8, 150, 284, 22}}}});
  return pages;
}

}  // namespace glossmith::wx
