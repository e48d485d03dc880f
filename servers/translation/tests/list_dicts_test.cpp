/*
 * Tests a list object that keeps a CHugeDic of open storage handles and answers both as a list of
 * dictionaries and as one dictionary. The fixture reaches the inner CHugeDic through GetListHandle
 * and checks its Parts, PartCount, MainHandle and UserPartHandle directly. Search order is user
 * first, then parts added after the user, then parts added before the main, and the main last.
 * Handles the list accepts become its own and are closed when removed, replaced or freed. Lists
 * attached with noFree stay alive after the object is released, and AttachHandle accepts only
 * objects found in the live-object table.
 */
#include "list_dicts.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <vector>

#include "dict_test_util.h"
#include "platform/modules/live_objects.h"
#include "qob/qob.h"
#include "single_dict.h"

namespace glosshub {
namespace {

using namespace glosshub::testing;
using platform::component::VARIANT_FALSE;
using platform::component::VARIANT_TRUE;
using qob::CHugeDic;

class CCListDictsTest : public DictFolderTest {
 protected:
  ComPtr<IVlmListDicts> NewList() { return NewObject<IVlmListDicts>(CCListDicts::ClassObject()); }

  // GetListHandle hands out the address of the object's CHugeDic as an integer, so the tests can
  // read the list's fields without going through the interface.
  static CHugeDic* ListOf(IVlmListDicts* l) {
    intptr_t p = 0;
    l->GetListHandle(&p);
    return reinterpret_cast<CHugeDic*>(p);
  }
  // Only the first PartCount entries of Parts are in use; they are returned in search order.
  static std::vector<LbHandle> Parts(IVlmListDicts* l) {
    const CHugeDic* list = ListOf(l);
    return {list->Parts.begin(), list->Parts.begin() + list->PartCount};
  }
  // The result starts at 7, a value no call returns in these tests, so a call that never writes it
  // fails the check.
  static int32_t Insert(IVlmListDicts* l, LbHandle h, int32_t code) {
    int32_t r = 7;
    l->InsertHandle(h, code, VARIANT_FALSE, &r);
    return r;
  }
  // A list object holding [user, speciality, main] and those handles.
  struct Three {
    ComPtr<IVlmListDicts> list;
    LbHandle user, speciality, main;
  };
  // Main goes in first because, on an empty list, code 0 makes the main. kListAfterUser then
  // places speciality in front of main, and kListUser puts the user part at the front. The result
  // is [user, speciality, main].
  Three MakeThree() {
    Three t{NewList(), MakeDict("user.dic", {{"u", "user"}}), MakeDict("speciality.dic", {{"s", "speciality"}}),
            MakeDict("main.dic", {{"m", "main"}, {"u", "main u"}})};
    EXPECT_EQ(Insert(t.list.Get(), t.main, 0), 1);
    EXPECT_EQ(Insert(t.list.Get(), t.speciality, kListAfterUser), 1);
    EXPECT_EQ(Insert(t.list.Get(), t.user, kListUser), 1);
    EXPECT_EQ(Parts(t.list.Get()), (std::vector<LbHandle>{t.user, t.speciality, t.main}));
    return t;
  }
};

TEST_F(CCListDictsTest, IndexCodesOnUserSpecialityMain) {
  Three t = MakeThree();
  VARIANT_BOOL has = 0;
  t.list->HasUser(&has);
  EXPECT_EQ(has, VARIANT_TRUE);

  const LbHandle before_main = MakeDict("a.dic");
  // kListBeforeMain lands directly in front of main, and kListAfterUser lands directly behind the
  // user part. That explains the order [user, b, speciality, a, main].
  EXPECT_EQ(Insert(t.list.Get(), before_main, kListBeforeMain), 1);
  const LbHandle after_user = MakeDict("b.dic");
  EXPECT_EQ(Insert(t.list.Get(), after_user, kListAfterUser), 1);
  EXPECT_EQ(Parts(t.list.Get()),
            (std::vector<LbHandle>{t.user, after_user, t.speciality, before_main, t.main}));

  // -4 replaces the user part: the old one flushed and released.
  int16_t r = 0;
  ComPtr<IVlmDict> face;
  ASSERT_EQ(t.list.As(face), 0);
  // Adds through the dictionary face go into the current user part, user.dic, so the reopen below
  // can look for "new" there.
  face->AddKey(B("new").Get(), B("entry").Get(), &r);
  const LbHandle user2 = MakeDict("user2.dic");
  // Inserting with kListUser while a user part exists replaces it. The old handle is closed, but
  // its file keeps the added key.
  EXPECT_EQ(Insert(t.list.Get(), user2, kListUser), 1);
  EXPECT_FALSE(IsOpen(t.user));
  EXPECT_EQ(ListOf(t.list.Get())->UserPartHandle, user2);
  const LbHandle reopened = LbOpen(Path("user.dic").c_str(), 0, 0);
  EXPECT_EQ(LbFind(reopened, "new", nullptr, 0), 1) << "flushed before release";
  LbClose(reopened);

  // A position equal to the count (behind main) and beyond it are refused.
  const LbHandle extra = MakeDict("c.dic");
  // Valid positions stop before the count. A position equal to the count and a zero handle are
  // both refused, and the part count stays unchanged.
  const int32_t count = ListOf(t.list.Get())->PartCount;
  EXPECT_EQ(Insert(t.list.Get(), extra, count), 0);
  EXPECT_EQ(Insert(t.list.Get(), extra, count + 1), 0);
  EXPECT_EQ(Insert(t.list.Get(), 0, 1), 0);
  EXPECT_EQ(ListOf(t.list.Get())->PartCount, count);
  LbClose(extra);
}

// On an empty list, kListBeforeMain, 1 and 2 are refused. kListUser, kListAfterUser and 0 all make
// the handle the main, and only kListUser also records it as the user part.
TEST_F(CCListDictsTest, OnAnEmptyListOnlyTheFrontMakesTheMain) {
  const struct {
    int32_t code;
    int32_t result;
    bool user;
  } cases[] = {{kListBeforeMain, 0, false}, {1, 0, false}, {2, 0, false},
               {kListUser, 1, true},        {kListAfterUser, 1, false}, {0, 1, false}};
  for (const auto& c : cases) {
    auto list = NewList();
    const LbHandle h = MakeDict("e" + std::to_string(c.code) + ".dic");
    EXPECT_EQ(Insert(list.Get(), h, c.code), c.result) << c.code;
    const CHugeDic* l = ListOf(list.Get());
    EXPECT_EQ(l->MainHandle, c.result ? h : 0) << c.code;
    EXPECT_EQ(l->UserPartHandle, c.user ? h : 0) << c.code;
    // The list does not take a refused handle, so the test closes it itself.
    if (!c.result) LbClose(h);
  }
}

TEST_F(CCListDictsTest, InsertFileAndInsertDicc) {
  auto list = NewList();
  int32_t r = 0;
  list->InsertFile(B(MakeFile("main.dic", {{"m", "M"}})).Get(), 0, 0, &r);
  EXPECT_EQ(r, 1);
  // With code 0, a path that does not exist gives 0. With kListUser, the next call creates
  // user.dic when it is missing.
  list->InsertFile(B(Path("missing.dic")).Get(), 0, 0, &r);
  EXPECT_EQ(r, 0);
  // -4 opens or creates the user dictionary.
  list->InsertFile(B(Path("user.dic")).Get(), kListUser, 0, &r);
  EXPECT_EQ(r, 1);
  VARIANT_BOOL has = 0;
  list->HasUser(&has);
  EXPECT_EQ(has, VARIANT_TRUE);

  list->InsertDicc(nullptr, 0, VARIANT_FALSE, &r);
  EXPECT_EQ(r, 0);
  auto single = NewObject<IVlmDict>(CCSingleDict::ClassObject());
  VARIANT_BOOL ok = 0;
  single->Open(B(MakeFile("speciality.dic", {{"s", "S"}})).Get(), 0, &ok);
  // A single-dictionary object is inserted through its interface: main, user and this part make
  // three.
  list->InsertDicc(single.Get(), kListBeforeMain, VARIANT_TRUE, &r);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(ListOf(list.Get())->PartCount, 3);
  single->Detach();  // the list holds it now
}

// DeleteDicc(-1) closes every part except user and main and returns -1. A position at or beyond
// the count, -2 and the main's own position are refused with 0. Position 0 removes the user part
// and returns 1.
TEST_F(CCListDictsTest, DeleteDiccKeepsUserAndMainOrRemovesOnePosition) {
  Three t = MakeThree();
  const LbHandle spec2 = MakeDict("spec2.dic");
  Insert(t.list.Get(), spec2, kListBeforeMain);
  int32_t r = 0;
  t.list->DeleteDicc(4, &r);
  EXPECT_EQ(r, 0) << "outside 0 to count - 1";
  t.list->DeleteDicc(-2, &r);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(Parts(t.list.Get()).size(), 4u);

  t.list->DeleteDicc(-1, &r);
  EXPECT_EQ(r, -1);
  EXPECT_EQ(Parts(t.list.Get()), (std::vector<LbHandle>{t.user, t.main}));
  EXPECT_FALSE(IsOpen(t.speciality));
  EXPECT_FALSE(IsOpen(spec2));
  EXPECT_EQ(ListOf(t.list.Get())->UserPartHandle, t.user);

  t.list->DeleteDicc(1, &r);
  EXPECT_EQ(r, 0) << "the main part is refused";
  t.list->DeleteDicc(0, &r);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(Parts(t.list.Get()), (std::vector<LbHandle>{t.main}));
}

TEST_F(CCListDictsTest, TheDictFaceWorksOnTheWholeList) {
  Three t = MakeThree();
  ComPtr<IVlmDict> d;
  ASSERT_EQ(t.list.As(d), 0);
  int32_t pos = 0;
  // SetActualKey reports 1 when the key is found and -1 when it is not; after a miss, GetActualPos
  // also gives -1.
  d->SetActualKey(B("s").Get(), &pos);
  EXPECT_EQ(pos, 1) << "1, not a position";
  d->SetActualKey(B("none").Get(), &pos);
  EXPECT_EQ(pos, -1);
  d->GetActualPos(&pos);
  EXPECT_EQ(pos, -1);
  BSTR out = nullptr;
  d->GetKey(B("u").Get(), &out);
  EXPECT_EQ(Take(out), "user") << "the user part is searched first";
  d->GetKey(B("none").Get(), &out);
  EXPECT_EQ(Take(out), "");
  int32_t count = 0;
  // The record count adds up every part, duplicate keys included: user has 1, speciality 1 and
  // main 2, so the total is 4.
  d->GetRecNum(&count);
  EXPECT_EQ(count, 4);
  intptr_t main = 0;
  d->GetHandle(&main);
  EXPECT_EQ(main, t.main);
  int16_t r = 0;
  d->First(&r);
  EXPECT_EQ(r, 1);
  d->GetActualKey(&out);
  EXPECT_EQ(Take(out), "m");
  d->AddKey(B("added").Get(), B("x").Get(), &r);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(LbFind(t.user, "added", nullptr, 0), 1) << "adds go to the user part";
  // Reading and deleting by position are not served on the whole list: the key comes back empty
  // and DelAt gives 0.
  d->GetKeyAt(0, &out);
  EXPECT_EQ(Take(out), "");
  d->DelAt(0, &r);
  EXPECT_EQ(r, 0);
}

TEST_F(CCListDictsTest, UserCodeOnAFullListLeavesTheUserPartAsItWas) {
  Three t = MakeThree();
  // Adds parts in front of main until the list holds 19, the point where the next inserts are
  // refused.
  for (int i = 0; ListOf(t.list.Get())->PartCount < 19; ++i) {
    ASSERT_EQ(Insert(t.list.Get(), MakeDict("s" + std::to_string(i) + ".dic"), kListBeforeMain), 1);
  }
  int32_t r = 7;
  t.list->InsertFile(B(MakeFile("late.dic")).Get(), kListBeforeMain, 0, &r);
  EXPECT_EQ(r, 0) << "19 parts: refused, and the file closed again";
  const LbHandle refused = MakeDict("refused.dic");
  // A refused kListUser leaves the old user part in place and open. Adds keep going to it, and the
  // refused handle stays untouched for the test to close.
  EXPECT_EQ(Insert(t.list.Get(), refused, kListUser), 0);
  EXPECT_EQ(ListOf(t.list.Get())->UserPartHandle, t.user);
  EXPECT_TRUE(IsOpen(t.user));
  ComPtr<IVlmDict> d;
  t.list.As(d);
  int16_t r16 = 0;
  d->AddKey(B("word").Get(), B("entry").Get(), &r16);
  EXPECT_EQ(r16, 1);
  EXPECT_EQ(LbFind(t.user, "word", nullptr, 0), 1);
  EXPECT_EQ(LbFind(refused, "word", nullptr, 0), 0);
  LbClose(refused);
}

// Both interfaces query back to each other and to one IUnknown, so they are one COM object.
TEST_F(CCListDictsTest, BothFacesAreOneObject) {
  auto list = NewList();
  ComPtr<IVlmDict> d;
  ASSERT_EQ(list.As(d), 0);
  ComPtr<IVlmListDicts> back;
  ASSERT_EQ(d.As(back), 0);
  EXPECT_EQ(back.Get(), list.Get());
  ComPtr<platform::component::IUnknown> a, b;
  list.As(a);
  d.As(b);
  EXPECT_EQ(a.Get(), b.Get());
}

// With noFree true the object uses the caller's CHugeDic and returns -1. Releasing the object
// leaves all 3 parts. Free empties the list and closes main and plain, but keeps open the part
// inserted with true. With noFree false the object deletes the list on release, so it drops out of
// the live-object table.
TEST_F(CCListDictsTest, BorrowedListsOutliveTheObjectAndFreeKeepsMarkedParts) {
  auto borrowed = std::make_unique<CHugeDic>();
  const LbHandle main = MakeDict("main.dic");
  const LbHandle marked = MakeDict("marked.dic");
  const LbHandle plain = MakeDict("plain.dic");
  borrowed->AttachMain(main);
  borrowed->InsertPart(marked, 0, true);
  borrowed->InsertPart(plain, 0, false);
  {
    auto list = NewList();
    int32_t r = 0;
    list->AttachHandle(reinterpret_cast<intptr_t>(borrowed.get()), VARIANT_TRUE, &r);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(ListOf(list.Get()), borrowed.get());
  }
  EXPECT_EQ(borrowed->PartCount, 3) << "a borrowed list is never deleted";
  {
    auto list = NewList();
    int32_t r = 0;
    list->AttachHandle(reinterpret_cast<intptr_t>(borrowed.get()), VARIANT_TRUE, &r);
    ComPtr<IVlmDict> d;
    list.As(d);
    d->Free();
  }
  EXPECT_EQ(borrowed->PartCount, 0);
  EXPECT_FALSE(IsOpen(main));
  EXPECT_FALSE(IsOpen(plain));
  EXPECT_TRUE(IsOpen(marked));
  LbClose(marked);

  // Handed over (noFree false): the object deletes it.
  auto* handed = new CHugeDic;
  {
    auto list = NewList();
    int32_t r = 0;
    list->AttachHandle(reinterpret_cast<intptr_t>(handed), VARIANT_FALSE, &r);
    EXPECT_EQ(r, -1);
  }
  EXPECT_FALSE(platform::modules::IsLiveObject(platform::modules::LiveKind::kDictionary, handed));
}

// Zero, a stack address, a freed list and -1 are each refused with 0, because none is a live
// dictionary. The object keeps its own list.
TEST_F(CCListDictsTest, OnlyLiveListsAreAttached) {
  auto list = NewList();
  const CHugeDic* own = ListOf(list.Get());
  int stack_value = 0;
  auto gone = std::make_unique<CHugeDic>();
  const intptr_t gone_address = reinterpret_cast<intptr_t>(gone.get());
  gone.reset();
  const intptr_t made_up[] = {0, reinterpret_cast<intptr_t>(&stack_value), gone_address, -1};
  for (const intptr_t value : made_up) {
    int32_t r = 7;
    list->AttachHandle(value, VARIANT_TRUE, &r);
    EXPECT_EQ(r, 0) << value;
    EXPECT_EQ(ListOf(list.Get()), own) << value;
  }
}

// The engine's own dictionary objects are live for this server too.
class CCListDictsEngineTest : public DictFolderTest {
 protected:
  // Work files go into the temporary folder, so the current directory is saved first and restored
  // in TearDown. Opening the translation pair for language 1 fails on both -1 and 0.
  void SetUp() override {
    previous_ = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(Path("").c_str()), 0);  // the user's work files land here
    QobSetDataPath((std::string(QOB_TEST_BINARY_DIR) + "/data").c_str());
    pair_ = QobOpenTranslationByLanguageId(1, 0);
    ASSERT_NE(pair_, -1);
    ASSERT_NE(pair_, 0);
  }
  // Closes in the reverse order of SetUp. getcwd with a null buffer allocates its result, which is
  // why free follows the chdir back.
  void TearDown() override {
    QobCloseTranslate(pair_);
    QobSetDataPath(nullptr);
    if (previous_) {
      EXPECT_EQ(chdir(previous_), 0);
      free(previous_);
    }
  }
  intptr_t pair_ = -1;
  char* previous_ = nullptr;
};

// The engine's user word list is a live CHugeDic, so attaching it with noFree succeeds. After
// QobCloseUser deletes it, the object reports 0 dictionaries and 0 records, while GetListHandle
// still returns a nonzero address.
TEST_F(CCListDictsEngineTest, AnEngineListIsAcceptedAndAnswersAsEmptyOnceClosed) {
  const QobUserHandle user = QobOpenUser(pair_);
  ASSERT_NE(user, 0);
  auto* engine_list = static_cast<CHugeDic*>(QobUserGetWordDict(user));
  ASSERT_NE(engine_list, nullptr);
  auto list = NewObject<IVlmListDicts>(CCListDicts::ClassObject());
  int32_t r = 0;
  list->AttachHandle(reinterpret_cast<intptr_t>(engine_list), VARIANT_TRUE, &r);
  EXPECT_EQ(r, -1);
  int32_t count = 0;
  list->GetDictCount(&count);
  EXPECT_GE(count, 1);
  ComPtr<IVlmDict> d;
  list.As(d);
  int32_t records = 0;
  d->GetRecNum(&records);
  EXPECT_GT(records, 0);

  QobCloseUser(user);
  list->GetDictCount(&count);
  EXPECT_EQ(count, 0) << "the engine deleted its list";
  d->GetRecNum(&records);
  EXPECT_EQ(records, 0);
  intptr_t now = 0;
  list->GetListHandle(&now);
  EXPECT_NE(now, 0);
}

}  // namespace
}  // namespace glosshub
