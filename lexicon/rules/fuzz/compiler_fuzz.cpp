// Feeds arbitrary text to the rule compiler. The compiled table must store,
// load and store again to the same bytes. Any crash, leak, hang or
// difference is a finding. Inputs go up to 64 KiB: a compile, its messages
// included, takes time linear in the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/archive/archive.h"
#include "platform/fuzz_max_len.h"
#include "qob/rules/rule_dictionary.h"

namespace {

std::string Store(qob::CDccComodin& dic) {
  platform::archive::MemoryStream ms;
  platform::archive::Archive ar(ms, platform::archive::Archive::Mode::kStore);
  dic.Serialize(ar);
  if (!ar.ok()) std::abort();
  return ms.Data();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  platform::fuzz::DefaultMaxLen(argc, argv, 65536);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  qob::CDccCmdFrase dic;
  dic.CompileText(text);
  for (const qob::Diagnostic& d : dic.GetDiagnostics()) {
    if (d.message.empty()) std::abort();
  }

  const std::string stored = Store(dic);
  platform::archive::MemoryStream in(stored);
  platform::archive::Archive ar(in, platform::archive::Archive::Mode::kLoad);
  qob::CDccCmdFrase loaded;
  loaded.Serialize(ar);
  if (!ar.ok() || in.Remaining() != 0 || Store(loaded) != stored) std::abort();
  return 0;
}
