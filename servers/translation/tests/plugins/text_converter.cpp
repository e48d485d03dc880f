// Word-format text converter plug-ins for the import tests, one behaviour
// per build:
//   TEXT_CONVERTER_ECHO      the file's bytes after its first 8 as "{\rtf1 ...}"
//   TEXT_CONVERTER_REFUSE    the format test says no
//   TEXT_CONVERTER_FAILS     delivers some bytes, then reports a failure
//   TEXT_CONVERTER_OVERSIZE  names 4096 bytes in its 2048-byte block
//   TEXT_CONVERTER_NEGATIVE  names a negative count
//   TEXT_CONVERTER_LARGE     delivers 100 KiB in 2048-byte blocks
// Every build exports RtfToForeign32, which pulls RTF through the host's
// callback and writes it into the file; the export builds change it:
//   TEXT_CONVERTER_EXPORT_LOG    also writes the count of every pull, one a
//                                line, into "<file>.blocks"
//   TEXT_CONVERTER_EXPORT_FAILS  pulls everything, then answers 5
//   TEXT_CONVERTER_EXPORT_EARLY  pulls one block and answers success
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/modules/converters.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::string g_app_name;

// Hands `text` to the host through the transfer buffer, block by block.
[[maybe_unused]] int16_t Deliver(const std::string& text, ConverterBuffer* transfer,
                                 QobForeignToRtfCallback callback) {
  for (size_t at = 0; at < text.size();) {
    const size_t n = std::min(text.size() - at, static_cast<size_t>(transfer->size));
    std::memcpy(transfer->data, text.data() + at, n);
    at += n;
    if (callback(static_cast<int32_t>(n), static_cast<int32_t>(at * 100 / text.size())) != 0) {
      return -8;
    }
  }
  return 0;
}

}  // namespace

EXPORT void InitConverter32(intptr_t window, const char* app_name) {
  g_app_name = std::string(app_name) + (window == 0 ? "" : "+window");
}

EXPORT int16_t IsFormatCorrect32(const ConverterBuffer* file, ConverterBuffer* class_name) {
  (void)file;
  std::memcpy(class_name->data, "Test", 5);
#if defined(TEXT_CONVERTER_REFUSE)
  return 0;
#else
  return 1;
#endif
}

EXPORT int16_t ForeignToRtf32(const ConverterBuffer* file, void* storage, ConverterBuffer* transfer,
                              const ConverterBuffer*, const ConverterBuffer*,
                              QobForeignToRtfCallback callback) {
  if (storage != nullptr || transfer->size != 2048) return -1;
#if defined(TEXT_CONVERTER_ECHO)
  std::FILE* f = std::fopen(file->data, "rb");
  if (!f) return -2;
  std::string bytes;
  char block[512];
  for (size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;) bytes.append(block, n);
  std::fclose(f);
  return Deliver("{\\rtf1 " + bytes.substr(std::min<size_t>(8, bytes.size())) + " (" +
                     g_app_name + ")}",
                 transfer, callback);
#elif defined(TEXT_CONVERTER_FAILS)
  (void)file;
  Deliver("{\\rtf1 partial", transfer, callback);
  return -3;
#elif defined(TEXT_CONVERTER_OVERSIZE)
  (void)file;
  std::memset(transfer->data, 'x', 2048);
  return callback(4096, 100) == 0 ? 0 : -4;
#elif defined(TEXT_CONVERTER_NEGATIVE)
  (void)file;
  std::memset(transfer->data, 'x', 2048);
  if (callback(-5, 10) != 0) return -5;
  return 0;
#elif defined(TEXT_CONVERTER_LARGE)
  (void)file;
  std::string text = "{\\rtf1 ";
  while (text.size() < 100 * 1024 - 1) text += static_cast<char>('a' + text.size() % 26);
  text += "}";
  return Deliver(text, transfer, callback);
#else
  (void)file;
  (void)callback;
  return 0;
#endif
}

EXPORT int16_t RtfToForeign32(const ConverterBuffer* file, void*, ConverterBuffer* transfer,
                              const ConverterBuffer*, QobRtfToForeignCallback callback) {
  std::FILE* f = std::fopen(file->data, "wb");
  if (!f) return -1;
#if defined(TEXT_CONVERTER_EXPORT_LOG)
  std::FILE* blocks = std::fopen((std::string(file->data) + ".blocks").c_str(), "wb");
  if (!blocks) {
    std::fclose(f);
    return -1;
  }
#endif
  int32_t n;
  while ((n = callback(0, 0)) > 0) {
#if defined(TEXT_CONVERTER_EXPORT_LOG)
    std::fprintf(blocks, "%d\n", n);
#endif
    std::fwrite(transfer->data, 1, static_cast<size_t>(std::min(n, transfer->size)), f);
#if defined(TEXT_CONVERTER_EXPORT_EARLY)
    break;
#endif
  }
#if defined(TEXT_CONVERTER_EXPORT_LOG)
  std::fprintf(blocks, "%d\n", n);
  std::fclose(blocks);
#endif
  std::fclose(f);
#if defined(TEXT_CONVERTER_EXPORT_FAILS)
  return 5;
#else
  return n <= 0 ? (n == 0 ? 0 : -2) : 0;
#endif
}
