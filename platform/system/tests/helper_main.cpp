// A helper program for the system layer's tests, started as a separate
// process. Commands:
//   echo-args <file> <args...>       writes the args to <file>, each closed by NUL
//   exit <code>                      exits with <code>
//   sleep <ms>                       sleeps, then exits 0
//   reg-set <hive> <path> <name> <text>            writes a REG_SZ value
//   reg-expect <hive> <path> <name> <text>         0 when the value is <text>
//   reg-set-many <hive> <path> <prefix> <count>    writes <prefix>0.. = 0..
//   reg-set-pause <marker> <hive> <path> <name> <text>
//       writes the value but stops before the rename, after creating <marker>
// <hive> is LM, CU or CR. Exit codes: 0 done, 1 mismatch, 2 registry error,
// 3 bad usage.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/system/files.h"
#include "platform/system/registry.h"

namespace ps = platform::system;

namespace {

bool ParseHive(const std::string& text, ps::Hive& hive) {
  if (text == "LM") hive = ps::Hive::kLocalMachine;
  else if (text == "CU") hive = ps::Hive::kCurrentUser;
  else if (text == "CR") hive = ps::Hive::kClassesRoot;
  else return false;
  return true;
}

int Failed(ps::LSTATUS status) {
  std::fprintf(stderr, "registry error %ld: %s\n", status, ps::RegistryLastError().c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return 3;
  const std::string& command = args[0];
  if (command == "echo-args" && args.size() >= 2) {
    std::string out;
    for (size_t i = 2; i < args.size(); ++i) out += args[i] + '\0';
    return ps::WriteFileAtomic(args[1], out) ? 0 : 3;
  }
  if (command == "exit" && args.size() == 2) return std::atoi(args[1].c_str());
  if (command == "sleep" && args.size() == 2) {
    const long ms = std::atol(args[1].c_str());
    timespec ts{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&ts, nullptr);
    return 0;
  }
  size_t first = 1;
  if (command == "reg-set-pause") {
    if (args.size() != 6) return 3;
    setenv("QOB_REGISTRY_TEST_PAUSE_BEFORE_RENAME", args[1].c_str(), 1);
    first = 2;
  }
  ps::Hive hive;
  if (args.size() != first + 4 || !ParseHive(args[first], hive)) return 3;
  const std::string& path = args[first + 1];
  const std::string& name = args[first + 2];
  const std::string& text = args[first + 3];
  if (command == "reg-set" || command == "reg-set-pause") {
    const ps::LSTATUS s = ps::registry::WriteString(hive, path, name, text);
    return s == ps::ERROR_SUCCESS ? 0 : Failed(s);
  }
  if (command == "reg-expect") {
    std::string found;
    const ps::LSTATUS s = ps::registry::ReadString(hive, path, name, found);
    if (s != ps::ERROR_SUCCESS) return Failed(s);
    if (found == text) return 0;
    std::fprintf(stderr, "found \"%s\"\n", found.c_str());
    return 1;
  }
  if (command == "reg-set-many") {
    const int count = std::atoi(text.c_str());
    for (int i = 0; i < count; ++i) {
      const ps::LSTATUS s =
          ps::registry::WriteDword(hive, path, name + std::to_string(i), static_cast<uint32_t>(i));
      if (s != ps::ERROR_SUCCESS) return Failed(s);
    }
    return 0;
  }
  return 3;
}
