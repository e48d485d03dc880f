// Building, finding and removing the add-in's popup and toolbar.
#include "vlmtrd_addin/command_bars.h"

#include "common/engine_calls.h"
#include "platform/component/bstr.h"
#include "vlmtrd_addin/setup.h"

namespace vlmtrd {

namespace pc = platform::component;
using namespace office_hosts;
using pc::VARIANT_TRUE;

namespace {

// A builder or remover stops at the first failure it meets.
#define QOB_TRY(call) \
  if (pc::Failed(call)) return false;

// Builds the OnAction string "!<ProgId>". With no add-in, get_ProgId is never called and TakeText
// receives a null.
std::string OnActionOf(IAddInInstance* addin) {
  pc::BSTR prog_id = nullptr;
  if (addin != nullptr) addin->get_ProgId(&prog_id);
  return "!<" + TakeText(prog_id) + ">";
}

// The list ends at its first empty entry, so names after it never match. The loaders end MenuNames
// and ToolBarNames with one empty entry.
bool Listed(const std::vector<std::string>& names, const std::string& text) {
  for (const std::string& name : names) {
    if (name.empty()) break;
    if (name == text) return true;
  }
  return false;
}

// Gives an empty pointer when the active menu bar or its controls cannot be had.
ComPtr<ICommandBarControls> MenuBarControls(ICommandBars& bars) {
  ComPtr<ICommandBar> menu_bar;
  ComPtr<ICommandBarControls> controls;
  if (pc::Succeeded(bars.get_ActiveMenuBar(menu_bar.Put())) && menu_bar)
    menu_bar->get_Controls(controls.Put());
  return controls;
}

// The command's tooltip serves as both the description and the tooltip text. Its key name goes in
// the tag. The first failing call ends it with false.
bool SetTexts(ICommandBarControl& control, int command) {
  const CommandTable& t = State().Commands;
  QOB_TRY(control.put_Caption(pc::Bstr::FromAnsi(t.CmdCaptions[command]).Get()));
  QOB_TRY(control.put_DescriptionText(pc::Bstr::FromAnsi(t.CmdToolTips[command]).Get()));
  QOB_TRY(control.put_TooltipText(pc::Bstr::FromAnsi(t.CmdToolTips[command]).Get()));
  QOB_TRY(control.put_Tag(pc::Bstr::FromAnsi(t.CmdNames[command]).Get()));
  return true;
}

// What a button adds to its texts: the action, the face and the style. The
// face goes on the control itself; a picture missing from the installation
// leaves the button without a face rather than without the button.
bool SetButton(ICommandBarControl& control, int command, const std::string& on_action,
               int32_t style) {
  // The action is set before the face and the style. A failure at any step returns false.
  QOB_TRY(control.put_OnAction(pc::Bstr::FromAnsi(on_action).Get()));
  const std::string& png = SmallIcon(command);
  if (!png.empty()) QOB_TRY(control.SetFace(png.data(), static_cast<uint32_t>(png.size())));
  QOB_TRY(control.put_Style(style));
  return true;
}

// MenuCommands is read from index 1 to MenuCommandCount. A button that cannot be added is skipped,
// but a button whose texts or face cannot be set ends the whole build with false.
bool AddMenuButtons(ICommandBarControl& popup, const std::string& on_action) {
  SharedState& s = State();
  ComPtr<ICommandBarControls> controls;
  QOB_TRY(popup.get_Controls(controls.Put()));
  for (int i = 1; i <= s.MenuCommandCount; ++i) {
    const int c = s.MenuCommands[i];
    ComPtr<ICommandBarControl> button;
    if (pc::Failed(controls->Add(kControlButton, pc::Bstr::FromAnsi(s.Commands.CmdNames[c]).Get(),
                                 VARIANT_TRUE, button.Put())) ||
        !button) {
      continue;
    }
    if (!SetTexts(*button.Get(), c) ||
        !SetButton(*button.Get(), c, on_action, kButtonStyleIconAndCaption)) {
      return false;
    }
  }
  return true;
}

// Each control is added with the command's own kind. Only plain buttons get an action and a face,
// and these show the icon alone; other kinds get only their texts.
bool AddToolBarButtons(ICommandBar& bar, const std::string& on_action) {
  SharedState& s = State();
  ComPtr<ICommandBarControls> controls;
  QOB_TRY(bar.get_Controls(controls.Put()));
  for (int i = 1; i <= s.ToolBarCommandCount; ++i) {
    const int c = s.ToolBarCommands[i];
    const int32_t kind = s.Commands.CmdKinds[c];
    ComPtr<ICommandBarControl> control;
    if (pc::Failed(controls->Add(kind, pc::Bstr::FromAnsi(s.Commands.CmdNames[c]).Get(),
                                 VARIANT_TRUE, control.Put())) ||
        !control) {
      continue;
    }
    if (!SetTexts(*control.Get(), c)) return false;
    if (kind == kControlButton && !SetButton(*control.Get(), c, on_action, kButtonStyleIcon))
      return false;
  }
  return true;
}

// kDeleted asks the caller to scan again. kNoneLeft and kFailed both end the loop.
enum class Scan { kDeleted, kNoneLeft, kFailed };

// One scan of the menu bar: deletes the first popup of ours (the caller
// then scans again from the start, as the controls have moved).
Scan DeleteOneMenu(ICommandBarControls& controls, const std::vector<std::string>& names) {
  int32_t count = 0;
  if (pc::Failed(controls.get_Count(&count))) return Scan::kFailed;
  for (int32_t i = 1; i <= count; ++i) {
    ComPtr<ICommandBarControl> control;
    int32_t type = 0;
    pc::BSTR caption = nullptr;
    if (pc::Failed(controls.Item(i, control.Put())) || pc::Failed(control->get_Type(&type)) ||
        pc::Failed(control->get_Caption(&caption))) {
      return Scan::kFailed;
    }
    // NormalizeCaption keeps only letters, so a caption like "&Translator" compares as
    // "Translator" against MenuNames.
    const std::string text = NormalizeCaption(TakeText(caption));
    // Only popups are matched; a button with a listed caption is left alone.
    if (type == kControlPopup && Listed(names, text)) {
      return pc::Succeeded(control->Delete()) ? Scan::kDeleted : Scan::kFailed;
    }
  }
  return Scan::kNoneLeft;
}

// One scan of the bars, counted again at every scan.
Scan DeleteOneBar(ICommandBars& bars, const std::vector<std::string>& names) {
  int32_t count = 0;
  if (pc::Failed(bars.get_Count(&count))) return Scan::kFailed;
  for (int32_t i = 1; i <= count; ++i) {
    ComPtr<ICommandBar> bar;
    pc::BSTR name = nullptr;
    if (pc::Failed(bars.Item(i, bar.Put())) || pc::Failed(bar->get_Name(&name)))
      return Scan::kFailed;
    // Bar names are compared exactly as given, with no normalizing.
    if (Listed(names, TakeText(name)))
      return pc::Succeeded(bar->Delete()) ? Scan::kDeleted : Scan::kFailed;
  }
  return Scan::kNoneLeft;
}

}  // namespace

// Deletes every menu-bar popup whose caption is in `names`. It returns true if at least one was
// deleted, even when a later scan failed.
bool RemoveMenus(IUnknown* host, const std::vector<std::string>& names) {
  ComPtr<ICommandBars> bars = GetHostCommandBars(host);
  if (!bars) return false;
  ComPtr<ICommandBarControls> controls = MenuBarControls(*bars.Get());
  if (!controls) return false;
  bool deleted = false;
  while (DeleteOneMenu(*controls.Get(), names) == Scan::kDeleted) deleted = true;
  return deleted;
}

bool RemoveToolBars(IUnknown* host, const std::vector<std::string>& names) {
  ComPtr<ICommandBars> bars = GetHostCommandBars(host);
  if (!bars) return false;
  bool deleted = false;
  while (DeleteOneBar(*bars.Get(), names) == Scan::kDeleted) deleted = true;
  return deleted;
}

// Both built flags are cleared whatever the removals return.
void RemoveCommandBars(IUnknown* host) {
  SharedState& s = State();
  RemoveMenus(host, s.MenuNames);
  RemoveToolBars(host, s.ToolBarNames);
  s.MenuBuilt = false;
  s.ToolBarBuilt = false;
}

// Existing popups are removed first, so repeated calls never leave two menus. The menu is built
// only when the host is enabled, the menu is wanted, and there is at least one command. The
// popup's caption is TranslatorWord, one of the MenuNames that RemoveMenus looks for.
bool CreateMenu(IUnknown* host, IAddInInstance* addin) {
  SharedState& s = State();
  RemoveMenus(host, s.MenuNames);
  if (!s.HostEnabled || !s.MenuWanted || s.MenuCommandCount <= 0) return false;
  ComPtr<ICommandBars> bars = GetHostCommandBars(host);
  if (!bars) return false;
  ComPtr<ICommandBarControls> controls = MenuBarControls(*bars.Get());
  if (!controls) return false;
  s.MenuPopup.Reset();
  // Reset releases any popup held before Put stores the new one.
  QOB_TRY(controls->Add(kControlPopup, nullptr, VARIANT_TRUE, s.MenuPopup.Put()));
  if (!s.MenuPopup) return false;
  QOB_TRY(s.MenuPopup->put_Caption(pc::Bstr::FromAnsi(s.TranslatorWord).Get()));
  return AddMenuButtons(*s.MenuPopup.Get(), OnActionOf(addin));
}

// The toolbar is named ProductWord and shown at the top. Like the menu, it is removed and rebuilt,
// never added twice.
bool CreateToolBar(IUnknown* host, IAddInInstance* addin) {
  SharedState& s = State();
  RemoveToolBars(host, s.ToolBarNames);
  if (!s.HostEnabled || !s.ToolBarWanted || s.ToolBarCommandCount <= 0) return false;
  ComPtr<ICommandBars> bars = GetHostCommandBars(host);
  if (!bars) return false;
  s.AddInToolBar.Reset();
  QOB_TRY(bars->Add(pc::Bstr::FromAnsi(s.ProductWord).Get(), kBarPositionTop, VARIANT_TRUE,
                    s.AddInToolBar.Put()));
  if (!s.AddInToolBar) return false;
  QOB_TRY(s.AddInToolBar->put_Visible(VARIANT_TRUE));
  QOB_TRY(s.AddInToolBar->put_Position(kBarPositionTop));
  return AddToolBarButtons(*s.AddInToolBar.Get(), OnActionOf(addin));
}

// `i` counts from 1 among the popup's controls. The result is empty when `i` exceeds the menu's
// command count, no popup is held, the command bars are unavailable, or a lookup fails.
ComPtr<ICommandBarControl> GetMenuControl(IUnknown* host, int i) {
  SharedState& s = State();
  ComPtr<ICommandBarControl> control;
  if (i > s.MenuCommandCount || !s.MenuPopup || !GetHostCommandBars(host)) return control;
  ComPtr<ICommandBarControls> controls;
  if (pc::Failed(s.MenuPopup->get_Controls(controls.Put())) ||
      pc::Failed(controls->Item(i, control.Put()))) {
    control.Reset();
  }
  return control;
}

ComPtr<ICommandBarControl> GetToolBarControl(IUnknown* host, int i) {
  SharedState& s = State();
  ComPtr<ICommandBarControl> control;
  if (i > s.ToolBarCommandCount) return control;
  // A toolbar not held from CreateToolBar is looked up by its product name.
  if (!s.AddInToolBar) s.AddInToolBar = GetExistantToolBar(host, s.ProductWord);
  if (!s.AddInToolBar) return control;
  ComPtr<ICommandBarControls> controls;
  if (pc::Failed(s.AddInToolBar->get_Controls(controls.Put())) ||
      pc::Failed(controls->Item(i, control.Put()))) {
    control.Reset();
  }
  return control;
}

// Returns the 1-based index of the first bar named exactly `name`. It returns 0 for an empty name,
// no match, or any failed call.
int FindCommandBarIndex(IUnknown* host, std::string_view name) {
  if (name.empty()) return 0;
  ComPtr<ICommandBars> bars = GetHostCommandBars(host);
  int32_t count = 0;
  if (!bars || pc::Failed(bars->get_Count(&count))) return 0;
  for (int32_t i = 1; i <= count; ++i) {
    ComPtr<ICommandBar> bar;
    pc::BSTR bar_name = nullptr;
    if (pc::Failed(bars->Item(i, bar.Put())) || pc::Failed(bar->get_Name(&bar_name))) return 0;
    if (TakeText(bar_name) == name) return i;
  }
  return 0;
}

// The error box appears only when a bar was found by name but could not then be fetched. Not
// finding it returns an empty pointer silently.
ComPtr<ICommandBar> GetExistantToolBar(IUnknown* host, std::string_view name) {
  ComPtr<ICommandBar> bar;
  const int index = FindCommandBarIndex(host, name);
  if (index == 0) return bar;
  ComPtr<ICommandBars> bars = GetHostCommandBars(host);
  const HRESULT hr = bars ? bars->Item(index, bar.Put()) : pc::E_POINTER;
  if (pc::Failed(hr)) {
    bar.Reset();
    ShowAddInError(ErrorOf(hr), "GetExistantToolBar");
  }
  return bar;
}

}  // namespace vlmtrd
