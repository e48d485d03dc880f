#include "translator/first_pages.h"

namespace translator {

bool CPresent::OnInitDialog() {
  CTabDlg::OnInitDialog();
  // Seen once: Previous never comes back here, whether or not the picture
  // loads (an empty page is nothing to return to).
  set_enabled(false);
  picture_shown_ = show_picture && show_picture(kPresentPicture);
  return picture_shown_;
}

}  // namespace translator
