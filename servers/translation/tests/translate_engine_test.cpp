// The Translate and UserTranslate objects over the real engine and the
// built language data: every bundled direction, rows of the end-to-end
// table, marks and options, statistics and result lists, parsed texts.
#include <gtest/gtest.h>

#include "qob/qob.h"
#include "translate_test_util.h"

namespace glosshub {
namespace {

using namespace glosshub::testing;

// Subclassed only to give the engine tests their own suite name.
class CTranslateTestEngine : public TranslateTest {};

TEST_F(CTranslateTestEngine, EveryBundledDirectionIsListedOpensAndTranslates) {
  const struct {
    int from, to;
    const char* sentence;
    const char* translation;
  } cases[] = {
      {1, 0, "the house", "la casa"},
      {0, 1, "la casa", "the house"},
      {2, 0, "il cane e il gatto", "el perro y el gato"},
      {0, 2, "el perro y el gato", "il cane e il gatto"},
      {4, 0, "le chien et le chat", "el perro y el gato"},
      {0, 4, "el perro y el gato", "le chien et le chat"},
      {2, 3, "il cane e il tavolo", "der Hund und der Tisch"},
      {3, 2, "der Hund und der Tisch", "il cane e il tavolo"},
      {1, 2, "the dog and the cat", "il cane e il gatto"},
      {2, 1, "il cane e il gatto", "the dog and the cat"},
      {1, 4, "the dog and the cat", "le chien et le chat"},
      {4, 1, "le chien et le chat", "the dog and the cat"},
      {2, 4, "il cane e il gatto", "le chien et le chat"},
      {4, 2, "le chien et le chat", "il cane e il gatto"},
  };
  auto listing = MakeTranslate(BuiltDataFolder());
  int32_t count = 0;
  listing->GetNSents(&count);
  // The listing object must report exactly the table's 14 directions.
  EXPECT_EQ(count, static_cast<int32_t>(std::size(cases)));
  for (const auto& c : cases) {
    VARIANT_BOOL installed = 0;
    listing->IsInstalled(c.from, c.to, &installed);
    // VARIANT_BOOL true is -1.
    EXPECT_EQ(installed, -1) << c.from << "->" << c.to;
    auto t = OpenPair(c.from, c.to);
    intptr_t handle = -1;
    t->GetTrdHandle(&handle);
    // A handle of -1 means that no pair is open, as the Close test below shows.
    EXPECT_NE(handle, -1);
    EXPECT_EQ(Translate(t.Get(), c.sentence), c.translation);
  }
}

TEST_F(CTranslateTestEngine, TranslateMatchesTheExportsOnEndToEndRows) {
  const struct {
    int from, to;
    const char* sentence;
    const char* specialities;
  } rows[] = {
      {1, 0, "the big dog and the small cat", ""},
      {1, 0, "the key", "MU"},
      {1, 0, "the key", "IN"},
      {0, 1, "\xBF" "D\xF3nde est\xE1 la estaci\xF3n?", ""},
      {2, 0, "l'uomo mangia il pane dell'anno", ""},
      {3, 2, "die H\xE4user", ""},
  };
  for (const auto& r : rows) {
    auto t = OpenPair(r.from, r.to);
    // Code 4 sets the specialities, such as "MU" or "IN". The same value is passed to the engine
    // user below, so both sides translate under equal settings.
    t->SetInfo(B(r.specialities).Get(), 4);
    intptr_t pair = 0;
    t->GetTrdHandle(&pair);
    // Opens a separate engine user on the same pair handle, giving the expected text without the
    // Translate object in between.
    const QobUserHandle user = QobOpenUser(pair);
    QobSetUserEspecialities(user, r.specialities);
    QobSetUserSentence(user, r.sentence, 0);
    QobTranslateUserSentence(user, 0);
    const std::string expected = QobGetUserSentence(user);
    QobCloseUser(user);
    EXPECT_EQ(Translate(t.Get(), r.sentence), expected) << r.sentence;
  }
}

TEST_F(CTranslateTestEngine, OpenReportsOnlyAPairThatOpened) {
  auto t = MakeTranslate(BuiltDataFolder());
  int16_t ret = 0;
  // The data folder moves to one without the pair's data: the list still
  // says installed, the engine refuses.
  t->Open(1, 0, &ret);
  // Open answers -1 here while the data folder still holds the pair.
  EXPECT_EQ(ret, -1);
  // Code 0 sets the data folder, here one without the pair files.
  t->SetInfo(B(Folder()).Get(), 0);
  // The listing still says installed, but Open reports 0 and the handle stays -1. Translate then
  // echoes its input.
  EXPECT_EQ(OpenResult(t.Get(), 1, 0), std::make_pair(int16_t{0}, intptr_t{-1}));
  EXPECT_EQ(Translate(t.Get(), "the house"), "the house");
}

TEST_F(CTranslateTestEngine, GetUserTranslateGivesIndependentUsers) {
  auto t = OpenPair(1, 0);
  // Codes 2 and 3 set the marks wrapped around unknown words, on the Translate object only.
  t->SetInfo(B("<").Get(), 2);
  t->SetInfo(B(">").Get(), 3);
  ComPtr<IUserTranslate> u;
  ASSERT_EQ(t->GetUserTranslate(u.Put()), S_OK);
  ASSERT_TRUE(u);
  EXPECT_EQ(Translate(t.Get(), "the xyzzy house"), "el <xyzzy> casa");
  EXPECT_EQ(Translate(u.Get(), "the xyzzy house"), "el xyzzy casa");  // defaults, not copied
  u->CloseUser();
  // After CloseUser the user has no engine user and echoes its input.
  EXPECT_EQ(Translate(u.Get(), "the house"), "the house");
}

TEST_F(CTranslateTestEngine, TheLibraryServesTranslateByProgId) {
  CLSID clsid{};
  ASSERT_EQ(platform::component::ClsidFromProgId("Glosshub.Translate", clsid), S_OK);
  ComPtr<ITranslate> t;
  ASSERT_EQ(platform::component::CreateInstance(clsid, t), S_OK);
  // The library's own folder holds no pair files; the data folder is set.
  EXPECT_EQ(InfoStr(t.Get(), 0, 0), BuiltFile(""));
  t->SetInfo(B(BuiltDataFolder()).Get(), 0);
  int16_t ret = 0;
  t->Open(1, 0, &ret);
  EXPECT_EQ(ret, -1);
  EXPECT_EQ(Translate(t.Get(), "the house"), "la casa");
  t->Close();
  // Close resets the handle to -1 and translation falls back to echoing.
  intptr_t handle = 0;
  t->GetTrdHandle(&handle);
  EXPECT_EQ(handle, -1);
  EXPECT_EQ(Translate(t.Get(), "the house"), "the house");
}

// Without the server registered, the inner UserTranslate can not be created
// by its class identifier: the object answers as a user without engine
// user and opens no pair.
class CTranslateTestUnregistered : public component_test::ComponentTest {};

TEST_F(CTranslateTestUnregistered, AnswersAsAUserWithoutUser) {
  auto t = MakeTranslate(BuiltDataFolder());
  VARIANT_BOOL installed = 0;
  t->IsInstalled(1, 0, &installed);
  EXPECT_EQ(installed, -1);
  EXPECT_EQ(OpenResult(t.Get(), 1, 0), std::make_pair(int16_t{0}, intptr_t{-1}));
  BSTR out = nullptr;
  t->Translate(B("the house").Get(), &out);
  EXPECT_EQ(Take(out), "the house");
  EXPECT_EQ(t->SetInfo(B("x").Get(), 9), S_OK);
  // Preset to 5 so the check proves GetInfo wrote 0.
  int32_t count = 5;
  t->GetInfo(3, &count);
  EXPECT_EQ(count, 0);
}

class CUserTranslateTestEngine : public OpenUserTest {};

TEST_F(CUserTranslateTestEngine, MarksAndSpecialitiesActOnTheNextSentence) {
  IUserTranslate* u = user_.Get();
  // With the default marks, "[dog]" is left untranslated and loses its brackets, and "xyzzy" gets
  // no marks.
  EXPECT_EQ(Translate(u, "the xyzzy [dog] key"), "el xyzzy dog llave");
  u->SetInfo(B("<").Get(), 2);
  u->SetInfo(B(">").Get(), 3);
  u->SetInfo(B("{").Get(), 6);
  u->SetInfo(B("}").Get(), 7);
  u->SetInfo(B("MU").Get(), 4);
  // Codes 6 and 7 replace the do-not-translate marks with braces. Speciality MU turns "key" into
  // "clave" instead of "llave".
  EXPECT_EQ(Translate(u, "the xyzzy {dog} key"), "el <xyzzy> dog clave");
  u->SetInfo(B("(").Get(), 2);
  u->SetInfo(B(")").Get(), 3);
  u->SetInfo(B("IN").Get(), 4);
  EXPECT_EQ(Translate(u, "the xyzzy {dog} key"), "el (xyzzy) dog llave");
  // Brackets no longer mark anything, so "[dog]" is translated as "[perro]".
  EXPECT_EQ(Translate(u, "the xyzzy [dog] key"), "el (xyzzy) [perro] llave");
}

TEST_F(CUserTranslateTestEngine, SettingCodesOutsideTheTableAreRefusedOnlyByTheUser) {
  // Codes 9, 15, 5 and -1 are refused by the user with S_FALSE but accepted by Translate with
  // S_OK.
  for (const int32_t code : {9, 15, 5, -1}) {
    EXPECT_EQ(user_->SetInfo(B("x").Get(), code), platform::component::S_FALSE) << code;
    EXPECT_EQ(translate_->SetInfo(B("x").Get(), code), S_OK) << code;
  }
  // No marks are applied afterwards, so none of the refused settings took effect.
  EXPECT_EQ(Translate(user_.Get(), "the xyzzy house"), "el xyzzy casa");
}

TEST_F(CUserTranslateTestEngine, InformalPronounFollowsALowerCaseY) {
  const std::string dict = Folder() + "/user.dic";
  int32_t index = 0;
  // Type 2 gives the first dictionary index 0, which GetDict then uses to return it.
  user_->AddDict(B(dict).Get(), 2, &index);
  ASSERT_EQ(index, 0);
  ComPtr<IVlmDict> part;
  user_->GetDict(2, 0, part.Put());
  ASSERT_TRUE(part);
  int16_t added = 0;
  part->AddKey(B("zorp").Get(), B("#TSS#E(INFORMAL)?{\"tu\"}:{\"usted\"}").Get(), &added);
  const struct {
    const char* text;
    const char* translation;
  } cases[] = {{"yes", "tu"}, {"Yes", "usted"}, {"", "usted"}, {"y", "tu"}, {"no", "usted"}};
  for (const auto& c : cases) {
    user_->SetInfo(B(c.text).Get(), 8);
    EXPECT_EQ(Translate(user_.Get(), "zorp"), c.translation) << c.text;
  }
}

TEST_F(CUserTranslateTestEngine, EchoesWithoutAUser) {
  // A user created without OpenUser: every call answers as if no engine user existed.
  ComPtr<IUserTranslate> fresh = NewObjectOf<IUserTranslate>(CLSID_UserTranslate);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(Translate(fresh.Get(), "the house"), "the house");
  BSTR root = nullptr;
  fresh->GetWordRoot(B("houses").Get(), &root);
  EXPECT_EQ(Take(root), "houses");
  EXPECT_EQ(Info(fresh.Get(), 3), 0);
  EXPECT_EQ(InfoStr(fresh.Get(), 100, 0), "");
  int32_t index = 0;
  fresh->AddDict(B(Folder() + "/x.dic").Get(), 2, &index);
  EXPECT_EQ(index, -1);
  // Set to 1 first so the check proves GetDictList cleared it.
  IVlmListDicts* list = reinterpret_cast<IVlmListDicts*>(1);
  fresh->GetDictList(1, &list);
  EXPECT_EQ(list, nullptr);

  EXPECT_EQ(Translate(user_.Get(), "the house"), "la casa");
  user_->CloseUser();
  user_->CloseUser();  // twice is harmless
  EXPECT_EQ(Translate(user_.Get(), "the house"), "the house");
}

// The engine's translated-word list of `sentence`, from a user of its own.
std::vector<std::string> EngineWords(intptr_t pair, const char* sentence) {
  const QobUserHandle user = QobOpenUser(pair);
  QobSetUserSentence(user, sentence, 0);
  QobTranslateUserSentence(user, 0);
  const std::string text = QobGetUserTranslatedWordList(user);
  QobCloseUser(user);
  std::vector<std::string> items;
  size_t start = 0;
  // Each ';' ends one item, and the text after the last ';' is pushed too. So "a;b;" gives "a",
  // "b" and "", and an empty list gives one empty item.
  for (size_t end; (end = text.find(';', start)) != std::string::npos; start = end + 1) {
    items.push_back(text.substr(start, end - start));
  }
  items.push_back(text.substr(start));
  return items;
}

TEST_F(CUserTranslateTestEngine, ResultListsFollowEachSentence) {
  intptr_t pair = 0;
  translate_->GetTrdHandle(&pair);
  const char* sentences[] = {"the house", "the big dog and the small cat", "dog"};
  for (const bool through_translate : {false, true}) {
    SCOPED_TRACE(through_translate ? "ITranslate" : "IUserTranslate");
    for (const char* sentence : sentences) {
      const auto expected = EngineWords(pair, sentence);
      std::vector<std::string> items;
      int32_t count = 0;
      if (through_translate) {
        Translate(translate_.Get(), sentence);
        count = Info(translate_.Get(), 3);
        // Code 3 gives the count, and code 1 with index i gives each item. Index count is past the
        // end and reads as empty.
        for (int32_t i = 0; i < count; ++i) items.push_back(InfoStr(translate_.Get(), 1, i));
        EXPECT_EQ(InfoStr(translate_.Get(), 1, count), "");
      } else {
        Translate(user_.Get(), sentence);
        count = Info(user_.Get(), 3);
        for (int32_t i = 0; i < count; ++i) items.push_back(InfoStr(user_.Get(), 1, i));
        EXPECT_EQ(InfoStr(user_.Get(), 1, count), "");
      }
      EXPECT_EQ(items, expected) << sentence;
    }
  }
  EXPECT_EQ(InfoStr(user_.Get(), 1, -1), "");
  // A negative index and type 4 both give an empty string.
  EXPECT_EQ(InfoStr(user_.Get(), 4, 0), "");  // not a list type
}

TEST_F(CUserTranslateTestEngine, StatisticsOfTheLastSentence) {
  Translate(user_.Get(), "the xyzzy house");
  // 15 equals the character count of "the xyzzy house".
  EXPECT_EQ(Info(user_.Get(), 1), 15);
  EXPECT_EQ(Info(user_.Get(), 4), 1);
  // Code 2 lists the one word the engine did not know.
  EXPECT_EQ(InfoStr(user_.Get(), 2, 0), "xyzzy");
  EXPECT_GE(Info(user_.Get(), 21), 15);
  EXPECT_GE(Info(user_.Get(), 8), 0);
  // These codes answer 0.
  for (const int32_t code : {0, 9, 20, 26, -5}) EXPECT_EQ(Info(user_.Get(), code), 0) << code;
}

TEST_F(CUserTranslateTestEngine, RetranslationGivesTheCurrentSentenceAgain) {
  EXPECT_EQ(Translate(user_.Get(), "the house"), "la casa");
  // Code 100 gives the last translation again.
  EXPECT_EQ(InfoStr(user_.Get(), 100, 0), "la casa");
  EXPECT_EQ(InfoStr(translate_.Get(), 100, 3), "");  // the inner user has no sentence yet
  Translate(translate_.Get(), "the dog");
  EXPECT_EQ(InfoStr(translate_.Get(), 100, 3), "el perro");
}

TEST_F(CUserTranslateTestEngine, TranslateTextTranslatesOnlySentencesAndAttributeTexts) {
  auto* parse = new FakeParse({{'t', "the house", ""},
                               {'s', "<b>", ""},
                               {'T', "the dog", ""},
                               {'c', "the cat", ""},
                               {'t', "", ""}});
  ComPtr<ITrdParse> holder;
  parse->QueryInterface(ITrdParse::kIid, holder.PutVoid());
  for (const bool through_translate : {false, true}) {
    int32_t count = 0;
    if (through_translate) {
      translate_->TranslateText(parse, &count);
    } else {
      user_->TranslateText(parse, &count);
    }
    // Three items are counted: the two 't' items, including the empty one, and the 'T' item. The
    // piece and the copied item get no translation.
    EXPECT_EQ(count, 3);
    const auto& items = parse->Items();
    EXPECT_EQ(items[0].translation, "la casa");
    EXPECT_EQ(items[1].translation, "");
    EXPECT_EQ(items[2].translation, "el perro");
    EXPECT_EQ(items[3].translation, "");
  }
  int32_t count = 5;
  // A null parse object gives a count of 0.
  user_->TranslateText(nullptr, &count);
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace glosshub
