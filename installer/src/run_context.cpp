// The run context: the script, log, pool and options tied together.
#include "qob/installer/run_context.h"

#include "platform/system/pump.h"
#include "qob/installer/command_text.h"

namespace qob::installer {

RunContext::RunContext(CDlgShowMsg& window, const platform::ui::UiServices& services)
    : progress_(window), services_(services), setup_script_(&vars_), uninstall_log_(&vars_) {
  // The first wizard page recognises this mark and centres itself.
  wizard_placement_.flags = 1234;
  vars_.SetIniFile(&setup_script_);
  install_options_.Attach(&setup_script_, &vars_);
}

RunContext::~RunContext() = default;

bool RunContext::IsExpress() const { return rollback || HasSwitch(command_line_, "/EXPRESS"); }

void RunContext::PumpMessages() { platform::system::PumpMessages(); }

}  // namespace qob::installer
