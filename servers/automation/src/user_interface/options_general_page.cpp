// The Options dialog's general page: the interface language (only those
// whose catalogue is installed), sounds and tips.
#include "application/parameter_codes.h"
#include "lingoport/options_pages.h"
#include "platform/ui/message_box.h"
#include "user_interface/options_reads.h"

namespace lingoport {

using platform::component::ComPtr;
using namespace options_reads;

namespace {
// The options object's tips flag (OptShowTips).
constexpr int32_t kOptShowTips = 32;
// Sounds and tips belong to the products of this company only.
constexpr int32_t kCompanyWithSounds = 2;
}  // namespace

// Builds the language list once. Entries are skipped when they cannot be read, have an empty name,
// have number -1 or lack an installed catalogue. This keeps names and numbers parallel, so combo
// position i means language_numbers[i].
bool COptionsGral::Init(IAppOptions* options) {
  if (!options) return false;
  options_ = ComPtr<IAppOptions>(options);
  language_names.clear();
  language_numbers.clear();
  int32_t count = 0;
  if (!Succeeded(options_->GetTxtLangCount(&count))) count = 0;
  for (int32_t item = 0; item < count; ++item) {
    Bstr name;
    int32_t number = -1;
    if (!Succeeded(options_->GetTxtLangData(item, name.Put(), &number))) continue;
    std::string text = BstrToAnsi(name.Get());
    if (text.empty() || number == -1 || !Installed(number)) continue;
    language_names.push_back(std::move(text));
    language_numbers.push_back(number);
  }
  return true;
}

bool COptionsGral::Installed(int32_t language) const {
  int32_t installed = 0;
  return options_ && Succeeded(options_->IsInstalledIfazLng(language, &installed)) &&
         installed != 0;
}

int32_t COptionsGral::PositionOf(int32_t language) const {
  for (size_t i = 0; i < language_numbers.size(); ++i)
    if (language_numbers[i] == language) return static_cast<int32_t>(i);
  return -1;
}

void COptionsGral::InitValues() {
  if (!options_) return;  // a page that failed; the dialog is cancelled
  IVlmApplication* app = application();
  // Apply compares three values: the language running now, the saved one and the one selected.
  current_language = Long(app, kParamIfazLng, -1);
  int32_t saved = -1;
  if (!app || !Succeeded(app->ReadIfazLng(&saved))) saved = -1;
  saved_language = selected_language = saved;
  int32_t status = 0;
  if (!Succeeded(options_->GetSoundStatus(&status))) status = 0;
  sound = status != 0;
  tips = Long(options_.Get(), kOptShowTips, 0) != 0;
  // An unreadable company code reads as 1, which hides the sound and tips boxes.
  const bool boxes = Long(app, kParamProductCompany, 1) == kCompanyWithSounds;
  // PositionOf gives -1 when the saved language is not in the list, so the combo shows no
  // selection.
  language_position = PositionOf(selected_language);
  if (OptionsPageControls* view = controls()) {
    view->ShowControl(kGeneralSoundBox, boxes);
    view->ShowControl(kGeneralTipsBox, boxes);
    view->Refresh(kAllControls);
  }
}

void COptionsGral::LanguageChosen(int32_t position) {
  const int32_t number = position >= 0 && position < static_cast<int32_t>(language_numbers.size())
                             ? language_numbers[static_cast<size_t>(position)]
                             : -1;
  // A position outside the list, or a language whose catalogue is gone, is refused; the combo goes
  // back to the previously selected language's position, or to -1.
  if (number != -1 && Installed(number)) {
    selected_language = number;
    language_position = position;
    return;
  }
  language_position = PositionOf(selected_language);
  if (OptionsPageControls* view = controls()) view->Refresh(kGeneralLanguageCombo);
}

bool COptionsGral::Apply(int32_t) {
  if (!options_) return true;
  OptionsPageControls* view = controls();
  // Pull copies the controls into the members before they are stored.
  if (view) view->Pull();
  options_->SetSoundStatus(sound ? 1 : 0);
  options_->SetParamLong(kOptShowTips, tips ? 1 : 0);
  // Without controls only sound and tips are saved; the language is left as it was.
  if (!view) return true;
  LanguageChosen(language_position);
  // The language is saved only when it differs from either the saved or the running one. For
  // example, with 3 running, 3 saved and 5 selected, a restart notice is shown and 5 is both set
  // and saved.
  if (selected_language == saved_language && selected_language == current_language) return true;
  Message(kStringRestartNotice, platform::ui::kMbIconInformation);
  if (IVlmApplication* app = application()) {
    app->SetParamLong(kParamIfazLng, selected_language);
    app->SaveIfazLng(selected_language);
  }
  return true;
}

}  // namespace lingoport
