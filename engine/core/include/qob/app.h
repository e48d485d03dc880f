// CQOBDLL: the engine library's application object.
//
// One per process (TheApp()), alive from the library's load to its unload.
// It keeps the two data-location texts the open functions read and the text
// handed out by QobGetScanWord.
//
// Thread safety: the library is called from one thread at a time, but the
// paths may be set from any thread, so every member is guarded by one mutex.
// The text returned by SetScanWord() stays valid until the next
// SetScanWord in the process.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace qob {

class CQOBDLL {
 public:
  CQOBDLL();
  CQOBDLL(const CQOBDLL&) = delete;
  CQOBDLL& operator=(const CQOBDLL&) = delete;

  // Start-up at library load: sets the registry key word. Always succeeds.
  bool InitInstance();
  // Shutdown at library unload.
  int ExitInstance();

  const std::string& AppName() const { return app_name_; }
  // The key word under which the framework keeps its settings.
  std::string RegistryKey() const;

  // The registry key path (below the machine hive) holding QobRootDir.
  void SetRegPath(std::string_view path);
  std::string RegPath() const;
  // The data root folder; when set it is used instead of the registry.
  void SetDataPath(std::string_view path);
  std::string DataPath() const;

  // Keeps a copy of the whole `key` (no length limit) and returns it; the
  // pointer is valid until the next SetScanWord in the process.
  const char* SetScanWord(std::string_view key);

 private:
  mutable std::mutex mu_;
  const std::string app_name_ = "Qob";
  std::string registry_key_;
  std::string reg_path_;
  std::string data_path_;
  std::string scan_word_;
};

// The process's application object.
CQOBDLL& TheApp();

}  // namespace qob
