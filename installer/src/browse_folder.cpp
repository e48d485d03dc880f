/*
 * Runs a folder picker with the stored title, root and owner, and keeps the chosen path and its
 * last name. Both are cleared first, so a cancelled choice leaves them empty.
 */
#include "qob/installer/browse_folder.h"

#include "platform/ui/folder_picker.h"
#include "qob/common/path_text.h"

namespace qob::installer {

int CBrowseForFolder::Browse(const platform::ui::UiServices& services) {
  platform::ui::FolderChoice choice(title_, root_);
  path_.clear();
  display_name_.clear();
  if (!choice.Run(services, owner_)) return kBrowseNothing;
  path_ = choice.Path();
  display_name_ = common::GetFileName(path_);
  return kBrowseChosen;
}

}  // namespace qob::installer
