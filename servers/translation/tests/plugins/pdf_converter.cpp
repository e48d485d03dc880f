// A PDF converter plug-in for the import tests, built three ways:
// PDF_CONVERTER_OK converts (the RTF names the file's size), _FAILS reports
// a failure, _MISSING lacks EndProcess. Counts its calls so the tests can
// see that FreeRtf and EndProcess always follow.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/modules/converters.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {
int g_frees = 0;
int g_ends = 0;
}  // namespace

EXPORT intptr_t InitProcess() { return 77; }

EXPORT void LoadImages(intptr_t, int32_t, int32_t, int32_t, int32_t) {}

EXPORT int32_t Pdf2Rtf(intptr_t process, const char* path, char** text, int32_t* length) {
  if (process != 77 || *text != nullptr) return 2;
#if defined(PDF_CONVERTER_FAILS)
  *text = static_cast<char*>(std::malloc(8));
  std::memcpy(*text, "{\\rtf1 ", 7);
  *length = 7;
  (void)path;
  return 1;
#else
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return 3;
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  std::fclose(f);
  const std::string rtf = "{\\rtf1 A PDF of " + std::to_string(size) + " bytes.\\par}";
  *text = static_cast<char*>(std::malloc(rtf.size()));
  std::memcpy(*text, rtf.data(), rtf.size());  // not NUL-terminated: the length counts
  *length = static_cast<int32_t>(rtf.size());
  return 0;
#endif
}

EXPORT void FreeRtf(char* text) {
  ++g_frees;
  std::free(text);
}

#if !defined(PDF_CONVERTER_MISSING)
EXPORT void EndProcess(intptr_t) { ++g_ends; }
#endif

// Calls of FreeRtf and EndProcess since the library was loaded.
EXPORT int ProbeCalls() { return g_frees * 100 + g_ends; }
