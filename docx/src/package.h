// The ZIP container of a DOCX package.
//
// A package is opened from a native file path or from bytes in memory (both
// through minizip; zlib inflates). Entries are found by name without regard
// to case. Reading is bounded: the number of entries, the inflated size of
// one part and of everything read in one conversion, and the inflated-to-
// stored ratio of large entries are capped, and an entry whose inflated bytes
// differ from its declared size or whose CRC is wrong fails. Nothing is ever
// allocated at a declared size beyond the caps. A refusal leaves a reason in
// LastError(). Not thread-safe; one package per conversion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace papyrin {

// The bounds a package is read under.
struct PackageLimits {
  uint64_t max_entries = 10000;
  uint64_t max_part_bytes = uint64_t{128} << 20;   // one part, inflated
  uint64_t max_total_bytes = uint64_t{512} << 20;  // everything read from one package
  uint64_t ratio_floor = uint64_t{1} << 20;        // entries above this size are ratio-checked
  uint64_t max_ratio = 1000;                       // inflated bytes per stored byte
  uint64_t max_rtf_bytes = uint64_t{1} << 30;      // the RTF text of one conversion
};

class ZipPackage {
 public:
  ~ZipPackage();
  ZipPackage(const ZipPackage&) = delete;
  ZipPackage& operator=(const ZipPackage&) = delete;

  // Opens the package file at a native path; null with `error` set when it
  // is not a readable ZIP package within the limits.
  static std::unique_ptr<ZipPackage> OpenFile(const std::string& native_path, std::string* error,
                                              const PackageLimits& limits = {});
  // Opens a package held in memory (the bytes are copied).
  static std::unique_ptr<ZipPackage> OpenBuffer(std::string_view bytes, std::string* error,
                                                const PackageLimits& limits = {});

  // ReadPackageEntry: drops one leading "/" from `name`, finds the entry
  // without case and inflates it whole into `out`. False when the entry is
  // missing, too large, lies about its size, fails its CRC or does not
  // inflate; LastError() then says which.
  bool ReadEntry(std::string_view name, std::string& out);

  // The reason of the last refusal; empty when nothing failed yet.
  const std::string& LastError() const { return error_; }
  // The number of entries of the package.
  uint64_t EntryCount() const { return entries_; }
  // Inflated bytes read so far (bounded by max_total_bytes).
  uint64_t BytesRead() const { return total_read_; }
  const PackageLimits& Limits() const { return limits_; }

  // The bytes of a package opened from memory (minizip's I/O callbacks).
  struct MemoryFile;

 private:
  ZipPackage() = default;
  static std::unique_ptr<ZipPackage> Finish(std::unique_ptr<ZipPackage> package, std::string* error);
  bool Fail(std::string reason);

  void* zip_ = nullptr;                  // unzFile
  std::unique_ptr<MemoryFile> memory_;   // the bytes of a package opened from memory
  PackageLimits limits_;
  uint64_t entries_ = 0;
  uint64_t total_read_ = 0;
  std::string error_;
};

// Resolves a relationship target against the folder of its source part, as
// a package part name: a target starting with "/" is taken from the root,
// any other is put after `folder`; "." and ".." are collapsed. Empty when
// the target is empty or climbs above the root. "styles.xml" in "/word/"
// gives "/word/styles.xml".
std::string ResolvePartName(std::string_view folder, std::string_view target);

}  // namespace papyrin
