// Sequences of paragraph, translation and chunk calls with arbitrary bytes
// and numbers against a pass-through application object: the buffer never
// passes its limit, a translation is the cleaned paragraph, and a chunk is
// always a piece of the last translation.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../tests/pass_through_application.h"
#include "hookline/hookline.h"
#include "platform/system/files.h"
#include "platform/system/registry.h"
#include "platform/ui/fakes.h"

namespace {

// Consumes up to four bytes in native byte order. When fewer remain, it takes what is left and the
// missing bytes stay zero, and with nothing left it gives 0.
int32_t TakeNumber(const uint8_t*& data, size_t& size) {
  uint32_t value = 0;
  const size_t n = size < 4 ? size : 4;
  std::memcpy(&value, data, n);
  data += n;
  size -= n;
  return static_cast<int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Created once and never freed, so the fake UI services outlast every run.
  static platform::ui::FakeServices* ui = new platform::ui::FakeServices();
  (void)ui;
  hookline::test::PassThroughApplication app;
  client::ClientSetup setup;
  setup.program_path = "/opt/host/macrohost";
  // Hands the hook the local pass-through object instead of starting a program.
  setup.create = [&app](platform::component::ComPtr<lingoport::IVlmApplication>& out) {
    out = platform::component::ComPtr<lingoport::IVlmApplication>(&app);
    return platform::component::S_OK;
  };
  // The server's ProgID, registered in a private registry store.
  static const bool registered = [] {
    std::string path;
    if (!platform::system::MakePrivateTempDirectory("qob_hookline_fuzz", path)) std::abort();
    setenv("QOB_REGISTRY_ROOT", (path + "/registry").c_str(), 1);
    return platform::system::registry::CreateKey(platform::system::Hive::kClassesRoot,
                                                 "Lingoport.VlmApplication") == platform::system::ERROR_SUCCESS;
  }();
  if (!registered) std::abort();
  {
    hookline::CHookline hook(std::move(setup));
    hook.InitInstance();
    hook.QobInit(0x00010000);
    while (size > 0) {
      const uint8_t op = *data++;
      --size;
      // Each op byte picks paragraph, translate or chunk, and the inner blocks consume the bytes
      // that follow it.
      switch (op % 3) {
        case 0: {
          // The length comes from the op byte and is capped by what remains: op 3 with 10 bytes
          // left gives 771 % 11 = 1.
          const size_t length = size == 0 ? 0 : (static_cast<size_t>(op) * 257) % (size + 1);
          const std::string text(reinterpret_cast<const char*>(data), length);
          data += length;
          size -= length;
          const size_t before = hook.paragraph().size();
          const int32_t accepted = hook.QobSetParagraph(text);
          if (hook.paragraph().size() > hookline::kMaxParagraph) std::abort();
          // A refused paragraph must leave the stored paragraph as it was.
          if (!accepted && hook.paragraph().size() != before) std::abort();
          break;
        }
        case 1: {
          const std::string paragraph = hook.paragraph();
          const std::string translation(hook.QobTranslate().view());
          if (translation != paragraph) std::abort();
          // The translation equals the stored paragraph, so none of these bytes may survive in
          // what QobSetParagraph kept.
          for (char c : translation)
            if (c == '\x80' || c == '\x91' || c == '\x92' || c == '\xB4' || c == '`') std::abort();
          break;
        }
        default: {
          // Start and count can be negative or very large.
          const int32_t start = TakeNumber(data, size);
          const int32_t count = TakeNumber(data, size);
          const std::string chunk(hook.QobTranslatedChunk(start, count).view());
          const std::string_view whole = hook.last_translation().view();
          if (chunk.size() > whole.size()) std::abort();
          // A non-empty chunk must occur somewhere in the last translation.
          if (!chunk.empty() && whole.find(chunk) == std::string_view::npos) std::abort();
          break;
        }
      }
    }
  }
  return 0;
}
