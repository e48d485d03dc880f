// The designers' Addins keys under HKEY_CURRENT_USER: written as the
// server's last registration step and removed when it is unregistered, all
// nine in one group of changes.
#include "platform/component/hresult.h"
#include "platform/system/registry.h"
#include "vlmtrd_addin/connection.h"

namespace vlmtrd {

namespace sys = platform::system;

namespace {
constexpr uint32_t kLoadAtStartup = 3;  // loaded and connected when the host starts
}  // namespace

HRESULT WriteAddInKeys(bool remove) {
  const sys::LSTATUS status =
      sys::EditHive(sys::Hive::kCurrentUser, [remove](sys::HiveEditor& hive) {
        for (const DesignerKind& kind : Designers()) {
          const std::string key = AddInKeyOf(kind);
          sys::LSTATUS step = sys::ERROR_SUCCESS;
          if (remove) {
            if (hive.KeyExists(key) == sys::ERROR_SUCCESS) step = hive.DeleteTree(key);
          } else if ((step = hive.CreateKey(key)) == sys::ERROR_SUCCESS &&
                     (step = hive.WriteValue(key, "FriendlyName",
                                             sys::RegValue::String(kFriendlyName))) ==
                         sys::ERROR_SUCCESS &&
                     (step = hive.WriteValue(key, "Description",
                                             sys::RegValue::String(kind.description))) ==
                         sys::ERROR_SUCCESS) {
            step = hive.WriteValue(key, "LoadBehavior", sys::RegValue::Dword(kLoadAtStartup));
          }
          if (step != sys::ERROR_SUCCESS) return step;
        }
        return sys::ERROR_SUCCESS;
      });
  return status == sys::ERROR_SUCCESS ? platform::component::S_OK
                                      : platform::component::HresultFromWin32(status);
}

}  // namespace vlmtrd
