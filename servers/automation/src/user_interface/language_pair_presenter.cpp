// The language-pair dialog's logic. Every call on the options and
// user-interface objects may re-enter the caller's message loop (the
// download offer, the Options dialog), so the presenter keeps no state
// between calls besides its members.
#include "lingoport/ui_presenters.h"
#include "platform/component/hresult.h"
#include "platform/ui/message_box.h"

namespace lingoport {

using platform::component::Succeeded;

namespace {
// IsInstalledDict's answer for a dictionary that is present.
constexpr int32_t kDictionaryPresent = 2;
// The Options dialog's tab of the translation settings.
constexpr int32_t kTranslationTab = 1;
}  // namespace

bool LanguagePairPresenter::Setup(int32_t proposed, IAppOptions* opts, IUserInterface* ui) {
  if (!opts || !ui) return false;
  options = opts;
  user_interface = ui;
  selected = proposed;
  caption.clear();
  save = true;
  direction_count = 0;
  if (!Succeeded(options->GetTrdLangCount(&direction_count))) direction_count = 0;
  return true;
}

bool LanguagePairPresenter::HasChoice() {
  if (direction_count != 0) return true;
  selected = -1;
  return false;
}

void LanguagePairPresenter::Open(LanguagePairControls& view) {
  options->TrdLangFillCombo(view.DirectionList());
  if (selected == -1) {
    int32_t current = -1;
    if (Succeeded(options->GetCurrTrdLang(&current))) selected = current;
  } else {
    // The installed direction nearest the proposed one; the proposal stays
    // when the options object cannot answer.
    int32_t near = selected;
    if (Succeeded(options->GetInstalledDict(selected, &near))) selected = near;
  }
  SelectDirection(view);
  if (!user_interface) view.HideOptionsButton();
  if (view.EntryCount() < 2) OkPressed(view);
}

void LanguagePairPresenter::SelectionChanged(LanguagePairControls& view) {
  const int32_t position = view.Selection();
  const int64_t picked = position >= 0 ? view.EntryData(position) : -1;
  if (picked != -1 && Installed(static_cast<int32_t>(picked))) {
    selected = static_cast<int32_t>(picked);
    return;
  }
  SelectDirection(view);
}

void LanguagePairPresenter::OptionsPressed(LanguagePairControls& view) {
  if (!user_interface) return;
  if (save) Store();
  user_interface->SetParent(view.DialogWindow());
  user_interface->ShowDlgOptions(kTranslationTab);
  user_interface->RestoreParent();
  if (!save) return;
  int32_t current = selected;
  if (Succeeded(options->GetCurrTrdLang(&current))) selected = current;
  SelectDirection(view);
}

void LanguagePairPresenter::OkPressed(LanguagePairControls& view) {
  if (!Installed(selected)) return;
  if (save) Store();
  view.Close(platform::ui::kIdOk);
}

bool LanguagePairPresenter::Installed(int32_t direction) const {
  int32_t answer = 0;
  return Succeeded(options->IsInstalledDict(direction, &answer)) && answer == kDictionaryPresent;
}

void LanguagePairPresenter::Store() const { options->SetCurrTrdLang(selected); }

void LanguagePairPresenter::SelectDirection(LanguagePairControls& view) const {
  int32_t position = -1;
  if (selected != -1) {
    const int32_t count = view.EntryCount();
    for (int32_t i = 0; i < count && position < 0; ++i)
      if (view.EntryData(i) == selected) position = i;
  }
  view.Select(position);
}

}  // namespace lingoport
