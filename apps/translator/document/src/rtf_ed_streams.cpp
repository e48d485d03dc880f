// CRtfEd: loading and streaming out.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "translator/rtf_ed.h"
#include "translator/rtf_reader.h"

namespace translator {
namespace {

// Opens a regular file for reading. O_NONBLOCK keeps a FIFO under the name
// from hanging the caller; only a regular file is accepted.
int OpenRegularFile(const std::string& native) {
  const int fd = open(native.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

// True when a file can be created at `native`: not a folder, and its
// folder exists and is writable.
bool CanCreate(const std::string& native) {
  struct stat st {};
  if (stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
  const size_t slash = native.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "." : slash == 0 ? "/" : native.substr(0, slash);
  return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(folder.c_str(), W_OK) == 0;
}

}  // namespace

int CRtfEd::StreamIn(StreamFormat format, const StreamReader& reader) {
  return pane_.StreamIn(format, reader);
}

int CRtfEd::LoadFile(const std::string& path) {
  std::string native;
  if (path.empty() || !platform::system::ToNativePath(path, native)) return 0;
  const int fd = OpenRegularFile(native);
  if (fd < 0) return 0;
  char head[6];
  const ssize_t got = pread(fd, head, sizeof head, 0);
  const bool rtf = got == 6 && LooksLikeRtf(std::string_view(head, 6));
  const StreamReader reader = [fd](char* buffer, long size) -> long {
    for (;;) {
      const ssize_t n = read(fd, buffer, static_cast<size_t>(size));
      if (n >= 0) return static_cast<long>(n);
      if (errno != EINTR) return -1;
    }
  };
  const int error = pane_.StreamIn(rtf ? StreamFormat::kRtf : StreamFormat::kText, reader);
  close(fd);
  // A refused stream leaves the pane as it was: nothing was loaded.
  if (error != kStreamOk) return 0;
  pane_.SetModified(false);
  return 1;
}

int CRtfEd::LoadFromString(std::string_view text) {
  // The text ends at its first NUL, as a C string would.
  text = text.substr(0, text.find('\0'));
  size_t at = 0;
  const StreamReader reader = [&](char* buffer, long size) -> long {
    const size_t n = std::min(static_cast<size_t>(size), text.size() - at);
    std::memcpy(buffer, text.data() + at, n);
    at += n;
    return static_cast<long>(n);
  };
  return pane_.StreamIn(LooksLikeRtf(text) ? StreamFormat::kRtf : StreamFormat::kText, reader);
}

long CRtfEd::CountStreamOut(StreamFormat format) const {
  long count = 0;
  pane_.StreamOut(format, [&count](const char*, long size) {
    count += size;
    return true;
  });
  return count;
}

int CRtfEd::SaveToFile(const std::string& path, StreamFormat format) {
  std::string native;
  if (path.empty() || !platform::system::ToNativePath(path, native)) return 0;
  // A link is saved through: its final target is the file replaced.
  native = platform::system::FinalLinkTarget(native);
  if (!CanCreate(native)) return 0;
  if (sink_) {
    if (last_stream_out_ == 0) last_stream_out_ = CountStreamOut(StreamFormat::kRtf);
    sink_->StatusText("");
    sink_->Status(StatusCode::kRange, last_stream_out_);
  }
  // The blocks gather in memory and the file is replaced in one step, so a
  // failure or a crash half-way never leaves a cut document under the name.
  std::string data;
  long written = 0;
  const int error = pane_.StreamOut(format, [&](const char* block, long size) {
    data.append(block, static_cast<size_t>(size));
    written += size;
    if (sink_) sink_->Status(StatusCode::kPos, written);
    return true;
  });
  if (format == StreamFormat::kText) data = ApplyPlainTextForm(data, plain_form_);
  // A replaced document keeps its owner and permissions (a private one
  // stays private); a new one takes the usual mode less the umask.
  const bool ok =
      error == kStreamOk && platform::system::WriteWatchedFile(native, data, 0666, nullptr);
  // Only a document that reached the file stops counting as modified.
  if (ok) pane_.SetModified(false);
  if (sink_) sink_->Status(StatusCode::kEnd, 0);
  return ok ? 1 : 0;
}

bool CRtfEd::StreamOutToMemory(StreamFormat format, std::string& out) {
  out.clear();
  // The block's size as the pages know it: the RTF size and room to spare,
  // growing by 100000 bytes whenever a block would not fit.
  long size = CountStreamOut(StreamFormat::kRtf) + 5120;
  if (sink_) {
    sink_->StatusText("");
    sink_->Status(StatusCode::kRange, size);
  }
  std::string block;
  block.reserve(static_cast<size_t>(size));
  long used = 0;
  const int error = pane_.StreamOut(format, [&](const char* data, long n) {
    if (used + n + 2 >= size) {
      size += 100000;
      if (sink_) sink_->Status(StatusCode::kRange, size);
    }
    block.append(data, static_cast<size_t>(n));
    used += n;
    if (sink_) sink_->Status(StatusCode::kPos, used);
    return true;
  });
  if (sink_) sink_->Status(StatusCode::kEnd, 0);
  if (error != kStreamOk) return false;
  last_stream_out_ = used;
  out = std::move(block);
  return true;
}

}  // namespace translator
