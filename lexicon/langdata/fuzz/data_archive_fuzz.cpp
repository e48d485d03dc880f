// Fuzz target: language and pair data files read from untrusted bytes.
//
// The first byte chooses the kind of data (language or pair); the rest is
// the file. Whatever loads must store again, and what it stores must load
// and store to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/archive/archive.h"
#include "platform/archive/stream.h"
#include "qob/langdata/language_data.h"
#include "qob/langdata/translation_data.h"

namespace {

using platform::archive::Archive;
using platform::archive::MemoryStream;

std::unique_ptr<qob::CRootLanguageData> Make(bool pair) {
  if (pair) return std::make_unique<qob::CTranslationData>();
  return std::make_unique<qob::CLanguageData>();
}

// Loads `bytes` into a new object; null when the load fails or leaves
// bytes over.
std::unique_ptr<qob::CRootLanguageData> Load(bool pair, const std::string& bytes) {
  auto data = Make(pair);
  MemoryStream stream(bytes);
  Archive ar(stream, Archive::Mode::kLoad);
  data->Serialize(ar);
  if (!ar.ok() || stream.Remaining() != 0) return nullptr;
  return data;
}

std::string Store(qob::CRootLanguageData& data) {
  MemoryStream stream;
  Archive ar(stream, Archive::Mode::kStore);
  data.Serialize(ar);
  if (!ar.ok()) std::abort();
  return stream.TakeData();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool pair = (data[0] & 1) != 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  auto loaded = Load(pair, bytes);
  if (!loaded) return 0;
  const std::string first = Store(*loaded);
  auto again = Load(pair, first);
  if (!again) std::abort();
  if (Store(*again) != first) std::abort();
  return 0;
}
