/*
 * Tests CTranslationData, which loads a source and a target language plus the data of the pair
 * between them. The tests load the bundled pairs from the build data root and find files whatever
 * the letter case of the codes. They also check that pair archives round-trip byte for byte, that
 * members are looked up by index and that load failures come from damaged copies of the data. The
 * last test checks that the outside conjugation library is released target first.
 */
#include "qob/langdata/translation_data.h"

#include <gtest/gtest.h>

#include "platform/archive/stream.h"
#include "platform/system/files.h"
#include "test_support.h"

namespace qob {
namespace {

using langdata_test::BuiltDataRoot;
using langdata_test::CopyBuiltData;
using langdata_test::FakeConjugation;
using langdata_test::ReadBytes;
using langdata_test::TempFolder;
using langdata_test::WriteBytes;
using platform::system::RemovePath;

TEST(TranslationData, BundledPairsLoad) {
  for (const auto& [source, target] : {std::pair{"En", "Es"}, std::pair{"Es", "En"}}) {
    CTranslationData pair(source, target, BuiltDataRoot());
    // All three error strings are printed, so a failure shows whether the pair or one of its
    // languages failed.
    ASSERT_TRUE(pair.LoadPair()) << source << target << " " << pair.LastError() << " "
                                 << pair.Source().LastError() << pair.Target().LastError();
    // The pair name joins the source and target codes with "2", as in "En2Es".
    EXPECT_EQ(pair.PairName(), std::string(source) + "2" + target);
    EXPECT_EQ(pair.PairDictionaryMode(), 6);
    EXPECT_EQ(pair.PairDictionary(0)->Name, BuiltDataRoot() + "/" + pair.PairName() + ".DIC");
    EXPECT_EQ(pair.PairDictionary(0)->MainHandle, 0);  // every user opens its own copy
    EXPECT_EQ(pair.SourceLanguageName(), source);
    EXPECT_FALSE(pair.Target().GetVerbTypes().empty());
  }
  // The pair dictionary holds entries in the entry format.
  CHugeDic dictionary;
  dictionary.Name = BuiltDataRoot() + "/En2Es.DIC";
  ASSERT_EQ(dictionary.Open(6, 0), 1);
  std::string entry;
  ASSERT_EQ(dictionary.Lookup("house", entry), 1);
  // The whole entry text is compared as stored.
  EXPECT_EQ(entry, "#TSS#E\"casa\"*");
  EXPECT_GE(dictionary.GetCount(), 30);
}

TEST(TranslationData, CodesInAnyLetterCaseFindTheSameFiles) {
  CTranslationData pair("en", "ES", BuiltDataRoot());
  ASSERT_TRUE(pair.LoadPair());
  // The pair name keeps the letter case given, while the dictionary path uses the normalized file
  // name.
  EXPECT_EQ(pair.PairName(), "en2ES");
  EXPECT_EQ(pair.PairDictionary(0)->Name, BuiltDataRoot() + "/En2Es.DIC");
}

TEST(TranslationData, PairDataRoundTripsByteForByte) {
  TempFolder folder;
  for (const char* name : {"En2Es", "Es2En"}) {
    const std::string original = BuiltDataRoot() + "/" + name + ".dat";
    CTranslationData pair;
    ASSERT_TRUE(pair.LoadArchive(original)) << pair.LastError();
    ASSERT_TRUE(pair.SaveArchive(folder.File(name))) << pair.LastError();
    // Each bundled pair file must be rewritten with identical bytes after one load and save.
    EXPECT_TRUE(ReadBytes(folder.File(name)) == ReadBytes(original)) << name << " differs";
  }
  // An empty pair: its command phrases end the file with the flag 1.
  CTranslationData empty("Es", "En", folder.path());
  ASSERT_TRUE(empty.SaveArchive(folder.File("empty.dat")));
  const std::string bytes = ReadBytes(folder.File("empty.dat"));
  ASSERT_GE(bytes.size(), 2u);
  // The last two bytes of the file are 0x01 and 0x00.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), std::string("\x01\x00", 2));
  CTranslationData reloaded;
  ASSERT_TRUE(reloaded.LoadArchive(folder.File("empty.dat"))) << reloaded.LastError();
  ASSERT_TRUE(reloaded.SaveArchive(folder.File("again.dat")));
  // A saved empty pair survives a second load and save unchanged.
  EXPECT_TRUE(ReadBytes(folder.File("again.dat")) == bytes);
}

TEST(TranslationData, MembersByNumber) {
  CTranslationData pair("Es", "En", "/data");
  EXPECT_EQ(pair.RuleDictionary(CTranslationData::kCommandPhraseDictionary),
            &pair.CommandPhraseDictionary());
  EXPECT_TRUE(pair.CommandPhraseDictionary().IsCmdPhrase);
  // Indexes outside the valid range return null instead of a member.
  for (const int index : {-1, 7}) EXPECT_EQ(pair.RuleDictionary(index), nullptr);
  for (const int index : {-1, 5}) EXPECT_EQ(pair.PairDictionary(index), nullptr);
  EXPECT_EQ(pair.SourceDictionary(14), nullptr);
  // A target dictionary is looked up through the target language's own Dictionary.
  EXPECT_EQ(pair.TargetDictionary(13), pair.Target().Dictionary(13));
}

TEST(TranslationData, LoadFailures) {
  const struct {
    const char* what;
    const char* remove;  // file removed from a copy of the data
    size_t cut;          // or the pair data file cut to this size (0: not cut)
    // A row with neither a removed file nor a cut file removes the pair dictionary instead (see
    // the line below).
    bool source_loaded;  // the source language loaded before the failure
  } cases[] = {
      {"no pair data file", "Es2En.dat", 0, false},
      {"no pair dictionary is noticed only by users", nullptr, 0, true},
      {"no target proper nouns", "EnPNoun.DIC", 0, true},
      {"no source data file", "EsData.dat", 0, false},
      {"cut pair data file", nullptr, 40, false},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    CopyBuiltData(folder.path());
    if (c.remove) RemovePath(folder.File(c.remove));
    if (c.cut)
      WriteBytes(folder.File("Es2En.dat"), ReadBytes(folder.File("Es2En.dat")).substr(0, c.cut));
    // A missing pair dictionary does not make LoadPair fail, because the pair only records its
    // name.
    if (!c.remove && !c.cut) RemovePath(folder.File("Es2En.DIC"));
    CTranslationData pair("Es", "En", folder.path());
    const bool expect_ok = !c.remove && !c.cut;
    EXPECT_EQ(pair.LoadPair(), expect_ok) << c.what;
    // A loaded source has its first pattern array. With no pair data file the source is not
    // loaded, while a missing target file fails the load after the source loaded.
    EXPECT_EQ(pair.Source().PatternArray(0) != nullptr, c.source_loaded || expect_ok) << c.what;
  }
}

TEST(TranslationData, ReleasesTheTargetLanguageBeforeTheSource) {
  FakeConjugation conjugation;
  {
    // The binding gives only a conjugation library; with it no SetRegPath call is recorded.
    LibraryBinding binding{"/data", "", &conjugation, nullptr};
    CTranslationData pair("Es", "En", "/data", &binding);
  }
  // Construction opens Es as "0" and then En as "1", each followed by a user handle. Destruction
  // closes the target's user and language before the source's.
  EXPECT_EQ(conjugation.calls,
            (std::vector<std::string>{"SetDataPath /data", "Open 0", "OpenUser",
                                      "SetDataPath /data", "Open 1", "OpenUser", "CloseUser 7",
                                      "Close 1", "CloseUser 7", "Close 0"}));
}

}  // namespace
}  // namespace qob
