// Feeds arbitrary bytes to the archive reader: strings, counts and objects
// of two small persistent classes. Any crash, leak or hang is a finding.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/archive/archive.h"

namespace {

using platform::archive::Archive;
using platform::archive::Serializable;

class FuzzNode : public Serializable {
  PLATFORM_DECLARE_SERIAL(FuzzNode)
 public:
  std::string text;
  std::vector<std::unique_ptr<Serializable>> owned;
  void Serialize(Archive& ar) override {
    text = ar.ReadString();
    const uint32_t n = ar.ReadCount(2);
    for (uint32_t i = 0; i < n && ar.ok(); ++i) {
      if (Serializable* child = ar.ReadObject()) owned.emplace_back(child);
    }
  }
};
PLATFORM_IMPLEMENT_SERIAL(FuzzNode, "CFuzzNode", 1)

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::archive::MemoryStream in(std::string(reinterpret_cast<const char*>(data), size));
  Archive ar(in, Archive::Mode::kLoad);
  std::vector<std::unique_ptr<Serializable>> roots;
  while (ar.ok() && in.Remaining() > 0) {
    switch (ar.ReadU8() % 3) {
      case 0: ar.ReadString(); break;
      case 1: ar.ReadCount(1); break;
      default:
        if (Serializable* s = ar.ReadObject()) roots.emplace_back(s);
    }
  }
  return 0;
}
