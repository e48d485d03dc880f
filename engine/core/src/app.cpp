/*
 * Keeps the library's process-wide settings (registry key, registry path, data path and last scan
 * word) in one object; every accessor holds the same mutex, so threads may read and set them
 * concurrently. TheApp builds the single instance on its first call.
 */
#include "qob/app.h"

namespace qob {

CQOBDLL::CQOBDLL() = default;

bool CQOBDLL::InitInstance() {
  std::lock_guard<std::mutex> lock(mu_);
  registry_key_ = "Velmora LLC";
  return true;
}

int CQOBDLL::ExitInstance() { return 0; }

std::string CQOBDLL::RegistryKey() const {
  std::lock_guard<std::mutex> lock(mu_);
  return registry_key_;
}

void CQOBDLL::SetRegPath(std::string_view path) {
  std::lock_guard<std::mutex> lock(mu_);
  reg_path_.assign(path);
}

std::string CQOBDLL::RegPath() const {
  std::lock_guard<std::mutex> lock(mu_);
  return reg_path_;
}

void CQOBDLL::SetDataPath(std::string_view path) {
  std::lock_guard<std::mutex> lock(mu_);
  data_path_.assign(path);
}

std::string CQOBDLL::DataPath() const {
  std::lock_guard<std::mutex> lock(mu_);
  return data_path_;
}

// The pointer is into the stored copy and stays valid only until the next call replaces that text.
const char* CQOBDLL::SetScanWord(std::string_view key) {
  std::lock_guard<std::mutex> lock(mu_);
  scan_word_.assign(key);
  return scan_word_.c_str();
}

CQOBDLL& TheApp() {
  static CQOBDLL app;
  return app;
}

}  // namespace qob
