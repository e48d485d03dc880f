// The services of the wxWidgets bundle (internal to libqobui).
#pragma once

#include <wx/image.h>
#include <wx/string.h>
#include <wx/tipwin.h>
#include <wx/weakref.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/catalogue.h"
#include "platform/ui/services.h"
#include "platform/ui/wx/wx_text.h"
#include "x11_windows.h"

class wxTaskBarIcon;
class wxWindow;
class wxWindowDestroyEvent;
class wxObject;

namespace platform::ui::wx {

// The answer id (kIdOk ...) of a button's wx id, and back; an id of no
// answer button reads as Cancel.
int AnswerOfWxId(int wx_id);
int WxIdOfAnswer(int answer);

// The table's own ids: above every X11 window id (kX11IdBound), below
// 2^31, so every id fits a 32-bit value and stays positive.
inline constexpr WindowId kFirstTableId = kX11IdBound;
inline constexpr WindowId kTableIdEnd = WindowId{1} << 31;

// The window ids of this process, and the suite's windows of other
// processes. A top-level window's id is its X11 window id, which every
// process on the display sees; other windows, and top-level ones where the
// display is not X11, get an id of the table's own (kFirstTableId and up).
// An id of no window of this process names a window of another process only
// while that window carries the suite's window class.
//
// A table's ids run up from a random start, so an id another process stored
// (where the display is not X11, or a value someone wrote in the shared
// settings file) is almost surely none of this process's windows.
class WindowTable final : public WindowService {
 public:
  WindowTable();
  ~WindowTable() override;
  WindowId IdOf(wxWindow* window);
  // The live window of this process with `id` in this table, null for none.
  wxWindow* Find(WindowId id) const;
  // Find, and a top-level window of this process whose X11 id is `id`
  // though this table has not handed it out (another table of the process
  // did, or none yet): it joins the table.
  wxWindow* FindOwn(WindowId id);

  bool IsWindow(WindowId id) override;
  WindowId Parent(WindowId id) override;
  WindowId Foreground() override;
  bool Raise(WindowId id) override;
  bool AskToClose(WindowId id) override;
  // Choice controls: a wxChoice or wxComboBox.
  bool IsChoice(WindowId id) override;
  void ResetChoice(WindowId id) override;
  void AddChoice(WindowId id, std::string_view text, int64_t data) override;
  int32_t ChoiceCount(WindowId id) override;
  void SelectChoice(WindowId id, int32_t position) override;

 private:
  void OnDestroy(wxWindowDestroyEvent& event);

  WindowId next_id_;  // the table's own ids are not reused (before 2^30 windows)
  std::map<WindowId, wxWindow*> windows_;
  std::map<const wxObject*, WindowId> ids_;  // by the window's object
};

class MessageBox final : public MessageBoxService {
 public:
  int Show(std::string_view text, std::string_view caption, unsigned flags) override;
};

class Clipboard final : public ClipboardService {
 public:
  bool GetText(std::string* text) override;
  bool SetText(std::string_view text) override;
  bool GetPicture(std::string* png) override;
  bool SetPicture(std::string_view png) override;
};

class Tray final : public TrayService {
 public:
  explicit Tray(WindowTable& windows) : windows_(windows) {}
  ~Tray() override;
  bool HasTray() override;
  TrayResult Add(WindowId owner, unsigned number, std::string_view png, std::string_view tip,
                 PressHandler on_press) override;
  TrayResult Change(WindowId owner, unsigned number, std::string_view png,
                    std::string_view tip) override;
  TrayResult Remove(WindowId owner, unsigned number) override;

 private:
  WindowTable& windows_;
  std::map<std::pair<WindowId, unsigned>, wxTaskBarIcon*> icons_;  // owned
};

class Help final : public HelpService {
 public:
  explicit Help(WindowTable& windows) : windows_(windows) {}
  void CloseAll() override;
  bool ShowPopup(WindowId owner, std::string_view help_file, std::string_view popup_file,
                 long topic) override;
  bool ShowContext(WindowId owner, std::string_view help_file, long topic) override;

 private:
  WindowTable& windows_;
  std::vector<wxWeakRef<wxTipWindow>> popups_;
};

// The progress windows; dialogs 101 and 102 come from the catalogue, and
// without it (or without the dialog) none is shown.
class ProgressViews final : public ProgressViewFactory {
 public:
  explicit ProgressViews(WindowTable& windows) : windows_(windows) {}
  void SetCatalogue(CatalogueRef catalogue) { catalogue_ = std::move(catalogue); }
  std::unique_ptr<ProgressView> Create(WindowId parent) override;
  std::unique_ptr<ProgressView> CreateInClient(WindowId client,
                                               const ProgressControls& controls) override;
  std::unique_ptr<ProgressView> CreatePairWindow(WindowId parent) override;

 private:
  WindowTable& windows_;
  CatalogueRef catalogue_;
};

// A picture from PNG bytes; false for anything else.
bool ImageFromPng(std::string_view png, wxImage* image);

// Registers the folder choice (FolderChoice) with the bundle's dialogs: the
// toolkit's folder dialog over the parent of `windows`.
void RegisterFolderPicker(DialogRegistry& registry, const WindowTable& windows);

}  // namespace platform::ui::wx
