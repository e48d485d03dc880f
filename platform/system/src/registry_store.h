// The process-wide cache of the hives and their files (internal).
//
// One HiveStore per hive, for the process's lifetime. Read runs a function on
// the hive as it is on disk now (reloaded when the file changed since it was
// read); Write runs a change under the hive's file lock and saves the result
// when the change says it changed something. Both hold the store's mutex
// while the function runs, so functions must not call back into the store.
// Both set the thread's last-error text (RegistryLastError).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "registry_tree.h"

namespace platform::system::internal {

using HiveReader = std::function<LSTATUS(const KeyNode& root)>;
// Sets `changed` when it modified the tree. Must leave the tree unchanged
// when it returns an error.
using HiveWriter = std::function<LSTATUS(KeyNode& root, bool& changed)>;

LSTATUS ReadHive(Hive hive, const HiveReader& read);

// ReadHive whose function also gets the tree's generation: a number, unique
// in the process, that changes whenever the cached tree may have changed
// (read again from its file, or written). Equal generations mean the same
// unchanged tree, so positions kept between calls (enumeration cursors) stay
// valid exactly as long as it stays the same.
using VersionedHiveReader = std::function<LSTATUS(const KeyNode& root, uint64_t generation)>;
LSTATUS ReadHiveVersioned(Hive hive, const VersionedHiveReader& read);
LSTATUS WriteHive(Hive hive, const HiveWriter& write);

// Records `text` as the calling thread's last registry error.
void SetRegistryError(std::string text);

}  // namespace platform::system::internal
