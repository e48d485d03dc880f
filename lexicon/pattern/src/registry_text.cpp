#include <algorithm>
#include <string>
#include <vector>

#include "platform/system/registry_api.h"
#include "qob/pattern/text_utils.h"

namespace qob {

bool ReadRegistryString(intptr_t root, std::string_view key_path, std::string_view value_name,
                        std::string& value, size_t buffer_size) {
  namespace sys = platform::system;
  value.clear();
  if (buffer_size == 0) return false;
  // No value is longer than the store allows; a larger buffer gains nothing.
  buffer_size = std::min(buffer_size, sys::kMaxValueDataBytes + 1);
  sys::HKEY key = 0;
  if (sys::RegOpenKey(root, std::string(key_path).c_str(), &key) != sys::ERROR_SUCCESS)
    return false;
  // The size first, so a caller that allows any length (a buffer as large
  // as the store's limit) costs only the value's own bytes.
  const std::string name(value_name);
  uint32_t size = 0;
  sys::LSTATUS status = sys::RegQueryValueEx(key, name.c_str(), nullptr, nullptr, nullptr, &size);
  if (status == sys::ERROR_SUCCESS && size > buffer_size) status = sys::ERROR_MORE_DATA;
  std::vector<uint8_t> buffer(size + 1);
  if (status == sys::ERROR_SUCCESS)
    status = sys::RegQueryValueEx(key, name.c_str(), nullptr, nullptr, buffer.data(), &size);
  sys::RegCloseKey(key);
  if (status != sys::ERROR_SUCCESS) return false;
  std::string_view text(reinterpret_cast<const char*>(buffer.data()),
                        std::min<size_t>(size, buffer_size));
  value.assign(text.substr(0, text.find('\0')));
  return true;
}

}  // namespace qob
