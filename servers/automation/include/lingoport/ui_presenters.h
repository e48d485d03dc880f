// The presenters of the dialogs the user-interface object opens: what each
// dialog is given and, for those that answer with more than their end
// button, what it answers. A view of the UI bundle's dialog factory shows
// one; a bundle without a view for a dialog (no display, or the dialog's
// view not made yet) shows nothing, as a missing template would. Every
// presenter lives on the caller's stack for one modal run; the pointers it
// carries are the caller's and outlive it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lingoport/interfaces.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/launcher.h"

namespace lingoport {

// The About box's two links.
enum class AboutLink { kMail, kWeb };

// The About box (CAboutDlg): template 500 (company 1) or 503, the texts read
// from the application at Init and overridden by the pending About items,
// and the status name it records its window under while it is open.
//
// Catalogue texts carry named placeholders, each replaced literally by Fill:
// {product}, {version}, {year}, {company}, and %PNAME% (the product name)
// in any text; anything else (a "%s", a lone brace) shows as written.
// Built into the server and into the view library, as the language-pair
// presenter is.
struct AboutPresenter final : platform::ui::DialogPresenter {
  static constexpr std::string_view kName = "Lingoport.About";
  // SetDlgAboutData's items.
  static constexpr int32_t kItemCompany = 1;
  static constexpr int32_t kItemProduct = 2;
  static constexpr int32_t kItemMail = 3;
  static constexpr int32_t kItemWeb = 4;
  // The two resellers with logos of their own, and their bitmaps; every
  // other reseller shows the general logo.
  static constexpr std::string_view kResellerBrevia = "Brevia";
  static constexpr std::string_view kResellerTessaro = "Tessaro";
  static constexpr uint32_t kBreviaLogo = 1008;
  static constexpr uint32_t kTessaroLogo = 1006;
  static constexpr uint32_t kGeneralLogo = 5005;

  std::string_view DialogName() const override { return kName; }
  // Binds the box to `app` and reads its texts (interface language,
  // company code and name, reseller, version, product name, the company's
  // web and mail addresses) and the year of the platform clock. False, and
  // the box is not shown, without an application.
  bool Init(IVlmApplication* app);
  // Applies an About item over what Init read; other items are ignored.
  void SetData(int32_t item, std::string_view value);

  // `text` with every placeholder replaced, in one pass (a value is never
  // read again for placeholders).
  std::string Fill(std::string_view text) const;
  // Icon 1002 for company 1, else 129.
  uint32_t IconId() const { return company_code == 1 ? 1002u : 129u; }
  // The reseller's logo: chosen when the reseller text begins with the
  // reseller's name, compared exactly.
  uint32_t ResellerLogo() const;
  // What each link shows: the mail address without a leading "mailto:";
  // the web address's host only.
  std::string LinkText(AboutLink link) const;
  // What a click on the link opens: the mail address with "mailto:" in
  // front unless it has it; the web address unchanged when it names a
  // scheme, else (a bare host) with "http://" in front.
  std::string LinkAddress(AboutLink link) const;

  // The box's window exists (records it under the status name) and is
  // going (removes the entry).
  void Opened(platform::ui::WindowId window);
  void Closed();
  // A click on a link: its address goes to the URL opener, which opens
  // only http, https and mailto. False when nothing opened.
  bool LinkClicked(AboutLink link) const;

  uint32_t template_id = 500;
  IVlmApplication* application = nullptr;
  // Where the status entry is kept; none keeps no entry.
  IUserInterface* user_interface = nullptr;
  const platform::ui::UrlOpener* url_opener = nullptr;
  std::string status_name;

  int32_t ifaz_lng = 1;
  int32_t company_code = 1;
  std::string company_name;
  std::string product_name;
  std::string mail_address;
  std::string web_address;
  std::string reseller;
  std::string version;
  int year = 0;

 private:
  platform::ui::WindowId recorded_ = 0;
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

// The notice shown when the dictionary folder is missing (template 107),
// captioned with the application's name.
struct DictionaryNoticePresenter final : platform::ui::DialogPresenter {
  static constexpr std::string_view kName = "Lingoport.DictionaryNotice";
  std::string_view DialogName() const override { return kName; }

  std::string dictionary_folder;
  std::string caption;
};

// The drive prompt (template 128): `path` in, the path on the chosen drive
// out after OK; captioned with the application's name.
struct DrivePromptPresenter final : platform::ui::DialogPresenter {
  static constexpr std::string_view kName = "Lingoport.DrivePrompt";
  std::string_view DialogName() const override { return kName; }
  // The drive the prompt proposes: the path's first two characters, upper
  // case.
  std::string DriveText() const;
  // OK with `typed` in the edit: its first character, upper case, replaces
  // the path's first character when it is a letter from D to Z; anything
  // else leaves the path as it is.
  void Accept(std::string_view typed);

  std::string path;
  std::string caption;
};

}  // namespace lingoport
