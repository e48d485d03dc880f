// The Options dialog's translation page: the direction (only one whose
// dictionary is installed), its speciality dictionaries, the not-found
// markers and the dictionary download.
#include "lingoport/options_pages.h"
#include "platform/system/pump.h"
#include "platform/text/case_table.h"
#include "platform/ui/launcher.h"
#include "platform/ui/message_box.h"
#include "qob/common/path_text.h"
#include "user_interface/options_reads.h"

namespace lingoport {

using platform::component::ComPtr;
using namespace options_reads;

namespace {
// The application's parameter that says whether the download button shows
// (the options object's OptShowDownload).
constexpr int32_t kParamShowDownload = static_cast<int32_t>(0xF0000090u);
// IsInstalledDict's answers: installed, and the user agreed to download.
constexpr int32_t kDictInstalled = 2;
constexpr int32_t kDictDownloading = 1;

bool ValidIndex(int32_t index, size_t size) {
  return index >= 0 && static_cast<size_t>(index) < size;
}
}  // namespace

// Only keeps the options object; values are read in InitValues when the page is first shown.
bool COptionsTrd::Init(IAppOptions* options) {
  if (!options) return false;
  options_ = ComPtr<IAppOptions>(options);
  return true;
}

void COptionsTrd::InitValues() {
  if (!options_) return;  // a page that failed; the dialog is cancelled
  OptionsPageControls* view = controls();
  Bstr begin, end;
  // If the markers cannot be read, the members keep their earlier text.
  if (Succeeded(options_->GetMarkers(begin.Put(), end.Put()))) {
    begin_marker = BstrToAnsi(begin.Get());
    end_marker = BstrToAnsi(end.Get());
  }
  int32_t current = -1;
  direction = Succeeded(options_->GetCurrTrdLang(&current)) ? current : -1;
  if (view) view->Refresh(kAllControls);
  if (view) {
    // The download button shows unless the parameter reads 0; an unreadable parameter counts as 1
    // and shows it.
    view->ShowControl(kTranslationDownloadButton, Long(application(), kParamShowDownload, 1) != 0);
    options_->TrdLangFillCombo(view->ChoiceWindow(kTranslationDirectionCombo));
  }
  // With no current direction, the current one is read again. Otherwise the direction becomes the
  // installed one that GetInstalledDict returns for it, and stays as it is when that call fails.
  int32_t found = direction;
  if (direction == -1) {
    if (Succeeded(options_->GetCurrTrdLang(&found))) direction = found;
  } else if (Succeeded(options_->GetInstalledDict(direction, &found))) {
    direction = found;
  }
  SelectDirection();
  FillSpecialities();
}

void COptionsTrd::SelectDirection() {
  OptionsPageControls* view = controls();
  if (!view) return;
  int32_t position = -1;
  // The first combo entry whose data equals the direction is selected; a direction of -1, or one
  // not in the combo, clears the selection.
  if (direction != -1) {
    const int32_t count = view->ChoiceCount(kTranslationDirectionCombo);
    for (int32_t i = 0; i < count && position < 0; ++i)
      if (view->ChoiceData(kTranslationDirectionCombo, i) == direction) position = i;
  }
  view->SelectChoice(kTranslationDirectionCombo, position);
}

void COptionsTrd::RefreshLists() {
  if (OptionsPageControls* view = controls()) {
    view->Refresh(kTranslationAvailableList);
    view->Refresh(kTranslationChosenList);
  }
}

bool COptionsTrd::CheckMarker(int control) {
  OptionsPageControls* view = controls();
  if (view) view->Pull();
  const std::string& marker = control == kTranslationBeginMarker ? begin_marker : end_marker;
  // Only the first kMarkerChars characters are checked for forbidden characters.
  const std::string_view read = std::string_view(marker).substr(0, kMarkerChars);
  if (read.find_first_of(kMarkerForbidden) == std::string_view::npos) return true;
  Message(kStringInvalidMarker, platform::ui::kMbOk);
  // Pending window messages are dispatched after the box, before focus returns to the offending
  // marker.
  platform::system::PumpMessages();
  if (view) view->Focus(control);
  return false;
}

void COptionsTrd::FillSpecialities() {
  if (!options_) return;
  // With no direction the lists keep their old contents.
  if (direction == -1) return;
  available.clear();
  chosen.clear();
  available_selection = chosen_selection = -1;
  names_.clear();
  paths_.clear();
  int32_t count = 0;
  if (!Succeeded(options_->GetSpecCount(direction, &count))) count = 0;
  for (int32_t i = 0; i < count; ++i) {
    Bstr name, path;
    // A failed read ends the list at that entry; later entries are not offered.
    if (!Succeeded(options_->GetSpecData(i, name.Put(), path.Put()))) break;
    names_.push_back(BstrToAnsi(name.Get()));
    paths_.push_back(BstrToAnsi(path.Get()));
    // Each line stores its index into names_ and paths_, which SaveSpecialities uses to find the
    // path again.
    available.push_back({names_.back(), i});
  }
  int32_t selected = 0;
  if (!Succeeded(options_->GetSelSpecCount(direction, &selected))) selected = 0;
  for (int32_t j = 0; j < selected; ++j) {
    Bstr name, dictionary;
    if (!Succeeded(options_->GetSelSpecData(j, name.Put(), dictionary.Put()))) break;
    const std::string wanted = BstrToAnsi(dictionary.Get());
    for (size_t i = 0; i < paths_.size(); ++i) {
      // A stored speciality is matched by the file name of each path, ignoring case. The first
      // match moves to chosen, and every available line with that name is removed. A stored entry
      // with no match is dropped.
      if (platform::text::CompareNoCase(qob::common::GetFileName(paths_[i]), wanted) != 0) continue;
      const std::string& shown = names_[i];
      chosen.push_back({shown, static_cast<int32_t>(i)});
      std::erase_if(available, [&](const SpecialityLine& line) { return line.name == shown; });
      break;
    }
  }
  // A fresh fill matches what is stored, so no change is pending.
  specialities_changed = false;
  RefreshLists();
}

// True only for an installed dictionary. When the user agreed to download (answer 1), all pages
// are applied with the translation-page flag, closing the dialog if every page accepts, and the
// direction is still refused.
bool COptionsTrd::CheckDictionary(int32_t trd_lang) {
  int32_t installed = 0;
  if (!options_ || !Succeeded(options_->IsInstalledDict(trd_lang, &installed))) return false;
  if (installed == kDictInstalled) return true;
  if (installed == kDictDownloading) owner().ApplyPages(kApplyFromTranslationPage);
  return false;
}

void COptionsTrd::DirectionChosen() {
  OptionsPageControls* view = controls();
  if (!view) return;
  const int32_t previous = direction;
  const int64_t picked = view->ChoiceData(kTranslationDirectionCombo,
                                          view->ChoiceSelection(kTranslationDirectionCombo));
  // A picked value of -1, or a direction without its dictionary, puts the combo back on the kept
  // direction.
  if (picked != -1 && CheckDictionary(static_cast<int32_t>(picked))) {
    direction = static_cast<int32_t>(picked);
  } else {
    SelectDirection();
  }
  // Unsaved speciality changes belong to the previous direction, so they are saved under it before
  // the lists are refilled; answering no discards them.
  if (specialities_changed &&
      Message(kStringSaveSpecialities, platform::ui::kMbYesNo) == platform::ui::kIdYes)
    SaveSpecialities(previous);
  FillSpecialities();
}

void COptionsTrd::OnAdd() {
  if (OptionsPageControls* view = controls()) view->Pull();
  if (!ValidIndex(available_selection, available.size())) return;
  int32_t at = chosen_selection;
  // A line is inserted before the chosen selection, or at the end when nothing is selected there.
  if (!ValidIndex(at, chosen.size())) at = static_cast<int32_t>(chosen.size());
  const SpecialityLine line = available[static_cast<size_t>(available_selection)];
  available.erase(available.begin() + available_selection);
  chosen.insert(chosen.begin() + at, line);
  // The list boxes' own behaviour: the deleted entry's selection goes, the
  // selected entry of 2006 moves down with the insertion before it.
  available_selection = -1;
  // For example, with 3 chosen lines and chosen_selection 1, the line goes in at 1 and the old
  // selection moves to 2. With no chosen selection, it stays -1.
  if (chosen_selection >= 0) chosen_selection = at + 1;
  specialities_changed = true;
  RefreshLists();
}

void COptionsTrd::OnRemove() {
  if (OptionsPageControls* view = controls()) view->Pull();
  if (!ValidIndex(chosen_selection, chosen.size())) return;
  // The removed line goes to the end of available and becomes its selection.
  available.push_back(chosen[static_cast<size_t>(chosen_selection)]);
  chosen.erase(chosen.begin() + chosen_selection);
  chosen_selection = -1;
  available_selection = static_cast<int32_t>(available.size()) - 1;
  specialities_changed = true;
  RefreshLists();
}

void COptionsTrd::OnDownload() {
  if (!options_) return;
  Bstr address;
  if (!Succeeded(options_->GetUrlDownloadDicts(address.Put()))) return;
  const std::string url = BstrToAnsi(address.Get());
  if (url.empty()) return;
  // The address comes from the settings file, which the user can edit:
  // the opener takes web and mail addresses only, never a file or program.
  if (const platform::ui::UrlOpener* opener = owner().url_opener()) opener->Open(url);
  // Applying with the translation-page flag skips the dictionary check; the dialog closes if every
  // page accepts.
  owner().ApplyPages(kApplyFromTranslationPage);
}

void COptionsTrd::SaveSpecialities(int32_t trd_lang) {
  if (!options_) return;
  // With nothing changed, only ResetSelSpecialty is called and the stored list is not rewritten.
  if (!specialities_changed) {
    options_->ResetSelSpecialty();
    return;
  }
  // -1 means the page's current direction; DirectionChosen passes the direction that was left.
  options_->DeleteAllSelSpecialty(trd_lang == -1 ? direction : trd_lang);
  for (const SpecialityLine& line : chosen) {
    // Lines whose index falls outside the lists that were read are skipped.
    if (!ValidIndex(line.index, paths_.size()) || !ValidIndex(line.index, names_.size())) continue;
    const Bstr path = Bstr::FromAnsi(paths_[static_cast<size_t>(line.index)]);
    const Bstr name = Bstr::FromAnsi(names_[static_cast<size_t>(line.index)]);
    options_->SaveSelSpecData(path.Get(), name.Get());
  }
  specialities_changed = false;
}

bool COptionsTrd::Apply(int32_t flags) {
  if (!options_) return true;
  if (OptionsPageControls* view = controls()) view->Pull();
  // The markers are checked before anything is stored; a bad marker keeps the dialog open, with
  // focus on that marker.
  if (!CheckMarker(kTranslationBeginMarker) || !CheckMarker(kTranslationEndMarker)) return false;
  const Bstr begin = Bstr::FromAnsi(begin_marker), end = Bstr::FromAnsi(end_marker);
  options_->SetMarkers(begin.Get(), end.Get());
  // A download apply passes the flag so that CheckDictionary, which itself calls ApplyPages, is
  // not entered again.
  if ((flags & kApplyFromTranslationPage) == 0 && !CheckDictionary(direction)) return false;
  options_->SetCurrTrdLang(direction);
  SaveSpecialities(-1);
  return true;
}

}  // namespace lingoport
