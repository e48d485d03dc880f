// The document type of a file, from its first bytes and then from its
// extension. Type numbers are those of the document-type table
// (doc_type_table.h); 19 means "not determined by this step".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lingoport {

// Document types.
inline constexpr int32_t kDocNone = 0;
inline constexpr int32_t kDocWord = 1;
inline constexpr int32_t kDocDocx = 2;
inline constexpr int32_t kDocRtf = 3;
inline constexpr int32_t kDocPdf = 4;
inline constexpr int32_t kDocWrite = 5;
inline constexpr int32_t kDocText = 6;
inline constexpr int32_t kDocHtml = 7;
inline constexpr int32_t kDocWord2 = 12;
inline constexpr int32_t kDocAny = 19;

// The most bytes a signature needs: what detection reads of a file.
inline constexpr size_t kSignatureBytes = 8;

// The type whose signature the file's first bytes begin with, in the order
// RTF, PDF, ZIP (DOCX), Write, OLE compound document (Word), Word 2.0;
// `head` holds what could be read, and a signature longer than that does
// not match. kDocAny when none does.
int32_t DocTypeBySignature(std::string_view head);

// The type of the path's extension (its last dot after the last separator),
// compared without case; kDocAny for any other or none.
int32_t DocTypeByExtension(std::string_view path);

// The type of an opened regular file by its content: an empty file by its
// extension (kDocAny becoming plain text), any other by the signature of at
// most kSignatureBytes read from its start (a failed read matches nothing).
// kDocAny for an empty path or when nothing matched.
int32_t DocTypeByContent(int fd, std::string_view path);

}  // namespace lingoport
