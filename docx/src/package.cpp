/*
 * Opens a ZIP package either from a native path or from an in-memory copy that minizip reads
 * through the read-only callbacks below. Both open functions set limits_ before Finish, because
 * Finish refuses a package whose entry count passes them. ReadEntry inflates one named entry
 * whole, after checking its declared size against the per-part, total and ratio caps, and adds its
 * inflated and stored bytes to running totals. The node and RTF allowances grow with that stored
 * total. Fail keeps the latest reason; FailLimit also records the first limit reason through
 * ReachLimit, and a later limit never replaces it.
 */
#include "package.h"

#include <sys/stat.h>
#include <unzip.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace papyrin {

// The bytes of a package opened from memory, read through minizip's I/O
// callbacks. One position per package: minizip opens the stream once.
struct ZipPackage::MemoryFile {
  // The package's own copy of the bytes; OpenBuffer copies them, so the caller's buffer may go
  // away after opening.
  std::string bytes;
  // Shared by MemRead, MemTell and MemSeek. MemSeek keeps it between 0 and the byte count.
  uint64_t position = 0;
};

namespace {

// Refuses any mode other than plain read, so opening fails. Otherwise it hands back the opaque
// MemoryFile as the stream that every later callback receives.
voidpf MemOpen(voidpf opaque, const void* /*name*/, int mode) {
  if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) return nullptr;
  return opaque;
}

uLong MemRead(voidpf /*opaque*/, voidpf stream, void* buf, uLong size) {
  auto* file = static_cast<ZipPackage::MemoryFile*>(stream);
  // The position is clamped to the size, so the subtraction cannot wrap. With 100 bytes at
  // position 90, a request for 64 gives left 10 and n 10.
  const uint64_t left = file->bytes.size() - std::min<uint64_t>(file->position, file->bytes.size());
  const uLong n = static_cast<uLong>(std::min<uint64_t>(size, left));
  if (n > 0) std::memcpy(buf, file->bytes.data() + file->position, n);
  file->position += n;
  return n;
}

// Writes are never done: each one reports zero bytes.
uLong MemWrite(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T MemTell(voidpf /*opaque*/, voidpf stream) {
  return static_cast<ZipPackage::MemoryFile*>(stream)->position;
}

long MemSeek(voidpf /*opaque*/, voidpf stream, ZPOS64_T offset, int origin) {
  auto* file = static_cast<ZipPackage::MemoryFile*>(stream);
  uint64_t base = 0;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = file->position; break;
    case ZLIB_FILEFUNC_SEEK_END: base = file->bytes.size(); break;
    default: return -1;
  }
  // The offset is unsigned, so seeks only move forward from their base. Any target past the end is
  // refused: with 100 bytes, SEEK_END plus 0 lands on 100, and SEEK_END plus 1 returns -1.
  if (offset > file->bytes.size() || base > file->bytes.size() - offset) return -1;
  file->position = base + offset;
  return 0;
}

// Close and error do nothing, because memory_ owns the bytes and outlives unzClose.
int MemClose(voidpf, voidpf) { return 0; }
int MemError(voidpf, voidpf) { return 0; }

std::string Quoted(std::string_view name) {
  std::string quoted;
  quoted.reserve(name.size() + 2);
  quoted.push_back('"');
  quoted.append(name);
  quoted.push_back('"');
  return quoted;
}

}  // namespace

// memory_ is a member, so it is destroyed after this body runs. The in-memory stream therefore
// stays valid while unzClose uses it.
ZipPackage::~ZipPackage() {
  if (zip_ != nullptr) unzClose(static_cast<unzFile>(zip_));
}

bool ZipPackage::Fail(std::string reason) {
  error_ = std::move(reason);
  return false;
}

bool ZipPackage::FailLimit(std::string reason) {
  ReachLimit(reason);
  return Fail(std::move(reason));
}

void ZipPackage::ReachLimit(std::string reason) {
  // Only the first reason sticks, so LimitReason names the bound met first.
  if (limit_.empty()) limit_ = std::move(reason);
}

namespace {

// Computes floor plus per_byte times bytes, saturating at UINT64_MAX instead of wrapping. With
// floor 200000, 8 per byte and 5000 stored bytes, the result is 240000.
uint64_t Allowance(uint64_t floor, uint64_t per_byte, uint64_t bytes) {
  const uint64_t grown = per_byte != 0 && bytes > UINT64_MAX / per_byte ? UINT64_MAX : per_byte * bytes;
  return grown > UINT64_MAX - floor ? UINT64_MAX : floor + grown;
}

}  // namespace

uint64_t ZipPackage::NodeAllowance() const {
  return Allowance(limits_.xml_nodes_floor, limits_.xml_nodes_per_stored_byte, stored_read_);
}

uint64_t ZipPackage::RtfAllowance() const {
  // With the defaults and 1 MiB stored, this is 16 MiB plus 64 MiB, which is 80 MiB and under the
  // 1 GiB cap.
  return std::min(limits_.max_rtf_bytes,
                  Allowance(limits_.rtf_floor, limits_.rtf_per_stored_byte, stored_read_));
}

std::string ZipPackage::NodeAllowanceText() const {
  return std::to_string(NodeAllowance()) + " XML nodes (" + std::to_string(limits_.xml_nodes_floor) +
         " plus " + std::to_string(limits_.xml_nodes_per_stored_byte) + " per stored byte of the " +
         std::to_string(stored_read_) + " read)";
}

std::string ZipPackage::RtfAllowanceText() const {
  return std::to_string(RtfAllowance()) + " bytes (" + std::to_string(limits_.rtf_floor) + " plus " +
         std::to_string(limits_.rtf_per_stored_byte) + " per stored byte of the " +
         std::to_string(stored_read_) + " read, at most " + std::to_string(limits_.max_rtf_bytes) + ")";
}

std::unique_ptr<ZipPackage> ZipPackage::OpenFile(const std::string& native_path, std::string* error,
                                                 const PackageLimits& limits) {
  std::unique_ptr<ZipPackage> package(new ZipPackage());
  package->limits_ = limits;
  package->zip_ = unzOpen64(native_path.c_str());
  if (package->zip_ == nullptr) {
    if (error) *error = "not a ZIP package (or not readable): " + native_path;
    return nullptr;
  }
  struct stat st {};
  // When stat fails or reports size 0, package_bytes_ stays 0. stored_read_ then never grows, and
  // both allowances stay at their floors.
  if (stat(native_path.c_str(), &st) == 0 && st.st_size > 0) {
    package->package_bytes_ = static_cast<uint64_t>(st.st_size);
  }
  return Finish(std::move(package), error);
}

std::unique_ptr<ZipPackage> ZipPackage::OpenBuffer(std::string_view bytes, std::string* error,
                                                   const PackageLimits& limits) {
  std::unique_ptr<ZipPackage> package(new ZipPackage());
  package->limits_ = limits;
  package->memory_ = std::make_unique<MemoryFile>();
  package->memory_->bytes.assign(bytes);
  package->package_bytes_ = bytes.size();
  zlib_filefunc64_def io{};
  io.zopen64_file = MemOpen;
  io.zread_file = MemRead;
  io.zwrite_file = MemWrite;
  io.ztell64_file = MemTell;
  io.zseek64_file = MemSeek;
  io.zclose_file = MemClose;
  io.zerror_file = MemError;
  // MemOpen returns this pointer as the stream, so every callback reaches the same MemoryFile. The
  // name "memory" is ignored.
  io.opaque = package->memory_.get();
  package->zip_ = unzOpen2_64("memory", &io);
  if (package->zip_ == nullptr) {
    if (error) *error = "not a ZIP package";
    return nullptr;
  }
  return Finish(std::move(package), error);
}

std::unique_ptr<ZipPackage> ZipPackage::Finish(std::unique_ptr<ZipPackage> package,
                                               std::string* error) {
  unz_global_info64 info{};
  if (unzGetGlobalInfo64(static_cast<unzFile>(package->zip_), &info) != UNZ_OK) {
    if (error) *error = "not a ZIP package: unreadable central directory";
    return nullptr;
  }
  // The count comes from the central directory, before any entry is touched.
  if (info.number_entry > package->limits_.max_entries) {
    if (error) {
      *error = "package refused: " + std::to_string(info.number_entry) + " entries (at most " +
               std::to_string(package->limits_.max_entries) + ")";
    }
    return nullptr;
  }
  package->entries_ = info.number_entry;
  return package;
}

// An empty name, or a bare "/", gives false without a search. Unlike ReadEntry, a miss leaves
// LastError unchanged.
bool ZipPackage::HasEntry(std::string_view name) {
  if (!name.empty() && name.front() == '/') name.remove_prefix(1);
  const std::string entry(name);
  return !entry.empty() && unzLocateFile(static_cast<unzFile>(zip_), entry.c_str(), 2) == UNZ_OK;
}

bool ZipPackage::ReadEntry(std::string_view name, std::string& out) {
  out.clear();
  if (!name.empty() && name.front() == '/') name.remove_prefix(1);
  if (name.empty()) return Fail("empty entry name");
  const std::string entry(name);
  auto* zip = static_cast<unzFile>(zip_);
  // minizip walks the central directory from the start (at most max_entries
  // records), comparing names without case (mode 2).
  if (unzLocateFile(zip, entry.c_str(), 2) != UNZ_OK) return Fail("no entry " + Quoted(entry));
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
    return Fail("unreadable directory record of " + Quoted(entry));
  }
  const uint64_t size = info.uncompressed_size;
  // These three checks use the declared size from the directory, so nothing is allocated until the
  // size passes them.
  if (size > limits_.max_part_bytes) {
    return FailLimit("entry " + Quoted(entry) + " refused: " + std::to_string(size) +
                " bytes inflated (at most " + std::to_string(limits_.max_part_bytes) + ")");
  }
  // The remaining budget uses min, so it cannot underflow. With 500 MiB already read under a 512
  // MiB cap, a 20 MiB entry exceeds the 12 MiB left and is refused.
  if (size > limits_.max_total_bytes - std::min(total_read_, limits_.max_total_bytes)) {
    return FailLimit("entry " + Quoted(entry) + " refused: the package's inflated total would pass " +
                std::to_string(limits_.max_total_bytes) + " bytes");
  }
  // Only entries above ratio_floor are checked. A zero stored size is refused outright rather than
  // divided by. With 2097152 inflated bytes from 1000 stored, the integer ratio 2097 passes 1000.
  if (size > limits_.ratio_floor &&
      (info.compressed_size == 0 || size / info.compressed_size > limits_.max_ratio)) {
    return FailLimit("entry " + Quoted(entry) + " refused: inflates " + std::to_string(size) +
                " bytes from " + std::to_string(info.compressed_size) + " (ratio above " +
                std::to_string(limits_.max_ratio) + ")");
  }
  if (unzOpenCurrentFile(zip) != UNZ_OK) return Fail("entry " + Quoted(entry) + " does not open");
  out.resize(static_cast<size_t>(size));
  uint64_t got = 0;
  bool ok = true;
  while (got < size) {
    // Reads go in chunks of at most 1 MiB, since the count is an unsigned int. A zero return ends
    // the loop early with got below size, which the check after the probe reports.
    const unsigned chunk = static_cast<unsigned>(std::min<uint64_t>(size - got, 1u << 20));
    const int n = unzReadCurrentFile(zip, out.data() + got, chunk);
    if (n < 0) {
      ok = Fail("entry " + Quoted(entry) + " does not inflate (minizip error " +
                std::to_string(n) + ")");
      break;
    }
    if (n == 0) break;
    got += static_cast<unsigned>(n);
  }
  // One more read must find the end of the entry: minizip never gives more
  // than the declared size, so a longer stream shows up as a CRC mismatch.
  char probe = 0;
  if (ok && got == size && unzReadCurrentFile(zip, &probe, 1) != 0) {
    ok = Fail("entry " + Quoted(entry) + " holds more than its declared " + std::to_string(size) +
              " bytes");
  }
  if (ok && got != size) {
    ok = Fail("entry " + Quoted(entry) + " inflates to " + std::to_string(got) +
              " bytes, not its declared " + std::to_string(size));
  }
  // The entry is closed even after a failure. A CRC error is reported only when nothing failed
  // before it.
  const int closed = unzCloseCurrentFile(zip);
  if (ok && closed == UNZ_CRCERROR) ok = Fail("entry " + Quoted(entry) + " fails its CRC check");
  else if (ok && closed != UNZ_OK) ok = Fail("entry " + Quoted(entry) + " does not close");
  // Both totals are charged whether or not the read succeeded.
  total_read_ += got;
  // Clamped so that stored_read_ never passes package_bytes_. With a 10000-byte package, 9000
  // already counted and an entry claiming 5000 stored, only 1000 is added.
  stored_read_ += std::min<uint64_t>(info.compressed_size, package_bytes_ - stored_read_);
  if (!ok) {
    // On failure the partial bytes are dropped and their memory released.
    out.clear();
    out.shrink_to_fit();
  }
  return ok;
}

// folder is put in front exactly as given, with no slash added, so it needs its own trailing "/".
// Tracing "/word/" and "../media/a.png": the joined path is "/word/../media/a.png", ".." pops
// "word", and the result is "/media/a.png".
std::string ResolvePartName(std::string_view folder, std::string_view target) {
  if (target.empty()) return {};
  std::string joined;
  if (target.front() == '/') {
    joined.assign(target);
  } else {
    joined.assign(folder);
    joined.append(target);
  }
  std::vector<std::string_view> parts;
  std::string_view rest = joined;
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    // Empty segments, from a leading or doubled "/", are skipped just like ".".
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (parts.empty()) return {};  // above the package root
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  // A target made only of slashes and dots, or one that climbs back to the root, resolves to
  // nothing.
  if (parts.empty()) return {};
  std::string name;
  for (std::string_view part : parts) {
    name += '/';
    name.append(part);
  }
  return name;
}

}  // namespace papyrin
