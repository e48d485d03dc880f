// The translator's main wizard: ten pages from the presentation picture to
// saving, and the state those pages share (the document, its type and
// converter, the directions, the translation items and a few flags). Pages
// reach that state through the context the wizard hands them (a pointer to
// this object). Pages of later work are stand-ins that show nothing.
//
// The wizard's windows are the view's (apps/wizard's WizardView); the
// window manager owns the caption double-click, the minimised icon and the
// taskbar button, and GTK has no window menu, so the About item lives in the
// Help button's menu (kAboutCommand). UI thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/vlm_win_app.h"
#include "translator/item.h"
#include "wizard/asist_dlg.h"
#include "wizard/control_layout.h"

namespace translator {

// Resource ids of the wizard's dialog.
inline constexpr int kWizardTemplate = 126;
inline constexpr int kWizardIcon = 128;
inline constexpr int kPlaceholderId = 175;
inline constexpr int kSeparatorId = 290;
inline constexpr int kPreviousId = 164;
inline constexpr int kNextId = 157;
inline constexpr int kFinishId = 132;
inline constexpr int kCancelId = 2;
inline constexpr int kHelpId = 57670;
// Strings of the program's catalogue.
inline constexpr int kAboutItemString = 101;
inline constexpr int kExitQuestion = 134;
inline constexpr int kAppNameString = 135;
inline constexpr int kNoDirectionMessage = 501;
// The About item's command.
inline constexpr int kAboutCommand = 16;
// Help types of ShowHelp.
inline constexpr int kPopupHelp = 14;
inline constexpr int kContextHelp = 15;
inline constexpr int kHelpIdBase = 0x20000;
// Document types that mean "not recognised".
inline constexpr int kUnknownType = 0;
inline constexpr int kUnrecognisedType = 19;

// The page indices, in wizard order.
enum PageIndex : int {
  kPresentPage, kFilePage, kTypePage, kSourcePage, kOptionsPage,
  kSpellPage, kMarkPage, kTranslatePage, kTargetPage, kSavePage, kPageCount
};
// The pages' templates, by index.
inline constexpr int kPageTemplates[kPageCount] = {115, 116, 117, 118, 119, 120, 140, 121, 122, 125};

// The anchored layout of dialog 126: the page area stretches, the buttons
// follow the bottom-right corner, the separator stretches across and
// follows the bottom.
inline constexpr wizard::AnchoredControl kWizardLayout[] = {
    {kPlaceholderId, wizard::kStretch},      {kPreviousId, wizard::kFollowCorner},
    {kNextId, wizard::kFollowCorner},        {kFinishId, wizard::kFollowCorner},
    {kCancelId, wizard::kFollowCorner},      {kHelpId, wizard::kFollowCorner},
    {kSeparatorId, wizard::kStretchAcrossAtBottom},
};

// The file page's chooser: the selected path and the 1-based index of its
// current filter.
struct FileChoice {
  std::string path;
  int filter_index = 1;
};
class CFilePage : public wizard::CTabDlg {
 public:
  using CTabDlg::CTabDlg;
  virtual FileChoice SelectedFile() = 0;
};
// The save page: SaveAll writes what the user chose; false when a save
// failed (the page has shown its message).
class CSavePage : public wizard::CTabDlg {
 public:
  using CTabDlg::CTabDlg;
  virtual bool SaveAll() = 0;
};

class CPelvarDlg : public wizard::CAsistDlg {
 public:
  // Catalogue strings by id (empty for none).
  using StringLoader = std::function<std::string(int)>;

  CPelvarDlg(client::CVlmWinApp& app, StringLoader strings);
  ~CPelvarDlg() override;

  // Makes the pages, shows page 0, takes the command line.
  bool OnInitDialog() override;
  int FindEnabledPage(int start, int direction) override;
  // Previous, Next, Finish, Cancel, Help and the About item.
  bool OnCommand(int id) override;
  // The page follows the resized page area.
  void OnSize() override;
  // Escape and the close box: asks message 134; Yes ends the wizard.
  virtual void OnCancel();
  // Finish: the save page's SaveAll; ends with OK when it succeeded.
  void OnFinish();
  // F1 on a control (its context id) and the Help button (topic 0).
  virtual bool OnHelpInfo(int context_id);
  virtual bool ShowContextHelp(int first, int topic);
  // True when the current direction is the translated one; -1 shows
  // message 501 and answers false; otherwise marks a translation as due.
  bool CheckDirection();
  void FreeItems();
  void SetTranslatableOffset();
  // The wizard's window goes: help closes and the items are freed.
  void OnDestroy();
  // The command line as the program received it: a document to open.
  void TakeCommandLine(std::string_view line);

  // The window that owns message boxes and help (0 until the view says).
  intptr_t window = 0;
  // Where a view offers help and the About item from the Help button (GTK
  // has no window menu); unset, the button shows the wizard's own topic.
  std::function<void()> show_help_menu;

  // Shared state of the pages.
  client::CVlmWinApp& app;
  std::string document_path;
  std::string converter_path;
  std::string translated_file;
  bool translated = false;
  bool source_changed = false;
  int target_refresh = 0;
  bool language_check = false;
  int document_type = kUnknownType;
  bool document_changed = true;
  bool new_text = true;
  int32_t direction = -1;
  int32_t translated_direction = -1;
  std::vector<std::unique_ptr<CItem>> items;
  int translatable_offset = 0;
  std::string not_found_end;
  std::string not_found_begin;

 protected:
  // The page at `index`; the base makes the stand-ins of pages that later
  // work replaces. Page 0 turns itself off when first shown.
  virtual std::unique_ptr<wizard::CTabDlg> MakePage(int index);

 private:
  // Stores a chosen document with what the application object says of it
  // (without an object: type 0, no converter, an existing file).
  void TakeDocument(client::IVlmApplication* application, std::string path, int32_t start_type);
  int Ask(int string_id, unsigned flags);

  StringLoader strings_;
};

}  // namespace translator
