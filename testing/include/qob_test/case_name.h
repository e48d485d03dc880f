// Names for the cases of parameterized tests, so that CTest and GoogleTest
// list a case by what it holds rather than by its index or its bytes:
//
//   INSTANTIATE_TEST_SUITE_P(Table, EndToEndTest, ::testing::ValuesIn(kCases),
//                            [](const auto& info) {
//                              return qob::test::CaseName({info.param.pair, info.param.sentence});
//                            });
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace qob::test {

// Joins the non-empty parts with "_", keeping ASCII letters and digits only
// (all a GoogleTest name may hold): every run of other bytes, Windows-1252
// letters included, becomes one "_". Never empty ("empty" when nothing is
// left). The caller picks parts that tell its cases apart: GoogleTest
// rejects two cases of one suite with the same name.
inline std::string CaseName(std::initializer_list<std::string_view> parts) {
  std::string name;
  for (std::string_view part : parts) {
    bool gap = !name.empty();
    for (char c : part) {
      const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
      if (!keep) {
        gap = !name.empty();
        continue;
      }
      if (gap) name += '_';
      gap = false;
      name += c;
    }
  }
  return name.empty() ? std::string("empty") : name;
}

}  // namespace qob::test
