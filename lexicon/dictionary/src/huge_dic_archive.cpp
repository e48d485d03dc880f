// CHugeDic: a dictionary embedded in an archive.
//
// The bytes are Lexibase's own stream form of the main part, written and
// read by Lexibase at the archive's position; no other part is stored, and
// a dictionary without a main part writes nothing. A file archive hands its
// descriptor over. Any other stream goes through an anonymous memory file:
// storing copies what Lexibase wrote into the archive; loading (memory
// streams only) shows Lexibase the rest of the stream and then steps the
// archive past what it read.
#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "qob/dictionary/huge_dic.h"

namespace qob {
namespace {

using platform::archive::Archive;
using platform::archive::MemoryStream;

// An anonymous memory file, closed with the object.
class MemoryFile {
 public:
  MemoryFile() : fd_(memfd_create("qob-hugedic", MFD_CLOEXEC)) {}
  ~MemoryFile() {
    if (fd_ >= 0) close(fd_);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  int fd() const { return fd_; }

  bool WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = write(fd_, bytes.data(), bytes.size());
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
    return lseek(fd_, 0, SEEK_SET) == 0;
  }

  // Everything from the start up to the current offset.
  bool ReadWritten(std::string& bytes) {
    const off_t size = lseek(fd_, 0, SEEK_CUR);
    if (size < 0 || lseek(fd_, 0, SEEK_SET) != 0) return false;
    bytes.assign(static_cast<size_t>(size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = read(fd_, bytes.data() + done, bytes.size() - done);
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }

 private:
  int fd_;
};

}  // namespace

void CHugeDic::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    SerializeStoring(ar);
  } else {
    SerializeLoading(ar);
  }
}

void CHugeDic::SerializeStoring(Archive& ar) {
  if (MainHandle == 0 || !ar.ok()) return;
  const int fd = ar.BeginFileHandover();
  if (fd >= 0) {
    const bool saved = LbSaveToFile(MainHandle, fd) != 0;
    ar.EndFileHandover();
    if (!saved) ar.Fail("CHugeDic: the dictionary could not be written");
    return;
  }
  MemoryFile file;
  std::string bytes;
  if (file.fd() < 0 || LbSaveToFile(MainHandle, file.fd()) == 0 || !file.ReadWritten(bytes)) {
    ar.Fail("CHugeDic: the dictionary could not be written");
    return;
  }
  ar.WriteBytes(bytes.data(), bytes.size());
}

void CHugeDic::SerializeLoading(Archive& ar) {
  Close();
  if (!ar.ok()) return;
  const int fd = ar.BeginFileHandover();
  if (fd >= 0) {
    // Lexibase leaves the offset after the dictionary, or where it was when
    // there is none.
    AttachFromFile(fd);
    ar.EndFileHandover();
    return;
  }
  auto* memory = dynamic_cast<MemoryStream*>(&ar.stream());
  if (memory == nullptr) {
    ar.Fail("CHugeDic: a dictionary can only be read from a file or memory archive");
    return;
  }
  const std::string_view rest =
      std::string_view(memory->Data()).substr(static_cast<size_t>(memory->Position()));
  MemoryFile file;
  if (file.fd() < 0 || !file.WriteAll(rest)) {
    ar.Fail("CHugeDic: no room to read the dictionary");
    return;
  }
  if (AttachFromFile(file.fd()) == 0) return;
  const off_t used = lseek(file.fd(), 0, SEEK_CUR);
  if (used < 0 || static_cast<uint64_t>(used) > rest.size()) {
    Close();
    ar.Fail("CHugeDic: the dictionary could not be read");
    return;
  }
  std::string skipped(static_cast<size_t>(used), '\0');
  ar.ReadBytes(skipped.data(), skipped.size());
}

}  // namespace qob
