// CSelectLang: the choice of the installer's interface language among the
// [Message<n>] sections of the setup script that carry a LanguageName. A
// name holding " (Not supported)" is listed but cannot be chosen, and the
// dialog cannot be left without a choice while a supported one is listed.
// The prompt and the OK button speak the language of the entry selected.
//
// The presenter holds the rules; its view (registered by kDialogName) calls
// OnInitDialog, then OnSelect on every change of the selection, OnOK and
// OnCancel, and ends the dialog as they answer. The setup script is not
// owned and outlives the dialog.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/dialogs.h"
#include "platform/ui/services.h"
#include "qob/common/ini_file.h"
#include "qob/installer/interface_language.h"

namespace qob::installer {

inline constexpr int kLanguageDialogTemplate = 51;
inline constexpr int kLanguagePrompt = 2122;  // the static text of the prompt
inline constexpr int kLanguageCombo = 2000;
// DoModal's answer when no section offers a language.
inline constexpr int kNoLanguageOffered = 3;

class CSelectLang final : public platform::ui::DialogPresenter {
 public:
  static constexpr std::string_view kDialogName = "Setwell.SelectLanguage";
  struct Entry {
    std::string name;
    int language = 1;
  };

  CSelectLang(common::CIniFile* script, int dialog_template) : script_(script), template_(dialog_template) {}
  std::string_view DialogName() const override { return kDialogName; }
  int Template() const { return template_; }

  // kNoLanguageOffered without showing anything when no [Message0] to
  // [Message4] has a LanguageName; else the view's result (kIdOk once a
  // language is chosen, kIdCancel when the bundle has no view).
  int DoModal(const platform::ui::UiServices& services, platform::ui::WindowId parent);

  // Lists the offered languages and selects the preferred one (the
  // interface language; outside 0 to 4, 1), then runs OnSelect.
  void OnInitDialog();
  // The selection handler: OK enabled unless the entry is not supported;
  // title, prompt and OK text of the entry's language.
  void OnSelect(int index);
  // True when the dialog ends with kIdOk: the chosen language is then set.
  bool OnOK();
  // True when the dialog may end with kIdCancel: only while no supported
  // language is listed.
  bool OnCancel() const;

  const std::vector<Entry>& Entries() const { return entries_; }
  int Selection() const { return selection_; }
  bool OkEnabled() const { return ok_enabled_; }
  // The window title, which also becomes the application's name.
  const std::string& Title() const { return title_; }
  const std::string& Prompt() const { return prompt_; }
  const std::string& OkText() const { return ok_text_; }
  // The chosen language; 1 until OnOK chose one.
  int Language() const { return language_; }

  // The test for the interface language the list prefers; the system's by
  // default.
  void SetPreferredLanguage(int language) { preferred_ = language; }

 private:
  std::string LanguageName(int language) const;
  bool Supported(int index) const;

  common::CIniFile* script_;
  int template_;
  std::vector<Entry> entries_;
  int selection_ = -1;
  bool ok_enabled_ = false;
  std::string title_, prompt_, ok_text_;
  int language_ = 1;
  int preferred_ = -2;  // -2: ask the system
};

// The language choice of the application object through CSelectLang: the
// UI bundle outlives it. A cancelled dialog leaves the language as it was.
class SelectLangDialog final : public LanguageDialog {
 public:
  explicit SelectLangDialog(const platform::ui::UiServices& services, platform::ui::WindowId parent = 0)
      : services_(services), parent_(parent) {}
  int DoModal(int dialog_template, common::CIniFile& script, int& language) override;
  std::string Title() const override { return title_; }

 private:
  const platform::ui::UiServices& services_;
  platform::ui::WindowId parent_;
  std::string title_;
};

}  // namespace qob::installer
