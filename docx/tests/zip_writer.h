// A small ZIP writer for test packages: entries stored or deflated, with the
// declared size and CRC overridable to make damaged packages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace papyrin::testing {

struct ZipEntry {
  ZipEntry(std::string entry_name, std::string entry_data, bool deflated = true)
      : name(std::move(entry_name)), data(std::move(entry_data)), deflate(deflated) {}

  std::string name;
  std::string data;
  bool deflate = true;
  std::optional<uint32_t> declared_size;  // written in place of the real size
  std::optional<uint32_t> crc;            // written in place of the real CRC
  std::optional<std::string> stored;      // raw bytes written in place of the compressed data
};

// The bytes of a ZIP file holding the entries in order.
std::string WriteZip(const std::vector<ZipEntry>& entries);

// The bytes of the smallest word-processing package around `document_xml`
// (the main part, word/document.xml): its content types and package
// relationships, then the `more` entries (the main part's relationships,
// styles, ...).
std::string WriteDocx(const std::string& document_xml, const std::vector<ZipEntry>& more = {});

// Raw deflate of `data` (no zlib header), as a ZIP entry holds it.
std::string Deflate(const std::string& data);

}  // namespace papyrin::testing
