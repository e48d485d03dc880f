// The three pages of the Options dialog (options_dialog.h): general
// (interface language, sounds, tips), translation (direction, speciality
// dictionaries, not-found markers, dictionary download) and office (the
// hosts that carry the add-in, menu and toolbar). Each page's public values
// are what its controls show: the view's Pull fills them, its Refresh shows
// them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lingoport/options_dialog.h"
#include "platform/component/unknown.h"

namespace lingoport {

// ---- general page (template 125) ----
inline constexpr int kGeneralLanguageCombo = 2012;
inline constexpr int kGeneralSoundBox = 1147;
inline constexpr int kGeneralTipsBox = 1215;

class COptionsGral final : public CTabPage {
 public:
  explicit COptionsGral(COptionsDlg& owner) : CTabPage(kGeneralPageTemplate, owner) {}
  // Takes a reference on `options` and lists the installed interface
  // languages; false without an options object.
  bool Init(IAppOptions* options);
  // The user chose entry `position` of the language combo: kept when it
  // names an installed language, otherwise the entry of the language
  // chosen before comes back.
  void LanguageChosen(int32_t position);
  // Saves sounds and tips; a language other than the saved or the running
  // one is saved after the restart notice. Always true.
  bool Apply(int32_t flags) override;

  // The combo's entries (names, Windows-1252, and language numbers) and
  // the entry shown selected (-1 none).
  std::vector<std::string> language_names;
  std::vector<int32_t> language_numbers;
  int32_t language_position = -1;
  bool sound = false;
  bool tips = false;
  // Languages: the one chosen, the saved one and the one running.
  int32_t selected_language = -1;
  int32_t saved_language = -1;
  int32_t current_language = -1;

 private:
  void InitValues() override;
  bool Installed(int32_t language) const;
  int32_t PositionOf(int32_t language) const;

  platform::component::ComPtr<IAppOptions> options_;
};

// ---- translation page (template 126) ----
inline constexpr int kTranslationDirectionCombo = 2010;
inline constexpr int kTranslationAvailableList = 2005;
inline constexpr int kTranslationChosenList = 2006;
inline constexpr int kTranslationAddButton = 2007;
inline constexpr int kTranslationRemoveButton = 2008;
inline constexpr int kTranslationBeginMarker = 2004;
inline constexpr int kTranslationEndMarker = 2003;
inline constexpr int kTranslationDownloadButton = 1019;
inline constexpr int kTranslationIdleButton = 1219;
// A marker is read up to this many characters.
inline constexpr size_t kMarkerChars = 99;
// Characters a marker may not hold.
inline constexpr std::string_view kMarkerForbidden = "[]{}()<>\\\"'/*#";

// One line of a speciality list: its text and the index of the speciality
// in the page's lists of names and paths.
struct SpecialityLine {
  std::string name;
  int32_t index = -1;
  bool operator==(const SpecialityLine&) const = default;
};

class COptionsTrd final : public CTabPage {
 public:
  explicit COptionsTrd(COptionsDlg& owner) : CTabPage(kTranslationPageTemplate, owner) {}
  // Takes a reference on `options`; false without one.
  bool Init(IAppOptions* options);
  // Reads marker `control` (2004 or 2003) from its edit: true when it holds
  // none of the forbidden characters; otherwise message 547 and the focus
  // back to the edit. Also runs when either edit loses the focus.
  bool CheckMarker(int control);
  // The user chose another direction in 2010.
  void DirectionChosen();
  // Buttons 2007 (to the chosen list), 2008 (back) and 1019 (download).
  void OnAdd();
  void OnRemove();
  void OnDownload();
  // Markers, then (unless `flags` holds kApplyFromTranslationPage) the
  // direction's dictionary must pass; then saves markers, direction and
  // specialities.
  bool Apply(int32_t flags) override;

  // Saves the chosen specialities for `direction` (-1: the current one);
  // with no change, only resets the options object's selection.
  void SaveSpecialities(int32_t direction);

  std::string begin_marker;
  std::string end_marker;
  std::vector<SpecialityLine> available;  // list 2005
  std::vector<SpecialityLine> chosen;     // list 2006
  int32_t available_selection = -1;
  int32_t chosen_selection = -1;
  int32_t direction = -1;
  bool specialities_changed = false;

 private:
  void InitValues() override;
  // Accepts a direction whose dictionary is installed; one the user agreed
  // to download applies the whole dialog and is refused.
  bool CheckDictionary(int32_t trd_lang);
  void FillSpecialities();
  void SelectDirection();
  void RefreshLists();

  platform::component::ComPtr<IAppOptions> options_;
  std::vector<std::string> names_;
  std::vector<std::string> paths_;
};

// ---- office page (template 127) ----
inline constexpr int kOfficeFirstBox = 50;  // boxes 50 to 58
inline constexpr int kOfficeBoxCount = 9;
inline constexpr int kOfficeRadio = 60;     // 0 menu, 1 toolbar, 2 both
// The status text's length at least, padded with "N".
inline constexpr size_t kOfficeStatusLength = 12;
// The status text's positions and their boxes; position 8 has none.
struct OfficePosition {
  size_t position;
  int box;
};
inline constexpr std::array<OfficePosition, 9> kOfficePositions = {{
    {0, 50}, {1, 51}, {2, 52}, {3, 53}, {4, 54}, {5, 55}, {6, 57}, {7, 58}, {9, 56}}};
// Parameters of the application that reach the options object's texts.
inline constexpr int32_t kParamMacroStatus = static_cast<int32_t>(0xF0000001u);
inline constexpr int32_t kParamMenubarStatus = static_cast<int32_t>(0xF0000002u);
inline constexpr int32_t kParamToolbarStatus = static_cast<int32_t>(0xF0000004u);

class COptionsOffice final : public CTabPage {
 public:
  explicit COptionsOffice(COptionsDlg& owner) : CTabPage(kOfficePageTemplate, owner) {}
  // False without the application.
  bool Init(IVlmApplication* application) { return application != nullptr; }
  // Writes the status texts and registers the hosts, then the restart
  // notice, only when something changed. Always true.
  bool Apply(int32_t flags) override;

  // Boxes 50 to 58 (index box - 50): checked and enabled.
  std::array<bool, kOfficeBoxCount> checked{};
  std::array<bool, kOfficeBoxCount> enabled{};
  int32_t radio = 0;

 private:
  void InitValues() override;

  std::string start_status_;
  int32_t start_radio_ = 0;
};

}  // namespace lingoport
