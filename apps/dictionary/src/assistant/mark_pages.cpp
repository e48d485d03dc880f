// The gender-and-number page and the commands page.
#include <algorithm>

#include "glossmith/assistant/asist_pages.h"
#include "glossmith/assistant/dicc_asist.h"
#include "glossmith/word_trad.h"

namespace glossmith {

// Splits on '|', keeping empty items: "a|b" gives "a" and "b", "a|b|" gives a third empty item,
// and empty text gives none.
std::vector<std::string> ListItems(const std::string& text) {
  std::vector<std::string> items;
  size_t from = 0;
  while (!text.empty() && from <= text.size()) {
    const size_t bar = std::min(text.find('|', from), text.size());
    items.push_back(text.substr(from, bar - from));
    from = bar + 1;
  }
  return items;
}

// ---- gender and number ----

CAsistGenNum::CAsistGenNum(CDiccAsist& frame) : CAsistPage(frame, kDlgGenderNumber) {}

bool CAsistGenNum::OnInitDialog() {
  male_ = Text(kStrMale);
  female_ = Text(kStrFemale);
  plural_ = Text(kStrPlural);
  singular_ = Text(kStrSingular);
  yes_ = Text(kStrYes);
  // Tab stops in units of 4 per character: with gender words of at most 6 characters and number
  // words of at most 8, the stops are 28 and 60. The five texts are read once here and reused by
  // Line.
  const int first = 4 * static_cast<int>(std::max(male_.size(), female_.size())) + 4;
  stops_ = {first, first + 4 * static_cast<int>(std::max(plural_.size(), singular_.size()))};
  // The list positions are the stored values: OnControl writes the selected position straight into
  // gender or plural, and OnControl selects by those values.
  controls().FillList(kGenderList, ListItems(frame().DialogText(kDlgGenderNumber, kGenderList)));
  controls().FillList(kNumberList, ListItems(frame().DialogText(kDlgGenderNumber, kNumberList)));
  return CAsistPage::OnInitDialog();
}

void CAsistGenNum::OnSetActive(int) {
  CAsistPage::OnSetActive(0);
  const CWordTrad* working = group();
  // The counts are taken again on each activation, since earlier pages may have changed the
  // meanings.
  general_count_ = working ? working->general.size() : 0;
  subject_count_ = working ? working->subject.size() : 0;
  // A transitive verb or a proper noun may be translated as reflexive.
  reflexive_shown_ = working && (working->type_index == 3 || working->type_index == 4);
  for (const int id : {kReflexiveCheck, kReflexiveLabel, kReflexiveText})
    controls().Show(id, reflexive_shown_);
  FillMeanings();
}

std::string CAsistGenNum::Line(const CWordMean& mean) const {
  // A non-zero gender reads as female; three spaces stand in for an empty reflexive mark, and the
  // tab-separated fields line up with stops_.
  return (mean.gender != 0 ? female_ : male_) + '\t' + (mean.plural ? plural_ : singular_) + '\t' +
         (mean.reflexive ? yes_ : std::string("   ")) + '\t' + mean.text;
}

// Positions count the general meanings first, then the subject ones, as FillMeanings lists them:
// with 2 general and 3 subject meanings, position 3 is subject[1]. A negative or too large
// position, or no group, gives null.
CWordMean* CAsistGenNum::MeaningAt(int position) const {
  CWordTrad* working = group();
  if (!working || position < 0) return nullptr;
  const size_t p = static_cast<size_t>(position);
  if (p < working->general.size()) return &working->general[p];
  if (p - working->general.size() < working->subject.size())
    return &working->subject[p - working->general.size()];
  return nullptr;
}

void CAsistGenNum::FillMeanings() {
  std::vector<std::string> lines;
  if (const CWordTrad* working = group()) {
    for (const CWordMean& mean : working->general) lines.push_back(Line(mean));
    for (const CWordMean& mean : working->subject) lines.push_back(Line(mean));
  }
  // The tab stops are set before the lines go in; without a group the list is filled empty.
  controls().SetTabStops(kMeaningMarks, stops_);
  controls().FillList(kMeaningMarks, lines);
}

template <typename Mark>
void CAsistGenNum::MarkSelected(Mark mark) {
  std::vector<int> selected = controls().Selections(kMeaningMarks);
  // At most kMostMarkedMeanings selected lines are changed, and only those are selected again
  // after the refill.
  if (selected.size() > kMostMarkedMeanings) selected.resize(kMostMarkedMeanings);
  for (const int position : selected)
    if (CWordMean* mean = MeaningAt(position)) mark(*mean);
  FillMeanings();
  controls().SelectItems(kMeaningMarks, selected);
}

void CAsistGenNum::OnControl(int id, ControlEvent event) {
  IAsistControls& c = controls();
  if (id == kMeaningMarks && event == ControlEvent::kSelection) {
    // Moving the caret only shows that meaning's marks in the lists and the check; no data
    // changes.
    if (const CWordMean* mean = MeaningAt(c.Caret(kMeaningMarks))) {
      c.SelectItem(kGenderList, mean->gender);
      c.SelectItem(kNumberList, mean->plural);
      c.SetChecked(kReflexiveCheck, mean->reflexive != 0);
    }
  } else if ((id == kGenderList || id == kNumberList) && event == ControlEvent::kSelection) {
    const int selected = c.Selection(id);
    // With no selection nothing is marked; otherwise the position becomes the stored value for
    // every selected meaning.
    if (selected < 0) return;
    const auto value = static_cast<uint8_t>(selected);
    if (id == kGenderList)
      MarkSelected([value](CWordMean& mean) { mean.gender = value; });
    else
      MarkSelected([value](CWordMean& mean) { mean.plural = value; });
  } else if (id == kReflexiveCheck && event == ControlEvent::kClicked) {
    const uint8_t reflexive = c.IsChecked(kReflexiveCheck) ? 1 : 0;
    MarkSelected([reflexive](CWordMean& mean) { mean.reflexive = reflexive; });
  }
}

// ---- commands ----

CAsistCmd::CAsistCmd(CDiccAsist& frame) : CAsistPage(frame, kDlgCommands) {}

bool CAsistCmd::OnInitDialog() {
  // Each mode's number is its position in this list.
  controls().FillList(kModeList, ListItems(frame().DialogText(kDlgCommands, kModeList)));
  return CAsistPage::OnInitDialog();
}

void CAsistCmd::OnSetActive(int) {
  CAsistPage::OnSetActive(0);
  CWordTrad* working = group();
  if (!working) return;
  // The fixed BE and HAVE rules concern English and German sources only.
  const bool fixed = working->source_language == 1 || working->source_language == 3;
  controls().Show(kBeCheck, fixed);
  controls().Show(kHaveCheck, fixed);
  // The recognised commands are taken out of the group's command text into state_ and shown; Leave
  // puts them back, so between activation and leaving the group's text lacks them.
  TakeCommands(working->commands, fixed, state_);
  ToControls();
}

void CAsistCmd::Leave(CWordTrad& group) {
  // Controls are read first, then the commands kept in state_ are appended, comma-separated, after
  // whatever text the group's commands still hold.
  FromControls();
  PutCommands(state_, group.commands);
}

void CAsistCmd::OnControl(int id, ControlEvent event) {
  if (event == ControlEvent::kClicked &&
      (id == kModeCheck || id == kNextCheck || id == kPreviousCheck || id == kBeCheck || id == kHaveCheck)) {
    FromControls();
  } else if (id == kModeList && event == ControlEvent::kSelection) {
    state_.mode = controls().Selection(kModeList);
  }
}

namespace {

// The page's data exchange: each edit and check with its member.
struct TextField {
  int id;
  std::string AssistantCommands::*member;
};
struct FlagField {
  int id;
  bool AssistantCommands::*member;
};
// ToControls and FromControls walk these same tables, so a new edit or check needs only a row; the
// mode list is a selection and is handled apart.
constexpr TextField kTextFields[] = {
    {kNextWordEdit, &AssistantCommands::next_word},
    {kNextTranslationEdit, &AssistantCommands::next_translation},
    {kPreviousWordEdit, &AssistantCommands::previous_word},
    {kPreviousTranslationEdit, &AssistantCommands::previous_translation},
};
constexpr FlagField kFlagFields[] = {
    {kBeCheck, &AssistantCommands::be_as_estar},     {kHaveCheck, &AssistantCommands::have_as_tener},
    {kPreviousCheck, &AssistantCommands::previous_flag}, {kModeCheck, &AssistantCommands::mode_flag},
    {kNextCheck, &AssistantCommands::next_flag},
};

}  // namespace

void CAsistCmd::ToControls() {
  IAsistControls& c = controls();
  for (const TextField& field : kTextFields) c.SetText(field.id, state_.*field.member);
  for (const FlagField& field : kFlagFields) c.SetChecked(field.id, state_.*field.member);
  // A mode outside 0 to kVerbModes - 1 selects nothing.
  c.SelectItem(kModeList, state_.mode >= 0 && state_.mode < kVerbModes ? state_.mode : -1);
  UpdateEnabling();
}

void CAsistCmd::FromControls() {
  IAsistControls& c = controls();
  for (const TextField& field : kTextFields) state_.*field.member = c.GetText(field.id);
  for (const FlagField& field : kFlagFields) state_.*field.member = c.IsChecked(field.id);
  UpdateEnabling();
}

void CAsistCmd::UpdateEnabling() {
  IAsistControls& c = controls();
  // Each pair of edits and the mode list are enabled only while their check is on; BE and HAVE
  // have nothing that depends on them.
  c.Enable(kNextWordEdit, state_.next_flag);
  c.Enable(kNextTranslationEdit, state_.next_flag);
  c.Enable(kPreviousWordEdit, state_.previous_flag);
  c.Enable(kPreviousTranslationEdit, state_.previous_flag);
  c.Enable(kModeList, state_.mode_flag);
}

}  // namespace glossmith
