// Any pattern gives a key path within a bounded size, in a machine root of
// its own (an empty registry store and shared settings file).
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/ui/services.h"
#include "qob/installer/ins_win_app.h"
#include "qob/installer/machine_root.h"

namespace {

std::string g_root;

void RemoveRoot() {
  std::error_code error;
  std::filesystem::remove_all(g_root, error);
}

qob::installer::CInsWinApp* App() {
  static std::unique_ptr<qob::installer::RecordingShowMsg> window;
  static std::unique_ptr<qob::installer::CInsWinApp> app;
  if (!app) {
    std::string root = (std::filesystem::temp_directory_path() / "qob-numbered-key-XXXXXX").string();
    if (!mkdtemp(root.data()) || !qob::installer::ApplyMachineRoot(root)) std::abort();
    g_root = root;
    std::atexit(RemoveRoot);
    window = std::make_unique<qob::installer::RecordingShowMsg>();
    app = std::make_unique<qob::installer::CInsWinApp>(*window, platform::ui::SilentServices());
  }
  return app.get();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const size_t split = text.find('\n');
  const std::string hive = split == std::string::npos ? "-2147483647" : text.substr(0, split);
  const std::string pattern = split == std::string::npos ? text : text.substr(split + 1);
  const std::string key = App()->FindFreeNumberedKey(hive, pattern);
  // Each token of at least two characters becomes at most 20 digits.
  if (key.size() > pattern.size() * 10 + 20) std::abort();
  return 0;
}
