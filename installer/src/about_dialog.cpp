/*
 * Shows the about dialog through the services' dialog factory, and answers cancel when there is no
 * factory or it makes no view.
 */
#include "qob/installer/about_dialog.h"

#include "platform/ui/message_box.h"

namespace qob::installer {

int CWzAboutDlg::DoModal(const platform::ui::UiServices& services, platform::ui::WindowId parent) {
  if (services.dialogs == nullptr) return platform::ui::kIdCancel;
  const auto view = services.dialogs->Create(*this, parent);
  return view ? view->RunModal() : platform::ui::kIdCancel;
}

}  // namespace qob::installer
