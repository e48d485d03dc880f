/*
 * Keeps the library's ten language slots, and the paths their data files are found under, behind
 * one mutex. Open builds a slot's data outside the table and moves it in only after a successful
 * load. From then on FindSlot hands it out until the object is destroyed at unload.
 */
#include "stemora_app.h"


#include "platform/system/registry_api.h"
#include "qob/pattern/text_utils.h"

namespace stemora {

int ParseSlotText(const char* text) { return text == nullptr ? -1 : qob::LeadingDecimal(text); }

CStemoraApp& CStemoraApp::Instance() {
  static CStemoraApp app;
  return app;
}

CStemoraApp::CStemoraApp() = default;

CStemoraApp::~CStemoraApp() = default;

// Called with mu_ held. While no data path is set, the registry is read on every call, and a
// failed read returns the value of the last successful one.
std::string CStemoraApp::RootFolderLocked() {
  if (!data_path_.empty()) return data_path_;
  if (reg_path_.empty()) return std::string();
  std::string value;
  if (qob::ReadRegistryString(platform::system::HKEY_LOCAL_MACHINE, reg_path_, "QobRootDir",
                              value, kRootDirBufferSize)) {
    root_dir_buffer_ = value;
  }
  return root_dir_buffer_;
}

std::string CStemoraApp::RootFolder() {
  std::lock_guard<std::mutex> lock(mu_);
  return RootFolderLocked();
}

int CStemoraApp::Open(int slot) {
  if (!IsValidSlot(slot)) return 0;
  std::lock_guard<std::mutex> lock(mu_);
  std::unique_ptr<CStmDicRef>& place = slots_[static_cast<size_t>(slot)];
  if (place) return 1;
  auto dic_ref = std::make_unique<CStmDicRef>(slot, RootFolderLocked());
  // The file is read while the mutex is held, so other Opens and every FindSlot wait for it.
  if (!dic_ref->Open()) {
    last_open_error_ = dic_ref->LastError();
    return 0;
  }
  last_open_error_.clear();
  place = std::move(dic_ref);
  return 1;
}

int CStemoraApp::Close(int slot) {
  if (!IsValidSlot(slot)) return 0;
  std::lock_guard<std::mutex> lock(mu_);
  if (CStmDicRef* dic_ref = slots_[static_cast<size_t>(slot)].get()) dic_ref->Close();
  return 1;
}

CStmDicRef* CStemoraApp::FindSlot(int slot) const {
  if (!IsValidSlot(slot)) return nullptr;
  std::lock_guard<std::mutex> lock(mu_);
  // The pointer stays usable after the lock is released, because a filled slot is never emptied
  // before destruction.
  return slots_[static_cast<size_t>(slot)].get();
}

void CStemoraApp::SetDataPath(const char* folder) {
  std::lock_guard<std::mutex> lock(mu_);
  data_path_ = folder == nullptr ? "" : folder;
}

void CStemoraApp::SetRegPath(const char* key_path) {
  std::lock_guard<std::mutex> lock(mu_);
  reg_path_ = key_path == nullptr ? "" : key_path;
}

const char* CStemoraApp::DataPathText() const {
  std::lock_guard<std::mutex> lock(mu_);
  return data_path_.c_str();
}

std::string CStemoraApp::LastOpenError() const {
  std::lock_guard<std::mutex> lock(mu_);
  return last_open_error_;
}

}  // namespace stemora
