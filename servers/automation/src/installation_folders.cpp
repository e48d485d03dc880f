#include "installation_folders.h"

#include <string>
#include <vector>

#include "locations.h"
#include "platform/component/bstr.h"
#include "platform/modules/locator.h"

namespace lingoport {
namespace {

// Application parameters: the folders of this server and of the program.
constexpr int32_t kParamServerFolder = 0x8000;
constexpr int32_t kParamProgramFolder = 0x10000;

}  // namespace

void EnsureInstallationFolders(IVlmApplication* application) {
  if (!platform::modules::InstallationFolders().empty() || !application) return;
  platform::component::Bstr server, program;
  application->GetParamStr(kParamServerFolder, server.Put());
  application->GetParamStr(kParamProgramFolder, program.Put());
  std::vector<std::string> folders{platform::component::BstrToAnsi(server.Get()),
                                   platform::component::BstrToAnsi(program.Get())};
  if (std::string shared = LocateSharedEngineFolder(); !shared.empty())
    folders.push_back(std::move(shared));
  platform::modules::SetInstallationFolders(std::move(folders));
}

}  // namespace lingoport
