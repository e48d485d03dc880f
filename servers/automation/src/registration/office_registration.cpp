/*
 * Enables or disables the add-in for each office host by writing or deleting its add-in key.
 * RegisterOfficeAddIns walks the host table in order and builds each row's ProgID path and add-in
 * key path. It always clears the per-user key, then either writes the four add-in values under the
 * machine hive or deletes the machine key. Deletions go through DeleteAddInKey, which asks the
 * deletion guard first, and writes go through WriteAddInValues.
 */
#include "registration/office_registration.h"

#include <algorithm>
#include <cstdint>

#include "qob/common/deletion_guard.h"
#include "qob/common/registry_helpers.h"

namespace lingoport {
namespace {

namespace common = qob::common;
namespace sys = platform::system;

constexpr size_t kFlagCount = 8;

constexpr uint32_t kCommandLineSafe = 0;
constexpr uint32_t kLoadAtStartup = 3;  // loaded and connected when the host starts
constexpr const char* kDescription = "Language Translation from Microsoft Office 2000 & XP";
constexpr const char* kFriendlyName = "Velmora Language Translator";

// The office key in either hive counts; with neither, registration does nothing at all, including
// no cleanup of old keys.
bool OfficeInstalled() {
  return common::RegKeyExists(sys::HKEY_CURRENT_USER, "Software\\Microsoft\\Office") ||
         common::RegKeyExists(sys::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Office");
}

void DeleteAddInKey(sys::HKEY hive, const std::string& key) {
  // A key the guard refuses stays in place, and the caller gets no sign of it.
  if (common::IsDeletableRegistryKey(hive, key, false)) sys::RegDeleteKey(hive, key.c_str());
}

// All four values, each written even when an earlier one failed, so that a
// passing fault leaves as much as can be written.
bool WriteAddInValues(const std::string& key) {
  bool ok = common::RegWriteValue(sys::HKEY_LOCAL_MACHINE, key, "CommandLineSafe",
                                  &kCommandLineSafe, sys::REG_DWORD, -1);
  ok &= common::RegWriteValue(sys::HKEY_LOCAL_MACHINE, key, "Description", kDescription,
                              sys::REG_SZ, -1);
  ok &= common::RegWriteValue(sys::HKEY_LOCAL_MACHINE, key, "FriendlyName", kFriendlyName,
                              sys::REG_SZ, -1);
  ok &= common::RegWriteValue(sys::HKEY_LOCAL_MACHINE, key, "LoadBehavior", &kLoadAtStartup,
                              sys::REG_DWORD, -1);
  return ok;
}

}  // namespace

const std::array<OfficeAddInHost, 8> kOfficeAddInHostTable = {{
    {"Access", "dsrTrdAccess", 3},
    {"Excel", "dsrTrdExcel", 1},
    {"FrontPage", "dsrTrdFrontPage", 5},
    {"Outlook", "dsrTrdOutlook", 4},
    {"PowerPoint", "dsrTrdPpt", 2},
    {"Word", "dsrTrdWord", 0},
    {"Publisher", "dsrTrdPublisher", 6},
    {"Visio", "dsrTrdVisio", 7},
}};

std::string OfficeAddInProgIdKey(const OfficeAddInHost& row) {
  return "VlmTrdCOMAddIn." + std::string(row.designer_class);
}

std::string OfficeAddInKey(const OfficeAddInHost& row) {
  return "Software\\Microsoft\\Office\\" + std::string(row.host) + "\\Addins\\VlmTrdCOMAddIn." +
         std::string(row.designer_class);
}

int RegisterOfficeAddIns(const std::string& host_flags, int unregister) {
  if (!OfficeInstalled()) return 0;
  // Flags are cut to eight characters and padded with 'N', so every flag_position from 0 to 7 is
  // in range: "YN" becomes "YNNNNNNN" and enables Word (position 0) only, while "YYYYYYYYYY" keeps
  // its first eight.
  std::string flags = host_flags.substr(0, std::min(host_flags.size(), kFlagCount));
  flags.resize(kFlagCount, 'N');

  int written = 0;
  for (const OfficeAddInHost& row : kOfficeAddInHostTable) {
    // The component registrar keeps ProgIDs in HKEY_CLASSES_ROOT, the view
    // of the machine's "SOFTWARE\Classes" key.
    const bool registered = common::RegKeyExists(sys::HKEY_CLASSES_ROOT, OfficeAddInProgIdKey(row));
    const std::string key = OfficeAddInKey(row);
    DeleteAddInKey(sys::HKEY_CURRENT_USER, key);
    // Writing needs all three conditions: not unregistering, the row's flag set to 'Y', and the
    // ProgID present; if any one is missing, the machine key is deleted instead.
    if (unregister == 0 && flags[row.flag_position] == 'Y' && registered) {
      if (WriteAddInValues(key)) ++written;
    } else {
      DeleteAddInKey(sys::HKEY_LOCAL_MACHINE, key);
    }
  }
  return written;
}

}  // namespace lingoport
