// Messages and the end prompt.
#include "platform/ui/message_box.h"
#include "qob/common/ini_file.h"
#include "qob/common/processes.h"
#include "qob/installer/ins_win_app.h"

namespace qob::installer {

int RunContext::ShowMessage(const std::string& text, unsigned type) {
  const std::string expanded = vars_.ParseString(text);
  std::string shown;
  shown.reserve(expanded.size());
  for (size_t i = 0; i < expanded.size(); ++i) {
    if (expanded[i] == '\\' && i + 1 < expanded.size()) {
      const char next = expanded[i + 1];
      if (next == 'n' || next == 'r' || next == 't') {
        shown += next == 'n' ? '\n' : next == 'r' ? '\r' : '\t';
        ++i;
        continue;
      }
    }
    shown += expanded[i];
  }
  if (!services_.message_box) return platform::ui::SilentAnswer(type);
  return services_.message_box->Show(shown, app_name_, type);
}

bool CInsWinApp::ShowEndMessage(const char* text) {
  common::WaitWithMessages(1000);
  RestartClosedPrograms();
  // The steps are over: their window goes before the end messages, which
  // would otherwise stand in front of it, left with nothing more to show.
  if (progress_.IsWindow()) progress_.Destroy();
  if (IsExpress()) return true;
  if (!text || !*text) return true;
  ShowMessage(text, 64);
  if (common::CIniFile::IsTrueValue(vars_.GetVar("%WinRestart%")) && restart_needed) {
    const int answer = ShowMessage("%IdsWinRestart%", 68);
    if (answer != platform::ui::kIdYes || !common::RestartWindows()) {
      ShowMessage("%IdsMustRestart%", 64);
    }
  }
  return true;
}

}  // namespace qob::installer
