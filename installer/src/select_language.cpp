// The language choice's rules.
#include "qob/installer/select_language.h"

#include <algorithm>

#include "platform/ui/message_box.h"
#include "qob/common/system_info.h"

namespace qob::installer {

namespace {

// Also the number of Message sections probed, Message0 through Message4.
constexpr int kLanguages = 5;
constexpr std::string_view kNotSupported = " (Not supported)";

struct LanguageTexts {
  const char* prompt;
  const char* ok;
};
// Prompt and OK button per language, in Windows-1252.
constexpr LanguageTexts kTexts[kLanguages] = {
    {"Seleccione el idioma para la interfaz usuario:", "&Aceptar"},
    {"Select the user interface language:", "&OK"},
    {"Seleziona il linguaggio della Interfaccia Utente:", "&OK"},
    {"W\xE4hlen Sie die Sprache der zu Interface:", "&OK"},
    {"S\xE9lectionner la langue de l'interface :", "&Accepter"},
};

// Any index outside 0..4 falls back to 1, the English texts of kTexts.
int InRange(int language) { return language >= 0 && language < kLanguages ? language : 1; }

}  // namespace

std::string CSelectLang::LanguageName(int language) const {
  // With no script every name is empty, so no language is listed.
  if (script_ == nullptr) return {};
  return script_->ReadKey("Message" + std::to_string(language), "LanguageName");
}

bool CSelectLang::Supported(int index) const {
  return index >= 0 && index < static_cast<int>(entries_.size()) &&
         entries_[static_cast<size_t>(index)].name.find(kNotSupported) == std::string::npos;
}

int CSelectLang::DoModal(const platform::ui::UiServices& services, platform::ui::WindowId parent) {
  bool offered = false;
  // Stops at the first Message section with a LanguageName; with none, the dialog is never
  // created.
  for (int language = 0; language < kLanguages && !offered; ++language) offered = !LanguageName(language).empty();
  if (!offered) return kNoLanguageOffered;
  if (services.dialogs == nullptr) return platform::ui::kIdCancel;
  const auto view = services.dialogs->Create(*this, parent);
  return view ? view->RunModal() : platform::ui::kIdCancel;
}

void CSelectLang::OnInitDialog() {
  // A preferred value of -2 takes the system's interface language, clamped to 0..4 like any other
  // value.
  const int preferred = InRange(preferred_ == -2 ? common::GetInterfaceLanguage() : preferred_);
  entries_.clear();
  std::string remembered;
  for (int language = 0; language < kLanguages; ++language) {
    std::string name = LanguageName(language);
    if (!name.empty()) entries_.push_back({name, language});
    // When the preferred language has no name, the first entry listed so far stands in. For
    // example, preferred 3 with only 0 and 1 named gives entry 0's name; an empty result matches
    // the first entry below, since every name starts with "".
    if (language == preferred) remembered = !name.empty() ? name : entries_.empty() ? std::string() : entries_[0].name;
  }
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) { return entry.name.starts_with(remembered); });
  // With no match, index 1 is chosen, or 0 when there is one entry, or -1 when there are none.
  selection_ = found != entries_.end() ? static_cast<int>(found - entries_.begin())
                                       : std::min(1, static_cast<int>(entries_.size()) - 1);
  OnSelect(selection_);
}

void CSelectLang::OnSelect(int index) {
  if (index >= 0 && index < static_cast<int>(entries_.size())) selection_ = index;
  // OK stays enabled with no selection at all, but OnOK still refuses it.
  ok_enabled_ = Supported(selection_) || selection_ < 0;
  // Prompt and button texts follow the selected entry's language, English when nothing is
  // selected.
  const int language = selection_ >= 0 ? InRange(entries_[static_cast<size_t>(selection_)].language) : 1;
  prompt_ = kTexts[language].prompt;
  ok_text_ = kTexts[language].ok;
  title_ = prompt_;
  // The title is the prompt with each colon turned into a period.
  std::replace(title_.begin(), title_.end(), ':', '.');
}

bool CSelectLang::OnOK() {
  // An entry marked " (Not supported)" can be selected but never confirmed.
  if (selection_ < 0 || !Supported(selection_)) return false;
  language_ = InRange(entries_[static_cast<size_t>(selection_)].language);
  return true;
}

// Returns true only when no listed entry is supported, including an empty list.
bool CSelectLang::OnCancel() const {
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
    if (Supported(i)) return false;
  }
  return true;
}

int SelectLangDialog::DoModal(int dialog_template, common::CIniFile& script, int& language) {
  // Lets callers test the result against either code.
  static_assert(kNoLanguageOffered == kNoMessageSections);
  CSelectLang dialog(&script, dialog_template);
  const int result = dialog.DoModal(services_, parent_);
  // Language and title are copied back only when the dialog ends with OK.
  if (result == platform::ui::kIdOk) {
    language = dialog.Language();
    title_ = dialog.Title();
  }
  return result;
}

}  // namespace qob::installer
