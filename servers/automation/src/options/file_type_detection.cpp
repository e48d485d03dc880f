/*
 * Finds a document type by comparing a file's first bytes with a fixed signature list, then by
 * looking up its extension in a fixed table without regard to case. Each step returns kDocAny when
 * nothing matches, so a caller can fall through to the next step.
 */
#include "options/file_type_detection.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/text/case_table.h"
#include "qob/common/path_text.h"

namespace lingoport {

namespace {

struct Signature {
  std::string_view bytes;
  int32_t type;
};

using namespace std::string_view_literals;

// In the order they are tested.
constexpr Signature kSignatures[] = {
    {"{\\rtf"sv, kDocRtf},
    {"%PDF"sv, kDocPdf},
    {"\x50\x4B\x03\x04"sv, kDocDocx},
    {"\x31\xBE"sv, kDocWrite},
    {"\x32\xBE"sv, kDocWrite},
    {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv, kDocWord},
    {"\xDB\xA5\x2D\x00"sv, kDocWord2},
};

struct ExtensionType {
  std::string_view extension;
  int32_t type;
};

// ".rtf" and ".wri" give the types their content gives, so that an empty
// or signature-less RTF file stays RTF.
constexpr ExtensionType kExtensions[] = {
    {".doc", kDocWord},  {".docx", kDocDocx}, {".pdf", kDocPdf}, {".txt", kDocText},
    {".htm", kDocHtml},  {".html", kDocHtml}, {".xls", 8},       {".wpd", 9},
    {".ws", 10},         {".wps", 11},        {".wsd", 14},      {".rtf", kDocRtf},
    {".wri", kDocWrite},
};

}  // namespace

// The first match in table order wins; when the head is shorter than a signature, substr yields
// the shorter text and the two compare unequal.
int32_t DocTypeBySignature(std::string_view head) {
  for (const Signature& signature : kSignatures) {
    if (head.substr(0, signature.bytes.size()) == signature.bytes) return signature.type;
  }
  return kDocAny;
}

// The extension keeps its dot: "report.final.DOCX" gives ".DOCX" and so kDocDocx, while "README"
// has no dot and gives kDocAny.
int32_t DocTypeByExtension(std::string_view path) {
  const std::string name = qob::common::GetFileName(path);
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return kDocAny;
  const std::string_view extension = std::string_view(name).substr(dot);
  for (const ExtensionType& entry : kExtensions) {
    if (platform::text::EqualsNoCase(extension, entry.extension)) return entry.type;
  }
  return kDocAny;
}

int32_t DocTypeByContent(int fd, std::string_view path) {
  if (path.empty()) return kDocAny;
  struct stat st {};
  // An empty file has no bytes to match, so its extension decides, and an unknown one counts as
  // text; a failed fstat falls through to reading.
  if (fstat(fd, &st) == 0 && st.st_size == 0) {
    const int32_t type = DocTypeByExtension(path);
    return type == kDocAny ? kDocText : type;
  }
  char head[kSignatureBytes] = {};
  size_t got = 0;
  while (got < sizeof head) {
    // pread reads from an explicit offset and leaves the file position alone; EINTR retries, while
    // end of file or an error stops with the bytes read so far.
    const ssize_t n = pread(fd, head + got, sizeof head - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  return DocTypeBySignature(std::string_view(head, got));
}

}  // namespace lingoport
