// libvlmtrdforms.so: the forms' views for a host that shows windows. The
// add-in loads it from beside itself and calls this entry once.
#include "platform/ui/wx/wx_services.h"
#include "vlmtrd_addin/wx/form_views.h"

// Registers the forms' views with the installed wxWidgets bundle; 0 when
// the installed bundle is another.
extern "C" __attribute__((visibility("default"))) int VlmTrdRegisterFormViews() {
  platform::ui::WxServices* bundle = platform::ui::InstalledWxServices();
  if (bundle == nullptr) return 0;
  vlmtrd::wx::RegisterFormViews(*bundle);
  return 1;
}
