// Parts of a CHugeDic: attaching, inserting, removing, the user part and
// the keep value.
#include <string>
#include <vector>

#include "test_util.h"

namespace qob::testing {
namespace {

using PartsTest = DictionaryTest;

TEST_F(PartsTest, CreateOpenAndAttachMain) {
  CHugeDic dic;
  dic.Name = Path("main.dic");
  // Open uses Name; with no file yet it returns 0 and sets neither a handle nor a mutex.
  EXPECT_EQ(dic.Open(2, 0), 0);  // no such file yet
  EXPECT_EQ(dic.MainHandle, 0);
  EXPECT_EQ(dic.Mutex, nullptr);

  ASSERT_EQ(dic.Create(Path("main.dic"), 2, 1234), 1);
  // The part size given to Create is kept in PartSize.
  EXPECT_EQ(dic.PartSize, 1234);
  EXPECT_EQ(dic.PartCount, 1);
  EXPECT_EQ(dic.Parts[0], dic.MainHandle);
  ASSERT_NE(dic.Mutex, nullptr);
  char name[64];
  // The mutex name is the main handle in lowercase hex between underscores; the lock test shows
  // 0x1f3a giving "_1f3a_".
  std::snprintf(name, sizeof name, "_%lx_", static_cast<unsigned long>(dic.MainHandle));
  EXPECT_EQ(dic.Mutex->Name(), name);
  // AttachMain is refused once the object has a part.
  EXPECT_EQ(dic.AttachMain(dic.MainHandle), 0);  // already has a part
  EXPECT_EQ(dic.AddEntry("casa", "#TSS"), 1);
  // Close returns PartCount, MainHandle, PartSize and Mutex to their empty state.
  dic.Close();
  EXPECT_EQ(dic.PartCount, 0);
  EXPECT_EQ(dic.MainHandle, 0);
  EXPECT_EQ(dic.PartSize, CHugeDic::kDefaultPartSize);
  EXPECT_EQ(dic.Mutex, nullptr);

  // Reopening finds the entry added before Close, so it reached the file.
  ASSERT_EQ(dic.Open(2, 0), 1);  // Name survives Close
  std::string data;
  EXPECT_EQ(dic.Lookup("casa", data), 1);
  EXPECT_EQ(data, "#TSS");
  // A zero handle is refused even when the object is empty.
  EXPECT_EQ(dic.AttachMain(0), 0);
}

TEST_F(PartsTest, UserPartWinsAndTakesTheAdds) {
  CHugeDic dic;
  ASSERT_EQ(dic.Create(Path("main.dic"), 2, CHugeDic::kDefaultPartSize), 1);
  ASSERT_EQ(dic.AddEntry("casa", "main"), 1);
  ASSERT_EQ(dic.AddEntry("perro", "main"), 1);
  const LbHandle main = dic.MainHandle;

  // The user part goes in at index 0 and main moves to index 1.
  ASSERT_EQ(dic.SetUserDictionary(Path("user.dic"), 2), 1);
  ASSERT_EQ(dic.PartCount, 2);
  EXPECT_EQ(dic.Parts[0], dic.UserPartHandle);
  EXPECT_EQ(dic.Parts[1], main);

  ASSERT_EQ(dic.AddEntry("casa", "user"), 1);
  ASSERT_EQ(dic.AddEntry("gato", "user"), 1);
  // Adds went to the user part, never to the main part.
  EXPECT_EQ(LbCount(main), 2);
  EXPECT_EQ(LbCount(dic.UserPartHandle), 2);
  // gato was added after the user part was set, so the main store does not hold it.
  EXPECT_EQ(LbFind(main, "gato", nullptr, 0), 0);

  std::string data;
  EXPECT_EQ(dic.Lookup("casa", data), 1);
  EXPECT_EQ(data, "user");
  // CurrentPart gives the index of the part that answered the look-up.
  EXPECT_EQ(dic.CurrentPart, 0);
  EXPECT_EQ(dic.Lookup("perro", data), 1);
  EXPECT_EQ(data, "main");
  EXPECT_EQ(dic.CurrentPart, 1);
  // GetCount adds 2 + 2, counting casa in both parts, while the walk below shows three entries.
  EXPECT_EQ(dic.GetCount(), 4);

  EXPECT_EQ(Walk(dic), (Entries{{"casa", "user"}, {"gato", "user"}, {"perro", "main"}}));
}

TEST_F(PartsTest, SpecialitiesStayBeforeMainAndSurviveANewUserPart) {
  const LbHandle esp1 = MakeStore("esp1.dic", {{"red", "esp1"}});
  const LbHandle esp2 = MakeStore("esp2.dic", {{"red", "esp2"}});
  LbClose(esp1);
  LbClose(esp2);
  LbClose(MakeStore("user1.dic", {{"u1", "x"}}));

  CHugeDic dic;
  ASSERT_EQ(dic.Create(Path("main.dic"), 2, CHugeDic::kDefaultPartSize), 1);
  ASSERT_EQ(dic.AddEntry("red", "main"), 1);
  ASSERT_EQ(dic.AddSpecialityDictionary(Path("esp1.dic"), 2), 1);
  ASSERT_EQ(dic.AddSpecialityDictionary(Path("esp2.dic"), 2), 1);
  // A missing file returns 0 and adds no part: the three parts are two specialities and main.
  EXPECT_EQ(dic.AddSpecialityDictionary(Path("missing.dic"), 2), 0);
  ASSERT_EQ(dic.PartCount, 3);
  // The main part stays last, at index 2.
  EXPECT_EQ(dic.Parts[2], dic.MainHandle);

  ASSERT_EQ(dic.SetUserDictionary(Path("user1.dic"), 2), 1);
  const LbHandle user1 = dic.UserPartHandle;
  ASSERT_EQ(dic.AddEntry("from user1", "x"), 1);
  // user2.dic does not exist yet, so it is created; the count stays 4 because user1 is replaced,
  // not kept.
  ASSERT_EQ(dic.SetUserDictionary(Path("user2.dic"), 2), 1);  // created
  EXPECT_NE(dic.UserPartHandle, user1);
  ASSERT_EQ(dic.PartCount, 4);
  EXPECT_EQ(dic.Parts[0], dic.UserPartHandle);
  EXPECT_EQ(dic.Parts[3], dic.MainHandle);

  std::string data;
  EXPECT_EQ(dic.Lookup("red", data), 1);
  EXPECT_EQ(data, "esp1");  // the first speciality in search order
  // The entry lives only in user1, which is no longer attached.
  EXPECT_EQ(dic.Lookup("from user1", data), 0);

  // The replaced user part was flushed before it was closed.
  CHugeDic check;
  // A second object opens user1 from its file, to check what was written to disk.
  check.Name = Path("user1.dic");
  ASSERT_EQ(check.Open(2, 0), 1);
  EXPECT_EQ(check.Lookup("from user1", data), 1);

  // An empty name only removes the user part.
  EXPECT_EQ(dic.SetUserDictionary("", 2), 1);
  EXPECT_EQ(dic.UserPartHandle, 0);
  EXPECT_EQ(dic.PartCount, 3);
}

TEST_F(PartsTest, DamagedUserFileIsRefusedNotReplaced) {
  const std::string damaged = Path("user.dic");
  WriteFile(damaged, "not a dictionary");
  CHugeDic dic;
  ASSERT_EQ(dic.Create(Path("main.dic"), 2, CHugeDic::kDefaultPartSize), 1);
  // A file that is not a dictionary is refused, and no user part is attached.
  EXPECT_EQ(dic.SetUserDictionary(damaged, 2), 0);
  EXPECT_EQ(dic.UserPartHandle, 0);
  EXPECT_EQ(dic.PartCount, 1);
  // The file keeps its bytes, so it was not overwritten by a new dictionary.
  EXPECT_EQ(ReadFile(damaged), "not a dictionary");
}

TEST_F(PartsTest, InsertPartLimits) {
  CHugeDic dic;
  ASSERT_EQ(dic.Create(Path("main.dic"), 2, CHugeDic::kDefaultPartSize), 1);
  std::vector<LbHandle> spare;
  // Twenty-one spare stores, more than can be inserted.
  for (int i = 0; i < 21; ++i) spare.push_back(MakeStore("part" + std::to_string(i) + ".dic"));

  // A zero handle is refused.
  EXPECT_EQ(dic.InsertPart(0, 0, false), 0);
  // With main as the only part, index 1 would put the new part behind main.
  EXPECT_EQ(dic.InsertPart(spare[0], 1, false), 0);  // behind the main part
  EXPECT_EQ(dic.InsertPart(spare[0], -1, false), 0);
  // A handle that is already a part is refused.
  EXPECT_EQ(dic.InsertPart(dic.MainHandle, 0, false), 0);  // already a part

  int used = 0;
  while (dic.PartCount < 19) ASSERT_EQ(dic.InsertPart(spare[used++], 0, false), 1);
  EXPECT_EQ(dic.Parts[18], dic.MainHandle);
  // A 20th part is refused by InsertPart and by everything built on it.
  EXPECT_EQ(dic.InsertPart(spare[used], 0, false), 0);
  // AttachUserHandle is refused at this count too, and no user part is recorded.
  EXPECT_EQ(dic.AttachUserHandle(spare[used], false), 0);
  EXPECT_EQ(dic.UserPartHandle, 0);
  EXPECT_EQ(dic.PartCount, 19);

  // The removed part goes, the others move down, the main part stays last.
  const LbHandle second = dic.Parts[1];
  // Index 18 is the main part, which cannot be removed.
  EXPECT_EQ(dic.RemovePart(18), 0);  // the main part
  // Index 19 is past the last part.
  EXPECT_EQ(dic.RemovePart(19), 0);
  // Removing index 0 moves every other part down by one.
  EXPECT_EQ(dic.RemovePart(0), 1);
  EXPECT_EQ(dic.Parts[0], second);
  EXPECT_EQ(dic.PartCount, 18);
  EXPECT_EQ(dic.Parts[17], dic.MainHandle);
  // Closes the spares that were never inserted; used is 18 here, so the loop closes spares 18, 19
  // and 20.
  for (int i = used; i < 21; ++i) LbClose(spare[i]);
}

TEST_F(PartsTest, AttachFromFileAppendsAndRefusesA21stPart) {
  // A stream holding one dictionary, read again and again.
  const LbHandle source = MakeStore("source.dic", {{"k", "v"}});
  const std::string stream_path = Path("stream.bin");
  {
    FILE* f = std::fopen(stream_path.c_str(), "wb");
    // LbSaveToFile writes the whole dictionary to the descriptor.
    ASSERT_EQ(LbSaveToFile(source, fileno(f)), 1);
    std::fclose(f);
  }
  LbClose(source);
  FILE* f = std::fopen(stream_path.c_str(), "rb");
  CHugeDic dic;
  for (int i = 0; i < CHugeDic::kMaxParts; ++i) {
    // Each attach reads the stream, so it is rewound to the start first.
    std::fseek(f, 0, SEEK_SET);
    // A nonzero result means the part was attached.
    ASSERT_NE(dic.AttachFromFile(fileno(f)), 0) << i;
  }
  EXPECT_EQ(dic.PartCount, 20);
  std::fseek(f, 0, SEEK_SET);
  // The 21st attach is refused and the count stays at kMaxParts.
  EXPECT_EQ(dic.AttachFromFile(fileno(f)), 0);
  EXPECT_EQ(dic.PartCount, 20);
  std::fclose(f);
  // The first part attached becomes main, and later parts are appended behind it.
  EXPECT_EQ(dic.Parts[0], dic.MainHandle);
}

TEST_F(PartsTest, KeepValueSurvivesCloseRemoveAndDestruction) {
  const LbHandle borrowed_main = MakeStore("main.dic", {{"a", "1"}});
  const LbHandle borrowed_part = MakeStore("part.dic", {{"b", "2"}});
  {
    CHugeDic dic;
    // In an empty object the inserted part becomes the main part.
    ASSERT_EQ(dic.InsertPart(borrowed_main, 0, true), 1);  // empty: becomes main
    EXPECT_EQ(dic.MainHandle, borrowed_main);
    ASSERT_EQ(dic.InsertPart(borrowed_part, 0, true), 1);
    // Inserting with keep set stores kPropertyKeep as "256" on the handle.
    EXPECT_STREQ(LbGetProperty(borrowed_part, CHugeDic::kPropertyKeep), "256");
    // ReleaseHandle returns false for a kept handle and leaves it open.
    EXPECT_FALSE(dic.ReleaseHandle(borrowed_part));
    EXPECT_EQ(dic.RemovePart(0), 1);
    EXPECT_EQ(LbCount(borrowed_part), 1);  // still open
    // The keep property is still on the handle, so after inserting it again with false, Close
    // leaves it open.
    ASSERT_EQ(dic.InsertPart(borrowed_part, 0, false), 1);
    dic.Close();
    EXPECT_EQ(LbCount(borrowed_main), 1);
    EXPECT_EQ(LbCount(borrowed_part), 1);
    // AttachMain works again once Close has emptied the object.
    ASSERT_EQ(dic.AttachMain(borrowed_main), 1);
  }  // the destructor forgets it too
  EXPECT_STREQ(LbGetProperty(borrowed_main, CHugeDic::kPropertyKeep), "256");
  EXPECT_EQ(LbCount(borrowed_main), 1);
  // The test closes the borrowed handles itself, since the object never did.
  EXPECT_EQ(LbClose(borrowed_main), 1);
  EXPECT_EQ(LbClose(borrowed_part), 1);

  // Without the keep value a released handle is closed.
  const LbHandle owned = MakeStore("owned.dic");
  CHugeDic dic;
  // A handle without the keep property is released, and ReleaseHandle returns true.
  EXPECT_TRUE(dic.ReleaseHandle(owned));
  EXPECT_EQ(LbGetProperty(owned, CHugeDic::kPropertyKeep), nullptr);
}

TEST_F(PartsTest, ClearingSpecialitiesKeepsUserAndMain) {
  LbClose(MakeStore("esp.dic", {{"k", "esp"}}));
  CHugeDic dic;
  ASSERT_EQ(dic.Create(Path("main.dic"), 2, CHugeDic::kDefaultPartSize), 1);
  const LbHandle main = dic.MainHandle;
  ASSERT_EQ(dic.AddSpecialityDictionary(Path("esp.dic"), 2), 1);
  const LbHandle esp = dic.Parts[0];
  ASSERT_EQ(dic.SetUserDictionary(Path("user.dic"), 2), 1);
  const LbHandle user = dic.UserPartHandle;
  ASSERT_EQ(dic.AddEntry("new", "user data"), 1);
  // The add marks the user store as modified, which the flush after DetachParts clears.
  ASSERT_EQ(LbIsModified(user), 1);

  // DetachParts(false) returns the main handle, drops the specialities and keeps the user and main
  // parts.
  EXPECT_EQ(dic.DetachParts(false), main);
  EXPECT_EQ(dic.PartCount, 2);
  EXPECT_EQ(dic.Parts[0], user);
  EXPECT_EQ(dic.Parts[1], main);
  EXPECT_EQ(dic.UserPartHandle, user);
  EXPECT_EQ(LbIsModified(user), 0);            // flushed
  // A null property 17 is used here as the sign that the handle was closed.
  EXPECT_EQ(LbGetProperty(esp, 17), nullptr);  // closed
  std::string data;
  EXPECT_EQ(dic.Lookup("new", data), 1);
  EXPECT_EQ(dic.Lookup("k", data), 0);
  // The user part still takes the adds after the detach.
  EXPECT_EQ(dic.AddEntry("after", "x"), 1);  // still into the user part
  EXPECT_EQ(LbFind(user, "after", nullptr, 0), 1);

  // DetachParts(true) drops every part, and the next checks show that main and user are closed.
  EXPECT_EQ(dic.DetachParts(true), main);
  EXPECT_EQ(dic.PartCount, 0);
  EXPECT_EQ(dic.MainHandle, 0);
  EXPECT_EQ(dic.UserPartHandle, 0);
  EXPECT_EQ(LbGetProperty(main, 17), nullptr);
  EXPECT_EQ(LbGetProperty(user, 17), nullptr);
}

}  // namespace
}  // namespace qob::testing
