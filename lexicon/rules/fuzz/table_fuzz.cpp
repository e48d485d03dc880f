// Feeds arbitrary bytes to the loader of a rule dictionary, as it is read
// from the data archives. A load either fails cleanly or gives a table that
// answers look-ups and stores again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/archive/archive.h"
#include "qob/rules/rule_dictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::archive::MemoryStream in(std::string(reinterpret_cast<const char*>(data), size));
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
