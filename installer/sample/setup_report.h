// What an installer run left on a machine root, for the sample setup's
// round trip: the files below the root, every registry value of its store,
// the sample's Add/Remove entry and product line, and the recorded
// uninstall command run as the list of installed programs would run it.
// Call after ApplyMachineRoot; everything reads the root in force.
#pragma once

#include <string>
#include <vector>

namespace qob::installer::sample {

// The sample's Add/Remove key below HKEY_LOCAL_MACHINE and its identifier
// in the product list.
inline constexpr const char* kUninstallKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmora Sample";
inline constexpr const char* kProductId = "VelmoraSample";

// Every file and link below the root (native, without a trailing "/"),
// relative and sorted; the registry store's own folder is left out, its
// values are what ListRegistryValues shows. Links are listed, not followed.
std::vector<std::string> ListFiles(const std::string& root);

// Every value of the three hives as "HIVE\key path: name = data", sorted;
// at most `limit` keys are visited (a store past it is cut, with a last
// line saying so).
std::vector<std::string> ListRegistryValues(size_t limit = 100000);

// The sample's line of the product list, "" when it has none.
std::string ProductLine();

// The "UninstallString" of the sample's Add/Remove entry, "" when none.
std::string RecordedUninstallString();

// Runs the recorded uninstall command with " /EXPRESS" appended and waits
// for it: its exit status, or -1 when there is no command or its program
// cannot be started.
int RunRecordedUninstall();

}  // namespace qob::installer::sample
