/*
 * Keeps the process-wide base registry path behind one mutex and builds each language's key from
 * it, using a fixed default when the base is empty. LanguageSettings then reads text values under
 * such a key from the local-machine hive through its store.
 */
#include "language_settings.h"

#include <cstdio>
#include <mutex>

#include "platform/system/registry_api.h"
#include "qob/common/path_text.h"
#include "qob/pattern/text_utils.h"

namespace orthokit {

namespace {

std::mutex base_mutex;
// A function-local static, so the string exists before its first use whatever the order of static
// initialisation.
std::string& Base() {
  static std::string base;
  return base;
}

}  // namespace

void SetBaseRegistryPath(std::string_view path) {
  std::lock_guard<std::mutex> lock(base_mutex);
  Base() = path;
}

std::string BaseRegistryPath() {
  std::lock_guard<std::mutex> lock(base_mutex);
  return Base();
}

int LanguageNumber(const char* text) { return qob::LeadingDecimal(text); }

std::string BuildLanguageKey(int language) {
  char name[40];
  std::snprintf(name, sizeof name, "Orthokit\\Language%d", language);
  std::string base = BaseRegistryPath();
  if (base.empty()) base = "Software\\Velmora LLC";
  return qob::common::MakePath(base, name);
}

LanguageSettings::LanguageSettings(std::string key_path) : key_path_(std::move(key_path)) {
  store_.File().SetReadOnly(true);
  store_.File().SetAutoRefresh(false);
}

bool LanguageSettings::Read(std::string_view name, std::string& value) {
  return store_.RegReadText(platform::system::HKEY_LOCAL_MACHINE, key_path_, name, value);
}

}  // namespace orthokit
