// The five interface-language catalogues as the build copied them beside the
// server library.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "built_catalogues.h"
#include "options/direction_list.h"
#include "options/doc_type_table.h"
#include "platform/ui/catalogue.h"

namespace lingoport {
namespace {

namespace fs = std::filesystem;
using platform::ui::Catalogue;
using platform::ui::CatalogueKind;
using platform::ui::CatalogueRef;

using testing::kCatalogueAcronyms;
using testing::LoadBuiltCatalogue;

// English is loaded first as the reference, and the loop compares it with itself as well.
TEST(LingoportCataloguesTest, AllFiveHoldTheSameEntriesAndTheirPictures) {
  const CatalogueRef english = LoadBuiltCatalogue("En");
  ASSERT_TRUE(english);
  for (const char* acronym : kCatalogueAcronyms) {
    SCOPED_TRACE(acronym);
    const CatalogueRef c = LoadBuiltCatalogue(acronym);
    ASSERT_TRUE(c);
    // The catalogues must hold identical key sets, so any entry looked up in one language exists
    // in every other.
    EXPECT_EQ(c->Keys(), english->Keys());
    for (const auto& key : c->Keys()) {
      // An empty path means the entry has no picture; any other path must name an existing regular
      // file.
      const fs::path picture = c->Picture(key.kind, key.number);
      if (!picture.empty()) {
        EXPECT_TRUE(fs::is_regular_file(picture)) << picture;
      }
    }
    for (uint32_t n : {100, 101, 102, 124, 134, 135, 137, 140, 547, 548, 552}) {
      EXPECT_FALSE(c->String(n).empty()) << n;
    }
    // The Options dialog and its three pages (their controls are among
    // the keys compared above).
    for (uint32_t n : {123, 125, 126, 127}) EXPECT_TRUE(c->HasDialog(n)) << n;
    // Strings 1000 to 1013 must each contain at least one '|'.
    for (uint32_t n = 1000; n <= 1013; ++n) {
      EXPECT_NE(c->String(n).find('|'), std::string_view::npos) << n;
    }
    for (uint32_t n = 1100; n <= 1103; ++n) EXPECT_FALSE(c->String(n).empty()) << n;
    EXPECT_NE(c->Text(CatalogueKind::kRibbon, 1009).find("%LabelTabVelmora%"),
              std::string_view::npos);
    for (uint32_t n : {103, 120, 128, 129, 1001, 1002, 1011, 1015, 1019}) {
      EXPECT_FALSE(c->Picture(CatalogueKind::kIcon, n).empty()) << n;
    }
    for (uint32_t n : {108, 1006, 1008, 5005}) {
      EXPECT_FALSE(c->Picture(CatalogueKind::kBitmap, n).empty()) << n;
    }
    EXPECT_FALSE(c->Picture(CatalogueKind::kAnimation, 1000).empty());
    EXPECT_EQ(c->Text(CatalogueKind::kCursor, 5000), "hand");
    EXPECT_EQ(c->Text(CatalogueKind::kCursor, 5001), "arrow");
  }
}

// Document-type rows must each split into five fields. Field 0 is the type, fields 1 and 2 must
// not be empty, field 3 is the library, and field 4 holds the flags. Of the fourteen known types,
// exactly 1–7 and 19 must appear, each once.
TEST(LingoportCataloguesTest, DocumentTypeRowsHaveFiveFieldsAndKnownTypes) {
  const std::set<long> known = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 19};
  for (const char* acronym : kCatalogueAcronyms) {
    SCOPED_TRACE(acronym);
    const CatalogueRef c = LoadBuiltCatalogue(acronym);
    ASSERT_TRUE(c);
    std::set<long> types;
    // The loop stops at the first missing number, so a gap in the rows hides every row after it.
    for (uint32_t n = 600; c->Has(CatalogueKind::kString, n); ++n) {
      const auto split = SplitDocTypeRow(c->String(n));
      ASSERT_TRUE(split) << n;
      const auto& fields = *split;
      const long type = ReadTypeNumber(fields[0]);
      EXPECT_TRUE(known.count(type)) << n;
      EXPECT_TRUE(types.insert(type).second) << "type " << type << " twice";
      EXPECT_FALSE(fields[1].empty());
      EXPECT_FALSE(fields[2].empty());
      // An 'S' or 's' anywhere in the fifth field marks the type as saved by the translator.
      const bool saves = fields[4].find_first_of("Ss") != std::string_view::npos;
      // RTF (3) and plain text (6) are the types the translator saves itself.
      EXPECT_EQ(saves, type == 3 || type == 6) << n;
      // Converters that are not installed name their library all the same.
      EXPECT_EQ(fields[3].empty(), type == 3 || type == 6 || type == 7 || type == 19) << n;
      if (type == 2) {
        EXPECT_EQ(fields[3], "libpapyrin.so");
      }
      // All documents come first, so the chooser opens on every file.
      if (n == 600) {
        EXPECT_EQ(type, 19);
        EXPECT_EQ(fields[1], "*");
      }
    }
    EXPECT_EQ(types, (std::set<long>{1, 2, 3, 4, 5, 6, 7, 19}));
  }
}

// String 700, parsed against the five names in list 800, must give these fourteen directions in
// this order. Each speciality in list 900 must contain '-', and the string numbered 900 plus their
// count must be "?".
TEST(LingoportCataloguesTest, DirectionsLanguagesAndSpecialities) {
  std::vector<int32_t> expected;
  for (auto [s, t] : {std::pair{0, 1}, {0, 2}, {0, 4}, {1, 0}, {1, 2}, {1, 4}, {2, 0},
                      {2, 1}, {2, 3}, {2, 4}, {3, 2}, {4, 0}, {4, 1}, {4, 2}}) {
    expected.push_back(MakeTrdLang(s, t));
  }
  for (const char* acronym : kCatalogueAcronyms) {
    SCOPED_TRACE(acronym);
    const CatalogueRef c = LoadBuiltCatalogue(acronym);
    ASSERT_TRUE(c);
    const auto names = c->List(800);
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(ParseDirectionList(c->String(700), static_cast<int32_t>(names.size())), expected);
    const auto specialities = c->List(900);
    EXPECT_FALSE(specialities.empty());
    for (const auto& s : specialities) EXPECT_NE(s.find('-'), std::string::npos) << s;
    EXPECT_EQ(c->String(900 + static_cast<uint32_t>(specialities.size())), "?");
  }
}

TEST(LingoportCataloguesTest, DirectionListParsing) {
  // '.' or ',' joins source and target, while '-' and '|' separate items. Spaces and stray
  // separators are ignored.
  EXPECT_EQ(ParseDirectionList("0.1-1.0|2,3", 5),
            (std::vector<int32_t>{MakeTrdLang(0, 1), MakeTrdLang(1, 0), MakeTrdLang(2, 3)}));
  EXPECT_EQ(ParseDirectionList(" |-0 . 1 ;: ", 5), (std::vector<int32_t>{MakeTrdLang(0, 1)}));
  // Unknown codes, a language to itself and an item without a target (0).
  EXPECT_EQ(ParseDirectionList("5.1-1.1-3-0-9999999999999.1", 5),
            (std::vector<int32_t>{MakeTrdLang(3, 0)}));
  EXPECT_TRUE(ParseDirectionList("", 5).empty());
  // With zero languages every code is unknown, so nothing is kept.
  EXPECT_TRUE(ParseDirectionList("0.1", 0).empty());
}

}  // namespace
}  // namespace lingoport
