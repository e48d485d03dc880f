// Fuzz target: a slot's data file (five dictionaries back to back) read from
// arbitrary bytes. Reading must fail cleanly or give five usable
// dictionaries.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/archive/archive.h"
#include "platform/archive/stream.h"
#include "stm_dic_ref.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::archive::MemoryStream stream(std::string(reinterpret_cast<const char*>(data), size));
  platform::archive::Archive ar(stream, platform::archive::Archive::Mode::kLoad);
  stemora::CStmDicRef slot(0, "");
  slot.Serialize(ar);
  if (!ar.ok()) return 0;
  for (unsigned which = 0; which < stemora::CStmDicRef::kDictionaryCount; ++which) {
    qob::CHugeDic* dictionary = slot.Dictionary(which);
    if (dictionary->MainHandle == 0) __builtin_trap();  // an open slot has all five
    std::string key, value;
    if (dictionary->First() == 1) dictionary->ReadCurrentEntry(key, value);
    dictionary->FindLongestSuffix("palabras", value);
    dictionary->Lookup("went", value);
  }
  return 0;
}
