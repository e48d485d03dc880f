// CDiccAsist: the entry assistant, a modeless wizard in which the user
// builds one type group (CWordTrad) of the entry the editor shows: its type,
// the finer type, its general and subject meanings, then (later pages) the
// marks of the meanings and the group's commands.
//
// Ownership: the working group belongs to the editor (CGlossmithDlg), which
// hands it to the assistant as the pages' context before the window is
// made. End writes the current page's part into the group and hands the
// group back (AssistantDone(1)); the editor may free it at once, so from
// then on the context is null and no page reaches the group any more (nor
// when the window goes). Cancel hands nothing back (AssistantDone(2)).
// The editor outlives the assistant; the assistant object outlives its
// window, since the hand-over runs inside the assistant's own command. UI
// thread only.
#pragma once

#include <cstdint>
#include <string>

#include "wizard/asist_dlg.h"

namespace lingoport {
class IVlmApplication;
}

namespace glossmith {

class CGlossmithDlg;
class CWordTrad;

// Block-relative numbers of the assistant's templates and texts (the
// block's offset is added, as for the editor's own).
enum : int {
  kDlgAssistant = 1102,
  kDlgTypes = 1103,
  kDlgAdjectiveTypes = 1104,
  kDlgParticipleTypes = 1105,
  kDlgVerbTypes = 1106,
  kDlgGerundTypes = 1107,
  kDlgMeanings = 1108,
  kDlgSubjectMeanings = 1109,
  kDlgGenderNumber = 1111,
  kDlgCommands = 1112,
  kStrTipPrevious = 1211,
  kStrTipNext = 1212,
  kStrTipCancel = 1213,
  kStrTipEnd = 1214,
  kStrSpecialityNotNumber = 1233,
  kStrHashInMeaning = 1238,
  kStrCharacterInMeaning = 1242,  // "%s": the refused character
  kStrTypeNames = 1500,           // + type index
};

// The library's icons on the frame's buttons (outside the blocks).
enum : uint32_t { kIconPrevious = 103, kIconNext = 104, kIconCancel = 115, kIconEnd = 116 };

// The frame's button of Cancel; the others are wizard::kAssistantIds.
inline constexpr int kAssistantCancel = 2;

// Pages in the order they are made.
enum AssistantPage : int {
  kPageTypes = 0,
  kPageMeanings = 1,
  kPageSubjectMeanings = 2,
  kPageGenderNumber = 3,
  kPageCommands = 4,
  kPageAdjective = 5,
  kPageVerb = 6,
  kPageParticiple = 7,
  kPageGerund = 8,
};

// Group masks over the simple type index (bit n: type n).
inline constexpr uint32_t kAdjectiveGroup = 0x402;     // AA, AI
inline constexpr uint32_t kVerbGroup = 0xF808;         // VT, VI, VR, VA, HT, HI
inline constexpr uint32_t kParticipleGroup = 0x10040;  // PT, PI
inline constexpr uint32_t kGerundGroup = 0x20080;      // GT, GI

// True when simple type `type_index` (0 to 17) is in `mask`; false for any
// other index.
bool TypeInMask(int type_index, uint32_t mask);

class CDiccAsist : public wizard::CAsistDlg {
 public:
  // `owner` outlives the assistant.
  explicit CDiccAsist(CGlossmithDlg& owner);

  // Makes the nine pages on first call, then shows page 0 with Previous
  // and End disabled.
  bool OnInitDialog() override;
  void GoNext() override;
  void GoPrevious() override;
  // Previous, Next, End (224) and Cancel (2).
  bool OnCommand(int id) override;
  // The current page writes its part into the group, which goes back to
  // the owner; nothing once the result is set.
  void OnEnd();
  void OnCancel();
  // The window is going: help closes and the pages lose their windows.
  void OnDestroy();
  // Help: a popup topic when `topic` is not 0, else the current page's
  // topic (0x20000 + its template), none while no page has set one.
  bool ShowContextHelp(int32_t topic);

  // The working group while the assistant holds it; null before it was
  // handed in and after End or Cancel.
  CWordTrad* group() const;
  void set_group(CWordTrad* group);
  int result() const { return result_; }
  int help_id() const { return help_id_; }
  void set_help_id(int id) { help_id_ = id; }
  CGlossmithDlg& owner() const { return owner_; }
  // The owner's block: a text (offset-relative id), and the offset.
  std::string Text(int id) const;
  // A control's text in one of the block's templates (`dialog` relative).
  std::string DialogText(int dialog, int control) const;
  int offset() const;
  lingoport::IVlmApplication* application() const;

 private:
  // Shows `target` and sets Previous and Next by it.
  void GoTo(int target);

  CGlossmithDlg& owner_;
  int result_ = 0;
  int help_id_ = 0;
};

}  // namespace glossmith
