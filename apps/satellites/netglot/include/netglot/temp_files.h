// The web translator's result files: a folder of this user's own below the
// temporary folder, and the clean-up of the "TRD_" files in it.
//
// The shared temporary folder holds other programs' files, some of which
// may happen to be named "TRD_..."; the web translator therefore writes and
// deletes only in its private folder, made readable by its owner only.
#pragma once

#include <string>

namespace netglot {

// "<temporary folder>/qob-netglot-<uid>", made 0700 when missing; empty
// when it cannot be made or is not a folder of this user's that others
// cannot enter (a link or another user's folder is never used).
std::string PrivateTempFolder();

// Deletes every regular file whose name begins with "TRD_" in `folder`,
// going on after a failed deletion; the number deleted.
int DeleteTempFiles(const std::string& folder);
// DeleteTempFiles of PrivateTempFolder (nothing when it cannot be had).
int DeleteTempFiles();

}  // namespace netglot
