/*
 * Runs the wizard's options page: on showing it reads the not-found markers, the translation
 * direction and the spell-check and word-marking flags from the application's options object, may
 * propose a direction from the source pane's text, and fills the direction and specialty lists. On
 * leaving it checks the dictionary and the markers, copies them into the wizard and saves them
 * back. The spell and marking pages are enabled to match the two flags whenever these change.
 * Specialties move between an available and a chosen list and are written back per direction.
 * ArrangeOptionsPage places the controls when the page is resized.
 */
#include "translator/options_page.h"

#include "platform/component/bstr.h"
#include "platform/system/pump.h"
#include "platform/system/registry_api.h"
#include "platform/text/case_table.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"
#include "qob/common/path_text.h"
#include "translator/first_pages.h"
#include "translator/pelvar_dlg.h"
#include "translator/txt_ini.h"

namespace translator {

namespace {

using platform::component::Bstr;
using platform::component::BstrToAnsi;

// Characters a not-found marker may not hold. The engine copies the marker
// into the translation as it stands; the first three are RTF syntax.
constexpr std::string_view kBlockingMarkerChars = "{}\\";
// Characters that only earn a warning: ClassifyMarker returns kWarn for them, which CheckMarker
// refuses but OnKillActive lets pass.
constexpr std::string_view kWarnedMarkerChars = "[]()<>\"'/*#";

// A component result counts as success when non-negative, so positive success codes pass too.
bool Succeeded(platform::component::HRESULT hr) { return hr >= 0; }

// Compares by upper-casing both sides with the project's case table.
bool SameNoCase(std::string_view a, std::string_view b) {
  return platform::text::ToUpper(a) == platform::text::ToUpper(b);
}

}  // namespace

MarkerFault ClassifyMarker(std::string_view marker) {
  // Blocking characters are tested first, so "{x]" is kBlock, not kWarn; an empty marker is kNone.
  if (marker.find_first_of(kBlockingMarkerChars) != std::string_view::npos) return MarkerFault::kBlock;
  if (marker.find_first_of(kWarnedMarkerChars) != std::string_view::npos) return MarkerFault::kWarn;
  return MarkerFault::kNone;
}

COptions::COptions(int template_id, StringLoader strings)
    : CTabDlg(template_id), strings_(std::move(strings)) {}

CPelvarDlg* COptions::Wizard() const { return static_cast<CPelvarDlg*>(context()); }

// Empty when there is no wizard, no application object or GetIAppOptions fails; every caller
// returns early on that.
COptions::OptionsPtr COptions::Options() const {
  OptionsPtr options;
  CPelvarDlg* wizard = Wizard();
  if (!wizard) return options;
  const auto application = wizard->app.GetApplication();
  if (!application || !Succeeded(application->GetIAppOptions(options.Put()))) return OptionsPtr();
  return options;
}

// The register is written directly, never through SetDialogStatus: there
// -1 is the request that closes the open Options dialog, which would lose
// the unapplied changes of another program's dialog. An entry that names a
// window (above 0) belongs to an Options dialog open elsewhere and is left
// alone; leaving the page removes the entry only while it still holds the
// page's own mark.
void COptions::MarkDialogStatus(bool showing) {
  CPelvarDlg* wizard = Wizard();
  if (!wizard) return;
  const auto application = wizard->app.GetApplication();
  if (!application) return;
  const int32_t root = static_cast<int32_t>(platform::system::HKEY_CURRENT_USER);
  const Bstr key = Bstr::FromAnsi(wizard->app.company_key());
  const Bstr name = Bstr::FromAnsi(kOptionsStatusName);
  int32_t value = 0;
  // A failed read is treated as 0, so showing the page then writes its mark.
  if (!Succeeded(application->ReadRegKeyLong(root, key.Get(), name.Get(), &value))) value = 0;
  if (showing) {
    if (value <= 0) application->SaveRegKeyLong(root, key.Get(), name.Get(), kOptionsPageMark);
  } else if (value == kOptionsPageMark) {
    application->DeleteRegVar(root, key.Get(), name.Get());
  }
}

void COptions::LoadOptions(lingoport::IAppOptions& options) {
  Bstr begin, end;
  // The markers are taken only as a pair; SetMarker cuts each to kMarkerLimit characters.
  if (Succeeded(options.GetMarkers(begin.Put(), end.Put()))) {
    SetMarker(kOptBeginMarker, BstrToAnsi(begin.Get()));
    SetMarker(kOptEndMarker, BstrToAnsi(end.Get()));
  }
  // direction_ keeps its previous value when the current direction cannot be read.
  int32_t value = -1;
  if (Succeeded(options.GetCurrTrdLang(&value))) direction_ = value;
  // The value is reset to 0 before each read so one option's value cannot carry into the next.
  value = 0;
  options.GetParamLong(kParamSpellCheck, &value);
  spell_check_ = value != 0;
  value = 0;
  options.GetParamLong(kParamWordMarking, &value);
  word_marking_ = value != 0;
}

void COptions::SaveOptions(lingoport::IAppOptions& options) {
  const Bstr begin = Bstr::FromAnsi(begin_marker_), end = Bstr::FromAnsi(end_marker_);
  options.SetMarkers(begin.Get(), end.Get());
  options.SetCurrTrdLang(direction_);
  options.SetParamLong(kParamSpellCheck, spell_check_ ? 1 : 0);
  options.SetParamLong(kParamWordMarking, word_marking_ ? 1 : 0);
  // Specialties are saved under the direction just stored.
  SaveSpecialties(direction_);
}

bool COptions::IsDictInstalled(lingoport::IAppOptions& options, int32_t direction) const {
  int32_t installed = 0;
  // Installed only when the call succeeds and reports exactly kDictInstalled.
  return Succeeded(options.IsInstalledDict(direction, &installed)) && installed == kDictInstalled;
}

void COptions::FillLanguages(lingoport::IAppOptions& options) {
  // With no view the combo is not filled, but direction_ is still settled below.
  if (view_) options.TrdLangFillCombo(view_->DirectionComboWindow());
  int32_t value = -1;
  // -1 means no direction yet, so the options' current one is taken; otherwise direction_ becomes
  // what GetInstalledDict returns for it, and stays when that call fails.
  if (direction_ == -1) {
    if (Succeeded(options.GetCurrTrdLang(&value))) direction_ = value;
  } else if (Succeeded(options.GetInstalledDict(direction_, &value))) {
    direction_ = value;
  }
  if (view_) view_->SelectDirection(direction_);
}

void COptions::EnableOptionalPages() {
  CPelvarDlg* wizard = Wizard();
  if (!wizard) return;
  // Each optional page's enabled state follows its flag.
  wizard->pages().page(kSpellPage)->set_enabled(spell_check_);
  wizard->pages().page(kMarkPage)->set_enabled(word_marking_);
}

void COptions::OnSetActive(int) {
  const OptionsPtr options = Options();
  // Without an options object nothing is loaded, but Changed still runs.
  if (!options) {
    Changed();
    return;
  }
  // The registry mark is set before loading; OnKillActive clears it only after every check passed.
  MarkDialogStatus(true);
  LoadOptions(*options.Get());
  EnableOptionalPages();
  CPelvarDlg* wizard = Wizard();
  // wizard is not null here, since Options returns an object only through it.
  auto* source = dynamic_cast<CTxtIni*>(wizard->pages().page(kSourcePage));
  if (source && wizard->language_check) {
    IRichPane& pane = source->Editor().Pane();
    // A direction is proposed only when the source pane is marked modified, from its first
    // kLanguageProbeChars characters; a failed proposal keeps the loaded direction.
    if (pane.IsModified()) {
      const Bstr text = Bstr::FromAnsi(source->Editor().GetTextRange(0, kLanguageProbeChars));
      int32_t proposal = -1;
      if (const auto application = wizard->app.GetApplication();
          application && Succeeded(application->GetTrdLanguage(text.Get(), &proposal)))
        direction_ = proposal;
    }
    FillLanguages(*options.Get());
    FillSpecialties(direction_);
    wizard->direction = direction_;
    // Shown unless the options object says not to offer downloads.
    int32_t offer = 1;
    // A failed read shows the button, as does any non-zero value.
    if (!Succeeded(options->GetParamLong(kParamOfferDownloads, &offer))) offer = 1;
    if (view_) view_->ShowDownloadButton(offer != 0);
  }
  Changed();
}

bool COptions::OnKillActive() {
  const OptionsPtr options = Options();
  if (!options) return true;
  if (view_) {
    // A direction picked in the combo overrides direction_ before the dictionary check.
    if (const auto selected = view_->SelectedDirection()) direction_ = *selected;
  }
  // Leaving is refused when the direction has no installed dictionary; the markers are not checked
  // then.
  if (!IsDictInstalled(*options.Get(), direction_)) return false;
  // A marker the target document cannot carry keeps the user here.
  for (const int id : {kOptBeginMarker, kOptEndMarker}) {
    const std::string& marker = id == kOptBeginMarker ? begin_marker_ : end_marker_;
    // Only kBlock stops the leave; a kWarn marker passes here.
    if (ClassifyMarker(marker) == MarkerFault::kBlock) {
      Message(kMsgInvalidMarker, platform::ui::kMbOk | platform::ui::kMbIconWarning);
      if (view_) view_->FocusMarker(id);
      return false;
    }
  }
  CPelvarDlg* wizard = Wizard();
  // The wizard's copies are set only once every check passed, before saving to the options object.
  wizard->not_found_begin = begin_marker_;
  wizard->not_found_end = end_marker_;
  wizard->direction = direction_;
  // Clearing language_check keeps a later show from proposing a direction or refilling the
  // direction and specialty lists.
  wizard->language_check = false;
  EnableOptionalPages();
  SaveOptions(*options.Get());
  MarkDialogStatus(false);
  return true;
}

void COptions::OnLanguageChange() {
  const OptionsPtr options = Options();
  if (!options) return;
  // previous lets the combo be reset and the old direction's specialties be saved after direction_
  // changes.
  const int32_t previous = direction_;
  const std::optional<int32_t> selected = view_ ? view_->SelectedDirection() : std::nullopt;
  // A direction without an installed dictionary is refused: the combo goes back to the previous
  // one and direction_ stays.
  if (selected && IsDictInstalled(*options.Get(), *selected)) {
    direction_ = *selected;
  } else if (view_) {
    view_->SelectDirection(previous);
  }
  if (CPelvarDlg* wizard = Wizard()) wizard->direction = direction_;
  // The direction is written to the options object at once, not only on leaving.
  options->SetCurrTrdLang(direction_);
  // Pending specialty changes belong to the previous direction, so they are saved under it, and
  // only on Yes; FillSpecialties then discards them either way.
  if (specialties_changed_ &&
      Message(kMsgSaveSpecialties, platform::ui::kMbYesNo | platform::ui::kMbIconQuestion) ==
          platform::ui::kIdYes)
    SaveSpecialties(previous);
  FillSpecialties(direction_);
  Changed();
}

void COptions::SetSpellCheck(bool on) {
  spell_check_ = on;
  EnableOptionalPages();
}

void COptions::SetWordMarking(bool on) {
  word_marking_ = on;
  EnableOptionalPages();
}

void COptions::OnAdd() {
  // Needs a valid available selection; the item goes in before the chosen selection, or at the end
  // when that is invalid, e.g. chosen_selection_ -1 with 3 chosen items inserts at index 3.
  if (available_selection_ < 0 || available_selection_ >= static_cast<int>(available_.size())) return;
  int at = chosen_selection_;
  if (at < 0 || at > static_cast<int>(chosen_.size())) at = static_cast<int>(chosen_.size());
  // Copied before the erase, which would invalidate a reference into available_.
  const SpecialtyItem item = available_[static_cast<size_t>(available_selection_)];
  available_.erase(available_.begin() + available_selection_);
  available_selection_ = -1;
  chosen_.insert(chosen_.begin() + at, item);
  specialties_changed_ = true;
  Changed();
}

void COptions::OnRemove() {
  if (chosen_selection_ < 0 || chosen_selection_ >= static_cast<int>(chosen_.size())) return;
  available_.push_back(chosen_[static_cast<size_t>(chosen_selection_)]);
  chosen_.erase(chosen_.begin() + chosen_selection_);
  chosen_selection_ = -1;
  // The removed item is appended to the available list and selected there, so an Add right after
  // returns it at the chosen list's end.
  available_selection_ = static_cast<int>(available_.size()) - 1;
  specialties_changed_ = true;
  Changed();
}

void COptions::OnDownload() {
  const OptionsPtr options = Options();
  if (!options) return;
  Bstr address;
  // Nothing opens when the address cannot be read or is empty.
  if (!Succeeded(options->GetUrlDownloadDicts(address.Put()))) return;
  const std::string url = BstrToAnsi(address.Get());
  // The opener refuses anything but web and mail addresses: the address
  // comes from the settings file, which the user can edit.
  if (const auto* opener = platform::ui::InstalledServices().url_opener; opener && !url.empty())
    opener->Open(url);
}

void COptions::SetMarker(int id, std::string_view text) {
  std::string& marker = id == kOptBeginMarker ? begin_marker_ : end_marker_;
  // substr with a length past the end stops at the text's end, so a short marker is kept whole.
  marker.assign(text.substr(0, kMarkerLimit));
}

bool COptions::CheckMarker(int id) {
  const std::string& marker = id == kOptBeginMarker ? begin_marker_ : end_marker_;
  // Unlike OnKillActive this refuses kWarn markers as well, returning false after the warning.
  if (ClassifyMarker(marker) == MarkerFault::kNone) return true;
  Message(kMsgInvalidMarker, platform::ui::kMbOk | platform::ui::kMbIconWarning);
  // Pending messages are processed before focus moves back to the marker field.
  platform::system::PumpMessages();
  if (view_) view_->FocusMarker(id);
  return false;
}

void COptions::FillSpecialties(int32_t direction) {
  // Everything is reset first, so a missing options object or direction -1 leaves empty lists and
  // no pending change.
  available_.clear();
  chosen_.clear();
  available_selection_ = chosen_selection_ = -1;
  specialty_names_.clear();
  specialty_dicts_.clear();
  specialties_changed_ = false;
  const OptionsPtr options = Options();
  if (!options || direction == -1) return;
  int32_t count = 0;
  if (!Succeeded(options->GetSpecCount(direction, &count))) count = 0;
  for (int32_t i = 0; i < count; ++i) {
    Bstr name, dict;
    // A failed read ends the list early; item.index is the position in specialty_names_ and
    // specialty_dicts_, which stay aligned.
    if (!Succeeded(options->GetSpecData(i, name.Put(), dict.Put()))) break;
    specialty_names_.push_back(BstrToAnsi(name.Get()));
    specialty_dicts_.push_back(BstrToAnsi(dict.Get()));
    available_.push_back({specialty_names_.back(), static_cast<int>(i)});
  }
  int32_t selected = 0;
  if (!Succeeded(options->GetSelSpecCount(direction, &selected))) selected = 0;
  // Each selected specialty is matched, case-insensitively, by the file name of an available
  // dictionary against the dictionary the options report; the first match moves from available_ to
  // chosen_, and one with no match is dropped.
  for (int32_t j = 0; j < selected; ++j) {
    Bstr name, dict;
    if (!Succeeded(options->GetSelSpecData(j, name.Put(), dict.Put()))) break;
    const std::string wanted = BstrToAnsi(dict.Get());
    for (size_t i = 0; i < specialty_dicts_.size(); ++i) {
      if (!SameNoCase(qob::common::GetFileName(specialty_dicts_[i]), wanted)) continue;
      const std::string& shown = specialty_names_[i];
      chosen_.push_back({shown, static_cast<int>(i)});
      // Removal is by name, so every available entry with that shown name goes.
      std::erase_if(available_, [&](const SpecialtyItem& item) { return item.name == shown; });
      break;
    }
  }
}

void COptions::SaveSpecialties(int32_t direction) {
  const OptionsPtr options = Options();
  if (!options) return;
  // With no change only ResetSelSpecialty is called and the stored selection is not rewritten.
  if (!specialties_changed_) {
    options->ResetSelSpecialty();
    return;
  }
  // -1 stands for the page's current direction.
  options->DeleteAllSelSpecialty(direction == -1 ? direction_ : direction);
  for (const SpecialtyItem& item : chosen_) {
    // Items whose index falls outside the name or dictionary lists are skipped.
    if (item.index < 0 || static_cast<size_t>(item.index) >= specialty_names_.size() ||
        static_cast<size_t>(item.index) >= specialty_dicts_.size())
      continue;
    const Bstr dict = Bstr::FromAnsi(specialty_dicts_[static_cast<size_t>(item.index)]);
    const Bstr name = Bstr::FromAnsi(specialty_names_[static_cast<size_t>(item.index)]);
    options->SaveSelSpecData(dict.Get(), name.Get());
  }
  specialties_changed_ = false;
}

int COptions::Message(int id, unsigned flags) {
  // Without a loader the text is empty; without a message box service the answer comes from
  // SilentAnswer for the given buttons.
  const std::string text = strings_ ? strings_(id) : std::string();
  CPelvarDlg* wizard = Wizard();
  const std::string title = wizard ? wizard->app.app_name() : std::string();
  auto* box = platform::ui::InstalledServices().message_box;
  if (!box) return platform::ui::SilentAnswer(flags);
  return box->Show(text, title, flags);
}

wizard::ControlRects ArrangeOptionsPage(const wizard::ControlRects& recorded, wizard::Size recorded_size,
                                        wizard::Size size) {
  using wizard::Rect;
  wizard::ControlRects placed = recorded;
  // Growth is negative when the page is smaller than recorded.
  const int grow_x = size.width - recorded_size.width;
  const int grow_y = size.height - recorded_size.height;
  const auto find = [&](int id) -> const Rect* {
    const auto at = recorded.find(id);
    return at == recorded.end() ? nullptr : &at->second;
  };
  for (const int id : {kTitlePictureId, kOptTopLine, kOptBottomLine}) {
    // These stretch right by the full width growth.
    if (const Rect* r = find(id)) placed[id].right = r->right + grow_x;
  }
  const Rect* centre = find(kOptCentreMark);
  // Without the centre mark only the stretched lines are placed.
  if (!centre) return placed;
  // The vertical mark keeps its offset from the page's middle.
  Rect& mark = placed[kOptCentreMark];
  // The centre mark moves by half the width growth, e.g. 40 wider moves it 20, and keeps its
  // width.
  mark.left = centre->left + grow_x / 2;
  mark.right = mark.left + centre->width();
  if (const Rect* r = find(kOptAvailableList)) {
    Rect& list = placed[kOptAvailableList];
    // The available list keeps its gap to the mark: with a gap of 6 and the mark's left at 220 its
    // right is 214; it also grows downward.
    list.right = mark.left - (centre->left - r->right);
    list.bottom = r->bottom + grow_y;
  }
  if (const Rect* r = find(kOptChosenList)) {
    Rect& list = placed[kOptChosenList];
    // The chosen list keeps its gap after the mark's right edge, stretches right by the full
    // growth and grows downward.
    list.left = mark.right + (r->left - centre->right);
    list.right = r->right + grow_x;
    list.bottom = r->bottom + grow_y;
  }
  if (const Rect* r = find(kOptLabelChosen)) {
    Rect& label = placed[kOptLabelChosen];
    label.left = mark.right + (r->left - centre->right);
    label.right = label.left + r->width();
  }
  const Rect* middle = find(kOptMiddleMark);
  const auto list = placed.find(kOptAvailableList);
  if (middle && list != placed.end()) {
    Rect& line = placed[kOptMiddleMark];
    // The middle mark is centred vertically on the placed available list: a list 100 high at top
    // 50 and a mark 10 high give top 95.
    line.top = list->second.top + (list->second.height() - middle->height()) / 2;
    line.bottom = line.top + middle->height();
    for (const int id : {kOptAddButton, kOptRemoveButton}) {
      const Rect* r = find(id);
      if (!r) continue;
      Rect& button = placed[id];
      // Add and Remove keep their horizontal offset from the centre mark and their vertical offset
      // below the middle mark, with their sizes unchanged.
      button.left = mark.right + (r->left - centre->right);
      button.top = line.bottom + (r->top - middle->bottom);
      button.right = button.left + r->width();
      button.bottom = button.top + r->height();
    }
  }
  if (const Rect* r = find(kOptDownloadButton)) {
    Rect& button = placed[kOptDownloadButton];
    // The download button moves right by the full growth without resizing.
    button.left = r->left + grow_x;
    button.right = r->right + grow_x;
  }
  return placed;
}

}  // namespace translator
