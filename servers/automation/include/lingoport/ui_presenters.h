// The presenters of the dialogs the user-interface object opens: what each
// dialog is given and, for those that answer with more than their end
// button, what it answers. A view of the UI bundle's dialog factory shows
// one; a bundle without a view for a dialog (no display, or the dialog's
// view not made yet) shows nothing, as a missing template would. Every
// presenter lives on the caller's stack for one modal run; the pointers it
// carries are the caller's and outlive it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lingoport/interfaces.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/launcher.h"

namespace lingoport {

// The About box: template 500 (company 1) or 503, the pending About items in
// the order given, and the status name it records its window under.
struct AboutPresenter final : platform::ui::DialogPresenter {
  static constexpr std::string_view kName = "Lingoport.About";
  std::string_view DialogName() const override { return kName; }
  // Binds the box to the application it reads its texts from; false, and
  // the box is not shown, without one.
  bool Init(IVlmApplication* app) {
    application = app;
    return app != nullptr;
  }

  uint32_t template_id = 500;
  IVlmApplication* application = nullptr;
  std::string status_name;
  std::vector<std::pair<int32_t, std::string>> items;
};

// The Options dialog on tab `ini_tab`, showing the pages of `tab_mask`.
struct OptionsPresenter final : platform::ui::DialogPresenter {
  static constexpr std::string_view kName = "Lingoport.Options";
  std::string_view DialogName() const override { return kName; }

  IVlmApplication* application = nullptr;
  int32_t ini_tab = 0;
  int32_t tab_mask = 15;
  std::string caption;
  std::string status_name;
  // Opens the dictionary download page (null: the button opens nothing).
  const platform::ui::UrlOpener* url_opener = nullptr;
  // Registers the office add-in for the hosts marked "Y" in the host flags
  // (unregister 0) or removes it; empty: the office page registers nothing.
  std::function<int(const std::string& host_flags, int unregister)> office_registration;
};

// What the language-pair dialog's view does for its presenter: the
// direction list (a choice control of the window service, entries carrying
// their TrdLang), the Options button and the dialog's end.
class LanguagePairControls {
 public:
  virtual ~LanguagePairControls() = default;
  virtual platform::ui::WindowId DialogWindow() = 0;
  // The direction list's window id, as TrdLangFillCombo takes it.
  virtual platform::ui::WindowId DirectionList() = 0;
  virtual int32_t EntryCount() = 0;
  // The number the entry at `position` carries.
  virtual int64_t EntryData(int32_t position) = 0;
  // The selected entry's position, -1 for none.
  virtual int32_t Selection() = 0;
  // Selects the entry at `position`; -1 selects none.
  virtual void Select(int32_t position) = 0;
  virtual void HideOptionsButton() = 0;
  // Ends the modal run with `answer` (kIdOk, kIdCancel).
  virtual void Close(int answer) = 0;
};

// The language-pair dialog (CSelTrdLanguage) from template `template_id`:
// proposes `selected`, answers the chosen direction in it after OK; only a
// direction whose dictionary is installed can be chosen.
//
// The view lives in a library of its own that sees no symbol of the
// server's: the handlers' source (language_pair_presenter.cpp) is built
// into both, and nothing of the class is defined out of line in one only,
// so each library has what the view and the server call.
struct LanguagePairPresenter final : platform::ui::DialogPresenter {
  static constexpr std::string_view kName = "Lingoport.LanguagePair";
  std::string_view DialogName() const override { return kName; }
  // False without the options or the user-interface object; otherwise keeps
  // them, takes the proposed direction, clears the caption, saves and reads
  // the number of directions offered.
  bool Setup(int32_t proposed, IAppOptions* opts, IUserInterface* ui);
  // False when there is no direction to choose from: the dialog is not
  // shown, the answer is OK and the direction -1.
  bool HasChoice();

  // The dialog opens: fills the list, preselects and, with fewer than two
  // entries, acts as OK at once.
  void Open(LanguagePairControls& view);
  // The user picked another entry: kept only when its dictionary is
  // installed (asking may offer the download), otherwise the previous one
  // comes back.
  void SelectionChanged(LanguagePairControls& view);
  // The Options button: the Options dialog on its translation tab, over
  // this dialog.
  void OptionsPressed(LanguagePairControls& view);
  // OK: closes only on a direction whose dictionary is installed.
  void OkPressed(LanguagePairControls& view);

  uint32_t template_id = 1403;
  IAppOptions* options = nullptr;
  IUserInterface* user_interface = nullptr;
  int32_t selected = -1;
  bool save = true;
  std::string caption;
  int32_t direction_count = 0;

 private:
  bool Installed(int32_t direction) const;
  void Store() const;
  void SelectDirection(LanguagePairControls& view) const;
};

// The notice shown when the dictionary folder is missing (template 107).
struct DictionaryNoticePresenter final : platform::ui::DialogPresenter {
  static constexpr std::string_view kName = "Lingoport.DictionaryNotice";
  std::string_view DialogName() const override { return kName; }

  std::string dictionary_folder;
};

// The drive prompt (template 128): `path` in, the path on the chosen drive
// out after OK.
struct DrivePromptPresenter final : platform::ui::DialogPresenter {
  static constexpr std::string_view kName = "Lingoport.DrivePrompt";
  std::string_view DialogName() const override { return kName; }

  std::string path;
};

// The product update check: decides whether an update run is due and runs
// the update program through `run_program` (program file name, arguments,
// RunProgram flags; true when it started).
struct ProductUpdatePresenter final : platform::ui::DialogPresenter {
  static constexpr std::string_view kName = "Lingoport.ProductUpdate";
  std::string_view DialogName() const override { return kName; }

  IVlmApplication* application = nullptr;
  std::function<bool(std::string_view program, const std::vector<std::string>& arguments,
                     uint32_t flags)>
      run_program;
};

}  // namespace lingoport
