/*
 * Fills the module locator's list of installation folders once. If the list is already non-empty
 * or no application is given, nothing changes. Otherwise the server folder and the program folder,
 * read as parameters, become the list in that order, followed by the shared engine folder when one
 * is found.
 */
#include "installation_folders.h"

#include <string>
#include <vector>

#include "locations.h"
#include "platform/component/bstr.h"
#include "platform/modules/locator.h"
#include "parameter_codes.h"

namespace lingoport {
namespace {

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
