// CAppSettings: the settings file's sections and variables, binary
// variables, loading and saving.
#include <algorithm>
#include <cstring>
#include <vector>

#include "options/app_settings.h"
#include "platform/component/conventions.h"

namespace lingoport {

namespace common = qob::common;
using platform::component::E_FAIL;
using platform::component::E_POINTER;
using platform::component::Guarded;
using platform::component::InText;
using platform::component::Outcome;
using platform::component::OutText;
using platform::component::S_OK;

namespace {

// Attached in place of the object's pool while a value is written: the value
// goes into the file as the caller gave it (a "%" stays a "%"), while the
// "#if" lines are still judged by the pool, so a write finds the line a read
// finds.
class VerbatimWrites final : public common::IniPool {
 public:
  explicit VerbatimWrites(common::CIniFile& file) : file_(file), pool_(file.GetParseVars()) {
    file_.SetParseVars(this);
  }
  ~VerbatimWrites() override { file_.SetParseVars(pool_); }
  VerbatimWrites(const VerbatimWrites&) = delete;
  VerbatimWrites& operator=(const VerbatimWrites&) = delete;

  std::string ExpandText(std::string_view text) override { return std::string(text); }
  std::string EvaluateConditionLine(std::string_view line) override {
    return pool_ ? pool_->EvaluateConditionLine(line) : common::RawCondition(line);
  }

 private:
  common::CIniFile& file_;
  common::IniPool* pool_;
};

}  // namespace

CAppSettings::~CAppSettings() {
  if (file_.IsModified() && !path_.empty()) file_.Save();
}

bool CAppSettings::SaveFileValue(const std::string& section, const std::string& var,
                                 const std::string& value) {
  VerbatimWrites verbatim(file_);
  return file_.SaveKey(section, var, value, nullptr);
}

HRESULT CAppSettings::InitSettingsFile(BSTR settings_file_name) {
  return Guarded([&] {
    path_ = InText(settings_file_name);
    if (path_.empty()) return S_OK;
    file_.SetFileName(path_);
    file_.SetParseVars(&pool_);
    pool_.SetIniFile(&file_);
    ReloadSettingsFile();  // a file that cannot be read yet is no failure here
    return S_OK;
  });
}

HRESULT CAppSettings::SetAutoRefresh(int32_t auto_refresh) {
  file_.SetAutoRefresh(auto_refresh != 0);
  return S_OK;
}

HRESULT CAppSettings::ReadSettingsFileDataStr(BSTR section, BSTR var_name, BSTR* data) {
  return Guarded([&] {
    if (!data) return E_POINTER;
    const std::string value = file_.ReadKey(InText(section), InText(var_name));
    return Outcome(!value.empty(), OutText(value, data));
  });
}

HRESULT CAppSettings::SaveSettingsFileDataStr(BSTR section, BSTR var_name, BSTR data) {
  return Guarded([&] {
    return SaveFileValue(InText(section), InText(var_name), InText(data)) ? S_OK : E_FAIL;
  });
}

HRESULT CAppSettings::ReadSettingsFileDataBin(BSTR section, BSTR var_name, int32_t len,
                                              uint8_t* data, int32_t capacity) {
  return Guarded([&] {
    if (!data && capacity > 0) return E_POINTER;
    // -1 asks for as many bytes as the value holds: never more than the
    // caller's buffer, whatever the file (which any user may edit) says.
    const int32_t limit = len == -1 ? capacity : std::min(len, capacity);
    if (limit <= 0) return E_FAIL;
    std::vector<uint8_t> bytes;
    file_.ReadBinaryKey(InText(section), InText(var_name), bytes, limit);
    if (bytes.empty()) return E_FAIL;
    std::memcpy(data, bytes.data(), std::min(bytes.size(), static_cast<size_t>(limit)));
    return S_OK;
  });
}

HRESULT CAppSettings::SaveSettingsFileDataBin(BSTR section, BSTR var_name, int32_t len,
                                              const uint8_t* data) {
  return Guarded([&] {
    if (len <= 0) return S_OK;  // nothing to write
    if (!data) return E_POINTER;
    VerbatimWrites verbatim(file_);
    return file_.SaveBinaryKey(InText(section), InText(var_name), data, static_cast<size_t>(len),
                               nullptr)
               ? S_OK
               : E_FAIL;
  });
}

HRESULT CAppSettings::ReadSettingsFileVarFirst(BSTR section, BSTR* var_name, BSTR* data) {
  return Guarded([&] {
    if (!var_name || !data) return E_POINTER;
    std::string name;
    const std::string value = file_.ReadFirstKey(InText(section), name);
    const HRESULT hr = OutText(name, var_name);
    return platform::component::Failed(hr) ? hr : OutText(value, data);
  });
}

HRESULT CAppSettings::ReadSettingsFileVarNext(BSTR* var_name, BSTR* data) {
  return Guarded([&] {
    if (!var_name || !data) return E_POINTER;
    std::string name;
    const std::string value = file_.ReadNextKey(name);
    const HRESULT hr = OutText(name, var_name);
    return platform::component::Failed(hr) ? hr : OutText(value, data);
  });
}

HRESULT CAppSettings::DeleteSettingsVariable(BSTR section, BSTR var_name) {
  return Guarded(
      [&] { return file_.DeleteKey(InText(section), InText(var_name)) ? S_OK : E_FAIL; });
}

HRESULT CAppSettings::ReloadSettingsFile() {
  return Guarded([&] { return !path_.empty() && file_.Load(path_) ? S_OK : E_FAIL; });
}

HRESULT CAppSettings::SaveSettingsFile() {
  return Guarded([&] {
    // A file that exists but could not be read is never written over (the
    // file refuses every edit of it), and the caller learns that its
    // settings are not kept.
    if (file_.IsUnreadable()) return E_FAIL;
    if (!file_.IsModified()) return S_OK;
    // A file that does not exist yet is created with its folder.
    if (path_.empty()) return E_FAIL;
    return file_.Save() ? S_OK : E_FAIL;
  });
}

}  // namespace lingoport
