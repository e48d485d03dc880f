// A library that must never be loaded: when it is, it leaves a mark in the
// file that QOB_PLANTED_MARK names. Tests plant it under the word reduction
// library's file name where no suite program may look.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {

__attribute__((constructor)) void LeaveMark() {
  const char* mark = std::getenv("QOB_PLANTED_MARK");
  if (!mark || !*mark) return;
  const int fd = open(mark, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  (void)!write(fd, "loaded\n", 7);
  close(fd);
}

}  // namespace
