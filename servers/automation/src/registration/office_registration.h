// The office add-in's registration with each office host: the add-in key
// under a host's "Addins" key that makes the host load the add-in, written
// for the hosts the user enabled and removed for the others.
//
// Registry writes go to the registry store; key deletions ask the suite's
// deletion guard first. Whatever the flags say, a host whose add-in object
// is not registered as a component is cleaned, and a per-user add-in key is
// always removed so that it cannot override the machine's. Thread-safe as
// the registry store is; two callers at once each leave a consistent key
// per host, the last one's.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lingoport {

// A row of the add-in host table: the host's name in its registry keys, the
// add-in's designer class for that host, and the position of its
// character in the host flags (office host number - 1).
struct OfficeAddInHost {
  std::string_view host;
  std::string_view designer_class;
  size_t flag_position;
};

// The hosts the add-in registers with, in the order they are processed.
// InfoPath is not among them.
extern const std::array<OfficeAddInHost, 8> kOfficeAddInHostTable;

// The key paths of a row: the add-in object's ProgID below
// HKEY_CLASSES_ROOT (present when the object is registered), and the
// add-in key below a host's "Addins" key, the same path under
// HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER.
std::string OfficeAddInProgIdKey(const OfficeAddInHost& row);
std::string OfficeAddInKey(const OfficeAddInHost& row);

// Enables the add-in for the hosts whose character in `host_flags` is "Y"
// (one character per host at office host number - 1; missing characters
// read as "N") and disables it for the others; with `unregister` not 0,
// disables it everywhere. Without an office installation (neither the
// current user's nor the machine's "Software\Microsoft\Office" key) nothing
// is written and the result is 0. The result is the number of hosts whose
// add-in key was written with all four of its values; a host whose write
// failed is not counted.
int RegisterOfficeAddIns(const std::string& host_flags, int unregister);

}  // namespace lingoport
