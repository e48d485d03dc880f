// The editor's groups: loading an entry, building its texts back, copying
// and describing a group.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glossmith/entry_conversions.h"
#include "glossmith/word_trad.h"

namespace glossmith {
namespace {

// The fixture holds the speciality list and the two output strings that every BuildEntryTexts call
// in a test writes into, so each check reads the latest build.
class EditorEntryModelTest : public ::testing::Test {
 protected:
  // Entry 0 the general field; MD is speciality 1, LA 2, IN 3.
  const std::vector<std::string> specialities_ = {"", "MD", "LA", "IN"};

  // The default index 0 leaves a meaning in the general field, while 1 to 3 place it under MD, LA
  // or IN.
  CWordMean Mean(std::string text, int index = 0) {
    CWordMean mean;
    mean.text = std::move(text);
    mean.set_speciality_index(index);
    return mean;
  }

  // Subject meanings and commands are optional, and every other CWordTrad field keeps its default,
  // which the copy test relies on.
  CWordTrad Group(int type_index, std::vector<CWordMean> general,
                  std::vector<CWordMean> subject = {}, std::string commands = {}) {
    CWordTrad trad;
    trad.type_index = type_index;
    trad.general = std::move(general);
    trad.subject = std::move(subject);
    trad.commands = std::move(commands);
    return trad;
  }

  // These are reused across builds, which is why the failure cases can show that a failed build
  // empties entry_.
  std::string entry_, types_;
};

TEST_F(EditorEntryModelTest, LoadsAndSavesAnEntryUnchanged) {
  std::vector<CWordTrad> groups;
  // The third argument, "blue", becomes the loaded group's headword, and the MD meaning is mapped
  // to speciality 1 through specialities_.
  ASSERT_TRUE(LoadEntry(R"((W=SS)?{"azul"}:{"azul",@MD"azulado"$,SETMODO(1)})", "XJ;MD:AA",
                        "blue", specialities_, &groups));
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].headword, "blue");
  EXPECT_EQ(groups[0].type_index, 0);
  EXPECT_EQ(groups[1].type_index, 1);
  ASSERT_EQ(groups[1].subject.size(), 1u);
  EXPECT_EQ(groups[1].subject[0].speciality_index(), 1);
  EXPECT_EQ(groups[1].subject[0].defines_type, 1);
  EXPECT_EQ(groups[1].commands, "SETMODO(1)");

  // The rebuild must give back both texts byte for byte, including the commands and the speciality
  // written again as "MD".
  ASSERT_TRUE(BuildEntryTexts(groups, specialities_, &entry_, &types_));
  EXPECT_EQ(entry_, R"((W=SS)?{"azul"}:{"azul",@MD"azulado"$,SETMODO(1)})");
  EXPECT_EQ(types_, "XJ;MD:AA");

  // Unreadable: nothing loads.
  EXPECT_FALSE(LoadEntry(R"({"x"})", "SS", "w", specialities_, &groups));
  // groups still held two groups from the load above, so a failed load clears its output rather
  // than leaving it as it was.
  EXPECT_TRUE(groups.empty());
}

TEST_F(EditorEntryModelTest, KeepsMeaningsThatDoNotFitTheGeneralList) {
  // Eleven general meanings and one of the field ZZ, which the list lacks.
  std::string entry = R"("m0")";
  // With "m0" first, this gives eleven general meanings: m0 plain, then m1 to m10 marked @GG.
  for (int i = 1; i < 11; ++i) entry += ",@GG\"m" + std::to_string(i) + "\"";
  entry += R"(,@ZZ"z")";
  std::vector<CWordTrad> groups;
  ASSERT_TRUE(LoadEntry(entry, "SS;ZZ:SS", "w", specialities_, &groups));
  // The general list stops at ten, so m10 moves to the subject list with speciality 0. ZZ is not
  // in specialities_, so it is kept as an unlisted field instead of an index.
  ASSERT_EQ(groups[0].general.size(), 10u);
  ASSERT_EQ(groups[0].subject.size(), 2u);
  EXPECT_EQ(groups[0].subject[0].text, "m10");
  EXPECT_EQ(groups[0].subject[0].speciality_index(), 0);
  EXPECT_EQ(groups[0].subject[1].unlisted_field(), "ZZ");

  // Through a copy and a save, the eleventh is written as general and ZZ
  // keeps its field and the type it fixes.
  CWordTrad copy;
  groups[0].CopyTo(copy);
  // The result must match the original text, with m10 written as @GG again and ZZ kept.
  ASSERT_TRUE(BuildEntryTexts(std::span(&copy, 1), specialities_, &entry_, &types_));
  EXPECT_EQ(entry_, entry);
  EXPECT_EQ(types_, "SS;ZZ:SS");

  // Once its position is chosen, the kept field goes.
  copy.subject[1].set_speciality_index(2);
  ASSERT_TRUE(BuildEntryTexts(std::span(&copy, 1), specialities_, &entry_, &types_));
  EXPECT_NE(entry_.find(R"(@LA"z")"), std::string::npos) << entry_;
}

TEST_F(EditorEntryModelTest, SavesGroupsOfOneTypeAsOne) {
  const std::vector<CWordTrad> groups = {Group(0, {Mean("a")}, {}, "A"),
                                         Group(0, {Mean("b")}, {}, "B")};
  ASSERT_TRUE(BuildEntryTexts(groups, specialities_, &entry_, &types_));
  // Two groups of type 0 are merged: the second group's meaning is appended as @GG, and both
  // command strings follow the meanings as "A,B" under the single type "SS".
  EXPECT_EQ(entry_, R"("a",@GG"b",A,B)");
  EXPECT_EQ(types_, "SS");
}

TEST_F(EditorEntryModelTest, SaveFailsForWhatCannotBeStored) {
  struct Case {
    const char* why;
    std::vector<CWordTrad> groups;
  };
  const Case cases[] = {
      {"no groups", {}},
      {"SS VT VA", {Group(0, {Mean("a")}), Group(3, {Mean("b")}), Group(13, {Mean("c")})}},
      {"composite type", {Group(-1, {Mean("a")})}},
      {"brace in a meaning", {Group(0, {Mean("a}")})}},
      {"only a group without meanings", {Group(0, {})}},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(BuildEntryTexts(c.groups, specialities_, &entry_, &types_)) << c.why;
    // entry_ may still hold an earlier build, so this also checks that failure resets it.
    EXPECT_EQ(entry_, "");
  }
  // A group with only subject meanings reads back editable.
  const std::vector<CWordTrad> subject_only = {Group(0, {}, {Mean("x", 1)}),
                                               Group(1, {Mean("y")})};
  ASSERT_TRUE(BuildEntryTexts(subject_only, specialities_, &entry_, &types_));
  std::vector<CWordTrad> read;
  ASSERT_TRUE(LoadEntry(entry_, types_, "w", specialities_, &read)) << entry_;
  EXPECT_EQ(read[0].subject[0].speciality_index(), 1);
}

TEST_F(EditorEntryModelTest, DescribesAGroupForTheList) {
  std::vector<std::string> short_names(18);
  short_names[0] = "Noun.";
  CWordMean casa = Mean("casa");
  casa.gender = 1;
  CWordMean hogares = Mean("hogares", 3);
  hogares.plural = 1;
  const CWordTrad noun = Group(0, {casa, Mean("hogar")}, {hogares});
  // The short name of type 0 comes first, followed by "#". Meanings are joined by " , ", gender 1
  // adds "(f)", and a subject meaning shows its speciality as "[3]" and plural 1 as "(s)".
  EXPECT_EQ(noun.DescribeLine(short_names), "Noun.#casa(f) , hogar , [3]hogares(s)");
  // For type -1 there is no short name, so the line is only the meaning texts.
  EXPECT_EQ(Group(-1, {Mean("x")}).DescribeLine(short_names), "x");
}

TEST_F(EditorEntryModelTest, CopyMakesTheTargetEqual) {
  CWordMean subject = Mean("s", 2);
  subject.defines_type = 1;
  CWordTrad source = Group(3, {Mean("a"), Mean("b")}, {subject}, "C");
  source.headword = "w";
  CWordTrad target = Group(0, {Mean("x"), Mean("y"), Mean("z")}, {Mean("t"), Mean("u")});
  target.allowed_types = 7;
  target.target_language = 4;
  // The target starts with longer lists (3 general, 2 subject). The copy replaces them entirely,
  // but allowed_types and target_language stay as they were on the target.
  source.CopyTo(target);
  EXPECT_EQ(target.headword, "w");
  EXPECT_EQ(target.type_index, 3);
  ASSERT_EQ(target.general.size(), 2u);
  EXPECT_EQ(target.general[1].text, "b");
  ASSERT_EQ(target.subject.size(), 1u);
  EXPECT_EQ(target.subject[0].speciality_index(), 2);
  EXPECT_EQ(target.subject[0].defines_type, 1);
  EXPECT_EQ(target.commands, "C");
  EXPECT_EQ(target.allowed_types, 7u);
  EXPECT_EQ(target.target_language, 4);
}

TEST_F(EditorEntryModelTest, FallbackShowsEveryQuotedTextWhole) {
  const std::string long_text(300, 'x');
  std::vector<CWordTrad> groups;
  // The text does not parse normally, yet the fallback still yields two groups. Each keeps its
  // first quoted text whole, even at 300 characters, and the unclosed quote adds nothing.
  LoadFallback("{\"a\"}:(W=XX)?{\"" + long_text + "\",\"unclosed", "w", &groups);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].general[0].text, "a");
  EXPECT_EQ(groups[1].general[0].text, long_text);
  EXPECT_EQ(groups[1].type_index, -1);
  EXPECT_EQ(groups[1].headword, "w");

  EXPECT_EQ(FindSpecialityIndex(specialities_, "LA"), 2);
  // An unknown identifier falls back to index 0, the general field.
  EXPECT_EQ(FindSpecialityIndex(specialities_, "ZZ"), 0);
  EXPECT_EQ(GetSpeciality(specialities_, 3), "IN");
  // Indexes outside the list on either side give an empty identifier.
  EXPECT_EQ(GetSpeciality(specialities_, 4), "");
  EXPECT_EQ(GetSpeciality(specialities_, -1), "");
}

}  // namespace
}  // namespace glossmith
