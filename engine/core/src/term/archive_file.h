// Reading one persistent object from a file of its own (the term databases
// and translation memories a user chooses).
#pragma once

#include <string>

#include "platform/archive/serializable.h"

namespace qob {

// Opens `path` (system text) read-only, refusing at once anything but a
// regular file (a FIFO or a device would block or never end), and loads
// `object` from it through a file archive. True only when the archive read
// without error and the file holds nothing after the object.
bool LoadArchiveFile(const std::string& path, platform::archive::Serializable& object);

}  // namespace qob
