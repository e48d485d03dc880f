/*
 * Checks CStmDicRef, which holds the five dictionaries of one slot, read from a single data file.
 * The file name follows from the slot number and the root folder. Open reads the dictionaries in
 * member order and fails, with a reason in LastError, if any is damaged or missing or is followed
 * by extra bytes. Dictionary(i) maps the numbering of the exported interface onto the members.
 * SaveArchive refuses to write unless every dictionary has a main part.
 */
#include "stm_dic_ref.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace stemora {
namespace {

using test::TempDir;

std::string Lookup(qob::CHugeDic& dictionary, const std::string& key) {
  std::string data = "<none>";
  dictionary.Lookup(key, data);
  return data;
}

// The slot number picks the language file: 0 Es, 1 En, 2 It, 3 De, 5 Pt, with 6 and 9 both Xx. A
// trailing separator on the root is not doubled, and the separator follows the root's style, with
// a backslash for an empty root.
TEST(StmDicRefTest, DataFilePathFollowsTheRootFolder) {
  struct Case {
    int slot;
    const char* root;
    const char* path;
  };
  const Case cases[] = {
      {0, "C:\\Data", "C:\\Data\\StmDataEs.dat"},
      {0, "C:\\Data\\", "C:\\Data\\StmDataEs.dat"},  // no doubled separator
      {0, "", "\\StmDataEs.dat"},
      {3, "C:\\Data", "C:\\Data\\StmDataDe.dat"},
      {1, "/srv/velmora", "/srv/velmora/StmDataEn.dat"},
      {5, "/srv/velmora/", "/srv/velmora/StmDataPt.dat"},
      {6, "/srv", "/srv/StmDataXx.dat"},
      {9, "/srv", "/srv/StmDataXx.dat"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CStmDicRef(c.slot, c.root).DataFilePath(), c.path) << c.slot << " " << c.root;
  }
}

TEST(StmDicRefTest, OpensTheFiveDictionariesInMemberOrder) {
  TempDir dir;
  test::WriteStmData(dir.File("StmDataEn.dat"), test::SampleEntries());
  CStmDicRef slot(1, dir.path());
  ASSERT_TRUE(slot.Open()) << slot.LastError();
  EXPECT_EQ(Lookup(slot.IrregNounDict, "men"), "man");
  EXPECT_EQ(Lookup(slot.IrregVerbDict, "went"), "go");
  EXPECT_EQ(Lookup(slot.VerbSuffixDict, "ed"), ",e");
  EXPECT_EQ(Lookup(slot.NounSuffixDict, "s"), "");
  EXPECT_EQ(Lookup(slot.PreffixDict, "re"), "again");
  // The numbering of the exported interface differs from the member order.
  EXPECT_EQ(slot.Dictionary(0), &slot.IrregNounDict);
  EXPECT_EQ(slot.Dictionary(1), &slot.IrregVerbDict);
  EXPECT_EQ(slot.Dictionary(2), &slot.NounSuffixDict);
  EXPECT_EQ(slot.Dictionary(3), &slot.PreffixDict);
  EXPECT_EQ(slot.Dictionary(4), &slot.VerbSuffixDict);
  // Any index past 4 gives null.
  EXPECT_EQ(slot.Dictionary(5), nullptr);
}

// A dictionary the storage library cannot read must fail the open: an open
// slot with an empty member would silently find nothing.
TEST(StmDicRefTest, DamagedOrMissingDictionaryFailsTheOpen) {
  TempDir dir;
  const std::string path = dir.File("StmDataEs.dat");
  test::WriteStmData(path, test::SampleEntries());
  const std::string good = test::ReadBytes(path);

  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string flipped = good;
  // Flipping bits of the middle byte keeps the file length but makes its contents unreadable.
  flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x5A);
  const Case cases[] = {
      {"cut after four dictionaries and a half", good.substr(0, good.size() * 9 / 10)},
      {"cut in the first dictionary", good.substr(0, 20)},
      {"a byte changed in the middle", flipped},
      {"empty file", ""},
      {"bytes after the last dictionary", good + "junk"},
  };
  // Each damaged form is written over the same path and opened by a fresh slot, which must fail
  // with a reason. The intact bytes then open, showing the failures came from the damage alone.
  for (const Case& c : cases) {
    test::WriteBytes(path, c.bytes);
    CStmDicRef slot(0, dir.path());
    EXPECT_FALSE(slot.Open()) << c.what;
    EXPECT_FALSE(slot.LastError().empty()) << c.what;
  }
  test::WriteBytes(path, good);
  CStmDicRef slot(0, dir.path());
  EXPECT_TRUE(slot.Open()) << slot.LastError();
}

TEST(StmDicRefTest, MissingFileFailsTheOpen) {
  TempDir dir;
  CStmDicRef slot(2, dir.path());
  EXPECT_FALSE(slot.Open());
  // Slot 2 reads StmDataIt.dat, and the error names that file.
  EXPECT_NE(slot.LastError().find("StmDataIt.dat"), std::string::npos) << slot.LastError();
}

TEST(StmDicRefTest, StoringWithoutEveryDictionaryFails) {
  TempDir dir;
  CStmDicRef slot(0, dir.path());
  // No dictionary has a main part: nothing may be written, since every
  // member after a missing one would be read in its place.
  EXPECT_FALSE(slot.SaveArchive(dir.File("StmDataEs.dat")));
  // The error names the irregular nouns, the first member, since that is the first dictionary
  // found missing.
  EXPECT_NE(slot.LastError().find("irregular nouns"), std::string::npos) << slot.LastError();
}

}  // namespace
}  // namespace stemora
