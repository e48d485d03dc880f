// The general and subject meanings pages.
#include <charconv>

#include "glossmith/assistant/asist_pages.h"
#include "glossmith/assistant/dicc_asist.h"
#include "glossmith/word_trad.h"
#include "lingoport/interfaces.h"
#include "platform/component/bstr.h"
#include "platform/text/case_table.h"
#include "qob/types/entry_types.h"
#include "qob/types/word_types.h"

namespace glossmith {
namespace {

// Each "%s" of a block text, in order, replaced by the next of `values`
// (never used as a format).
std::string Fill(std::string text, std::initializer_list<std::string> values) {
  // `from` moves past each inserted value, so a "%s" inside a value is never replaced: Fill("%s is
  // %s", {"a%s", "b"}) gives "a%s is b". Values left over are ignored, and placeholders left over
  // stay as "%s".
  size_t from = 0;
  for (const std::string& value : values) {
    const size_t at = text.find("%s", from);
    if (at == std::string::npos) break;
    text.replace(at, 2, value);
    from = at + value.size();
  }
  return text;
}

// Most names the subject list takes: its positions are two-digit numbers.
constexpr int kMostSubjectFields = 100;
// The longest number text read (as the number edits' buffer held).
constexpr size_t kMostNumberDigits = 8;

}  // namespace

char RefusedMeaningCharacter(std::string_view text) {
  // Each character is tested on its own; '#' is always refused. Answers the first refused
  // character, or 0 when every one passes, empty text included.
  for (const char c : text) {
    if (c == '#' || !qob::IsStorableMeaning(std::string_view(&c, 1))) return c;
  }
  return 0;
}

// ---- the lines both pages share ----

CMeaningLinesPage::CMeaningLinesPage(CDiccAsist& frame, int block_template, int lines)
    : CAsistPage(frame, block_template), lines_(lines), loaded_(static_cast<size_t>(lines)) {}

void CMeaningLinesPage::ShowLine(int n, bool shown) {
  // All of a line's controls are shown or hidden together; LineControls tells which they are.
  for (const int id : LineControls(n)) controls().Show(id, shown);
}

void CMeaningLinesPage::LoadLines(const std::vector<CWordMean>& meanings) {
  // Every line gets the length limit and only the first is shown; each loaded meaning then fills
  // its line and LineChanged shows the next one, so 2 meanings show 3 lines. Meanings beyond the
  // page's lines are not loaded.
  for (int n = 0; n < lines_; ++n) {
    controls().LimitText(kFirstMeaningLine + n, kMeaningChars);
    ShowLine(n, n == 0);
  }
  for (int n = 0; n < lines_ && n < static_cast<int>(meanings.size()); ++n) {
    loaded_[static_cast<size_t>(n)] = meanings[static_cast<size_t>(n)].text;
    controls().SetText(kFirstMeaningLine + n, meanings[static_cast<size_t>(n)].text);
    LineChanged(n);
  }
}

bool CMeaningLinesPage::LineChanged(int n) {
  IAsistControls& c = controls();
  const auto empty = [&](int line) { return c.GetText(kFirstMeaningLine + line).empty(); };
  if (!empty(n)) {
    if (n + 1 < lines_) ShowLine(n + 1, true);
  } else if (empty(lines_ - 1)) {
    int lowest = lines_ - 1;
    while (lowest > 0 && empty(lowest - 1)) ShowLine(lowest--, false);
    // The emptied line keeps the focus while it stays: retyping a line
    // over a selection empties it for a moment on this toolkit.
    if (!c.IsShown(kFirstMeaningLine + n)) c.Focus(kFirstMeaningLine + lowest);
  }
  for (int line = 0; line < lines_; ++line)
    if (!empty(line)) return true;
  return false;
}

void CMeaningLinesPage::CheckLine(int n) {
  // Once the group is handed over the assistant is closing: no message.
  if (refusing_ || frame().result() != 0) return;
  const int id = kFirstMeaningLine + n;
  const char refused = RefusedMeaningCharacter(controls().GetText(id));
  if (refused == 0) return;
  // The message box takes the focus: that is no second leaving.
  refusing_ = true;
  // '#' has its own message; any other refused character is filled into the general one.
  controls().ShowMessage(refused == '#' ? Text(kStrHashInMeaning)
                                        : Fill(Text(kStrCharacterInMeaning), {std::string(1, refused)}));
  // The focus goes back to the refused line; its text is left as typed.
  controls().Focus(id);
  refusing_ = false;
}

template <typename Each>
void CMeaningLinesPage::WriteLines(std::vector<CWordMean>& meanings, Each each) {
  size_t kept = 0;
  for (int n = 0; n < lines_; ++n) {
    std::string text = controls().GetText(kFirstMeaningLine + n);
    if (text.empty()) {
      if (kept < meanings.size()) meanings.erase(meanings.begin() + static_cast<std::ptrdiff_t>(kept));
      continue;
    }
    // Passing through the page shortens nothing the user did not touch.
    if (text != loaded_[static_cast<size_t>(n)] && text.size() > kMeaningChars)
      text.resize(kMeaningChars);
    if (kept == meanings.size()) meanings.emplace_back();
    meanings[kept].text = std::move(text);
    each(n, meanings[kept]);
    ++kept;
  }
}

namespace {

// The upper-cased headword and type name fill the text's two "%s"; a type index out of range gives
// an empty type name, and without a group the text is returned with its placeholders.
std::string MeaningsHeading(const CAsistPage& page, const std::string& text) {
  const CWordTrad* working = page.group();
  if (!working) return text;
  const std::string type = working->type_index >= 0 && working->type_index < qob::kSimpleTypeCount
                               ? page.frame().Text(kStrTypeNames + working->type_index)
                               : std::string();
  return Fill(text, {platform::text::ToUpper(working->headword), platform::text::ToUpper(type)});
}

}  // namespace

// ---- general meanings ----

CAsistMean::CAsistMean(CDiccAsist& frame) : CMeaningLinesPage(frame, kDlgMeanings, kGeneralLines) {}

bool CAsistMean::OnInitDialog() {
  // The lines are loaded only at initialisation, from the group current then; each activation only
  // sets the heading.
  LoadLines(group() ? group()->general : std::vector<CWordMean>());
  return CAsistPage::OnInitDialog();
}

void CAsistMean::OnSetActive(int) {
  CAsistPage::OnSetActive(0);
  controls().SetText(kHeading, MeaningsHeading(*this, Text(kStrMeaningsHeading)));
}

void CAsistMean::OnControl(int id, ControlEvent event) {
  const int n = id - kFirstMeaningLine;
  if (n < 0 || n >= lines()) return;
  // On each change the last-page state follows whether any line has text; leaving a line checks
  // its characters.
  if (event == ControlEvent::kChanged) frame().SetLastPage(LineChanged(n));
  if (event == ControlEvent::kFocusOut) CheckLine(n);
}

void CAsistMean::Leave(CWordTrad& group) {
  // General meanings carry nothing per line beyond their text.
  WriteLines(group.general, [](int, CWordMean&) {});
}

// ---- subject meanings ----

CAsistEspc::CAsistEspc(CDiccAsist& frame)
    : CMeaningLinesPage(frame, kDlgSubjectMeanings, kSubjectLines) {}

// Four controls make one subject line: its radio, meaning edit, number edit and defines check.
std::vector<int> CAsistEspc::LineControls(int n) const {
  return {kFirstLineRadio + n, kFirstMeaningLine + n, kFirstNumberEdit + n, kFirstDefinesCheck + n};
}

// Empty text reads as 0. More than kMostNumberDigits characters, a leading '-', any non-digit, or
// a value past int gives nullopt: "12" gives 12, "1a" and "-3" give nullopt.
std::optional<int> CAsistEspc::ParseNumber(std::string_view text) {
  if (text.empty()) return 0;
  if (text.size() > kMostNumberDigits) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.front() == '-')
    return std::nullopt;
  return value;
}

bool CAsistEspc::OnInitDialog() {
  IAsistControls& c = controls();
  const std::vector<CWordMean> none;
  const std::vector<CWordMean>& meanings = group() ? group()->subject : none;
  // The number edits get their limit before LoadLines shows the lines; numbers and defines checks
  // are then set only for loaded meanings.
  for (int n = 0; n < kSubjectLines; ++n) c.LimitText(kFirstNumberEdit + n, kNumberChars);
  LoadLines(meanings);
  for (int n = 0; n < kSubjectLines && n < static_cast<int>(meanings.size()); ++n) {
    const CWordMean& mean = meanings[static_cast<size_t>(n)];
    c.SetText(kFirstNumberEdit + n, std::to_string(mean.speciality_index()));
    c.SetChecked(kFirstDefinesCheck + n, mean.defines_type != 0);
  }
  // The base initialisation runs before the subject list is filled, and its result is not passed
  // on: this always answers true.
  CAsistPage::OnInitDialog();
  // The subject fields by number, 0 first, up to the first without a name.
  std::vector<std::string> names;
  if (lingoport::IVlmApplication* app = frame().application()) {
    // Names are asked for by number from 0, stopping at the first failing call, the first empty
    // name, or 100 names; a name's list position is its number. Without an application the list is
    // empty.
    for (int32_t number = 0; number < kMostSubjectFields; ++number) {
      platform::component::Bstr name, id;
      if (app->GetSpecInfo(number, name.Put(), id.Put()) < 0) break;
      std::string text = platform::component::BstrToAnsi(name.Get());
      if (text.empty()) break;
      names.push_back(std::move(text));
    }
  }
  c.FillList(kSubjectList, names);
  return true;
}

void CAsistEspc::OnSetActive(int) {
  CAsistPage::OnSetActive(0);
  controls().SetText(kHeading, MeaningsHeading(*this, Text(kStrSubjectHeading)));
}

int CAsistEspc::CheckedLine() {
  // The first line whose radio is checked, or -1.
  for (int n = 0; n < kSubjectLines; ++n)
    if (controls().IsChecked(kFirstLineRadio + n)) return n;
  return -1;
}

void CAsistEspc::ShowSubjectOf(int line, bool with_message) {
  IAsistControls& c = controls();
  // The list selection follows the line's number: text that is no number clears it and, when
  // asked, warns; a number past the list's end also clears it.
  const std::optional<int> number = ParseNumber(c.GetText(kFirstNumberEdit + line));
  if (!number) {
    if (with_message) c.ShowMessage(Text(kStrSpecialityNotNumber));
    c.SelectItem(kSubjectList, -1);
    return;
  }
  c.SelectItem(kSubjectList, *number < c.ItemCount(kSubjectList) ? *number : -1);
}

void CAsistEspc::OnControl(int id, ControlEvent event) {
  IAsistControls& c = controls();
  const auto line_of = [](int control, int first) {
    const int n = control - first;
    return n >= 0 && n < kSubjectLines ? n : -1;
  };
  const int meaning = line_of(id, kFirstMeaningLine);
  const int number = line_of(id, kFirstNumberEdit);
  const int radio = line_of(id, kFirstLineRadio);
  // The line comes from whichever of its controls sent the event, the meaning edit first;
  // make_current checks only that line's radio and shows its subject.
  const int line = meaning >= 0 ? meaning : number >= 0 ? number : radio;
  const auto make_current = [&] {
    for (int n = 0; n < kSubjectLines; ++n) c.SetChecked(kFirstLineRadio + n, n == line);
    ShowSubjectOf(line, false);
  };
  if (id == kSubjectList && event == ControlEvent::kSelection) {
    // Picking a subject writes its position into the checked line's number edit; with no checked
    // line nothing happens, and no selection empties the edit, which reads as 0.
    const int checked = CheckedLine();
    if (checked < 0) return;
    const int selected = c.Selection(kSubjectList);
    c.SetText(kFirstNumberEdit + checked, selected >= 0 ? std::to_string(selected) : std::string());
  } else if (line < 0) {
    return;
  } else if (event == ControlEvent::kFocusIn && radio < 0) {
    make_current();
  } else if (event == ControlEvent::kClicked && radio >= 0) {
    make_current();
    c.Focus(kFirstMeaningLine + line);
  } else if (event == ControlEvent::kFocusOut && meaning >= 0) {
    CheckLine(meaning);
  } else if (event == ControlEvent::kChanged && meaning >= 0) {
    LineChanged(meaning);
  } else if (event == ControlEvent::kChanged && number >= 0) {
    ShowSubjectOf(number, true);
  }
}

void CAsistEspc::Leave(CWordTrad& group) {
  IAsistControls& c = controls();
  WriteLines(group.subject, [&c](int line, CWordMean& mean) {
    // A number edit that reads as no number is stored as 0.
    const int number = ParseNumber(c.GetText(kFirstNumberEdit + line)).value_or(0);
    // A field the speciality list lacks stays while the number stays 0.
    if (number != 0 || mean.speciality_index() != 0 || mean.unlisted_field().empty())
      mean.set_speciality_index(number);
    mean.defines_type = c.IsChecked(kFirstDefinesCheck + line) ? 1 : 0;
  });
}

}  // namespace glossmith
