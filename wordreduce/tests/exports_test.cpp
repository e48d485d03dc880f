// The exported functions, called in-process.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "handle_registry.h"
#include "qob/dictionary/huge_dic.h"
#include "reduction.h"
#include "stemora/stemora.h"
#include "stemora_app.h"
#include "test_support.h"

namespace stemora {
namespace {

using test::TempDir;

// A live handle with two analyses; freed at the end unless a test did.
class HandleTest : public ::testing::Test {
 protected:
  // Builds the data of one reduced word with no root dictionary on slot 0 and gives two analyses:
  // a noun with only Number set, so its Person stays at the default 2, and a verb with every
  // feature and text set. The registry takes ownership and returns the number the exported
  // accessors take.
  void SetUp() override {
    auto data = std::make_unique<CHandleData>(nullptr, 0, "casas");
    CType& noun = data->Add("casa", "SS");
    noun.Number = 1;
    CType& verb = data->Add("casar", "VV");
    verb.Mood = 1;
    verb.Time = 0;
    verb.Person = 1;
    verb.Gender = 0;
    verb.Degree = 0;
    verb.Direct = "lo";
    verb.Indirect = "me";
    verb.Preffix = "re";
    handle_ = HandleRegistry::Get().Add(std::move(data));
  }
  // A handle a test already destroyed is fine here, because a second destroy is ignored.
  void TearDown() override { StmDestroyHandle(handle_); }

  StmHandle handle_ = 0;
};

// Person defaults to 2 and not 0, so a test that reads Person from an analysis that never set it
// sees 2 (as the noun analysis of HandleTest shows).
TEST(CTypeTest, DefaultsArePersonTwoAndZeros) {
  const CType type;
  EXPECT_EQ(type.Person, 2);
  EXPECT_EQ(type.Mood, 0);
  EXPECT_EQ(type.Time, 0);
  EXPECT_EQ(type.Number, 0);
  EXPECT_EQ(type.Gender, 0);
  EXPECT_EQ(type.Degree, 0);
  EXPECT_TRUE(type.Root.empty() && type.Type.empty() && type.Preffix.empty());
}

TEST_F(HandleTest, AccessorsReadEachAnalysis) {
  EXPECT_EQ(StmTypeCount(handle_), 2);
  EXPECT_STREQ(StmElementRoot(handle_, 0), "casa");
  EXPECT_STREQ(StmElementType(handle_, 0), "SS");
  EXPECT_EQ(StmElementNumber(handle_, 0), 1);
  EXPECT_EQ(StmElementPerson(handle_, 0), 2);
  EXPECT_STREQ(StmElementRoot(handle_, 1), "casar");
  EXPECT_EQ(StmElementMood(handle_, 1), 1);
  EXPECT_EQ(StmElementTime(handle_, 1), 0);
  EXPECT_EQ(StmElementPerson(handle_, 1), 1);
  EXPECT_EQ(StmElementGender(handle_, 1), 0);
  EXPECT_EQ(StmElementDegree(handle_, 1), 0);
  EXPECT_STREQ(StmElementDirect(handle_, 1), "lo");
  EXPECT_STREQ(StmElementIndirect(handle_, 1), "me");
  EXPECT_STREQ(StmElementPreffix(handle_, 1), "re");
}

// Index 2 is one past the two analyses, and -1 and 1000 fall on either side. Each integer accessor
// gives -1 and each text accessor gives null, and no accessor clamps the index.
TEST_F(HandleTest, IndexOutsideTheAnalysesGivesTheFailureValues) {
  for (int index : {2, -1, 1000}) {
    EXPECT_EQ(StmElementMood(handle_, index), -1) << index;
    EXPECT_EQ(StmElementTime(handle_, index), -1) << index;
    EXPECT_EQ(StmElementPerson(handle_, index), -1) << index;
    EXPECT_EQ(StmElementNumber(handle_, index), -1) << index;
    EXPECT_EQ(StmElementGender(handle_, index), -1) << index;
    EXPECT_EQ(StmElementDegree(handle_, index), -1) << index;
    EXPECT_EQ(StmElementRoot(handle_, index), nullptr) << index;
    EXPECT_EQ(StmElementType(handle_, index), nullptr) << index;
    EXPECT_EQ(StmElementPreffix(handle_, index), nullptr) << index;
    EXPECT_EQ(StmElementDirect(handle_, index), nullptr) << index;
    EXPECT_EQ(StmElementIndirect(handle_, index), nullptr) << index;
  }
}

// The handles rejected here are 0, data registered with slot -1 (rejected even though it holds an
// analysis), a destroyed handle, a number never handed out and -1. The final check shows that none
// of these calls, nor the repeated destroys, disturb the fixture's live handle.
TEST_F(HandleTest, NullUnknownFreedAndInvalidHandlesGiveTheFailureValues) {
  auto invalid = std::make_unique<CHandleData>(nullptr, -1, "x");
  invalid->Add("x", "SS");
  const StmHandle invalid_handle = HandleRegistry::Get().Add(std::move(invalid));
  const StmHandle freed = HandleRegistry::Get().Add(std::make_unique<CHandleData>(nullptr, 0, "y"));
  StmDestroyHandle(freed);
  for (StmHandle handle : {StmHandle{0}, invalid_handle, freed, handle_ + 1, StmHandle{-1}}) {
    EXPECT_EQ(StmTypeCount(handle), -1) << handle;
    EXPECT_EQ(StmElementMood(handle, 0), -1) << handle;
    EXPECT_EQ(StmElementRoot(handle, 0), nullptr) << handle;
  }
  StmDestroyHandle(invalid_handle);
  StmDestroyHandle(invalid_handle);  // twice: ignored
  StmDestroyHandle(0);
  EXPECT_EQ(StmTypeCount(handle_), 2);
}

// Frees one handle, then allocates new data until an allocation lands on the freed address, with
// at most 64 tries. Each new handle must still differ from the freed one, and the freed number
// must stay invalid, so a handle never resolves through a reused address.
TEST_F(HandleTest, DestroyedHandleStaysInvalidWhenNewDataTakesItsMemory) {
  auto first = std::make_unique<CHandleData>(nullptr, 0, "perros");
  first->Add("perro", "SS");
  const CHandleData* old_data = first.get();
  const StmHandle destroyed = HandleRegistry::Get().Add(std::move(first));
  StmDestroyHandle(destroyed);
  std::vector<StmHandle> made;
  bool reused = false;
  for (int i = 0; i < 64 && !reused; ++i) {
    auto data = std::make_unique<CHandleData>(nullptr, 0, "gatos");
    data->Add("gato", "SS");
    reused = data.get() == old_data;
    made.push_back(HandleRegistry::Get().Add(std::move(data)));
    EXPECT_NE(made.back(), destroyed);
  }
  EXPECT_EQ(StmTypeCount(destroyed), -1);
  EXPECT_EQ(StmElementRoot(destroyed, 0), nullptr);
  EXPECT_STREQ(StmElementRoot(made.back(), 0), "gato");
  for (StmHandle h : made) StmDestroyHandle(h);
}

// Each test gets a temporary folder holding one sample data file and sets it as the data path.
// TearDown sets the path to null, which gives it back as the empty text.
class SlotExportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteStmData(dir_.File("StmDataXx.dat"), test::SampleEntries());
    StmSetDataPath(dir_.path().c_str());
  }
  void TearDown() override { StmSetDataPath(nullptr); }
  TempDir dir_;
};

// The slot is named by text, and a leading space is accepted. Dictionary index 0 gives
// IrregNounDict, 1 gives IrregVerbDict, 4 gives VerbSuffixDict and 5 gives nothing. After two
// opens and one close the slot is still reachable.
TEST_F(SlotExportsTest, OpenCloseAndDictionariesOfASlot) {
  EXPECT_EQ(StmGetPtrDicRef("7", 0), nullptr);  // not open yet
  EXPECT_EQ(StmOpen("7"), 1);
  EXPECT_EQ(StmOpen(" 7"), 1);
  CStmDicRef* slot = CStemoraApp::Instance().FindSlot(7);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(StmGetPtrDicRef("7", 4), &slot->VerbSuffixDict);
  EXPECT_EQ(StmGetPtrDicRef("7", 0), &slot->IrregNounDict);
  EXPECT_EQ(StmGetPtrDicRef("7", 5), nullptr);
  EXPECT_EQ(StmClose("7"), 1);
  EXPECT_EQ(StmGetPtrDicRef("7", 1), &slot->IrregVerbDict);  // still open
}

// A number above 9, a negative one, one too large for an int, and a null text all give 0 or null
// from every export, reduction included.
TEST_F(SlotExportsTest, SlotTextsOutsideZeroToNineNameNoSlot) {
  for (const char* text : {"10", "-1", "99999999999", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(StmOpen(text), 0);
    EXPECT_EQ(StmClose(text), 0);
    EXPECT_EQ(StmGetPtrDicRef(text, 0), nullptr);
    qob::CHugeDic dictionary;
    EXPECT_EQ(StmReduceWord(text, &dictionary, "word"), 0);
  }
}

// Slot 9 is never opened in this fixture, so the reduction fails before any dictionary is read.
TEST_F(SlotExportsTest, ReductionOfASlotThatIsNotOpenGivesNoHandle) {
  qob::CHugeDic dictionary;
  EXPECT_EQ(StmReduceWord("9", &dictionary, "houses"), 0);
  ASSERT_EQ(StmOpen("6"), 1);
  // Nothing of an empty root dictionary confirms a root; neither a null
  // dictionary nor a null word may crash the call.
  EXPECT_EQ(StmReduceWord("6", &dictionary, "houses"), 0);
  EXPECT_EQ(StmReduceWord("6", nullptr, "houses"), 0);
  EXPECT_EQ(StmReduceWord("6", &dictionary, nullptr), 0);
}

// Setting the data path stores the text unchanged, backslashes included. A null resets it to the
// empty text instead of keeping the old path.
TEST(PathExportsTest, DataPathIsKeptAsGiven) {
  StmSetDataPath("C:\\Velmora\\Data");
  EXPECT_STREQ(StmGetDataPath(), "C:\\Velmora\\Data");
  StmSetDataPath(nullptr);
  EXPECT_STREQ(StmGetDataPath(), "");
  StmSetRegPath(nullptr);  // null gives the empty text; no crash
  StmSetRegPath("Software\\Velmora");
  StmSetRegPath("");
}

// The format of category codes comes from the dictionary of each call: a
// dictionary in the marker format must not change how a later one is read.
TEST(RootDictionaryFormatTest, DecidedForEachDictionary) {
  // Two dictionary files are created in a temporary folder, and only "marked" receives the
  // plain-mark property. Reading "plain" both before and after "marked" shows that the marker
  // format is not kept from one call to the next.
  TempDir dir;
  qob::CHugeDic marked(dir.File("marked.lxb"), 0, qob::CHugeDic::kDefaultPartSize);
  qob::CHugeDic plain(dir.File("plain.lxb"), 0, qob::CHugeDic::kDefaultPartSize);
  ASSERT_NE(marked.MainHandle, 0);
  ASSERT_NE(plain.MainHandle, 0);
  ASSERT_EQ(LbSetProperty(marked.MainHandle, qob::CHugeDic::kPropertyPlainMark, "DW"), 1);
  EXPECT_EQ(RootDictionaryFormat(plain), CategoryFormat::kTypeField);
  EXPECT_EQ(RootDictionaryFormat(marked), CategoryFormat::kMarkers);
  EXPECT_EQ(RootDictionaryFormat(plain), CategoryFormat::kTypeField);
  EXPECT_EQ(RootDictionaryFormat(EmptyRootDictionary()), CategoryFormat::kTypeField);

  // Each reduction's handle carries the format of its own dictionary.
  const auto first = StartReduction(1, &marked, "x");
  // The null dictionary of the third reduction is replaced by the shared empty root dictionary,
  // which reads in the type-field format, so DwFormat stays false.
  const auto second = StartReduction(1, &plain, "x");
  const auto third = StartReduction(1, nullptr, "x");
  EXPECT_TRUE(first->DwFormat);
  EXPECT_FALSE(second->DwFormat);
  EXPECT_FALSE(third->DwFormat);
  EXPECT_EQ(third->RootDictionary, &EmptyRootDictionary());
  EXPECT_EQ(second->Slot, 1);
  EXPECT_EQ(second->Word, "x");
}

}  // namespace
}  // namespace stemora
