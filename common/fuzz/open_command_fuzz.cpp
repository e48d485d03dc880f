// The argument splitter and OpenCommandToArgv on outside texts (registered
// commands): the input's first line is the command, the rest the target.
// The target must reach the vector whole, as one argument or inside one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "qob/common/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  const std::string command = input.substr(0, newline);
  const std::string target = newline == std::string::npos ? "" : input.substr(newline + 1);
  size_t total = 0;
  for (const std::string& a : qob::common::SplitArguments(command)) total += a.size();
  if (total > command.size()) __builtin_trap();  // splitting never adds characters
  const auto argv = qob::common::OpenCommandToArgv(command, target);
  if (!argv.empty()) {
    bool found = false;
    for (const std::string& a : argv) found = found || a.find(target) != std::string::npos;
    if (!found) __builtin_trap();
  }
  return 0;
}
