// The ZIP container of a DOCX package.
//
// A package is opened from a native file path or from bytes in memory (both
// through minizip; zlib inflates). Entries are found by name without regard
// to case. Reading is bounded: the number of entries, the inflated size of
// one part and of everything read in one conversion, and the inflated-to-
// stored ratio of large entries are capped, and an entry whose inflated bytes
// differ from its declared size or whose CRC is wrong fails. Nothing is ever
// allocated at a declared size beyond the caps. A refusal leaves a reason in
// LastError().
//
// The package also holds the allowances of what one conversion may build
// from it, which grow with the stored (compressed) bytes of the parts read:
// the nodes of all its parsed XML trees, and the bytes of the RTF text. A few
// kilobytes that inflate to millions of empty paragraphs are refused before
// their tree or their RTF is built. A limit reached is kept (LimitReached),
// so the conversion fails with its reason however it met it. Not
// thread-safe; one package per conversion.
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
  // The XML nodes (elements, attributes, texts) of all parts of one
  // conversion: the floor, plus so many per stored byte read.
  uint64_t xml_nodes_floor = 200000;
  uint64_t xml_nodes_per_stored_byte = 8;
  // The RTF text of one conversion: the floor plus so many bytes per stored
  // byte read, and never more than max_rtf_bytes.
  uint64_t rtf_floor = uint64_t{16} << 20;
  uint64_t rtf_per_stored_byte = 64;
  uint64_t max_rtf_bytes = uint64_t{1} << 30;
  // The memory of the styles and list-level properties one conversion keeps.
  uint64_t max_definition_bytes = uint64_t{128} << 20;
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

  // True when an entry of that name (leading "/" dropped, without case)
  // exists.
  bool HasEntry(std::string_view name);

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
  // Stored (compressed) bytes of the entries read so far, at most the size
  // of the package (a directory may claim any size, or point many entries
  // at the same bytes).
  uint64_t StoredBytesRead() const { return stored_read_; }
  const PackageLimits& Limits() const { return limits_; }

  // The XML nodes the parts read so far allow in all; the nodes charged.
  uint64_t NodeAllowance() const;
  uint64_t NodesCharged() const { return nodes_; }
  void ChargeNodes(uint64_t nodes) { nodes_ += nodes; }
  // The RTF bytes the parts read so far allow.
  uint64_t RtfAllowance() const;
  // How the two allowances are made, for refusal texts.
  std::string NodeAllowanceText() const;
  std::string RtfAllowanceText() const;

  // A bound of the package was reached (a size, the ratio, the total, the
  // node allowance): the first reason is kept and the conversion fails.
  bool LimitReached() const { return !limit_.empty(); }
  const std::string& LimitReason() const { return limit_; }
  void ReachLimit(std::string reason);

  // The bytes of a package opened from memory (minizip's I/O callbacks).
  struct MemoryFile;

 private:
  ZipPackage() = default;
  static std::unique_ptr<ZipPackage> Finish(std::unique_ptr<ZipPackage> package, std::string* error);
  bool Fail(std::string reason);

  void* zip_ = nullptr;                  // unzFile
  std::unique_ptr<MemoryFile> memory_;   // the bytes of a package opened from memory
  PackageLimits limits_;
  // A refusal that is a bound of the package, kept as the limit reached.
  bool FailLimit(std::string reason);

  uint64_t entries_ = 0;
  uint64_t total_read_ = 0;
  uint64_t stored_read_ = 0;    // never more than package_bytes_
  uint64_t package_bytes_ = 0;  // the size of the package file
  uint64_t nodes_ = 0;
  std::string error_;
  std::string limit_;
};

// Resolves a relationship target against the folder of its source part, as
// a package part name: a target starting with "/" is taken from the root,
// any other is put after `folder`; "." and ".." are collapsed. Empty when
// the target is empty or climbs above the root. "styles.xml" in "/word/"
// gives "/word/styles.xml".
std::string ResolvePartName(std::string_view folder, std::string_view target);

}  // namespace papyrin
