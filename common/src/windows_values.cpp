/*
 * Registry and environment helpers. CanWriteRegistry checks write access by a real round trip:
 * write a test string, read it back, compare, and delete the test key. GetWindowsValue chooses
 * between two CurrentVersion keys by value name and platform. ExpandEnvironmentText replaces
 * %NAME% references with process environment values. GetTaskSchedulerFolder reads a registry
 * folder text and expands it that way.
 */
#include "qob/common/windows_values.h"

#include <cstdlib>
#include <cstring>

#include "platform/system/system_values.h"
#include "platform/text/codec.h"
#include "qob/common/system_info.h"

namespace qob::common {
namespace {

namespace sys = platform::system;

constexpr const char* kTestKey = "SOFTWARE\\_TestCreationKey_";
constexpr const char* kTestValue = "_TestCreationString_";
constexpr std::string_view kTestText = "@@@TEST@@@";

}  // namespace

bool CanWriteRegistry(HKEY hive) {
  bool ok = false;
  {
    RegKey key;
    // The key lives only in this block, so it is closed before the read-back reopens it.
    if (!key.Open(hive, kTestKey, true)) return false;
    ok = sys::RegSetValueEx(key.Handle(), kTestValue, 0, sys::REG_SZ,
                            reinterpret_cast<const uint8_t*>(kTestText.data()),
                            static_cast<uint32_t>(kTestText.size())) == sys::ERROR_SUCCESS;
  }
  if (ok) {
    RegKey key;
    // The buffer is larger than the 10-byte test text; size then holds the length actually read,
    // which must equal the text exactly.
    uint8_t buffer[20] = {};
    uint32_t size = sizeof buffer;
    ok = key.Open(hive, kTestKey) &&
         sys::RegQueryValueEx(key.Handle(), kTestValue, nullptr, nullptr, buffer, &size) ==
             sys::ERROR_SUCCESS &&
         std::string_view(reinterpret_cast<const char*>(buffer), size) == kTestText;
  }
  // The delete is tried even when the write or the read-back failed, and the result counts only if
  // both checks and the delete succeed.
  const bool deleted = sys::RegDeleteKey(hive, kTestKey) == sys::ERROR_SUCCESS;
  return ok && deleted;
}

std::string GetWindowsValue(std::string_view name) {
  sys::EnsureSystemRegistryValues();
  // Only these names come from the NT key, and only when the platform id is 2; all other names
  // come from the plain CurrentVersion key.
  const bool nt_name = name.find("RegisteredOwner") != std::string_view::npos ||
                       name.find("RegisteredOrganization") != std::string_view::npos ||
                       name.find("SystemRoot") != std::string_view::npos;
  const char* key = nt_name && GetPlatformId() == 2 ? sys::kWindowsNtCurrentVersionKey
                                                    : sys::kWindowsCurrentVersionKey;
  std::string value;
  ReadRegistryText(sys::HKEY_LOCAL_MACHINE, key, name, value);
  return value;
}

std::string ExpandEnvironmentText(std::string_view text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find('%', i);
    if (open == std::string_view::npos) break;
    const size_t close = text.find('%', open + 1);
    if (close == std::string_view::npos) break;
    out.append(text, i, open - i);
    const std::string name(text.substr(open + 1, close - open - 1));
    // "%%" gives an empty name and is kept as written. For "%%" the output is "%%", because the
    // second "%" then starts a search that finds no close.
    const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
    if (value) {
      out += platform::text::Utf8ToCp1252(value);
      i = close + 1;
    } else {
      // For "%A%B%" with A unset, "%A" is kept and "%B%" is tried next.
      out.append(text, open, close - open);  // keep "%NAME"; the closing "%" may open the next
      i = close;
    }
  }
  // Text after the last pair, or an unmatched "%" such as in "50%", is copied unchanged.
  out.append(text.substr(i));
  return out;
}

std::string GetTaskSchedulerFolder() {
  std::string folder;
  // A missing value yields an empty string, not an expanded one.
  if (!ReadRegistryText(sys::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\SchedulingAgent",
                        "TasksFolder", folder))
    return {};
  return ExpandEnvironmentText(folder);
}

}  // namespace qob::common
