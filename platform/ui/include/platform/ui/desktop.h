// Services of the desktop: windows, clipboard, notification-area icons and
// help. Toolkit-free interfaces; a bundle (services.h) supplies them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform::ui {

// The id of a live window, handed out by the window service of the bundle
// that made the window; 0 is no window, and ids fit a positive 32-bit value.
// A stale id names no window of this process rather than another one. Where
// the bundle's ids reach other processes (the wxWidgets one on X11: a
// top-level window's id is the display's id of it), a service acts on a
// window of another process only when it confirms it as one of the suite's;
// any other window counts as none.
using WindowId = intptr_t;

class WindowService {
 public:
  virtual ~WindowService() = default;
  // True while the window of `id` exists.
  virtual bool IsWindow(WindowId id) = 0;
  // The window's parent (the owner of a dialog), 0 for none or no window.
  virtual WindowId Parent(WindowId id) = 0;
  // The active top-level window of this process, 0 for none.
  virtual WindowId Foreground() = 0;
  // Brings the window's top-level window to the front and activates it;
  // false for no window.
  virtual bool Raise(WindowId id) = 0;
  // Asks the window to close, as its close box would: the window may refuse
  // or close later. False for no window.
  virtual bool AskToClose(WindowId id) = 0;

  // Choice controls (drop-down lists). A bundle without them knows none, so
  // every call on an id that names no live choice control changes nothing.
  // True when `id` is a live choice control.
  virtual bool IsChoice(WindowId /*id*/) { return false; }
  // Removes every entry.
  virtual void ResetChoice(WindowId /*id*/) {}
  // Appends `text` carrying the number `data`.
  virtual void AddChoice(WindowId /*id*/, std::string_view /*text*/, int64_t /*data*/) {}
  // Selects the entry at `position` (0 first); -1 selects none.
  virtual void SelectChoice(WindowId /*id*/, int32_t /*position*/) {}
  // The number of entries; 0 for an id that names no live choice control.
  virtual int32_t ChoiceCount(WindowId /*id*/) { return 0; }
};

// The clipboard. Text is Windows-1252 inside the system and UTF-8 on the
// desktop's clipboard; a character the code page lacks reads as "?".
// Pictures cross as PNG bytes.
class ClipboardService {
 public:
  virtual ~ClipboardService() = default;
  // The clipboard's text; false (text untouched) when it holds none.
  virtual bool GetText(std::string* text) = 0;
  // Replaces the clipboard's content by `text`; false when the clipboard
  // could not be opened.
  virtual bool SetText(std::string_view text) = 0;
  // The clipboard's picture as PNG bytes; false when it holds none.
  virtual bool GetPicture(std::string* png) = 0;
  // Replaces the content by the picture of the PNG bytes; false for bytes
  // that are no PNG picture or a clipboard that cannot be opened.
  virtual bool SetPicture(std::string_view png) = 0;
};

// The clipboard of a host without a display: kept in memory, in this
// process only. Thread-safe.
class PLATFORM_API MemoryClipboard final : public ClipboardService {
 public:
  bool GetText(std::string* text) override;
  bool SetText(std::string_view text) override;
  bool GetPicture(std::string* png) override;
  bool SetPicture(std::string_view png) override;

 private:
  struct State;
  State& state();
};

// A press on a notification-area icon.
enum class TrayPress { kLeft, kRight };

// What a tray operation did.
enum class TrayResult {
  kOk,
  kNoTray,     // the desktop has no notification area
  kNoIcon,     // change or remove of an icon that is not there
  kBadPicture, // the picture is no PNG
};

// Icons in the desktop's notification area, each known by its owner window
// and a number of the owner's. Presses go to the owner's handler, on the
// UI thread.
class TrayService {
 public:
  using PressHandler = std::function<void(TrayPress press)>;
  virtual ~TrayService() = default;
  // True when the desktop has a notification area.
  virtual bool HasTray() = 0;
  // Adds icon `number` of `owner` with the picture (PNG bytes) and the tip
  // text (Windows-1252); adding it again replaces it.
  virtual TrayResult Add(WindowId owner, unsigned number, std::string_view png, std::string_view tip,
                         PressHandler on_press) = 0;
  // Changes the picture and tip of an icon that is there.
  virtual TrayResult Change(WindowId owner, unsigned number, std::string_view png,
                            std::string_view tip) = 0;
  // Removes the icon.
  virtual TrayResult Remove(WindowId owner, unsigned number) = 0;
};

// Help files and their topics. Help files open in the desktop's viewer;
// popup topics show as tip windows.
class HelpService {
 public:
  virtual ~HelpService() = default;
  // Closes every help window this process opened.
  virtual void CloseAll() = 0;
  // Shows popup topic `topic` of `popup_file`, a text of ".topic <id>"
  // headings each followed by its text, found beside `help_file`; near the
  // pointer, owned by `owner`. False when nothing was shown.
  virtual bool ShowPopup(WindowId owner, std::string_view help_file, std::string_view popup_file,
                         long topic) = 0;
  // Opens `help_file` at context topic `topic`. False when nothing opened.
  virtual bool ShowContext(WindowId owner, std::string_view help_file, long topic) = 0;
};

// The text of popup topic `topic` in `topics`, a popup-topics file of
// ".topic <number>" lines (a symbolic name after the number is allowed),
// each followed by its text up to the next ".topic" line or the end; the
// text's lines are joined by "\n" and blank lines at its ends dropped.
// Empty when the topic is not there.
PLATFORM_API std::string FindPopupTopic(std::string_view topics, long topic);

// Help books. The programs name their help files as compiled help
// ("LingoportIt.chm"), but this desktop has no viewer for that format: what
// ships is an HTML book of the same name in the same folder
// ("LingoportIt.html") with an anchor "topic-<id>" per context topic, and
// the popup topics stay in their text file beside it. Every probe for a
// help file and the help service go through this mapping, so the names the
// programs form stay as they are.
//
// The book of `help_file`: a final ".chm" (any letter case) becomes
// ".html"; any other name is its own book.
PLATFORM_API std::string HelpBookPath(std::string_view help_file);
// True when the book of `help_file` is a file (not a folder); "X:\..."
// names go through the drive map.
PLATFORM_API bool HelpBookExists(std::string_view help_file);
// The address that opens the book at native path `native_book` at context
// topic `topic`: "file://" + the path (UTF-8, every byte outside the
// unreserved letters and "/" percent-encoded) + "#topic-<topic>".
PLATFORM_API std::string HelpTopicAddress(std::string_view native_book, long topic);

}  // namespace platform::ui
