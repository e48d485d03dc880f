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
};

// The language-pair dialog from template `template_id`: proposes
// `selected`, answers the chosen direction in it after OK.
struct LanguagePairPresenter final : platform::ui::DialogPresenter {
  static constexpr std::string_view kName = "Lingoport.LanguagePair";
  std::string_view DialogName() const override { return kName; }
  // False without the options or the user-interface object; otherwise keeps
  // them, takes the proposed direction, clears the caption and saves.
  bool Setup(int32_t proposed, IAppOptions* opts, IUserInterface* ui) {
    if (!opts || !ui) return false;
    options = opts;
    user_interface = ui;
    selected = proposed;
    caption.clear();
    save = true;
    return true;
  }

  uint32_t template_id = 1403;
  IAppOptions* options = nullptr;
  IUserInterface* user_interface = nullptr;
  int32_t selected = -1;
  bool save = true;
  std::string caption;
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
