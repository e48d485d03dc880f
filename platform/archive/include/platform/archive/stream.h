// Byte streams under an Archive: memory and file.
//
// A stream is owned by whoever created it; an Archive only borrows it.
// Not thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform::archive {

class PLATFORM_API Stream {
 public:
  virtual ~Stream();
  // Reads up to `n` bytes; returns how many were read (short at the end).
  virtual size_t Read(void* dst, size_t n) = 0;
  // Writes all `n` bytes; false on failure.
  virtual bool Write(const void* src, size_t n) = 0;
  // Logical position from the start of the stream.
  virtual uint64_t Position() const = 0;
  // Total size of the stream (for reading: bounds every count and length).
  virtual uint64_t Size() const = 0;
  // Bytes left to read.
  uint64_t Remaining() const { return Size() > Position() ? Size() - Position() : 0; }

  // Copies `n` bytes when the stream holds them in memory already, with no
  // virtual call: a reader of many small values (an archive) pays a copy
  // per value instead of a pass through Read. False, with nothing read,
  // when fewer than `n` bytes are at hand; Read then serves the request.
  // How many bytes ReadReady can serve now (all of them inside Remaining()).
  size_t ReadyBytes() const { return static_cast<size_t>(ready_end_ - ready_); }
  // The ReadyBytes() bytes at hand, for a reader that looks at what comes
  // next before it takes it; SkipReady(n), n <= ReadyBytes(), takes them.
  const uint8_t* PeekReady() const { return reinterpret_cast<const uint8_t*>(ready_); }
  void SkipReady(size_t n) { ready_ += n; }

  bool ReadReady(void* dst, size_t n) {
    if (n > static_cast<size_t>(ready_end_ - ready_)) return false;
    std::memcpy(dst, ready_, n);
    ready_ += n;
    return true;
  }

 protected:
  // The bytes at hand for ReadReady: [ready_, ready_end_), inside the
  // stream's own buffer and never past its size. A stream that offers none
  // leaves both null; one that does accounts for the bytes taken from the
  // window in its position.
  const char* ready_ = nullptr;
  const char* ready_end_ = nullptr;
};

// A stream over memory. For reading it views or owns the bytes; for writing
// it appends to its own buffer. The unread bytes are at hand (ReadReady)
// as a window into its own buffer, so it is neither copied nor moved.
class PLATFORM_API MemoryStream final : public Stream {
 public:
  MemoryStream() = default;
  // Reads from a copy of `bytes`.
  explicit MemoryStream(std::string bytes) : data_(std::move(bytes)) { OfferReady(); }
  MemoryStream(const MemoryStream&) = delete;
  MemoryStream& operator=(const MemoryStream&) = delete;

  size_t Read(void* dst, size_t n) override;
  bool Write(const void* src, size_t n) override;
  uint64_t Position() const override { return pos_ + Taken(); }
  uint64_t Size() const override { return data_.size(); }

  const std::string& Data() const { return data_; }
  std::string TakeData() {
    ready_ = ready_end_ = nullptr;
    pos_ = 0;
    return std::move(data_);
  }

 private:
  // Bytes taken through the window since it was last opened.
  size_t Taken() const { return ready_ ? static_cast<size_t>(ready_ - data_.data()) - pos_ : 0; }
  // Folds what the window gave into pos_ and closes it (data_ may change).
  void Settle() {
    pos_ += Taken();
    ready_ = ready_end_ = nullptr;
  }
  // Opens the window on the unread bytes.
  void OfferReady() {
    ready_ = ready_end_ = nullptr;
    if (pos_ >= data_.size()) return;
    ready_ = data_.data() + pos_;
    ready_end_ = data_.data() + data_.size();
  }

  std::string data_;
  size_t pos_ = 0;  // where the window opened (or the reading stands, with no window)
};

// A buffered stream over a POSIX file descriptor, starting at the
// descriptor's current offset. It owns the descriptor only when opened by
// Open(); one made from an existing descriptor borrows it.
//
// Sync() makes the descriptor's offset equal to the stream's logical
// position (writing out what is buffered), so that another component can
// read or write the file there; Resume() takes the descriptor's offset as
// the new logical position afterwards.
class PLATFORM_API FileStream final : public Stream {
 public:
  enum class Mode { kRead, kWrite };

  // Borrows `fd`.
  FileStream(int fd, Mode mode);
  ~FileStream() override;
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  // Opens `path` for reading, or creates/truncates it for writing. Returns
  // null on failure.
  static FileStream* Open(const std::string& path, Mode mode);

  size_t Read(void* dst, size_t n) override;
  bool Write(const void* src, size_t n) override;
  uint64_t Position() const override { return pos_ + Taken(); }
  uint64_t Size() const override;

  // See the class comment. Sync returns false when buffered data could not
  // be written.
  bool Sync();
  void Resume();

  int Fd() const { return fd_; }
  bool Failed() const { return failed_; }

 private:
  bool FlushWrites();
  uint64_t SizeOnDisk() const;
  // Read's work, on a settled window.
  size_t ReadBuffered(void* dst, size_t n);
  // Bytes taken through ReadReady since the window was last settled.
  size_t Taken() const {
    return ready_ ? static_cast<size_t>(ready_ - buf_.data()) - buf_pos_ : 0;
  }
  // Folds the bytes taken through ReadReady into the read cursor and the
  // position, and closes the window (the buffer is about to change).
  void Settle();
  // Opens the window on the unread part of the read buffer, up to the size
  // taken at open.
  void OfferReady();

  int fd_;
  Mode mode_;
  bool owns_ = false;
  bool failed_ = false;
  uint64_t pos_ = 0;       // logical position
  uint64_t buf_start_ = 0; // file offset of buf_[0]
  std::string buf_;        // read-ahead or pending writes
  size_t buf_pos_ = 0;     // read cursor inside buf_
  uint64_t read_size_ = 0; // a read stream's size, taken at open and on Resume
};

}  // namespace platform::archive
