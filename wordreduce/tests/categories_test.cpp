#include "categories.h"

#include <gtest/gtest.h>

namespace stemora {
namespace {

TEST(CategoriesTest, MembershipIsASubstringTest) {
  EXPECT_TRUE(InCategoryList(kVerbCategories, "ST"));  // inside "VST"
  EXPECT_TRUE(InCategoryList(kNounCategories, "SS"));
  EXPECT_FALSE(InCategoryList(kNounCategories, "DD"));
  EXPECT_TRUE(InCategoryList(kBeCategories, "E;"));  // across the separator
  for (std::string_view list :
       {kNounCategories, kAdjectiveCategories, kAiCategories, kVerbCategories, kVaCategories,
        kOoCategories, kBeCategories, kDdCategories, kRdCategories}) {
    EXPECT_TRUE(InCategoryList(list, "")) << list;
  }
}

TEST(CategoriesTest, TypeFieldGivesItsFirstTwoCharacters) {
  struct Case {
    const char* data;
    bool found;
    const char* code;
  };
  const Case cases[] = {
      {"#Ecasa#TSSF", true, "SS"},
      {"#TVT#Eto have", true, "VT"},
      {"#TS", true, "S"},
      {"#Ecasa", false, ""},     // no T field
      {"#T#Ecasa", false, ""},   // an empty T field
      {"#A#C#F", false, ""},     // markers are not read in this format
      {"", false, ""},
  };
  for (const Case& c : cases) {
    std::string code = "stale";
    EXPECT_EQ(GetCategoryCode(code, c.data, CategoryFormat::kTypeField), c.found) << c.data;
    EXPECT_EQ(code, c.code) << c.data;
  }
}

TEST(CategoriesTest, MarkersGiveTheCodeOfTheirCombination) {
  struct Case {
    const char* data;
    const char* code;  // empty: no code
  };
  const Case cases[] = {
      {"#A", "SS"}, {"#C", "AA"}, {"#F", "DD"}, {"#G", "OO"}, {"#K", "RD"},
      {"#D", "VV"}, {"#E", "VV"}, {"#P", "VV"}, {"#D#E#P", "VV"},  // verb markers count once
      {"#A#G", "AO"}, {"#A#E", "LK"}, {"#F#P", "QG"}, {"#C#D", "UB"},
      {"#A#C", "XJ"}, {"#A#F", "XK"}, {"#C#F", "XM"},
      {"#A#F#D", "QA"}, {"#A#C#E", "QB"}, {"#C#F#P", "QE"}, {"#A#C#F", "QZ"},
      {"#A#C#F#D", "QL"},
      {"xx#Ayy#Ezz", "LK"},  // markers anywhere in the text
      {"#G#K", ""},         // a pair without a code
      {"#A#G#K", ""},       // a triple without a code
      {"#A#C#F#G", ""},     // four without the verb
      {"#A#C#F#G#D", ""},   // five
      {"#TSS", ""},         // no marker: the T field is not read in this format
      {"#TSS#Ecasa", "VV"}, // ... and "#E" is a verb marker wherever it stands
  };
  for (const Case& c : cases) {
    std::string code = "stale";
    EXPECT_EQ(GetCategoryCode(code, c.data, CategoryFormat::kMarkers), *c.code != '\0') << c.data;
    EXPECT_EQ(code, c.code) << c.data;
  }
}

}  // namespace
}  // namespace stemora
