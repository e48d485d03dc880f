// Opening and closing spell objects: where their settings come from, what a
// bad handle gets, the general dictionary, the library's export table.
#include <memory>

#include "handles.h"
#include "language_settings.h"
#include "orthokit/orthokit.h"
#include "platform/modules/modules.h"
#include "platform/system/registry.h"
#include "qob/dictionary/huge_dic.h"
#include "spell_fixture.h"

namespace orthokit {
namespace {

using SpellObjectTest = testing::SpellTest;

// BuildLanguageKey puts "Orthokit\LanguageN" under the base set by OtSetRegPath; a null base gives
// the default key, and a separating backslash is added only when the base lacks one, so the
// trailing one in the second case is not doubled.
TEST_F(SpellObjectTest, LanguageKeys) {
  const struct {
    const char* base;
    int language;
    const char* key;
  } cases[] = {
      {nullptr, 1, "Software\\Velmora LLC\\Orthokit\\Language1"},
      {"Software\\Velmora LLC\\Tools\\", 2, "Software\\Velmora LLC\\Tools\\Orthokit\\Language2"},
      {"Software\\Other", 0, "Software\\Other\\Orthokit\\Language0"},
  };
  for (const auto& c : cases) {
    OtSetRegPath(c.base);
    EXPECT_EQ(BuildLanguageKey(c.language), c.key);
  }
  const struct {
    const char* text;
    int number;
  } numbers[] = {{"1", 1}, {"x", 0}, {"", 0}, {" 12abc", 12}, {"-3", -3}, {"99999999999", 2147483647}};
  for (const auto& n : numbers) EXPECT_EQ(LanguageNumber(n.text), n.number) << n.text;
  EXPECT_EQ(LanguageNumber(nullptr), 0);
}

TEST_F(SpellObjectTest, OpenReadsTheLanguageKey) {
  MakeDictionary("main.dic", {"casa"});
  // A change table that exists, for the "existing CTable" case.
  WriteFile(Path("ct.txt"), "ph,f\n");
  const struct {
    const char* name;
    const char* base;
    const char* language;
    const char* settings;
    const char* registry_dict;  // HKLM value under the base, when set
    // Open fails when Dict is absent, empty or names no file, or when a named CTable or Rules file
    // is missing or is a folder; empty CTable and Rules values mean none. For a base outside the
    // default tree the settings file is not used even when it holds the section, and only the
    // registry value lets the open succeed.
    bool opens;
  } cases[] = {
      {"configured", nullptr, "1", "[\\Orthokit\\Language1]\nDict=$/main.dic\n", nullptr, true},
      {"no Dict", nullptr, "1", "[\\Orthokit\\Language1]\nAlphabet=abc\n", nullptr, false},
      {"empty Dict", nullptr, "1", "[\\Orthokit\\Language1]\nDict=\n", nullptr, false},
      {"missing dictionary file", nullptr, "1", "[\\Orthokit\\Language1]\nDict=$/none.dic\n", nullptr,
       false},
      {"no number is language 0", nullptr, "x", "[\\Orthokit\\Language0]\nDict=$/main.dic\n", nullptr,
       true},
      {"base with backslash", "Software\\Velmora LLC\\Tools\\", "2",
       "[\\Tools\\Orthokit\\Language2]\nDict=$/main.dic\n", nullptr, true},
      {"base outside the suite, file only", "Software\\Other", "1",
       "[\\Orthokit\\Language1]\nDict=$/main.dic\n[\\Other\\Orthokit\\Language1]\nDict=$/main.dic\n",
       nullptr, false},
      {"base outside the suite, registry", "Software\\Other", "1", "", "main.dic", true},
      {"missing CTable", nullptr, "1", "[\\Orthokit\\Language1]\nDict=$/main.dic\nCTable=$/none.txt\n",
       nullptr, false},
      {"missing Rules", nullptr, "1", "[\\Orthokit\\Language1]\nDict=$/main.dic\nRules=$/none.txt\n",
       nullptr, false},
      {"CTable is a folder", nullptr, "1", "[\\Orthokit\\Language1]\nDict=$/main.dic\nCTable=$\n",
       nullptr, false},
      {"empty CTable and Rules", nullptr, "1",
       "[\\Orthokit\\Language1]\nDict=$/main.dic\nCTable=\nRules=\n", nullptr, true},
      {"existing CTable", nullptr, "1", "[\\Orthokit\\Language1]\nDict=$/main.dic\nCTable=$/ct.txt\n",
       nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSettings(c.settings);
    // Clearing the key before every case keeps the value written by the registry case from
    // reaching the cases after it.
    platform::system::registry::DeleteTree(platform::system::Hive::kLocalMachine, "Software\\Other");
    if (c.registry_dict)
      platform::system::registry::WriteString(platform::system::Hive::kLocalMachine,
                                              "Software\\Other\\Orthokit\\Language1", "Dict",
                                              Path(c.registry_dict));
    // Set in every case, null included, so each case starts from its own base and not from the
    // previous one.
    OtSetRegPath(c.base);
    const intptr_t handle = OtOpen(c.language, 0);
    EXPECT_EQ(handle != 0, c.opens);
    // Called on a zero handle too; bad handles are ignored, as the next test shows.
    OtClose(handle);
  }
}

TEST_F(SpellObjectTest, OpenSetsUpTheObject) {
  MakeDictionary("main.dic", {"casa"});
  // The Alphabet is 120 letters long; the open cuts it to 99, as checked below.
  WriteSettings("[\\Orthokit\\Language3]\nDict=$/main.dic\nDUser=$/sub/user.dic\nAlphabet=" +
                std::string(120, 'a') + "\n");
  // The user dictionary's folder exists; the file does not yet.
  WriteFile(Path("sub/keep"), "");
  const intptr_t handle = OtOpen("3", 0);
  ASSERT_NE(handle, 0);
  // The open creates the user dictionary file when its folder exists.
  EXPECT_TRUE(Exists(Path("sub/user.dic")));
  const CSpellChecker* checker = SpellHandles().Find(handle);
  ASSERT_NE(checker, nullptr);
  EXPECT_EQ(checker->LanguageSlot(), "3");
  EXPECT_EQ(checker->Alphabet(), std::string(99, 'a'));
  // A nonzero UserPartHandle shows the user dictionary attached to the main dictionary.
  EXPECT_NE(checker->MainDictionary()->UserPartHandle, 0);
  // OtOptions returns the options it has just set.
  EXPECT_EQ(OtOptions(handle, 7), 7);
  EXPECT_EQ(checker->Options(), 7);
  // A fresh object has no suggestions, so index 0 gives null.
  EXPECT_EQ(OtGetSuggestionNumber(handle), 0);
  EXPECT_EQ(OtGetSuggestion(handle, 0), nullptr);
  OtClose(handle);
}

TEST_F(SpellObjectTest, BadHandlesGetNoResult) {
  MakeDictionary("main.dic", {"casa"});
  WriteSettings("[\\Orthokit\\Language1]\nDict=$/main.dic\n");
  const intptr_t live = OtOpen("1", 0);
  ASSERT_NE(live, 0);
  const intptr_t closed = OtOpen("1", 0);
  ASSERT_NE(closed, 0);
  OtClose(closed);
  // A live handle from the homophone table, to show that spell calls do not reach objects in the
  // other table.
  const intptr_t homophone = HomophoneHandles().Add(std::make_unique<CHomophones>());
  // Counted after the closed handle is removed, so the check at the end shows that none of the
  // calls below added or removed a spell object.
  const size_t spell_count = SpellHandles().Count();

  // Zero, a closed handle, a homophone handle, a handle one past a live one and -1: every call
  // must ignore each of them and return its empty result.
  for (const intptr_t handle : {intptr_t{0}, closed, homophone, live + 1, intptr_t{-1}}) {
    SCOPED_TRACE(handle);
    OtClose(handle);
    EXPECT_EQ(OtOptions(handle, 1), 0);
    EXPECT_EQ(OtGetSuggestionNumber(handle), 0);
    EXPECT_EQ(OtGetSuggestion(handle, 0), nullptr);
    OtAddWordToIgnoreList(handle, "x");
    OtAddWordToChangeList(handle, "x", "y");
    OtAddWordToDic(handle, "x");
    OtClearIgnoreList(handle);
    OtClearChangeList(handle);
    SetPtrGenDict(handle, nullptr);
  }
  EXPECT_EQ(SpellHandles().Count(), spell_count);
  EXPECT_NE(HomophoneHandles().Find(homophone), nullptr);
  // Closing a spell handle as a homophone object leaves it open; each close touches only its own
  // table.
  OtCloseHomof(live);
  EXPECT_NE(SpellHandles().Find(live), nullptr);
  OtCloseHomof(homophone);
  EXPECT_EQ(HomophoneHandles().Find(homophone), nullptr);
  OtClose(live);
  EXPECT_EQ(SpellHandles().Find(live), nullptr);
}

TEST_F(SpellObjectTest, EnableSpellCreatesNothing) {
  MakeDictionary("main.dic", {"casa"});
  WriteSettings(
      "[\\Orthokit\\Language1]\nDict=$/main.dic\nDUser=$/user.dic\n"
      "[\\Orthokit\\Language2]\nDict=\nDUser=$/user2.dic\n"
      "[\\Orthokit\\Language3]\nDUser=$/user3.dic\n");
  const auto before = ListFiles();
  // OtIsEnableSpell answers 1 only when Dict names an existing file; an empty or missing Dict and
  // a language with no section give 0.
  EXPECT_EQ(OtIsEnableSpell(1), 1);
  EXPECT_EQ(OtIsEnableHomof(1), 1);
  EXPECT_EQ(OtIsEnableSpell(2), 0);
  EXPECT_EQ(OtIsEnableSpell(3), 0);
  EXPECT_EQ(OtIsEnableSpell(4), 0);
  // Unlike OtOpen, these checks create no user dictionary files.
  EXPECT_EQ(ListFiles(), before);
}

TEST_F(SpellObjectTest, GeneralDictionaryOnlyWhileItLives) {
  MakeDictionary("main.dic", {"casa"});
  WriteSettings("[\\Orthokit\\Language1]\nDict=$/main.dic\n");
  const intptr_t handle = OtOpen("1", 0);
  ASSERT_NE(handle, 0);
  const CSpellChecker* checker = SpellHandles().Find(handle);

  auto first = std::make_unique<qob::CHugeDic>();
  // SetPtrGenDict takes a live CHugeDic as the general dictionary.
  SetPtrGenDict(handle, first.get());
  EXPECT_EQ(checker->GeneralDictionary(), first.get());
  // Null and things that are no live dictionary leave it as it was.
  int not_a_dictionary = 0;
  SetPtrGenDict(handle, nullptr);
  SetPtrGenDict(handle, &not_a_dictionary);
  EXPECT_EQ(checker->GeneralDictionary(), first.get());

  auto second = std::make_unique<qob::CHugeDic>();
  SetPtrGenDict(handle, second.get());
  EXPECT_EQ(checker->GeneralDictionary(), second.get());

  // The owner deletes it; a new dictionary may take its place in memory,
  // and must not be taken for it.
  void* const old_address = second.get();
  second.reset();
  // Once its owner deletes it, the getter returns null without SetPtrGenDict being called again.
  EXPECT_EQ(checker->GeneralDictionary(), nullptr);
  std::vector<std::unique_ptr<qob::CHugeDic>> fresh;
  // Eight new dictionaries give the allocator a chance to reuse old_address, which is printed if
  // the check fails.
  for (int i = 0; i < 8; ++i) fresh.push_back(std::make_unique<qob::CHugeDic>());
  EXPECT_EQ(checker->GeneralDictionary(), nullptr) << old_address;
  OtClose(handle);
}

TEST_F(SpellObjectTest, LibraryExportsByNameAndOrdinal) {
  // Loads the library under the name "Orthokit" so its export table can be read.
  platform::modules::Module module = platform::modules::Module::Load("Orthokit");
  ASSERT_TRUE(module.IsLoaded());
  const struct {
    uint32_t ordinal;
    const char* name;
  } exports[] = {
      {10, "OtOpen"},          {11, "OtClose"},           {12, "OtOptions"},
      {13, "OtCheckWord"},     {14, "OtGetSuggestionNumber"}, {15, "OtGetSuggestion"},
      {16, "OtAddWordToIgnoreList"}, {17, "OtAddWordToChangeList"}, {18, "OtClearIgnoreList"},
      {19, "OtClearChangeList"}, {20, "OtAddWordToDic"},   {21, "OtIsEnableSpell"},
      {30, "OtOpenHomof"},     {31, "OtCloseHomof"},      {32, "OtIsHomof"},
      {33, "OtGetHomofNumber"}, {34, "OtGetHomof"},       {35, "OtGetHomofMeaning"},
      {36, "OtIsEnableHomof"}, {37, "SetPtrGenDict"},     {38, "OtSetRegPath"},
  };
  for (const auto& e : exports) {
    SCOPED_TRACE(e.name);
    EXPECT_NE(module.Find(e.name), nullptr);
    // Each name and its ordinal resolve to the same address.
    EXPECT_EQ(module.Find(e.name), module.Find(e.ordinal));
  }
  // Ordinals 21 and 36 resolve to one address, so OtIsEnableSpell and OtIsEnableHomof share one
  // entry point.
  EXPECT_EQ(module.Find(uint32_t{21}), module.Find(uint32_t{36}));
  // Ordinals before, between and after the two numbered runs resolve to nothing.
  for (const uint32_t absent : {1u, 9u, 22u, 29u, 39u}) EXPECT_EQ(module.Find(absent), nullptr);
  ASSERT_NE(module.Table(), nullptr);
  // The table holds exactly one entry per listed export, 21 in all.
  EXPECT_EQ(module.Table()->count, std::size(exports));
}

}  // namespace
}  // namespace orthokit
