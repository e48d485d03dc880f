#include "platform/archive/stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace platform::archive {
namespace {
constexpr size_t kBufferSize = 64 * 1024;
}

Stream::~Stream() = default;

size_t MemoryStream::Read(void* dst, size_t n) {
  Settle();
  const size_t take = std::min(n, data_.size() - pos_);
  std::memcpy(dst, data_.data() + pos_, take);
  pos_ += take;
  OfferReady();
  return take;
}

bool MemoryStream::Write(const void* src, size_t n) {
  Settle();
  data_.append(static_cast<const char*>(src), n);
  pos_ = data_.size();
  return true;
}

FileStream::FileStream(int fd, Mode mode) : fd_(fd), mode_(mode) {
  const off_t at = lseek(fd_, 0, SEEK_CUR);
  pos_ = at < 0 ? 0 : static_cast<uint64_t>(at);
  buf_start_ = pos_;
  if (at < 0) failed_ = true;
  if (mode_ == Mode::kRead) read_size_ = SizeOnDisk();
}

// A read stream's size is taken once, at open and on Resume: readers bound
// every count they read by Remaining(), and a stat per element made opening
// a large data file cost a system call per word. A file that grows under
// the reader only looks shorter; one that shrinks gives short reads.
uint64_t FileStream::SizeOnDisk() const {
  struct stat st {};
  if (fstat(fd_, &st) != 0) return pos_;
  return static_cast<uint64_t>(st.st_size);
}

FileStream::~FileStream() {
  if (mode_ == Mode::kWrite) FlushWrites();
  if (owns_) close(fd_);
}

FileStream* FileStream::Open(const std::string& path, Mode mode) {
  const int flags = mode == Mode::kRead ? O_RDONLY : (O_WRONLY | O_CREAT | O_TRUNC);
  const int fd = open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  auto* s = new FileStream(fd, mode);
  s->owns_ = true;
  return s;
}

uint64_t FileStream::Size() const {
  if (mode_ == Mode::kRead) return read_size_;
  // Pending writes extend the logical size.
  return std::max(SizeOnDisk(), buf_start_ + buf_.size());
}

void FileStream::Settle() {
  const size_t taken = Taken();
  buf_pos_ += taken;
  pos_ += taken;
  ready_ = ready_end_ = nullptr;
}

void FileStream::OfferReady() {
  ready_ = ready_end_ = nullptr;
  if (mode_ != Mode::kRead || failed_ || buf_pos_ >= buf_.size()) return;
  // Bytes the buffer holds past the size taken at open are not offered:
  // Remaining() says they are not there, so reading them must fail.
  const uint64_t in_size = read_size_ > buf_start_ ? read_size_ - buf_start_ : 0;
  const size_t end = static_cast<size_t>(std::min<uint64_t>(buf_.size(), in_size));
  if (buf_pos_ >= end) return;
  ready_ = buf_.data() + buf_pos_;
  ready_end_ = buf_.data() + end;
}

size_t FileStream::Read(void* dst, size_t n) {
  Settle();
  const size_t done = ReadBuffered(dst, n);
  OfferReady();
  return done;
}

size_t FileStream::ReadBuffered(void* dst, size_t n) {
  if (mode_ != Mode::kRead || failed_) return 0;
  auto* out = static_cast<char*>(dst);
  size_t done = 0;
  while (done < n) {
    // A read of a buffer or more past what is buffered goes to its place
    // directly: a data archive reads runs of megabytes in one call.
    if (buf_pos_ == buf_.size() && n - done >= kBufferSize) {
      ssize_t got;
      do {
        got = pread(fd_, out + done, n - done, static_cast<off_t>(pos_));
      } while (got < 0 && errno == EINTR);
      if (got <= 0) {
        if (got < 0) failed_ = true;
        break;
      }
      done += static_cast<size_t>(got);
      pos_ += static_cast<uint64_t>(got);
      continue;
    }
    if (buf_pos_ == buf_.size()) {
      buf_start_ = pos_;
      buf_.resize(kBufferSize);
      buf_pos_ = 0;
      ssize_t got;
      do {
        got = pread(fd_, buf_.data(), buf_.size(), static_cast<off_t>(buf_start_));
      } while (got < 0 && errno == EINTR);
      if (got <= 0) {
        buf_.clear();
        if (got < 0) failed_ = true;
        break;
      }
      buf_.resize(static_cast<size_t>(got));
    }
    const size_t take = std::min(n - done, buf_.size() - buf_pos_);
    std::memcpy(out + done, buf_.data() + buf_pos_, take);
    buf_pos_ += take;
    done += take;
    pos_ += take;
  }
  return done;
}

bool FileStream::Write(const void* src, size_t n) {
  if (mode_ != Mode::kWrite || failed_) return false;
  buf_.append(static_cast<const char*>(src), n);
  pos_ += n;
  if (buf_.size() >= kBufferSize) return FlushWrites();
  return true;
}

bool FileStream::FlushWrites() {
  size_t done = 0;
  while (done < buf_.size()) {
    const ssize_t put = pwrite(fd_, buf_.data() + done, buf_.size() - done,
                               static_cast<off_t>(buf_start_ + done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      failed_ = true;
      return false;
    }
    done += static_cast<size_t>(put);
  }
  buf_start_ += buf_.size();
  buf_.clear();
  return true;
}

bool FileStream::Sync() {
  Settle();
  bool ok = true;
  if (mode_ == Mode::kWrite) ok = FlushWrites();
  // Drop read-ahead: the other component reads the file itself.
  buf_.clear();
  buf_pos_ = 0;
  buf_start_ = pos_;
  if (lseek(fd_, static_cast<off_t>(pos_), SEEK_SET) < 0) ok = false;
  return ok && !failed_;
}

void FileStream::Resume() {
  Settle();
  const off_t at = lseek(fd_, 0, SEEK_CUR);
  if (at < 0) {
    failed_ = true;
    return;
  }
  pos_ = static_cast<uint64_t>(at);
  buf_start_ = pos_;
  buf_.clear();
  buf_pos_ = 0;
  // The other component may have changed the file.
  if (mode_ == Mode::kRead) read_size_ = SizeOnDisk();
}

}  // namespace platform::archive
