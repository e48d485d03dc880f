// The entry assistant's pages: the type page, the four finer-type pages and
// the two meaning pages, each a presenter over its window's controls
// (IAsistControls, set by the view when the page's window is made), and
// the gender-and-number and commands pages.
//
// Every page reaches the working group through its frame (null once the
// group was handed back), copies its template into the frame's help id
// when it is shown, enables End when the group has a general meaning, and
// writes its part into the group when it is left. Pages are owned by the
// frame's page container; the controls object is shared with the view and
// detached when the page goes. UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "glossmith/assistant/asist_controls.h"
#include "glossmith/assistant/assistant_commands.h"
#include "wizard/tab_dlg.h"

namespace glossmith {

class CDiccAsist;
class CWordMean;
class CWordTrad;

// Controls of the pages.
enum : int {
  kHeading = 155,
  kHint = 156,      // the meaning pages' hint box
  kTypeHint = 163,  // the type pages' hint box
  kFirstMeaningLine = 164,
  kFirstNumberEdit = 174,
  kFirstLineRadio = 180,
  kFirstDefinesCheck = 218,
  kSubjectList = 139,
};
inline constexpr int kGeneralLines = 10;
inline constexpr int kSubjectLines = 6;
// What a meaning line keeps of the user's typing.
inline constexpr int kMeaningChars = 59;
inline constexpr int kNumberChars = 2;

// Texts of the pages (block-relative).
enum : int {
  kStrTypeDescriptions = 1540,  // + choice, for the type page
  kStrTypeHeadings = 1570,      // + 0 type page, 1 to 4 the finer pages
  kStrMeaningsHeading = 1575,
  kStrSubjectHeading = 1576,
};

// Whether `headword` reads as a verb of `source_language`: English needs a
// leading "TO "; Spanish an -AR, -ER, -IR or -ÍR infinitive, with or
// without a final SE; Italian -ARE, -IRE, -ERE, -URRE or -ORRE (all
// compared upper-cased, Windows-1252). Nullopt for a language the test
// does not judge (German, French and the others).
std::optional<bool> PassesVerbTest(std::string_view headword, int source_language);

// The character of `text` that a meaning may not hold ("#", a double
// quote, "{" or "}"), or 0 when there is none.
char RefusedMeaningCharacter(std::string_view text);

// One choice of a type page.
struct TypeChoice {
  int control;
  std::string_view code;   // the type it sets
  uint32_t mask;           // the type page: the choice's group; else its own bit
  int description;         // block-relative text for the hint box
};

class CAsistPage : public wizard::CTabDlg {
 public:
  CAsistPage(CDiccAsist& frame, int block_template);
  ~CAsistPage() override;

  // Copies the help id, then the framework's initialisation.
  bool OnInitDialog() override;
  // Every show: help id and End.
  void OnSetActive(int) override;
  // Writes the page's part into the group; never refuses.
  bool OnKillActive() override;

  // The view reports what happened to one of the page's controls.
  virtual void OnControl(int id, ControlEvent event) { (void)id, (void)event; }

  // Set by the view when the page's window is made; null detaches.
  void SetControls(std::shared_ptr<IAsistControls> controls);
  IAsistControls& controls() const;
  CWordTrad* group() const;
  CDiccAsist& frame() const { return frame_; }

 protected:
  // The page's part of the group, written when the page is left (a group
  // is there).
  virtual void Leave(CWordTrad& group) { (void)group; }
  std::string Text(int id) const;
  // `text_id`'s text with the headword upper-cased, a double quote and a
  // full stop after it.
  void SetTypeHeading(int text_id);

 private:
  CDiccAsist& frame_;
  std::shared_ptr<IAsistControls> controls_;
};

// Page 0: the word type.
class CAsistTypes final : public CAsistPage {
 public:
  explicit CAsistTypes(CDiccAsist& frame);
  static std::span<const TypeChoice> Choices();

  bool OnInitDialog() override;
  void OnSetActive(int) override;
  void OnControl(int id, ControlEvent event) override;
  void Select(int choice);

 private:
  int ChoiceOf(int control) const;
};

// Pages 5 to 8: the finer type of adjectives, verbs, participles and
// gerunds.
class CAsistFinerTypes : public CAsistPage {
 public:
  // `verb_default`: the default is the first enabled choice unless the
  // current type is another enabled one; otherwise the second choice when
  // it is allowed and current, else the first.
  CAsistFinerTypes(CDiccAsist& frame, int block_template, std::span<const TypeChoice> choices,
                   int heading, bool verb_default);
  void OnSetActive(int) override;
  void OnControl(int id, ControlEvent event) override;
  void Select(int choice);
  std::span<const TypeChoice> choices() const { return choices_; }

 private:
  std::span<const TypeChoice> choices_;
  int heading_;
  bool verb_default_;
};

class CAsistTypes1 final : public CAsistFinerTypes {
 public:
  explicit CAsistTypes1(CDiccAsist& frame);
};
class CAsistTypes2 final : public CAsistFinerTypes {
 public:
  explicit CAsistTypes2(CDiccAsist& frame);
};
class CAsistTypes3 final : public CAsistFinerTypes {
 public:
  explicit CAsistTypes3(CDiccAsist& frame);
};
class CAsistTypes4 final : public CAsistFinerTypes {
 public:
  explicit CAsistTypes4(CDiccAsist& frame);
};

// What the two meaning pages share: a column of meaning edits from 164
// that grows as lines fill, the refusal of characters a meaning may not
// hold, and the writing of the lines into a list of meanings.
class CMeaningLinesPage : public CAsistPage {
 public:
  CMeaningLinesPage(CDiccAsist& frame, int block_template, int lines);

 protected:
  // The controls of line `n` besides its meaning edit (shown and hidden
  // with it).
  virtual std::vector<int> LineControls(int n) const { return {kFirstMeaningLine + n}; }
  void ShowLine(int n, bool shown);
  // Puts the meanings' texts into the lines, remembering them as loaded.
  void LoadLines(const std::vector<CWordMean>& meanings);
  // A line's text changed: the next line shows, or trailing empty lines
  // hide. Answers whether any line holds text.
  bool LineChanged(int n);
  // The focus left line `n`: a refused character gives its message and
  // takes the focus back.
  void CheckLine(int n);
  // The k-th line with text becomes the text of the k-th meaning (one
  // appended when there are fewer; a meaning at an empty line's place
  // removed). `each(line, meaning)` completes a kept meaning. A line the
  // user left as it was loaded keeps its whole text; a changed one keeps
  // kMeaningChars characters.
  template <typename Each>
  void WriteLines(std::vector<CWordMean>& meanings, Each each);
  int lines() const { return lines_; }

 private:
  int lines_;
  std::vector<std::string> loaded_;
  bool refusing_ = false;
};

// Page 1: the general meanings.
class CAsistMean final : public CMeaningLinesPage {
 public:
  explicit CAsistMean(CDiccAsist& frame);
  bool OnInitDialog() override;
  void OnSetActive(int) override;
  void OnControl(int id, ControlEvent event) override;

 protected:
  void Leave(CWordTrad& group) override;
};

// Page 2: the subject meanings.
class CAsistEspc final : public CMeaningLinesPage {
 public:
  explicit CAsistEspc(CDiccAsist& frame);
  bool OnInitDialog() override;
  void OnSetActive(int) override;
  void OnControl(int id, ControlEvent event) override;

  // The number a number edit's text stands for: decimal digits only, an
  // empty text 0; nullopt for any other text.
  static std::optional<int> ParseNumber(std::string_view text);

 protected:
  std::vector<int> LineControls(int n) const override;
  void Leave(CWordTrad& group) override;

 private:
  void ShowSubjectOf(int line, bool with_message);
  int CheckedLine();
};

// Controls and texts of the gender-and-number page.
enum : int {
  kMeaningMarks = 153,  // the meanings with their marks, several selectable
  kGenderList = 186,
  kNumberList = 187,
  kReflexiveCheck = 192,
  kReflexiveLabel = 193,
  kReflexiveText = 194,
  kStrMale = 1228,
  kStrFemale = 1229,
  kStrPlural = 1230,
  kStrSingular = 1231,
  kStrYes = 1236,
};
// The most meanings one change marks.
inline constexpr int kMostMarkedMeanings = 50;

// The items of a drop-down list whose template text holds them separated
// by "|".
std::vector<std::string> ListItems(const std::string& text);

// Page 3: gender, number and reflexive marks of the meanings, set on
// several meanings at once and written into them at once.
class CAsistGenNum final : public CAsistPage {
 public:
  explicit CAsistGenNum(CDiccAsist& frame);
  bool OnInitDialog() override;
  void OnSetActive(int) override;
  void OnControl(int id, ControlEvent event) override;

  // The list's line of `mean`: gender, number, reflexive mark, text,
  // separated by tabs.
  std::string Line(const CWordMean& mean) const;
  const std::vector<int>& tab_stops() const { return stops_; }

 private:
  // List position p: general meaning p, then the subject meanings.
  CWordMean* MeaningAt(int position) const;
  void FillMeanings();
  // Sets one mark on every selected meaning (the first 50), then fills the
  // list again with the same items selected.
  template <typename Mark>
  void MarkSelected(Mark mark);

  std::string male_, female_, plural_, singular_, yes_;
  std::vector<int> stops_;
  size_t general_count_ = 0;
  size_t subject_count_ = 0;
  bool reflexive_shown_ = false;
};

// Controls of the commands page.
enum : int {
  kNextWordEdit = 136,
  kNextTranslationEdit = 137,
  kPreviousWordEdit = 138,
  kPreviousTranslationEdit = 140,
  kModeCheck = 157,
  kNextCheck = 159,
  kPreviousCheck = 160,
  kBeCheck = 161,
  kHaveCheck = 162,
  kModeList = 190,
};

// Page 4: the commands the page knows, taken out of the group's commands
// while it is shown and written back, in a fixed order, when it is left.
class CAsistCmd final : public CAsistPage {
 public:
  explicit CAsistCmd(CDiccAsist& frame);
  bool OnInitDialog() override;
  void OnSetActive(int) override;
  void OnControl(int id, ControlEvent event) override;
  const AssistantCommands& state() const { return state_; }

 protected:
  void Leave(CWordTrad& group) override;

 private:
  void ToControls();
  void FromControls();
  void UpdateEnabling();

  AssistantCommands state_;
};

}  // namespace glossmith
