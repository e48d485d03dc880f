// Translation memories and the operations over the term files: the memory's
// file, its data dictionary lent to MainTmtList, the rule generation's
// refusal of markup, and the phrase dictionary of the term databases.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "lexibase/lexibase.h"
#include "pair_test_util.h"
#include "platform/system/files.h"
#include "qob/handles.h"
#include "qob/qob.h"
#include "qob/term_database.h"
#include "qob/translation_user.h"
#include "term_files.h"
#include "test_support.h"

namespace qob {
namespace {

using testing::SampleTermDataBase;
using testing::SampleTranslationMemory;
using testing::SaveArchiveFile;

class TranslationMemoryTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return folder_.File(name); }
  std::string WriteMemory(const std::string& name, const testing::Entries& entries) {
    EXPECT_TRUE(SaveArchiveFile(Path(name), *SampleTranslationMemory(entries)));
    return Path(name);
  }
  // Returns "(none)" both for a null dictionary and for a lookup that does not return 1, so the
  // tests can compare strings either way.
  static std::string Data(CHugeDic* dictionary, const std::string& key) {
    std::string data;
    if (!dictionary || dictionary->Lookup(key, data) != 1) return "(none)";
    return data;
  }

  langdata_test::TempFolder folder_;
};

TEST_F(TranslationMemoryTest, FileReadsBackAndWritesAgainByteForByte) {
  const std::string path = WriteMemory("a.tmt", {{"hello", "hola"}});
  CTransMemoryTool memory;
  ASSERT_TRUE(memory.Load(path));
  EXPECT_EQ(memory.Texts[4], "Memory 5");
  EXPECT_EQ(memory.TextList, std::vector<std::string>{"tmt"});
  EXPECT_EQ(Data(&memory.WordsDictionary, "word"), "1");
  EXPECT_EQ(Data(&memory.DataDictionary, "hello"), "hola");
  // After a load, the data dictionary carries the fixed name constant, whatever name it had
  // before.
  EXPECT_EQ(memory.DataDictionary.Name, CTransMemoryTool::kDataDictionaryName);
  ASSERT_TRUE(SaveArchiveFile(Path("b.tmt"), memory));
  EXPECT_EQ(langdata_test::ReadBytes(Path("b.tmt")), langdata_test::ReadBytes(path));
}

TEST_F(TranslationMemoryTest, FileThatIsNoMemoryFailsItsLoad) {
  const std::string bytes = langdata_test::ReadBytes(WriteMemory("good.tmt", {{"hello", "hola"}}));
  ASSERT_TRUE(SaveArchiveFile(Path("termdb"), *SampleTermDataBase({{"a", "b"}})));
  // Covers a text file, an empty file, a memory cut short, a memory cut in half, a memory with one
  // extra byte, and a valid term database, which is still not a memory.
  const std::pair<const char*, std::string> cases[] = {
      {"text", "hello, this is no memory\n"},
      {"empty", ""},
      {"cut", bytes.substr(0, bytes.size() - 3)},
      {"without its data dictionary", bytes.substr(0, bytes.size() / 2)},
      {"a byte after the memory", bytes + "x"},
      {"termdb", langdata_test::ReadBytes(Path("termdb"))},
  };
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(name);
    langdata_test::WriteBytes(Path(name), content);
    CTransMemoryTool memory;
    EXPECT_FALSE(memory.Load(Path(name)));
    // A failed load leaves the data dictionary with no handle open.
    EXPECT_EQ(memory.DataDictionary.MainHandle, 0);

    // Through the user's list, a file that fails to load adds no memory, and the changed flag is
    // still cleared, so the next load does not try again.
    CTranslationUser user(testing::MakeTestPairData());
    user.AddTmtToList(Path(name));
    user.LoadTranslationMemories();
    EXPECT_TRUE(user.TranslationMemories.empty());
    EXPECT_FALSE(user.TmtChanged);
  }
}

TEST_F(TranslationMemoryTest, LastMemoryAnswersThroughSelector109) {
  CTranslationUser user(testing::MakeTestPairData());
  // Both memories hold "hello", so the answer shows which memory's dictionary selector 109 uses.
  user.AddTmtToList(WriteMemory("one.tmt", {{"hello", "hola"}, {"one", "uno"}}));
  user.AddTmtToList(WriteMemory("two.tmt", {{"hello", "buenas"}}));
  user.AddTmtToList(Path("missing.tmt"));
  user.LoadTranslationMemories();
  // Two memories load from the three paths on the list; the missing file is the last entry.
  ASSERT_EQ(user.TranslationMemories.size(), 2u);
  CHugeDic* main_tmt = user.DictionaryBySelector(109);
  ASSERT_NE(main_tmt, nullptr);
  // Selector 109 uses the last loaded memory's data dictionary by taking its main handle as its
  // user part, so "hello" answers "buenas" from two.tmt.
  EXPECT_EQ(main_tmt->UserPartHandle, user.TranslationMemories[1]->DataDictionary.MainHandle);
  EXPECT_EQ(Data(main_tmt, "hello"), "buenas");

  // Clearing the list lets go of the lent handle before the memory closes
  // it: MainTmtList keeps no closed handle, and the handle is freed.
  const LbHandle lent = main_tmt->UserPartHandle;
  user.ClearTmtList();
  EXPECT_EQ(main_tmt->UserPartHandle, 0);
  for (int i = 0; i < main_tmt->PartCount; ++i) {
    EXPECT_NE(main_tmt->Parts[static_cast<size_t>(i)], lent);
  }
  // Clearing the error first means the error read below can only come from this LbCount call.
  LbResetError();
  LbCount(lent);
  // LbCount on the old handle reports a handle error, which shows the memory closed it after the
  // list let go of it.
  EXPECT_EQ(LbGetLastError(), LB_ERR_HANDLE);
}

class TranslationMemoryPairTest : public TranslationMemoryTest {
 protected:
  // Each test gets the bundled data, the pair opened as "1", and one user on that pair.
  void SetUp() override {
    TranslationMemoryTest::SetUp();
    QobSetDataPath(testing::BuiltDataRoot().c_str());
    pair_ = QobOpenTranslate("1");  // En2Es
    ASSERT_NE(pair_, -1);
    user_ = QobOpenUser(pair_);
    ASSERT_NE(user_, 0);
  }
  // The user is closed before the pair it was opened on.
  void TearDown() override {
    QobCloseUser(user_);
    QobCloseTranslate(pair_);
    QobSetDataPath(nullptr);
  }
  // Resolves the user handle to its object through the registry, so a test can read and set its
  // fields directly.
  CTranslationUser& User() const { return *HandleRegistry::Get().FindUser(user_); }

  intptr_t pair_ = 0;
  intptr_t user_ = 0;
};

TEST_F(TranslationMemoryPairTest, RuleGenerationRefusesMarkup) {
  struct Case {
    const char* text;
    bool runs;
  };
  // The three refused texts contain "<", "[" or ">", and even a single ">" is enough to refuse.
  for (const Case& c : {Case{"the house is big", true}, Case{"the <b>house</b>", false},
                        Case{"the [house]", false}, Case{"a > b", false}}) {
    SCOPED_TRACE(c.text);
    // The sentence is reset and the lists are preset to "old", so each case shows that the lists
    // are emptied and whether the sentence was replaced.
    QobSetUserSentence(user_, "before", 0);
    User().TmtSources = {"old"};
    User().TmtTargets = {"old"};
    QobUserGenerateComodinInTMT(user_, c.text, "rules");
    // Whether or not the generation runs, the array comes back empty and the target list is
    // cleared.
    EXPECT_EQ(QobUserGetTMTArraySize(user_), 0);
    EXPECT_TRUE(User().TmtTargets.empty());
    ASSERT_NE(User().Sentence(), nullptr);
    // When refused, the generation does not touch the user's sentence, so it is still "before".
    EXPECT_EQ(User().Sentence()->Text, c.runs ? c.text : "before");
  }
}

TEST_F(TranslationMemoryPairTest, PhraseDictionaryRecordsPhrasesFromAPreposition) {
  // Units in Spanish, English (the source here) and more.
  ASSERT_TRUE(SaveArchiveFile(
      Path("terms.tdb"),
      *SampleTermDataBase({{"a", "casa\tthe house"},
                           {"b", "con la casa nueva\twith the new house"},
                           {"c", "\t<b>with the new house</b>"}})));
  // A second database holds the same English phrase, so the phrase is found in two databases.
  ASSERT_TRUE(SaveArchiveFile(Path("again.tdb"),
                              *SampleTermDataBase({{"x", "\twith the new house"}})));
  QobUserAddTermDataBaseToList(user_, Path("terms.tdb").c_str());
  QobUserAddTermDataBaseToList(user_, Path("again.tdb").c_str());
  QobUserAddTMTToList(user_, WriteMemory("m.tmt", {{"hello", "hola"}}).c_str());
  std::unique_ptr<CHugeDic> phrases = User().BuildPhraseDictionary();
  // The scan of the units leaves the pair dictionary untouched.
  EXPECT_EQ(LbIsModified(User().UserDictionary().MainHandle), 0);
  ASSERT_NE(phrases, nullptr);
  EXPECT_EQ(Data(phrases.get(), "with the new house"), "0;1;1;0");
  // The two databases were only put on the list, and building the phrase dictionary loaded them.
  EXPECT_EQ(User().TermDataBases.size(), 2u);
  // The memory added to the list answers through selector 109 once the phrase dictionary has been
  // built.
  EXPECT_EQ(Data(static_cast<CHugeDic*>(QobUserGetDictionaryHandle(user_, 109)), "hello"), "hola");
  // The export builds it and lets it go.
  QobUserGenerateEBTDictionary(user_);
}

}  // namespace
}  // namespace qob
