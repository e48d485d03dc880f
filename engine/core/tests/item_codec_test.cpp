// The dictionary item codec: key normalisation, entry fields, and the
// entry exports over a user's dictionary with a user part.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pair_test_util.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/entry_queries.h"
#include "qob/handles.h"
#include "qob/inp_out_dic.h"
#include "qob/langdata/language_data.h"
#include "qob/pattern/sgrep_array.h"
#include "qob/qob.h"
#include "qob/translation_process.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

// Builds an item for the user and the key, normalises it and returns the key as normalisation left
// it; the user is passed so the step can reach the source language's pattern array #0, as the
// second table below shows.
std::string Normalised(CTranslationUser* user, const std::string& key) {
  CInpOutDic item(user, key);
  item.NormaliseKey();
  return item.GetKey();
}

TEST(ItemCodec, KeyNormalisation) {
  auto data = testing::MakeTestPairData();
  CTranslationUser user(data);
  struct Case {
    const char* key;
    const char* normalised;
  };
  // As the rows show, a hyphen gets one blank on each side, a comma gets one blank before it only,
  // each double quote is set off by blanks, runs of blanks shrink to one while a tab is kept, the
  // ends are trimmed, and a key of blanks only becomes empty.
  const Case plain[] = {
      {"  casa-blanca ", "casa - blanca"},
      {"casa - blanca", "casa - blanca"},
      {"casa -blanca", "casa - blanca"},
      {"a,b", "a ,b"},
      {"a , b", "a , b"},
      {"di \"no\" hoy", "di \" no \" hoy"},
      {"\"no\"", "\" no \""},
      {"a    b  \t c", "a b \t c"},
      {"   ", ""},
      {"casa", "casa"},
  };
  for (const Case& c : plain) EXPECT_EQ(Normalised(&user, c.key), c.normalised) << c.key;

  // The source language's pattern array #0 runs first, with every pattern;
  // a " - " it makes is joined again before the built-in patterns.
  const char* const records[] = {"colour", "color", "_", " - ", nullptr};
  // The records are taken in pairs ("colour" to "color", "_" to " - ") and end at the null; for
  // "a_b" the array gives "a - b", and the built-in hyphen rule leaves that text as it is.
  ASSERT_TRUE(data->Source().SetPatternArray(0, std::make_unique<CSGrepArray>(records, true, false)));
  const Case with_patterns[] = {
      {"colour-blind", "color - blind"},
      {"a_b", "a - b"},
      {" colour ", "color"},
  };
  for (const Case& c : with_patterns) EXPECT_EQ(Normalised(&user, c.key), c.normalised) << c.key;
  // The array is cleared again, so the empty-key check below runs with the built-in rules alone.
  data->Source().SetPatternArray(0, nullptr);

  CInpOutDic empty(&user, "");
  // NormaliseKey returns false for an empty key, which the insert exports below rely on to refuse
  // blank keys.
  EXPECT_FALSE(empty.NormaliseKey());
}

TEST(ItemCodec, FieldsParsedAndBuiltInOrder) {
  // The fields come in no fixed order and #M appears twice, so the test checks which field each
  // one fills.
  CInpOutDic item(nullptr, "k", "#E\"x\"#Cc#TSS#Mfirst#Msecond#Ll#F7#Ii");
  item.ParseFields();
  EXPECT_EQ(item.GetType(), "SS");
  EXPECT_EQ(item.GetMeaning(), "");
  EXPECT_EQ(item.GetSecondMeaning(), "first");  // the first M a reader sees
  EXPECT_EQ(item.GetLField(), "l");
  EXPECT_EQ(item.GetFField(), "7");
  EXPECT_EQ(item.GetIField(), "i");
  EXPECT_EQ(item.GetCField(), "c");
  EXPECT_EQ(item.GetEquivalent(), "\"x\"");
  // BuildData writes the fields in a fixed order (T, M, L, F, I, C, E) whatever order they were
  // parsed in, and leaves out the empty meaning.
  item.BuildData();
  EXPECT_EQ(item.GetData(), "#TSS#Mfirst#Ll#F7#Ii#Cc#E\"x\"");

  // Only the non-empty fields, in order.
  CInpOutDic built(nullptr, "k");
  built.SetEquivalent("\"y\"");
  built.SetMeaning("m1");
  built.SetSecondMeaning("m2");
  // SetFFieldNumber pads to six digits, so 42 gives "000042"; 1234567 already has seven digits and
  // is kept whole.
  built.SetFFieldNumber(42);
  EXPECT_EQ(built.GetFField(), "000042");
  built.BuildData();
  EXPECT_EQ(built.GetData(), "#Mm1#Mm2#F000042#E\"y\"");
  built.SetFFieldNumber(1234567);
  EXPECT_EQ(built.GetFField(), "1234567");

  // A field the data lacks keeps the text it had.
  CInpOutDic partial(nullptr, "k", "#TVT");
  partial.SetEquivalent("\"kept\"");
  // ParseFields overwrites only the fields present in the data, so the equivalent set beforehand
  // survives a parse of "#TVT".
  partial.ParseFields();
  EXPECT_EQ(partial.GetType(), "VT");
  EXPECT_EQ(partial.GetEquivalent(), "\"kept\"");
}

class EntryExports : public ::testing::Test {
 protected:
  // Both entries are added before the user part is attached, so they lie in the main part; later
  // inserts go to the user file given to QobUserDicSetUser.
  void SetUp() override {
    auto process = std::make_unique<CTranslationProcess>(testing::MakeTestPairData());
    ASSERT_TRUE(process->CreateDefaultUser());
    pair_ = HandleRegistry::Get().AddPair(std::move(process));
    user_ = QobOpenUser(pair_);
    ASSERT_NE(user_, 0);
    u_ = HandleRegistry::Get().FindUser(user_);
    CHugeDic& dic = u_->UserDictionary();
    ASSERT_EQ(dic.Create(u_->Folder().PathOf("MAIN.DCC"), 2, CHugeDic::kDefaultPartSize), 1);
    dic.AddEntry("casa", "#TSS#Mhogar#Ll#F000003#Ii#Cc#E\"house\"");
    dic.AddEntry("perro", "#TSS#E\"dog\"");
    const std::string user_file = u_->Folder().NativePath() + "/USER.DCC";
    ASSERT_EQ(QobUserDicSetUser(user_, user_file.c_str()), 1);
  }
  void TearDown() override {
    QobCloseUser(user_);
    QobCloseTranslate(pair_);
  }
  // Reads the raw stored data of a key through the user's dictionary, starting from an empty
  // string.
  std::string Data(const std::string& key) {
    std::string data;
    u_->UserDictionary().Lookup(key, data);
    return data;
  }

  intptr_t pair_ = 0;
  intptr_t user_ = 0;
  CTranslationUser* u_ = nullptr;
};

TEST_F(EntryExports, InsertOverAnEntryKeepsItsOtherFields) {
  // The export merges: only the type and the translation are replaced, and the other fields stay
  // where BuildData's order puts them.
  EXPECT_EQ(QobUserInsertItem(user_, "casa", "SS,AA", "\"home\""), 1);
  // Meaning (the one #M), L, F, I and C stay; T and E are new.
  EXPECT_EQ(Data("casa"), "#TSS,AA#Mhogar#Ll#F000003#Ii#Cc#E\"home\"");
  // The key is normalised before the look-up, so the surrounding blanks still find "casa" and make
  // it the current entry for the getters.
  EXPECT_EQ(QobUserFindItem(user_, " casa "), 1);
  EXPECT_STREQ(QobUserDicGetWord(user_), "casa");
  EXPECT_STREQ(QobUserDicGetType(user_), "SS,AA");
  EXPECT_STREQ(QobUserDicGetTrans(user_), "\"home\"");

  // A new key gets its non-empty fields only, under its normalised form.
  EXPECT_EQ(QobUserInsertItem(user_, " gato-montes ", "SS", ""), 1);
  EXPECT_EQ(Data("gato - montes"), "#TSS");
  // Null type and translation are taken as empty fields, so the entry is stored with empty data.
  EXPECT_EQ(QobUserInsertItem(user_, "nada", nullptr, nullptr), 1);
  EXPECT_EQ(Data("nada"), "");
}

TEST_F(EntryExports, RefusedInsertsChangeNothing) {
  // The count is taken first so the test can show that no refused insert added an entry.
  const int count = QobUserGetCantItem(user_);
  struct Case {
    const char* key;
    const char* type;
    const char* translation;
  };
  const Case cases[] = {
      {"", "SS", "\"x\""},
      {nullptr, "SS", "\"x\""},
      {"   ", "SS", "\"x\""},
      {"casa", "SS#EVT", "\"x\""},  // would split the entry into wrong fields
      {"casa", "SS", "\"x\"#TVT"},
      {"nuevo", "#", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QobUserInsertItem(user_, c.key, c.type, c.translation), 0)
        << (c.key ? c.key : "null") << " " << c.type << " " << c.translation;
  }
  // The count and the data of "casa" are unchanged, so each refusal happens before anything is
  // written.
  EXPECT_EQ(QobUserGetCantItem(user_), count);
  EXPECT_EQ(Data("casa"), "#TSS#Mhogar#Ll#F000003#Ii#Cc#E\"house\"");
  EXPECT_EQ(QobUserFindItem(user_, ""), 0);
  EXPECT_EQ(QobUserDeleteItem(user_, ""), 0);
}

TEST_F(EntryExports, MissingKeyLeavesTheNearestEntryCurrent) {
  // "gato" sorts between "casa" and "perro"; the find returns 0 yet leaves "perro", the next key,
  // as the current entry.
  EXPECT_EQ(QobUserFindItem(user_, "gato"), 0);
  EXPECT_STREQ(QobUserDicGetWord(user_), "perro");
  EXPECT_STREQ(QobUserDicGetTrans(user_), "\"dog\"");
  EXPECT_EQ(QobUserFindItem(user_, "perro"), 1);
}

TEST_F(EntryExports, OnlyEntriesOfTheUserPartAreDeleted) {
  // "perro" lies in the main part, which no user changes.
  EXPECT_EQ(QobUserDeleteItem(user_, " perro"), 0);
  EXPECT_EQ(QobUserFindItem(user_, "perro"), 1);
  EXPECT_EQ(QobUserInsertItem(user_, "gato", "SS", "\"cat\""), 1);
  EXPECT_EQ(QobUserDeleteItem(user_, " gato"), 1);
  EXPECT_EQ(QobUserFindItem(user_, "gato"), 0);
  EXPECT_EQ(QobUserDeleteItem(user_, "gato"), 0);
  // A user entry over a main entry: deleting it shows the main one again.
  EXPECT_EQ(QobUserInsertItem(user_, "perro", "SS", "\"hound\""), 1);
  EXPECT_EQ(QobUserDeleteItem(user_, "perro"), 1);
  EXPECT_EQ(QobUserFindItem(user_, "perro"), 1);
  EXPECT_STREQ(QobUserDicGetTrans(user_), "\"dog\"");
  EXPECT_EQ(QobUserDeleteItem(user_, "perro"), 0);
}

TEST(EntryExportsWithoutUser, NoUserValues) {
  // With no user, the insert and delete exports return 0, while the find exports return -1, so a
  // caller can tell "no user" from "not found".
  EXPECT_EQ(QobUserInsertItem(0, "a", "SS", "\"b\""), 0);
  EXPECT_EQ(QobUserFindItem(0, "a"), -1);
  EXPECT_EQ(QobUserDeleteItem(0, "a"), 0);
  EXPECT_EQ(QobUserDicFind(0, "a"), 0);
  EXPECT_EQ(QobUserFindRootWord(0, "a"), nullptr);
  EXPECT_EQ(QobUserDicGetWord(0), nullptr);
  EXPECT_EQ(QobUserDicGetType(0), nullptr);
  EXPECT_EQ(QobUserDicGetTrans(0), nullptr);
  EXPECT_EQ(QobFindPattern(0, "SS", 0), 0);
  EXPECT_EQ(QobFindItem(-1, "a"), -1);
}

}  // namespace
}  // namespace qob
