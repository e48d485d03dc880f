/*
 * Builds ZIP archives in memory for the tests. WriteZip writes each entry's local header and bytes
 * one after another, builds a matching central directory record for each in a second buffer, and
 * then appends that directory and the end record. Deflate supplies raw deflate bodies. Per-entry
 * overrides for the CRC, the declared size and the raw stored bytes let a test write headers that
 * disagree with the data. WriteDocx puts the three parts a minimal package needs in front of the
 * caller's entries and hands them all to WriteZip.
 */
#include "zip_writer.h"

#include <zlib.h>

#include <stdexcept>

namespace papyrin::testing {
namespace {

// Writes the low byte first, as all ZIP fields are little-endian; bits above 16 are dropped.
void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

// Writes the low half first, so the whole 32-bit value comes out little-endian.
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

std::string Deflate(const std::string& data) {
  z_stream stream{};
  // Negative window bits make zlib emit raw deflate with no zlib header or checksum, which is the
  // form ZIP method 8 stores.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2");
  }
  // deflateBound is the most output this input can need, so one Z_FINISH call must end the stream;
  // any other result throws.
  std::string out(deflateBound(&stream, data.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&stream, Z_FINISH);
  deflateEnd(&stream);
  if (rc != Z_STREAM_END) throw std::runtime_error("deflate");
  // Trims the buffer to the bytes actually produced.
  out.resize(stream.total_out);
  return out;
}

std::string WriteZip(const std::vector<ZipEntry>& entries) {
  std::string out, directory;
  for (const ZipEntry& entry : entries) {
    // The start of this local header, which the central directory record must point back to.
    const uint32_t offset = static_cast<uint32_t>(out.size());
    // Stored bytes, when given, are written exactly as given and take priority over deflate; the
    // method field below still follows only the deflate flag.
    const std::string body = entry.stored ? *entry.stored : entry.deflate ? Deflate(entry.data) : entry.data;
    // The CRC and the uncompressed size come from entry.data, not from body, unless overridden, so
    // a test can make the headers contradict the content.
    const uint32_t crc = entry.crc.value_or(static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()), static_cast<uInt>(entry.data.size()))));
    const uint32_t size = entry.declared_size.value_or(static_cast<uint32_t>(entry.data.size()));
    const uint16_t method = entry.deflate ? 8 : 0;
    // Local header.
    Put32(out, 0x04034b50);
    // Version needed and flags, then the method, then a zero time and a fixed date, so the output
    // depends only on the entries.
    Put16(out, 20);
    Put16(out, 0);
    Put16(out, method);
    Put16(out, 0);
    Put16(out, 0x21);
    Put32(out, crc);
    // The compressed size is always the true length of the bytes written.
    Put32(out, static_cast<uint32_t>(body.size()));
    Put32(out, size);
    Put16(out, static_cast<uint32_t>(entry.name.size()));
    Put16(out, 0);
    out += entry.name;
    out += body;
    // Central directory record.
    Put32(directory, 0x02014b50);
    // The same fields as the local header, with a version-made-by field in front, then zero
    // comment length, disk number and attributes, and the local header's offset.
    Put16(directory, 20);
    Put16(directory, 20);
    Put16(directory, 0);
    Put16(directory, method);
    Put16(directory, 0);
    Put16(directory, 0x21);
    Put32(directory, crc);
    Put32(directory, static_cast<uint32_t>(body.size()));
    Put32(directory, size);
    Put16(directory, static_cast<uint32_t>(entry.name.size()));
    Put16(directory, 0);
    Put16(directory, 0);
    Put16(directory, 0);
    Put16(directory, 0);
    Put32(directory, 0);
    Put32(directory, offset);
    directory += entry.name;
  }
  const uint32_t directory_offset = static_cast<uint32_t>(out.size());
  out += directory;
  // End of central directory: one disk, entry counts kept to their low 16 bits, and the
  // directory's size and start offset, with no comment.
  Put32(out, 0x06054b50);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, static_cast<uint32_t>(entries.size() & 0xFFFF));
  Put16(out, static_cast<uint32_t>(entries.size() & 0xFFFF));
  Put32(out, static_cast<uint32_t>(directory.size()));
  Put32(out, directory_offset);
  Put16(out, 0);
  return out;
}

// The content types give every .xml part a default type and mark word/document.xml as the main
// document, and the root relationship points at it. The extra entries follow in their given order,
// and no name is checked against the three base parts, so a repeated name is written twice.
std::string WriteDocx(const std::string& document_xml, const std::vector<ZipEntry>& more) {
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  std::vector<ZipEntry> entries = {
      {"[Content_Types].xml",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
       "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
       "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
       "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
       "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
      {"_rels/.rels",
       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rId1\" Type=\"" + rel +
           "officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
      {"word/document.xml", document_xml},
  };
  entries.insert(entries.end(), more.begin(), more.end());
  return WriteZip(entries);
}

}  // namespace papyrin::testing
