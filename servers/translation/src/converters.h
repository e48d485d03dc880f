// Converter plug-ins of the document import: where a filter name leads, and
// the three roads from a document to RTF (the PDF converter, the DOCX
// converter Papyrin, Word-format text converters). Each conversion loads
// its library, converts and unloads it again.
//
// Results: the RTF text, or nullopt when the library is missing, lacks an
// entry point, or the conversion fails; the caller's text is then left as
// it was. No output grows beyond kMaxImportBytes.
//
// Text conversions take a process-wide lock and run one at a time: the
// converter's callback has no context argument. The others are
// thread-safe as their converters are.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace glosshub {

// The largest file, converter output or clipboard text the import takes.
inline constexpr size_t kMaxImportBytes = size_t{256} << 20;

// The native path of the library a filter name names: "X.dll" (any case)
// names lib<x>.so, and a bare name is taken from `module_folder`. A name
// holding a path is accepted only when it leads into the module folder, so
// a client's text never decides which code is loaded from elsewhere.
// nullopt when refused.
std::optional<std::string> ConverterLibraryPath(std::string_view filter_name,
                                                const std::string& module_folder);

// The PDF converter's five entry points on `file`.
std::optional<std::string> ConvertWithPdf(const std::string& library, const std::string& file);

// Papyrin's DocxToRtf and FreeRtf on `file`. `note` receives the
// converter's reason text: why it refused the file, or after a success the
// parts of the document it left out; empty when it has nothing to say.
std::optional<std::string> ConvertWithDocx(const std::string& library, const std::string& file,
                                           std::string& note);

// The Word-format text converter `library` on `file`. A document of 0
// bytes, and one the converter's format test refuses, give the empty text.
// nullopt when the library does not load or lacks ForeignToRtf32, the
// document's status can not be read, or the conversion fails.
std::optional<std::string> ConvertWithTextConverter(const std::string& library,
                                                    const std::string& file);

// The size of the transfer buffer handed to text converters.
inline constexpr int32_t kTransferBytes = 2048;

}  // namespace glosshub
