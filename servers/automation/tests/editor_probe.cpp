// A stand-in dictionary editor library: its EditDicTrad appends what it
// received, with the file it was loaded from, to the file named by
// QOB_EDITOR_PROBE_LOG, one line per call:
//   <library file>|<handle>|<word>|<direction>|<interface language>|<object>
// Tests copy it under the editor's file name into the folders they need.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "lingoport/dictionary_editor.h"

extern "C" __attribute__((visibility("default"))) void EditDicTrad(intptr_t h_qob,
                                                                  const char* word,
                                                                  int32_t trd_lang,
                                                                  int32_t ifaz_lng,
                                                                  platform::component::IUnknown* application) {
  const char* log = std::getenv("QOB_EDITOR_PROBE_LOG");
  if (!log) return;
  Dl_info info{};
  dladdr(reinterpret_cast<void*>(&EditDicTrad), &info);
  std::FILE* file = std::fopen(log, "a");
  if (!file) return;
  std::fprintf(file, "%s|%lld|%s|%d|%d|%p\n", info.dli_fname ? info.dli_fname : "?",
               static_cast<long long>(h_qob), word ? word : "(null)", static_cast<int>(trd_lang),
               static_cast<int>(ifaz_lng), static_cast<void*>(application));
  std::fclose(file);
}

// The stand-in must match the type the caller uses: a call through a pointer
// of another function type is undefined.
static_assert(std::is_same_v<decltype(&EditDicTrad), lingoport::EditDicTradFunction>);
