// Feeds arbitrary bytes to the sentence record reader (the sentence, its
// words and their readings). Any crash, leak or hang is a finding, and so is
// a record that loads but does not store and load back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/archive/archive.h"
#include "qob/sentence_record.h"

namespace {

using platform::archive::Archive;
using platform::archive::MemoryStream;

std::string Store(const qob::COracion& s) {
  MemoryStream out;
  Archive ar(out, Archive::Mode::kStore);
  qob::StoreSentenceRecord(ar, s);
  if (!ar.ok()) std::abort();
  return out.TakeData();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MemoryStream in(std::string(reinterpret_cast<const char*>(data), size));
  Archive ar(in, Archive::Mode::kLoad);
  std::unique_ptr<qob::COracion> sentence = qob::LoadSentenceRecord(ar);
  if (!sentence) return 0;

  // A loaded record stores and reloads to a fixed point: flags normalise to
  // 0 or 1 on the first store, after which the bytes must not change.
  const std::string first = Store(*sentence);
  MemoryStream again(first);
  Archive reload(again, Archive::Mode::kLoad);
  std::unique_ptr<qob::COracion> copy = qob::LoadSentenceRecord(reload);
  if (!copy || again.Remaining() != 0 || Store(*copy) != first) std::abort();

  // Copying and expanding the loaded words must stay within their owners.
  qob::COracion duplicate(*copy);
  duplicate.ExpandPhrases();
  if (duplicate.AddBoundaryWords()) duplicate.RemoveBoundaryWords();
  return 0;
}
