// Page 4 of the translator's wizard (dialog 119): the translation direction,
// the markers the engine puts around words no dictionary holds, whether the
// spell check and word marking pages run, and the direction's speciality
// dictionaries. Everything is read from the server's options object when the
// page is shown and written back when it is left (either way).
//
// The page owns what its controls show (markers, boxes, both speciality
// lists and their selections); its view draws them after `changed` and
// reports the user's edits through the setters. The direction combo is the
// view's: the options object fills it through its window id, so the page
// reads and selects it through OptionsPageView. Without an application
// object the page shows nothing and saves nothing. UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lingoport/interfaces.h"
#include "wizard/control_layout.h"
#include "wizard/tab_dlg.h"

namespace translator {

class CPelvarDlg;

// Controls of template 119.
inline constexpr int kOptDirectionCombo = 134;
inline constexpr int kOptDownloadButton = 124;
inline constexpr int kOptBeginMarker = 151;
inline constexpr int kOptEndMarker = 150;
inline constexpr int kOptSpellBox = 171;
inline constexpr int kOptMarkBox = 149;
inline constexpr int kOptAvailableList = 143;
inline constexpr int kOptChosenList = 144;
inline constexpr int kOptAddButton = 101;
inline constexpr int kOptRemoveButton = 121;
inline constexpr int kOptTopLine = 293;
inline constexpr int kOptBottomLine = 294;
inline constexpr int kOptLabelChosen = 292;
inline constexpr int kOptMiddleMark = 295;   // horizontal, between the lists
inline constexpr int kOptCentreMark = 296;   // vertical, the page's middle
// The static labels (the texts of dialog 119 in the catalogue).
inline constexpr int kOptDirectionLabel = 1190;
inline constexpr int kOptMarkersHeading = 1191;
inline constexpr int kOptBeginLabel = 1192;
inline constexpr int kOptEndLabel = 1193;
inline constexpr int kOptStepsHeading = 1194;
inline constexpr int kOptAvailableLabel = 1195;
// Its messages.
inline constexpr int kMsgInvalidMarker = 580;
inline constexpr int kMsgSaveSpecialties = 581;
// Option codes of the options object.
inline constexpr int32_t kParamSpellCheck = 64;
inline constexpr int32_t kParamWordMarking = 128;
inline constexpr int32_t kParamOfferDownloads = static_cast<int32_t>(0xF0000090);
// The dialog-status entry the server's options dialog shares with the page,
// and the value the page leaves there while it shows: at or below 0 every
// program reads it as "no Options dialog open".
inline constexpr std::string_view kOptionsStatusName = "OptionDlgActive";
inline constexpr int32_t kOptionsPageMark = -1;
// The edits take at most this many characters.
inline constexpr size_t kMarkerLimit = 100;
// How much of the source text the language proposal reads.
inline constexpr long kLanguageProbeChars = 1023;
// IsInstalledDict's answer for an installed direction.
inline constexpr int32_t kDictInstalled = 2;

// Why a marker is refused: kNone passes; kWarn shows message 580 and is
// still taken; kBlock also keeps the wizard on the page, since the engine
// writes the marker into the target document's RTF as it stands and a
// brace or backslash there would break that document.
enum class MarkerFault { kNone, kWarn, kBlock };
MarkerFault ClassifyMarker(std::string_view marker);

// One line of a speciality list: its text and the index of the speciality
// in the page's arrays.
struct SpecialtyItem {
  std::string name;
  int index = -1;
  bool operator==(const SpecialtyItem&) const = default;
};

// What the page's window does for its logic.
class OptionsPageView {
 public:
  virtual ~OptionsPageView() = default;
  // Combo 134's window id, as the options object's TrdLangFillCombo takes it.
  virtual intptr_t DirectionComboWindow() = 0;
  // Selects the combo item whose data is `direction`; -1 clears the
  // selection; a direction without item leaves it unchanged.
  virtual void SelectDirection(int32_t direction) = 0;
  // The data of the combo's selected item; nullopt without a selection.
  virtual std::optional<int32_t> SelectedDirection() = 0;
  virtual void ShowDownloadButton(bool shown) = 0;
  // Gives the focus back to edit `id`.
  virtual void FocusMarker(int id) = 0;
};

class COptions final : public wizard::CTabDlg {
 public:
  // Catalogue strings by id (empty for none).
  using StringLoader = std::function<std::string(int)>;

  COptions(int template_id, StringLoader strings);

  void SetView(OptionsPageView* view) { view_ = view; }

  void OnSetActive(int) override;
  bool OnKillActive() override;
  // The user chose another item of combo 134.
  void OnLanguageChange();
  // Boxes 171 and 149: the page keeps the value and switches its wizard
  // page at once.
  void SetSpellCheck(bool on);
  void SetWordMarking(bool on);
  // Buttons 101 and 121.
  void OnAdd();
  void OnRemove();
  // Button 124: the download page through the UI bundle's URL opener.
  void OnDownload();
  // An edit lost the focus: message 580 for a forbidden character, then
  // the pending events and the focus back to it. True when it passes.
  bool CheckMarker(int id);

  // The user's edits, as the view reports them (markers cut to 100).
  void SetMarker(int id, std::string_view text);
  void SelectAvailable(int index) { available_selection_ = index; }
  void SelectChosen(int index) { chosen_selection_ = index; }

  const std::string& begin_marker() const { return begin_marker_; }
  const std::string& end_marker() const { return end_marker_; }
  bool spell_check() const { return spell_check_; }
  bool word_marking() const { return word_marking_; }
  int32_t direction() const { return direction_; }
  const std::vector<SpecialtyItem>& available() const { return available_; }
  const std::vector<SpecialtyItem>& chosen() const { return chosen_; }
  int available_selection() const { return available_selection_; }
  int chosen_selection() const { return chosen_selection_; }
  bool specialties_changed() const { return specialties_changed_; }

  // Set by the view: the members changed, the controls show them again.
  std::function<void()> changed;

  // Helpers of the page's steps, public for the tests.
  void FillSpecialties(int32_t direction);
  void SaveSpecialties(int32_t direction);

 private:
  using OptionsPtr = platform::component::ComPtr<lingoport::IAppOptions>;
  CPelvarDlg* Wizard() const;
  OptionsPtr Options() const;
  void LoadOptions(lingoport::IAppOptions& options);
  void SaveOptions(lingoport::IAppOptions& options);
  bool IsDictInstalled(lingoport::IAppOptions& options, int32_t direction) const;
  void FillLanguages(lingoport::IAppOptions& options);
  // Marks the dialog-status entry while the page shows (true) and removes
  // the page's own mark when it is left (false); see the definition.
  void MarkDialogStatus(bool showing);
  void EnableOptionalPages();
  int Message(int id, unsigned flags);
  void Changed() {
    if (changed) changed();
  }

  StringLoader strings_;
  OptionsPageView* view_ = nullptr;
  std::vector<SpecialtyItem> chosen_;
  std::vector<SpecialtyItem> available_;
  bool spell_check_ = false;
  int available_selection_ = -1;
  int chosen_selection_ = -1;
  std::string begin_marker_;
  std::string end_marker_;
  bool word_marking_ = false;
  int32_t direction_ = -1;
  bool specialties_changed_ = false;
  std::vector<std::string> specialty_names_;
  std::vector<std::string> specialty_dicts_;
};

// The anchored layout of the page (rectangles in page coordinates): the
// lists share the width either side of the centred mark 296, the Add and
// Remove buttons stay beside it on the middle of list 143's height.
// `recorded` holds the controls as the template placed them in a page of
// `recorded_size`; the result holds each control found there, moved for a
// page of `size`.
wizard::ControlRects ArrangeOptionsPage(const wizard::ControlRects& recorded, wizard::Size recorded_size,
                                        wizard::Size size);

}  // namespace translator
