#include "converters.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

#include "papyrin/papyrin.h"
#include "platform/modules/converters.h"
#include "platform/modules/modules.h"
#include "platform/system/paths.h"
#include "platform/text/case_table.h"

namespace glosshub {
namespace sys = platform::system;
using platform::modules::Module;

namespace {

// The host name handed to InitConverter32.
constexpr const char* kAppName = "GLOSSHUB";

// The longest converter reason text kept; a longer one is cut.
constexpr size_t kMaxNoteBytes = 4096;

template <class Fn>
Fn EntryPoint(const Module& m, const char* name) {
  return reinterpret_cast<Fn>(m.Find(name));
}

// lib<lower-case stem>.so for "X.dll"; other names as they are.
std::string SharedObjectName(std::string_view name) {
  const std::string lower = platform::text::ToLower(name);
  if (lower.size() > 4 && lower.ends_with(".dll")) {
    return "lib" + lower.substr(0, lower.size() - 4) + ".so";
  }
  return std::string(name);
}

// The state of the one text conversion running in the process.
struct TextConversion {
  std::string* output = nullptr;
  const char* transfer = nullptr;
  bool failed = false;
};
std::mutex g_text_conversion_lock;
TextConversion g_text_conversion;

int32_t ReceiveRtf(int32_t count, int32_t /*percent*/) {
  TextConversion& c = g_text_conversion;
  if (count == 0) return 0;
  // A negative count is a converter fault; a count beyond the transfer
  // buffer reads only what the buffer holds.
  if (count < 0 || !c.output) {
    c.failed = true;
    return -1;
  }
  const size_t n = static_cast<size_t>(std::min(count, kTransferBytes));
  if (c.output->size() + n > kMaxImportBytes) {
    c.failed = true;
    return -1;
  }
  c.output->append(c.transfer, n);
  return 0;
}

ConverterBuffer BufferOf(std::vector<char>& bytes) {
  return ConverterBuffer{bytes.data(), static_cast<int32_t>(bytes.size())};
}

// A zero-filled block holding `text` (twice its length plus one bytes).
std::vector<char> TextBlock(std::string_view text) {
  std::vector<char> block(text.size() * 2 + 1, '\0');
  std::copy(text.begin(), text.end(), block.begin());
  return block;
}

}  // namespace

std::optional<std::string> ConverterLibraryPath(std::string_view filter_name,
                                                const std::string& module_folder) {
  std::string folder_native;
  if (!sys::ToNativePath(module_folder, folder_native) || filter_name.empty()) {
    return std::nullopt;
  }
  namespace fs = std::filesystem;
  fs::path named;
  const bool bare = filter_name.find_first_of(":\\/") == std::string_view::npos;
  if (bare) {
    named = fs::path(folder_native) / SharedObjectName(filter_name);
  } else {
    std::string native;
    if (!sys::IsNativePath(filter_name) && filter_name.find(':') == std::string_view::npos) {
      return std::nullopt;  // a relative path
    }
    if (!sys::ToNativePath(filter_name, native)) return std::nullopt;
    const fs::path path(native);
    named = path.parent_path() / SharedObjectName(path.filename().string());
  }
  // The name is mapped first and the whole path resolved after, links
  // included: a program folder may hold a link to the plug-in in the
  // module folder, and a link that leads anywhere else must not decide
  // which code is loaded. The resolved file is the one loaded.
  std::error_code ec;
  const fs::path resolved = fs::weakly_canonical(named, ec);
  if (ec) return std::nullopt;
  const fs::path module = fs::weakly_canonical(fs::path(folder_native), ec);
  if (ec || resolved.parent_path() != module) return std::nullopt;
  return resolved.string();
}

std::optional<std::string> ConvertWithPdf(const std::string& library, const std::string& file) {
  const Module m = Module::LoadFile(library);
  if (!m.IsLoaded()) return std::nullopt;
  auto init = EntryPoint<QobInitProcessFn>(m, "InitProcess");
  auto images = EntryPoint<QobLoadImagesFn>(m, "LoadImages");
  auto convert = EntryPoint<QobPdf2RtfFn>(m, "Pdf2Rtf");
  auto free_rtf = EntryPoint<QobPdfFreeRtfFn>(m, "FreeRtf");
  auto end = EntryPoint<QobEndProcessFn>(m, "EndProcess");
  if (!init || !images || !convert || !free_rtf || !end) return std::nullopt;

  const intptr_t process = init();
  images(process, 0, 0, 0, 0);
  char* text = nullptr;
  int32_t length = 0;
  std::optional<std::string> rtf;
  if (convert(process, file.c_str(), &text, &length) == 0 && length >= 0 &&
      static_cast<size_t>(length) <= kMaxImportBytes && (text || length == 0)) {
    rtf.emplace(text ? text : "", static_cast<size_t>(length));
  }
  free_rtf(text);
  end(process);
  return rtf;
}

std::optional<std::string> ConvertWithDocx(const std::string& library, const std::string& file,
                                           std::string& note) {
  note.clear();
  // The converter's own declarations: a call through a pointer of another
  // type is undefined, even when the layouts agree.
  using DocxToRtfFn = decltype(&DocxToRtf);
  using FreeRtfFn = decltype(&FreeRtf);
  const Module m = Module::LoadFile(library);
  if (!m.IsLoaded()) {
    note = "the DOCX converter does not load";
    return std::nullopt;
  }
  auto convert = EntryPoint<DocxToRtfFn>(m, "DocxToRtf");
  auto free_rtf = EntryPoint<FreeRtfFn>(m, "FreeRtf");
  if (!convert || !free_rtf) {
    note = "the DOCX converter lacks DocxToRtf or FreeRtf";
    return std::nullopt;
  }
  RtfResult* result = nullptr;
  std::optional<std::string> rtf;
  const int status = convert(file.c_str(), &result);
  // The reason is copied out before the record goes back: it is the
  // record's own text. Bounded, since the library is outside our control.
  if (result && result->reason) note.assign(result->reason, strnlen(result->reason, kMaxNoteBytes));
  if (status >= 0 && result && result->text) {
    const std::string_view text(result->text);
    if (text.size() <= kMaxImportBytes) {
      rtf.emplace(text);
    } else {
      note = "the converted document is larger than the import takes";
    }
  } else if (note.empty()) {
    // The converter hands out no record when the package itself is unusable
    // (no ZIP, no content types, no main part), and so gives no reason.
    note = "the converter refused the document";
  }
  free_rtf(result);
  return rtf;
}

std::optional<std::string> ConvertWithTextConverter(const std::string& library,
                                                    const std::string& file) {
  const Module m = Module::LoadFile(library);
  if (!m.IsLoaded()) return std::nullopt;
  auto is_format = EntryPoint<QobIsFormatCorrect32Fn>(m, "IsFormatCorrect32");
  auto import = EntryPoint<QobForeignToRtf32Fn>(m, "ForeignToRtf32");
  auto init = EntryPoint<QobInitConverter32Fn>(m, "InitConverter32");
  if (init) init(0, kAppName);
  if (!import) return std::nullopt;

  std::string native;
  struct stat st {};
  if (!sys::ToNativePath(file, native) || stat(native.c_str(), &st) != 0) return std::nullopt;
  if (st.st_size == 0) return std::string();

  std::vector<char> file_block = TextBlock(file);
  std::vector<char> class_block = TextBlock("");
  std::vector<char> subset_block = TextBlock("");
  std::vector<char> format_class(256, '\0');
  ConverterBuffer file_buffer = BufferOf(file_block);
  ConverterBuffer format_buffer = BufferOf(format_class);
  if (is_format && is_format(&file_buffer, &format_buffer) == 0) return std::string();

  std::string output;
  output.reserve(std::min(static_cast<size_t>(st.st_size), kMaxImportBytes));
  std::vector<char> transfer(kTransferBytes, '\0');
  ConverterBuffer transfer_buffer = BufferOf(transfer);
  ConverterBuffer class_buffer = BufferOf(class_block);
  ConverterBuffer subset_buffer = BufferOf(subset_block);

  std::lock_guard lock(g_text_conversion_lock);
  g_text_conversion = {&output, transfer.data(), false};
  const int16_t result = import(&file_buffer, nullptr, &transfer_buffer, &class_buffer,
                                &subset_buffer, &ReceiveRtf);
  const bool failed = g_text_conversion.failed;
  g_text_conversion = {};
  if (result != 0 || failed) return std::nullopt;
  return output;
}

}  // namespace glosshub
