// The choice of a folder: a presenter that the bundle's dialog factory
// answers with the desktop's folder dialog. A bundle without a view for it
// (a host without a display) chooses nothing and shows nothing; tests
// script the choice through their fake factory.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/dialogs.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"

namespace platform::ui {

class FolderChoice final : public DialogPresenter {
 public:
  static constexpr std::string_view kDialogName = "Platform.ChooseFolder";

  // `title` heads the dialog; `start` (may be empty) is the folder it
  // opens on. Texts are Windows-1252.
  explicit FolderChoice(std::string title, std::string start = {})
      : title_(std::move(title)), start_(std::move(start)) {}
  std::string_view DialogName() const override { return kDialogName; }
  const std::string& Title() const { return title_; }
  const std::string& Start() const { return start_; }

  // The view's answer: the chosen folder, before it ends with kIdOk.
  void SetPath(std::string path) { path_ = std::move(path); }
  const std::string& Path() const { return path_; }

  // Runs the dialog; true when it ended with kIdOk and a folder was set.
  bool Run(const UiServices& services, WindowId parent) {
    path_.clear();
    if (services.dialogs == nullptr) return false;
    const std::unique_ptr<DialogView> view = services.dialogs->Create(*this, parent);
    if (!view) return false;
    if (view->RunModal() != kIdOk) path_.clear();
    return !path_.empty();
  }

 private:
  std::string title_;
  std::string start_;
  std::string path_;
};

}  // namespace platform::ui
