/*
 * Pulls a four-number version out of an ELF file's note sections, checking every header value read
 * from the file before using it. ReadFileVersionNote opens the file and gives ReadVersionNote a
 * pread-based ByteReader. ReadVersionNote checks the identification bytes and builds an Image for
 * the file's width and byte order. It then walks the section headers, loads each note section
 * under a size cap, and lets FindInNotes scan that section's records for the expected owner and
 * type. Every read goes through Image::Bytes, which refuses any range past the file size.
 */
#include "qob/common/version_note.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace qob::common {
namespace {

// The section header type for note sections in the ELF standard.
constexpr uint32_t kShtNote = 7;
constexpr uint32_t kNoteType = 1;
constexpr char kOwner[] = "Velmora";  // with its NUL: 8 bytes
// Bounds that no real file reaches; a header beyond them is damage.
constexpr uint32_t kMaxSections = 65535;
// Note sections larger than this, 1 MiB, are skipped rather than failing the whole search.
constexpr uint64_t kMaxNoteSection = 1u << 20;

// Reads numbers of either byte order out of fixed-size records.
struct Image {
  const ByteReader& read;
  uint64_t size;
  bool big_endian;
  bool wide;  // ELF64

  bool Bytes(uint64_t offset, size_t count, void* out) const {
    // Written so that offset + count is never computed: with size 100, offset 90 and count 16, the
    // test 16 > 10 refuses the read.
    if (offset > size || count > size - offset) return false;
    return read(offset, count, out);
  }
  static uint64_t Number(const uint8_t* p, size_t n, bool big) {
    uint64_t v = 0;
    // Byte i of little-endian order fills bits 8i; big-endian takes the bytes from the end. Bytes
    // 01 02 with n = 2 give 0x0201 little-endian and 0x0102 big-endian.
    for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(p[big ? n - 1 - i : i]) << (8 * i);
    return v;
  }
  uint64_t At(const uint8_t* p, size_t n) const { return Number(p, n, big_endian); }
  // An address-sized field: 8 bytes in ELF64, 4 in ELF32.
  size_t Word() const { return wide ? 8 : 4; }
};

// Each record is a 12-byte header (name size, descriptor size, type) followed by the name and the
// descriptor, each padded to 4 bytes. The first record that overruns the section ends the search
// with false.
bool FindInNotes(const Image& image, const std::vector<uint8_t>& notes, ProductVersion& version) {
  size_t at = 0;
  while (notes.size() - at >= 12) {
    const uint64_t name_size = image.At(&notes[at], 4);
    const uint64_t desc_size = image.At(&notes[at + 4], 4);
    const uint64_t type = image.At(&notes[at + 8], 4);
    at += 12;
    // Rounds up to a multiple of 4: a name size of 5 pads to 8, and 8 stays 8.
    const uint64_t name_padded = (name_size + 3) & ~uint64_t{3};
    const uint64_t desc_padded = (desc_size + 3) & ~uint64_t{3};
    // The check compares against what is left, so a huge size read from the file cannot overflow
    // `at`.
    if (name_padded > notes.size() - at) return false;
    const size_t name_at = at;
    at += name_padded;
    if (desc_padded > notes.size() - at) return false;
    // The name size must equal the owner text including its NUL, and the descriptor must hold at
    // least four 4-byte numbers.
    if (type == kNoteType && name_size == sizeof kOwner && desc_size >= 16 &&
        std::memcmp(&notes[name_at], kOwner, sizeof kOwner) == 0) {
      for (size_t i = 0; i < 4; ++i) version[i] = static_cast<uint32_t>(image.At(&notes[at + 4 * i], 4));
      return true;
    }
    at += desc_padded;
  }
  return false;
}

}  // namespace

bool ReadVersionNote(const ByteReader& read, uint64_t file_size, ProductVersion& version) {
  uint8_t ident[16];
  Image probe{read, file_size, false, false};
  // The probe's byte order and width are placeholders; it only copies the 16 raw identification
  // bytes, where neither matters.
  if (!probe.Bytes(0, sizeof ident, ident) || std::memcmp(ident, "\x7f" "ELF", 4) != 0) return false;
  // Byte 4 is the class (1 = 32-bit, 2 = 64-bit), and byte 5 is the data encoding (1 =
  // little-endian, 2 = big-endian).
  if ((ident[4] != 1 && ident[4] != 2) || (ident[5] != 1 && ident[5] != 2)) return false;
  const Image image{read, file_size, ident[5] == 2, ident[4] == 2};
  // The header fields that locate the section headers.
  uint8_t header[64];
  const size_t header_size = image.wide ? 64 : 52;
  if (!image.Bytes(0, header_size, header)) return false;
  const size_t w = image.Word();
  // 16 identification bytes, then e_type and e_machine (2 bytes each) and e_version (4) bring the
  // offset to 24. That puts e_shoff at 40 in ELF64 and at 32 in ELF32.
  const size_t shoff_at = 24 + 2 * w;          // after e_entry and e_phoff
  // ELF64: 40 + 8 + 10 = 58; ELF32: 32 + 4 + 10 = 46. e_shnum follows two bytes later.
  const size_t shentsize_at = shoff_at + w + 10;  // after e_shoff, e_flags, e_ehsize, e_phentsize, e_phnum
  const uint64_t section_offset = image.At(header + shoff_at, w);
  const uint64_t entry_size = image.At(header + shentsize_at, 2);
  const uint64_t count = image.At(header + shentsize_at + 2, 2);
  // These are the standard section header sizes. Larger entries are accepted, but only their first
  // `needed` bytes are read.
  const size_t needed = image.wide ? 64 : 40;
  if (section_offset == 0 || section_offset > file_size || count == 0 || count > kMaxSections ||
      entry_size < needed)
    return false;
  for (uint64_t i = 0; i < count; ++i) {
    uint8_t section[64];
    // Bounds the index by division so that i * entry_size cannot overflow. A header that starts in
    // the file but runs past its end is refused by Bytes.
    if (entry_size > file_size || i > (file_size - section_offset) / entry_size) return false;
    if (!image.Bytes(section_offset + i * entry_size, needed, section)) return false;
    if (image.At(section + 4, 4) != kShtNote) continue;
    // sh_offset and sh_size follow sh_name, sh_type, sh_flags and sh_addr.
    const uint64_t offset = image.At(section + 8 + 2 * w, w);
    const uint64_t size = image.At(section + 8 + 3 * w, w);
    if (size > kMaxNoteSection) continue;
    std::vector<uint8_t> notes(size);
    // A note section that cannot be read is skipped, and later note sections are still tried.
    if (size > 0 && !image.Bytes(offset, size, notes.data())) continue;
    if (FindInNotes(image, notes, version)) return true;
  }
  return false;
}

bool ReadFileVersionNote(const std::string& native_path, ProductVersion& version) {
  const int fd = open(native_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool found = false;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    // Loops over short reads; a return of 0 (end of file) or an error fails the whole read.
    const ByteReader read = [fd](uint64_t offset, size_t size, void* out) {
      auto* bytes = static_cast<uint8_t*>(out);
      while (size > 0) {
        const ssize_t n = pread(fd, bytes, size, static_cast<off_t>(offset));
        if (n <= 0) return false;
        bytes += n;
        offset += static_cast<uint64_t>(n);
        size -= static_cast<size_t>(n);
      }
      return true;
    };
    found = ReadVersionNote(read, static_cast<uint64_t>(st.st_size), version);
  }
  close(fd);
  return found;
}

}  // namespace qob::common
