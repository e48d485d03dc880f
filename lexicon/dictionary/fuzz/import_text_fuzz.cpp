// Feeds arbitrary bytes to the dictionary text import, and exports what it
// built.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/system/files.h"
#include "qob/dictionary/huge_dic.h"

namespace {

// The folder lives to the end of the process (never destroyed, so the exit
// handler that removes it can still read its name).
const std::string& WorkFolder() {
  static const std::string* folder = [] {
    auto* path = new std::string;
    if (!platform::system::MakePrivateTempDirectory("qob-hugedic-fuzz-", *path)) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(WorkFolder(), ignored);
    });
    return path;
  }();
  return *folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string input(reinterpret_cast<const char*>(bytes), size);

  const std::string text_path = WorkFolder() + "/in.txt";
  const std::string dic_path = WorkFolder() + "/in.dic";
  if (!platform::system::WriteFileAtomic(text_path, input)) return 0;
  {
    qob::CHugeDic dic;
    dic.Name = dic_path;
    if (dic.ImportText(text_path) == 1) dic.ExportText(WorkFolder() + "/out.txt");
  }
  unlink(dic_path.c_str());
  return 0;
}
