// qob_apply_pending: performs the file operations registered for the next
// start (platform/system/pending_operations.h), as a boot-time service
// would, and clears the list. Each failure is reported on stderr; the exit
// status is 0 only when every operation was performed.
//
// Usage: qob_apply_pending
#include <cstdio>
#include <string>
#include <vector>

#include "platform/system/pending_operations.h"

int main(int argc, char** /*argv*/) {
  if (argc != 1) {
    std::fprintf(stderr, "usage: qob_apply_pending\n");
    return 2;
  }
  std::vector<std::string> failures;
  const bool all = platform::system::ApplyPendingFileOperations(&failures);
  for (const std::string& failure : failures) std::fprintf(stderr, "qob_apply_pending: %s\n", failure.c_str());
  return all ? 0 : 1;
}
