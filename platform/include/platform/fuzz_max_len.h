// For fuzz targets whose inputs must reach a given length: adds a
// "-max_len=" flag to libFuzzer's arguments unless the run gives one.
// Call it from LLVMFuzzerInitialize, which libFuzzer runs before it reads
// its flags. The new argument vector lives for the whole process.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::fuzz {

inline void DefaultMaxLen(int* argc, char*** argv, size_t max_len) {
  for (int i = 1; i < *argc; ++i) {
    if (std::string_view((*argv)[i]).starts_with("-max_len=")) return;
  }
  static std::string flag;
  static std::vector<char*> args;
  flag = "-max_len=" + std::to_string(max_len);
  args.assign(*argv, *argv + *argc);
  args.insert(args.begin() + 1, flag.data());
  args.push_back(nullptr);
  *argc += 1;
  *argv = args.data();
}

}  // namespace platform::fuzz
