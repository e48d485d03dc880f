/*
 * Reads the server folder and the program folder from an application object's string parameters
 * and passes both, as ANSI text, to the shared engine-folder helper that records the installation
 * folders.
 */
#include "support/installation_folders.h"

#include "application/parameter_codes.h"
#include "platform/component/bstr.h"
#include "qob/common/shared_engine_folder.h"

namespace lingoport {

void EnsureInstallationFolders(IVlmApplication* application) {
  // A null application leaves the folders as they are.
  if (!application) return;
  platform::component::Bstr server, program;
  application->GetParamStr(kParamServerFolder, server.Put());
  application->GetParamStr(kParamProgramFolder, program.Put());
  qob::common::EnsureInstallationFolders(platform::component::BstrToAnsi(server.Get()),
                                         platform::component::BstrToAnsi(program.Get()));
}

}  // namespace lingoport
