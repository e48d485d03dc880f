/*
 * Uses an application object that already exists rather than creating one: InitWithRegKey
 * identifies the product by a registry key below HKEY_LOCAL_MACHINE and then rereads the
 * parameters, and the two parent calls are forwarded only when an object is there.
 */
#include "client/vlm_win_app.h"

#include "platform/component/bstr.h"
#include "platform/system/registry_api.h"

namespace client {

void CVlmWinApp::InitWithRegKey(std::string_view product_key) {
  int32_t type = 0;
  if (application_) {
    const platform::component::Bstr key = platform::component::Bstr::FromAnsi(product_key);
    if (application_->Init(static_cast<int32_t>(platform::system::HKEY_LOCAL_MACHINE), key.Get(), -1,
                           &type) < 0)
      type = 0;
  }
  // A failed Init and a missing object both leave app type 0, which is how the host learns the
  // product was not identified.
  app_type_ = type;
  ReadAppParams();
}

void CVlmWinApp::SetParentForeground() {
  if (application_) application_->SetParentForeground();
}

void CVlmWinApp::RestoreParent() {
  if (application_) application_->RestoreParent();
}

}  // namespace client
