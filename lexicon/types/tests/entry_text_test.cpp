// Which meanings of an entry text the types text marks as defining their
// group's type, read by both dialects.

#include "qob/types/entry_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace qob {
namespace {

TEST(EntryTextMarksTest, ReadsEachMeaningsMarkFromTheTypesText) {
  struct Case {
    std::string_view entry;
    std::string_view types;
    std::vector<int> defines_type;  // per meaning of the single group
  };
  const Case cases[] = {
      {R"("a",@MD"b",@GG"c")", "SS;MD:SS", {0, 1, 0}},
      {R"("a",@MD"b",@GG"c")", "SS;GG:SS;MD:SS", {0, 1, 1}},
      {R"("a",@MD"b",@MD"c")", "SS;MD:SS", {0, 1, 1}},
      // Another type, another field, no marks at all.
      {R"("a",@MD"b")", "SS;MD:AA", {0, 0}},
      {R"("a",@MD"b")", "SS;MX:SS", {0, 0}},
      {R"("a",@MD"b")", "SS", {0, 0}},
      // The mark found anywhere in the text, as a piece of a longer part.
      {R"("a",@MD"b")", "SS;XX:YY;MD:SSZ", {0, 1}},
      {R"("a",@MD"b")", "SS;;MD:SS;", {0, 1}},
      // Cut short at the end, or without its ";": no mark.
      {R"("a",@MD"b")", "SS;MD:S", {0, 0}},
      {R"("a",@MD"b")", "SSMD:SS", {0, 0}},
      {R"("a",@MD"b")", "SS:MD:SS", {0, 0}},
  };
  for (const EntryTextDialect dialect : {kEditorEntryText, kServerEntryText}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.entry) + " / " + std::string(c.types));
      EntryTextModel model(dialect);
      ASSERT_EQ(model.Parse(c.entry, c.types), 1);
      const auto& meanings = model.Group(0).meanings;
      ASSERT_EQ(meanings.size(), c.defines_type.size());
      for (size_t i = 0; i < meanings.size(); ++i)
        EXPECT_EQ(meanings[i].defines_type, c.defines_type[i]) << "meaning " << i;
    }
  }
}

// Several groups: each meaning is judged by its own group's type; many
// meanings of one field all read the one mark.
TEST(EntryTextMarksTest, MarksBelongToTheGroupsType) {
  EntryTextModel model(kServerEntryText);
  ASSERT_EQ(model.Parse(R"((W=SS)?{"a",@MD"b"}:{"c",@MD"d"})", "XJ;MD:AA"), 2);
  EXPECT_EQ(model.Group(0).type, "SS");
  EXPECT_EQ(model.Group(1).type, "AA");
  EXPECT_EQ(model.Group(0).meanings[1].defines_type, 0);
  EXPECT_EQ(model.Group(1).meanings[1].defines_type, 1);

  std::string entry = R"("a")";
  std::string types = "SS";
  for (int i = 0; i < 500; ++i) {
    const std::string field = {static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26)};
    entry += ",@" + field + "\"m\"";
    if (i % 3 == 0) types += ";" + field + ":SS";
  }
  ASSERT_EQ(model.Parse(entry, types), 1);
  const auto& meanings = model.Group(0).meanings;
  ASSERT_EQ(meanings.size(), 501u);
  for (int i = 0; i < 500; ++i)
    EXPECT_EQ(meanings[static_cast<size_t>(i) + 1].defines_type, i % 3 == 0 ? 1 : 0) << i;
  std::string built_entry, built_types;
  ASSERT_TRUE(model.BuildTexts(&built_entry, &built_types));
  EXPECT_EQ(built_types, types) << "the marks are written back as read";
}

}  // namespace
}  // namespace qob
