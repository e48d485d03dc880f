// The start-up file edits on any bytes: the input, cut in two by its first
// byte, stands for Config.sys and Autoexec.bat, edited in memory on the 9x
// road (no drive is mapped, so nothing reaches a disk). The edits must not
// crash, and a folder added and removed again must leave no line naming it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/system/clock.h"
#include "qob/common/chg_auto_exec.h"
#include "qob/common/path_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  platform::system::OverridePlatformId(1);
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const size_t cut = input.size() * data[0] / 255;

  qob::common::ChgAutoExec path;
  path.configText = input.substr(0, cut);
  path.autoexecText = input.substr(cut);
  const std::string folder = "C:\\Velmora Fuzz";
  path.AddPath(folder, data[0] % 6);
  path.AddPath("C:\\" + std::string(130, 'L'), 1);
  path.RemovePath(folder);
  for (const std::string* text : {&path.configText, &path.autoexecText}) {
    for (int at = qob::common::FindVariable(*text, "Path", 0); at >= 0;) {
      const size_t end = text->find_first_of("\r\n", static_cast<size_t>(at));
      const std::string value = text->substr(static_cast<size_t>(at), end - static_cast<size_t>(at));
      if (qob::common::FindInList(value, folder) >= 0) __builtin_trap();
      if (end == std::string::npos) break;
      at = qob::common::FindVariable(*text, "Path", end);
    }
  }
  std::string list = input;
  qob::common::RemoveFromList(list, "C:\\X");
  qob::common::DedupList(input);
  path.changed = false;  // nothing to save
  return 0;
}
