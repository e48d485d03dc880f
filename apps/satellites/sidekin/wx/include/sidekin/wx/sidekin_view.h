// The assistant's main window under wxWidgets: template 202's controls at
// their places (dialog units converted with the window's font), their
// texts from the interface catalogue, events passed to the presenter.
//
// The window is the program's main window for its whole run: it is shown
// and hidden rather than run modally (a hidden modal dialog would end its
// run), and RunSidekinWindow runs the event loop until command 1015 ends
// it. GTK gives dialogs no window menu: the About item goes into the
// window's context menu. The minimised icon and the icon dragged are the
// window manager's.
//
// Ownership: the view owns its dialog (through WxDialogView); the presenter
// and the bundle outlive it. UI thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/wx/wx_dialog_view.h"
#include "platform/ui/wx/wx_services.h"
#include "sidekin/sidekin_app.h"
#include "sidekin/sidekin_dlg.h"

class wxDialog;
class wxWindow;

namespace sidekin::wx {

class SidekinWxView final : public SidekinView {
 public:
  // Texts and the icon come from `catalogue` (the application's interface
  // catalogue; null shows none).
  SidekinWxView(platform::ui::WxServices& bundle, CSidekinDlg& presenter,
                platform::ui::CatalogueRef catalogue, uint32_t dialog_icon);
  ~SidekinWxView() override;

  wxDialog* dialog() const;
  // The control of template 202 with `id`; null for none.
  wxWindow* Control(int id) const;
  // What End() runs (the program leaves its event loop).
  void set_on_end(std::function<void()> on_end) { on_end_ = std::move(on_end); }

  platform::ui::WindowId Window() override;
  void SetTitle(std::string_view title) override;
  std::string Text(int id) override;
  void SetText(int id, std::string_view text) override;
  TextSpan Selection(int id) override;
  void Select(int id, TextSpan span) override;
  void PasteInto(int id) override;
  void CopyFrom(int id) override;
  void ClearList(int id) override;
  void AddToList(int id, std::string_view text) override;
  std::vector<std::string> ListItems(int id) override;
  int ListSelection(int id) override;
  void SelectInList(int id, int index) override;
  platform::ui::WindowId ChoiceWindow(int id) override;
  std::vector<int64_t> ChoiceData(int id) override;
  void SetPicture(int id, const std::filesystem::path& png) override;
  void SetTooltip(int id, std::string_view text) override;
  void FocusBefore(int id) override;
  void AddAboutItem(std::string_view text) override;
  void Centre() override;
  void MoveOffScreen() override;
  void ShowInFront() override;
  void Hide() override;
  void End() override;
  void PostCommand(int command) override;
  void SetWaitCursor(bool on) override;
  void ClientSize(int* width, int* height) override;
  ControlRects Rects() override;
  void ApplyRects(const ControlRects& rects) override;

 private:
  void Build(uint32_t dialog_icon);
  void Bind();

  platform::ui::WxServices& bundle_;
  CSidekinDlg& presenter_;
  platform::ui::CatalogueRef catalogue_;  // kept while the window lives
  std::unique_ptr<platform::ui::WxDialogView> view_;
  std::map<int, wxWindow*> controls_;
  std::string about_;
  std::function<void()> on_end_;
  bool wait_cursor_ = false;
};

// Runs the main window of `app` with `title` until command 1015 ends it:
// the window answers other instances under its title meanwhile. Returns at
// once when another assistant already listens under the title.
void RunSidekinWindow(platform::ui::WxServices& bundle, CSidekinApp& app, const std::string& title,
                      const std::function<void(SidekinWxView&)>& on_open = {});

}  // namespace sidekin::wx
