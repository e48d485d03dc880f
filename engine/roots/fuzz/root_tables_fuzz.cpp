// Fuzz target: the root list tables read from arbitrary text, then used to
// merge and choose over a fixed list of analyses.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qob/roots/list_of_roots.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qob::RootTables tables;
  std::string error;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!tables.Parse(text, "fuzz", &error)) return 0;
  std::vector<qob::RootAnalysis> list(4);
  const char* types[] = {"SS", "AA", "VV", "VV"};
  for (size_t i = 0; i < list.size(); ++i) {
    list[i].Type = types[i];
    list[i].Mood = static_cast<int32_t>(i);
    list[i].Root = i < 2 ? "a" : "b";
  }
  qob::RootWord word;
  qob::CListOfRoots roots(tables, nullptr, list, word);
  roots.Choose();
  return 0;
}
