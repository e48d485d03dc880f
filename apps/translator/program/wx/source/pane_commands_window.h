// The toolkit's side of a text page's editing commands (pane_commands.h),
// shared by the source and the target text pages: the modeless find and
// replace dialog, the context menu from the catalogue's menu texts, the
// keys of the page's key table, and the clipboard test.
//
// Made by a page's view over the page's panel; the panel outlives it. The
// find dialog is owned by the toolkit while open and destroyed with this
// object. UI thread only.
#pragma once

#include <wx/window.h>
#include <wx/fdrepdlg.h>
#include <wx/weakref.h>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/catalogue.h"
#include "translator/pane_commands.h"

class wxPanel;

namespace translator {

// A key table of the catalogue ("dialog <id>.<command>": the command's
// key) and the commands it lists.
struct KeyTable {
  int id;
  std::span<const int> commands;
};

class WxPaneCommandsWindow {
 public:
  // Notifications of the find dialog, for the page.
  using FindHandler = std::function<void(FindEvent, const FindSettings&)>;
  // A command of the menu or the keys, for the page; false when it is not
  // the page's.
  using CommandHandler = std::function<bool(int command)>;

  // `menu_id` names the catalogue's menu texts ("dialog <menu>.<command>"),
  // `menu` its commands in order; the panel takes the keys of `keys`.
  WxPaneCommandsWindow(wxPanel* panel, platform::ui::CatalogueRef catalogue, int menu_id,
                       std::span<const int> menu, std::vector<KeyTable> keys,
                       FindHandler on_find, CommandHandler on_command);
  ~WxPaneCommandsWindow();

  bool OpenFindDialog(bool replace, const FindSettings& settings);
  void CloseFindDialog();
  int TrackContextMenu(const std::map<int, bool>& enabled);
  bool ClipboardHasText() const;

  // The open find or replace dialog, or null.
  wxFindReplaceDialog* FindDialog() const { return dialog_.get(); }

 private:
  void OnFind(wxFindDialogEvent& event);

  wxPanel* panel_;
  platform::ui::CatalogueRef catalogue_;
  int menu_id_;
  std::span<const int> menu_;
  FindHandler on_find_;
  // Null once the dialog went, also with the wizard's window.
  wxWeakRef<wxFindReplaceDialog> dialog_;
  std::unique_ptr<wxFindReplaceData> data_;
};

}  // namespace translator
