#include "archive_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/archive/archive.h"
#include "platform/archive/stream.h"
#include "platform/system/paths.h"

namespace qob {
namespace {

using platform::archive::Archive;
using platform::archive::FileStream;

// A descriptor closed with the object.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::string& native)
      : fd_(open(native.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
    struct stat st {};
    // O_NONBLOCK only keeps the open of a FIFO from waiting; reads of a
    // regular file block as usual with or without it.
    if (fd_ >= 0 && (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) ||
                     fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK) != 0)) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~ReadOnlyFile() {
    if (fd_ >= 0) close(fd_);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

bool LoadArchiveFile(const std::string& path, platform::archive::Serializable& object) {
  std::string native;
  if (path.empty() || !platform::system::ToNativePath(path, native)) return false;
  ReadOnlyFile file(native);
  if (file.fd() < 0) return false;
  FileStream stream(file.fd(), FileStream::Mode::kRead);
  Archive ar(stream, Archive::Mode::kLoad);
  object.Serialize(ar);
  return ar.ok() && !stream.Failed() && stream.Remaining() == 0;
}

}  // namespace qob
