// The folder choice of the bundle: the toolkit's folder dialog, modal over
// the parent window.
#include <wx/dirdlg.h>

#include "platform/ui/folder_picker.h"
#include "wx_parts.h"

namespace platform::ui::wx {
namespace {

// A view with no window of its own: the toolkit dialog is built on the stack inside RunModal, so
// Show, End and Window have nothing to act on.
class FolderDialogView final : public DialogView {
 public:
  FolderDialogView(FolderChoice& choice, wxWindow* parent) : choice_(choice), parent_(parent) {}
  int RunModal() override {
    // wxDD_DIR_MUST_EXIST keeps the answer to folders that exist; the title and start folder come
    // from the presenter in the code page.
    wxDirDialog dialog(parent_, ToWx(choice_.Title()), ToWx(choice_.Start()), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    // Any close other than OK answers Cancel and leaves the presenter's path as it was.
    if (dialog.ShowModal() != wxID_OK) return kIdCancel;
    choice_.SetPath(FromWx(dialog.GetPath()));
    return kIdOk;
  }
  // The dialog lives only while RunModal runs.
  void Show() override {}
  void End(int) override {}
  WindowId Window() const override { return 0; }

 private:
  FolderChoice& choice_;
  wxWindow* parent_;
};

}  // namespace

// The factory holds `windows` by reference, so the table has to outlive every call the registry
// makes to it; a presenter that is not a FolderChoice gets no view.
void RegisterFolderPicker(DialogRegistry& registry, const WindowTable& windows) {
  registry.Register(std::string(FolderChoice::kDialogName),
                    [&windows](DialogPresenter& presenter, WindowId parent) -> std::unique_ptr<DialogView> {
                      auto* choice = dynamic_cast<FolderChoice*>(&presenter);
                      if (choice == nullptr) return nullptr;
                      return std::make_unique<FolderDialogView>(*choice, windows.Find(parent));
                    });
}

}  // namespace platform::ui::wx
