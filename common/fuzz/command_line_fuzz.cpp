// The command-line helpers on any text: no crash, no read out of bounds,
// and results that are parts of their input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "qob/common/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  (void)qob::common::GetSwitchValue(line, nullptr);
  (void)qob::common::GetSwitchValue(line, "DIR");
  if (qob::common::GetCommandProgramLength(line) > line.size()) __builtin_trap();
  if (qob::common::GetCommandProgramPath(line).size() > line.size()) __builtin_trap();
  if (qob::common::GetCommandArguments(line).size() > line.size()) __builtin_trap();
  std::string path = line, arguments;
  qob::common::SplitCommandLine(path, arguments);
  if (path.size() + arguments.size() > line.size()) __builtin_trap();
  return 0;
}
