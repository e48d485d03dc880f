// The UserTranslate object's dictionary lists over a real engine user:
// counts, single dictionaries, adding, clearing and borrowed handles.
#include <gtest/gtest.h>

#include <filesystem>

#include "qob/dictionary/huge_dic.h"
#include "qob/qob.h"
#include "translate_test_util.h"

namespace glosshub {
namespace {

using namespace glosshub::testing;

// The number of files this process holds open.
size_t OpenFileCount() {
  size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

class CUserTranslateTestDicts : public OpenUserTest {
 protected:
  // A dictionary file in the test's folder holding `key`.
  std::string MakeFile(const std::string& name, const std::string& key) {
    const std::string path = Folder() + "/" + name;
    const LbCreateBlock block{path.c_str(), 34, 25, 0, 15000000};
    const LbHandle h = LbCreate(&block, 0);
    EXPECT_NE(h, 0);
    std::string data = "#TSS#E\"x\"";
    for (char& c : data) c = static_cast<char>(~static_cast<unsigned char>(c));
    LbAdd(h, key.c_str(), data.c_str(), static_cast<int32_t>(data.size() + 1));
    LbClose(h);
    return path;
  }
  int32_t AddDict(IUserTranslate* u, const std::string& path, int32_t type) {
    int32_t index = -99;
    u->AddDict(B(path).Get(), type, &index);
    return index;
  }
  // Whether the dictionary of GetDict (type, index) holds `key`; "null" when
  // there is none.
  std::string DictWith(int32_t type, int32_t index, const std::string& key) {
    ComPtr<IVlmDict> dict;
    user_->GetDict(type, index, dict.Put());
    if (!dict) return "null";
    int16_t found = 0;
    dict->IsKey(B(key).Get(), &found);
    return found ? "has" : "lacks";
  }
};

TEST_F(CUserTranslateTestDicts, ListOfUserSpecialityAndMain) {
  IUserTranslate* u = user_.Get();
  EXPECT_EQ(Info(u, 7), 1);  // the main part alone
  EXPECT_EQ(Info(u, 6), 0);
  EXPECT_EQ(AddDict(u, Folder() + "/user.dic", 2), 0);  // created
  EXPECT_EQ(Info(u, 7), 2);
  EXPECT_EQ(Info(u, 6), 0);
  EXPECT_EQ(AddDict(u, MakeFile("speciality.dic", "specword"), 1), 2);
  EXPECT_EQ(Info(u, 7), 3);
  EXPECT_EQ(Info(u, 6), 1);

  const struct {
    int32_t type, index;
    const char* key;
    const char* result;
  } cases[] = {
      {1, 0, "specword", "has"},  // the speciality
      {1, 1, "house", "has"},     // the main part
      {1, 2, "house", "null"},    // past the main part
      {1, -1, "specword", "lacks"},  // the user part
      {1, -2, "house", "null"},
      {2, 0, "specword", "lacks"},  // the user part itself
      {2, 7, "specword", "lacks"},
      {0, 0, "house", "has"},  // the main part
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DictWith(c.type, c.index, c.key), c.result) << c.type << "," << c.index;
  }
  ComPtr<IVlmDict> user_part;
  u->GetDict(2, 0, user_part.Put());
  int16_t added = 0;
  user_part->AddKey(B("userword").Get(), B("#TSS#E\"y\"").Get(), &added);
  EXPECT_EQ(DictWith(2, 0, "userword"), "has");

  // Removing the user part: type 2 with an empty path.
  EXPECT_EQ(AddDict(u, "", 2), 0);
  EXPECT_EQ(Info(u, 7), 2);
  EXPECT_EQ(DictWith(2, 0, "userword"), "null");
  EXPECT_EQ(DictWith(1, 0, "specword"), "has");
}

TEST_F(CUserTranslateTestDicts, AddDictOnUserAndMainGivesThePositionBeforeMain) {
  IUserTranslate* u = user_.Get();
  AddDict(u, Folder() + "/user.dic", 2);
  EXPECT_EQ(AddDict(u, MakeFile("a.dic", "a"), 1), 2);
  EXPECT_EQ(AddDict(u, MakeFile("b.dic", "b"), 1), 3);
  EXPECT_EQ(AddDict(u, Folder() + "/missing.dic", 1), -1);
  EXPECT_EQ(AddDict(u, MakeFile("c.dic", "c"), 4), -1);
  EXPECT_EQ(Info(u, 7), 4);
  // Through the Translate object, on its inner user.
  EXPECT_EQ(AddDict(u, MakeFile("d.dic", "d"), 1), 4);
  int32_t index = 0;
  translate_->AddDict(B(MakeFile("e.dic", "e")).Get(), 1, &index);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(Info(translate_.Get(), 7), 2);
}

TEST_F(CUserTranslateTestDicts, AFullListTakesNoFileAndClosesIt) {
  IUserTranslate* u = user_.Get();
  const std::string path = MakeFile("speciality.dic", "specword");
  // One main part; 18 more parts bring the list to 19.
  for (int i = 1; i < qob::CHugeDic::kMaxParts - 1; ++i) {
    ASSERT_EQ(AddDict(u, path, 1), i) << i;
  }
  EXPECT_EQ(Info(u, 7), 19);
  const size_t open_files = OpenFileCount();
  EXPECT_EQ(AddDict(u, path, 1), -1);
  EXPECT_EQ(Info(u, 7), 19);
  EXPECT_EQ(OpenFileCount(), open_files) << "the refused file is closed again";

  // Clearing type 1 leaves the main part (no user part here).
  u->ClearDict(1);
  EXPECT_EQ(Info(u, 7), 1);
}

TEST_F(CUserTranslateTestDicts, ClearDictByType) {
  IUserTranslate* u = user_.Get();
  const auto setup = [&] {
    u->ClearDict(1);
    u->ClearDict(2);
    AddDict(u, Folder() + "/user.dic", 2);
    AddDict(u, MakeFile("a.dic", "a"), 1);
    AddDict(u, MakeFile("b.dic", "b"), 1);
  };
  const struct {
    int32_t type;
    int32_t parts;   // GetInfo 7 afterwards
    int32_t middle;  // GetInfo 6 afterwards
    const char* user_part;
  } cases[] = {
      {1, 2, 0, "lacks"}, {2, 3, 2, "null"}, {3, 4, 2, "lacks"}, {0, 4, 2, "lacks"},
  };
  for (const auto& c : cases) {
    setup();
    ASSERT_EQ(Info(u, 7), 4);
    u->ClearDict(c.type);
    EXPECT_EQ(Info(u, 7), c.parts) << c.type;
    EXPECT_EQ(Info(u, 6), c.middle) << c.type;
    EXPECT_EQ(DictWith(2, 0, "a"), c.user_part) << c.type;
  }
  // Without a user part, type 2 changes nothing.
  u->ClearDict(2);
  u->ClearDict(2);
  EXPECT_EQ(Info(u, 7), 3);
}

TEST_F(CUserTranslateTestDicts, AddDictObjKeepsABorrowedHandleOpen) {
  for (const bool no_free : {true, false}) {
    // A file each: the keep mark is stored with the dictionary.
    const std::string path = MakeFile(no_free ? "kept.dic" : "owned.dic", "objword");
    ComPtr<IUserTranslate> u;
    translate_->GetUserTranslate(u.Put());
    ASSERT_TRUE(u);
    ComPtr<IVlmDict> dict = NewObjectOf<IVlmDict>(CLSID_VlmDict);
    VARIANT_BOOL opened = 0;
    dict->Open(B(path).Get(), 0, &opened);
    ASSERT_EQ(opened, -1);
    intptr_t handle = 0;
    dict->GetHandle(&handle);
    u->AddDictObj(dict.Get(), 1, no_free ? -1 : 0);
    EXPECT_EQ(Info(u.Get(), 7), 2);
    // (No GetDict here: its VlmDict marks the handle kept.)
    ComPtr<IVlmListDicts> list;
    u->GetDictList(1, list.Put());
    ASSERT_TRUE(list);
    ComPtr<IVlmDict> whole;
    ASSERT_EQ(list.As(whole), S_OK);
    int16_t found = 0;
    whole->IsKey(B("objword").Get(), &found);
    EXPECT_NE(found, 0);
    whole.Reset();
    list.Reset();
    dict->Detach();
    u->CloseUser();  // the engine's list closes
    EXPECT_EQ(IsOpen(handle), no_free) << no_free;
    if (no_free) LbClose(handle);
  }
  // Refused: no handle, no user.
  ComPtr<IVlmDict> empty = NewObjectOf<IVlmDict>(CLSID_VlmDict);
  user_->AddDictObj(empty.Get(), 1, 0);
  user_->AddDictObj(nullptr, 1, 0);
  EXPECT_EQ(Info(user_.Get(), 7), 1);
}

TEST_F(CUserTranslateTestDicts, DictListObjectsBorrowTheEnginesLists) {
  AddDict(user_.Get(), MakeFile("a.dic", "a"), 1);
  for (const int32_t type : {1, 2}) {
    ComPtr<IVlmListDicts> list;
    user_->GetDictList(type, list.Put());
    ASSERT_TRUE(list) << type;
    int32_t count = 0;
    list->GetDictCount(&count);
    EXPECT_EQ(count, type == 1 ? 2 : 1) << type;
  }
  for (const int32_t type : {0, 3, -1}) {
    IVlmListDicts* none = reinterpret_cast<IVlmListDicts*>(1);
    user_->GetDictList(type, &none);
    EXPECT_EQ(none, nullptr) << type;
  }
  // The released objects closed nothing: the list still translates.
  EXPECT_EQ(Info(user_.Get(), 7), 2);
  EXPECT_EQ(Translate(user_.Get(), "the house"), "la casa");
  ComPtr<IVlmListDicts> through;
  translate_->GetDictList(1, through.Put());
  EXPECT_TRUE(through);
}

}  // namespace
}  // namespace glosshub
