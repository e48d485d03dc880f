// Fuzz target of the dictionary file reader (both formats; the seed corpus
// holds files of each): any bytes given to
// LbOpenFromFile, from a file or from a pipe, are refused or give a
// dictionary that reads back whole; both ways agree.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "lexibase/lexibase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int fd = memfd_create("lexibase-fuzz", MFD_CLOEXEC);
  if (fd < 0) return 0;
  if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size) ||
      lseek(fd, 0, SEEK_SET) != 0) {
    return 0;
  }
  const LbHandle h = LbOpenFromFile(fd);
  // The same bytes through a pipe take the reader's other way (a stream of
  // unknown length); a pipe holds 64 KiB, enough for the inputs used here.
  if (size <= 60000) {
    int fds[2];
    if (pipe(fds) == 0) {
      const bool written = write(fds[1], data, size) == static_cast<ssize_t>(size);
      close(fds[1]);
      const LbHandle piped = written ? LbOpenFromFile(fds[0]) : 0;
      close(fds[0]);
      if (written && (piped != 0) != (h != 0)) __builtin_trap();
      if (piped != 0) {
        if (LbCount(piped) != LbCount(h)) __builtin_trap();
        LbClose(piped);
      }
    }
  }
  if (h == 0) return 0;
  std::vector<char> key(LB_MAX_KEY_SIZE + 1);
  std::vector<char> buffer(4096);
  const int32_t count = LbCount(h);
  // Blocks are checked when first read: a damaged one fails its reads as
  // damaged (and so does saving the whole), never reads back wrong.
  bool damaged = false;
  for (int32_t i = 0; i < count; ++i) {
    if (LbRead(h, i, key.data(), static_cast<int32_t>(key.size()), buffer.data(),
               static_cast<int32_t>(buffer.size())) != 1) {
      if (LbGetLastError() != LB_ERR_CORRUPT) __builtin_trap();
      damaged = true;
      break;
    }
    // Every key read back is found again at its own position.
    if (LbFind(h, key.data(), nullptr, 0) != 1 || LbGetPosition(h) != i) __builtin_trap();
    LbGetDataSize(h);
  }
  for (int32_t s = 0; s < LB_PROPERTY_COUNT; ++s) LbGetProperty(h, s);
  LbFindPartial(h, "a");
  // Changing and re-saving what was read works as on any dictionary.
  LbAdd(h, "fuzz", "x", 2);
  if (count > 0) LbDelete(h, 0);
  const int out = memfd_create("lexibase-fuzz-out", MFD_CLOEXEC);
  if (out >= 0 && !damaged) {
    if (LbSaveToFile(h, out) != 1) __builtin_trap();
    lseek(out, 0, SEEK_SET);
    const LbHandle again = LbOpenFromFile(out);
    if (again == 0 || LbCount(again) != LbCount(h)) __builtin_trap();
    LbClose(again);
  }
  if (out >= 0) close(out);
  LbClose(h);
  return 0;
}
