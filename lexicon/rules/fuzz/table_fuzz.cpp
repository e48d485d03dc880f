// Feeds arbitrary bytes to the loader of a rule dictionary, as it is read
// from the data archives. A load either fails cleanly or gives a table that
// answers look-ups and stores again. The blocks' checksum is made to fit
// the mutated blocks first, as the builder would have stored it, so that
// mutations reach the blocks' reader instead of stopping at the check.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/archive/archive.h"
#include "qob/rules/rule_dictionary.h"

namespace {

uint32_t U32At(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (size_t b = 4; b-- > 0;) v = v << 8 | static_cast<uint8_t>(bytes[at + b]);
  return v;
}

// A stored phrase dictionary ends with the blocks' size, their checksum
// (16 bytes), the blocks, the table's three Reserved values (6 bytes) and
// the dictionary's flag (2 bytes): the nearest place to the end whose size
// reaches exactly there is taken for the blocks', and its checksum set.
void Reseal(std::string& bytes) {
  constexpr size_t kAfterSize = 16;
  constexpr size_t kTail = 6 + 2;
  if (bytes.size() < 4 + kAfterSize + kTail) return;
  for (size_t at = bytes.size() - kTail - kAfterSize - 4;; --at) {
    const size_t blocks_at = at + 4 + kAfterSize;
    if (U32At(bytes, at) == bytes.size() - kTail - blocks_at) {
      const qob::RuleBlocksSum sum = qob::RuleBlocksChecksum(
          std::string_view(bytes).substr(blocks_at, bytes.size() - kTail - blocks_at));
      for (size_t b = 0; b < 8; ++b) {
        bytes[at + 4 + b] = static_cast<char>(sum.words >> (8 * b));
        bytes[at + 12 + b] = static_cast<char>(sum.weighted >> (8 * b));
      }
      return;
    }
    if (at == 0) return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  Reseal(bytes);
  platform::archive::MemoryStream in(std::move(bytes));
  platform::archive::Archive ar(in, platform::archive::Archive::Mode::kLoad);
  qob::CDccCmdFrase dic;
  dic.Serialize(ar);
  const qob::CCompiledRuleTable& table = dic.GetRuleTable();
  for (int e = 0; e < table.KeywordEntries.GetSize(); ++e) {
    const qob::CKeyWordEntry* entry = table.KeywordEntries.GetAt(e);
    dic.FindKeywordEntry(entry->Text);
    for (const auto& rule : entry->Rules) {
      for (const auto& item : rule->Items) {
        for (size_t t = 0; t < item.Kinds.size(); ++t) {
          table.PoolText(qob::PoolOfMatchKind(item.Kinds[t]), item.Values[t]);
        }
      }
    }
  }
  platform::archive::MemoryStream out;
  platform::archive::Archive store(out, platform::archive::Archive::Mode::kStore);
  dic.Serialize(store);
  return 0;
}
