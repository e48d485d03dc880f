// The engine user: its private work dictionaries, the not-translate list,
// the scan-list and dictionary exports, specialities, the file lists and
// the document results.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/files.h"
#include "qob/handles.h"
#include "qob/qob.h"
#include "qob/stages/translate_mode.h"
#include "pair_test_util.h"

namespace qob {
namespace {

using platform::system::PathExists;

// The work dictionary file names a user could write; the first test checks each one against the
// user's folder and the current folder, so a new user keeps all of them in memory.
const char* const kWorkFiles[] = {
    "SCAN$$$$.DCC",  "SCANUFD$$.DCC", "SCANUVS$$.DCC", "SCANUTG$$.DCC", "SCANFS$$.DCC",
    "STATISTICAL$$.DCC", "NOTRASNLATE$$.DCC", "MAINTMT$$.DCC", "NGRAM1$$.DCC", "NGRAM8$$.DCC"};

// Every test takes its pair data through this one helper from pair_test_util.
std::shared_ptr<CTranslationData> PairData() { return testing::MakeTestPairData(); }

// One user sits in a unique_ptr so it can be closed halfway through; the other lives on the stack
// and must outlast it untouched.
TEST(WorkDictionaries, EachUserHasItsOwnPrivateFolderRemovedAtClose) {
  auto data = PairData();
  auto a = std::make_unique<CTranslationUser>(data);
  CTranslationUser b(data);
  const std::string folder_a = a->Folder().NativePath();
  const std::string folder_b = b.Folder().NativePath();
  ASSERT_FALSE(folder_a.empty());
  ASSERT_NE(folder_a, folder_b);
  struct stat st {};
  ASSERT_EQ(stat(folder_a.c_str(), &st), 0);
  // Masking with 0777 drops the file-type bits, so only the permission bits are compared: owner
  // read, write and search, nothing for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  for (const char* name : kWorkFiles) {
    EXPECT_FALSE(PathExists(folder_a + "/" + name)) << name << ": work dictionaries stay in memory";
    EXPECT_FALSE(PathExists(name)) << name << " written to the current folder";
  }

  // Both users fill their own scan lists, one after the other.
  ASSERT_EQ(a->ScanList()->AddEntry("casa", "#F1"), 1);
  a->SetUserSentence("casa");
  // Mode 11 is the mode the scan-list export runs (see ScanListReads); each user runs it on its
  // own sentence, and the counts below show neither run reached into the other user's list.
  RunTranslationMode(*a, 11);
  b.SetUserSentence("perro");
  RunTranslationMode(b, 11);
  // b adds its entry after its own run, and a added before its run, so each list sees the other
  // user's run in between.
  ASSERT_EQ(b.ScanList()->AddEntry("perro", "#F2"), 1);
  EXPECT_EQ(a->ScanCount(), 1u);
  EXPECT_EQ(b.ScanCount(), 1u);
  EXPECT_TRUE(a->IsWordInScanList("casa"));
  // "casa" went only into a's list, so b must not find it.
  EXPECT_FALSE(b.IsWordInScanList("casa"));

  // Closing one user removes its folder and leaves the other's alone.
  a.reset();
  // Destroying a removes its folder path, while b's folder still exists.
  EXPECT_FALSE(PathExists(folder_a));
  EXPECT_TRUE(PathExists(folder_b));
  std::string key, value;
  // b's entry still reads back whole at index 0 after a's folder was removed.
  ASSERT_TRUE(b.ReadScanEntry(0, &key, &value));
  EXPECT_EQ(key, "perro");
  EXPECT_EQ(value, "#F2");
  // Scanning "otra" adds nothing, so the count stays at b's single entry.
  b.SetUserSentence("otra");
  RunTranslationMode(b, 11);
  EXPECT_EQ(b.ScanCount(), 1u);
}

// Everything a user that only translates does to the file system where
// users keep their files: nothing is made, written, renamed or removed.
// A flushed work dictionary makes the user's folder for its file.
TEST(WorkDictionaries, AUserThatOnlyTranslatesWritesNoFile) {
  auto data = PairData();
  // The folder under which users keep their files; the watch below records each create, modify,
  // write-close, move-in and delete of its direct entries.
  const std::string users = WorkFolder::ProcessFolder();
  ASSERT_FALSE(users.empty());
  // Non-blocking, so the read loop below ends when read returns -1 once the queued events are
  // drained, instead of waiting for more.
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, users.c_str(),
                              IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE),
            0);
  // The user is made, used and destroyed only after the watch exists, so all of its life falls
  // inside the recorded window.
  auto user = std::make_unique<CTranslationUser>(data);
  // AddEntry returns 1 when the entry is added.
  ASSERT_EQ(user->ScanList()->AddEntry("casa", "#F1"), 1);  // changed in memory only
  for (const char* text : {"la casa", "el perro"}) {
    user->SetUserSentence(text);
    // Mode 0 translates the sentence; two sentences in turn.
    RunTranslationMode(*user, 0);
  }
  // Destroying the user is also watched: closing must neither write nor remove anything there.
  user.reset();
  std::vector<std::string> events;
  // Aligned for inotify_event so the casts below read aligned headers.
  alignas(inotify_event) char buffer[4096];
  for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;) {
    // One read may hold several events; each is the fixed header followed by len bytes of name, so
    // the next begins sizeof(inotify_event) + len further on, e.g. a 16-byte header with len 16
    // puts the next at 32.
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // Each event becomes its mask and name; the name is empty when len is 0.
      events.push_back(std::to_string(event->mask) + " " + (event->len ? event->name : ""));
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  close(watch);
  EXPECT_TRUE(events.empty()) << events.front();

  // Asked to, a work dictionary writes its file into the user's folder.
  CTranslationUser flushing(data);
  ASSERT_EQ(flushing.ScanList()->AddEntry("perro", "#F2"), 1);
  // Flush returns 1 here, and the scan list's file then exists under the first name of kWorkFiles.
  ASSERT_EQ(flushing.ScanList()->Flush(), 1);
  const std::string folder = flushing.Folder().NativePath();
  EXPECT_TRUE(PathExists(folder + "/SCAN$$$$.DCC"));
  struct stat st {};
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  // The folder made for the flushed file carries the same 0700 mode as in the first test.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(WorkDictionaries, NewUserStartsWithMarksEmptyListsAndTheTmtEntry) {
  CTranslationUser u(PairData());
  // The not-translate marks start as square brackets; the not-found marks start empty.
  EXPECT_EQ(u.BeginNTMark, "[");
  EXPECT_EQ(u.EndNTMark, "]");
  EXPECT_EQ(u.BeginNFMark, "");
  EXPECT_EQ(u.EndNFMark, "");
  EXPECT_EQ(u.Sentence(), nullptr);
  EXPECT_EQ(u.GetSentenceNumber(), 0);
  // The list the stages read is the user's own not-translate list.
  EXPECT_EQ(u.GetNotTranslateDictionary(), u.NotTranslateList());
  // N-gram dictionaries exist for orders 1 through 8; 0 and 9 fall outside and give nullptr.
  for (int n = 1; n <= 8; ++n) EXPECT_NE(u.NgramDictionary(n), nullptr) << n;
  EXPECT_EQ(u.NgramDictionary(0), nullptr);
  EXPECT_EQ(u.NgramDictionary(9), nullptr);
  std::string data;
  // The main memory list starts holding this single key and data; Lookup returns 1 when the key is
  // found.
  ASSERT_EQ(u.MainTmtList()->Lookup("xxxkeyxxxx", data), 1);
  EXPECT_EQ(data, "xxxdataxxxx");
  EXPECT_EQ(u.UserDictionary().GetCount(), 0);  // the pair dictionary is empty
}

TEST(NotTranslateList, EntriesAreWellFormedAndUnsafeWordsRefused) {
  CTranslationUser u(PairData());
  // An accepted word is stored under itself as key.
  EXPECT_TRUE(u.AddWordToNotTranslateList("Madrid"));
  std::string data;
  ASSERT_EQ(u.NotTranslateList()->Lookup("Madrid", data), 1);
  // The data is the fixed prefix #TNP#E followed by the word in double quotes.
  EXPECT_EQ(data, "#TNP#E\"Madrid\"");
  // Refused: any word holding '#' or '"', and the empty word; a refused word adds nothing, so the
  // count below stays at 1.
  for (const char* bad : {"a#b", "#E", "say \"hi\"", "\"", ""}) {
    EXPECT_FALSE(u.AddWordToNotTranslateList(bad)) << bad;
  }
  EXPECT_EQ(u.NotTranslateList()->GetCount(), 1);

  // Re-creating gives an empty list, registered as the one the stages read.
  ASSERT_TRUE(u.RecreateNotTranslateList());
  EXPECT_EQ(u.NotTranslateList()->GetCount(), 0);
  EXPECT_EQ(u.GetNotTranslateDictionary(), u.NotTranslateList());
}

TEST(FileLists, ANameIsKeptOnceAndAChangeDropsTheLoadedObjects) {
  CTranslationUser u(PairData());
  // A new name is appended and sets the changed flag.
  u.AddTermDataBaseToList("terms.tdb");
  EXPECT_TRUE(u.TermDataBasesChanged);
  u.TermDataBasesChanged = false;  // as a loader does after loading
  // A loaded object stands in here so the next change can be seen to drop it.
  u.TermDataBases.push_back(std::make_unique<CTermDataBase>());
  u.AddTermDataBaseToList("terms.tdb");  // the same name: nothing happens
  EXPECT_EQ(u.TermDataBaseFiles.size(), 1u);
  EXPECT_FALSE(u.TermDataBasesChanged);
  EXPECT_EQ(u.TermDataBases.size(), 1u);
  // Names compare with letter case, so "TERMS.tdb" is new: it is appended, the flag is set and
  // every loaded object is dropped.
  u.AddTermDataBaseToList("TERMS.tdb");  // case counts
  EXPECT_EQ(u.TermDataBaseFiles, (std::vector<std::string>{"terms.tdb", "TERMS.tdb"}));
  EXPECT_TRUE(u.TermDataBasesChanged);
  EXPECT_TRUE(u.TermDataBases.empty());
  // Clearing empties the names and resets the flag.
  u.ClearTermDataBaseList();
  EXPECT_TRUE(u.TermDataBaseFiles.empty());
  EXPECT_FALSE(u.TermDataBasesChanged);

  // The frequency term list keeps the same rule: the second, identical name is ignored.
  u.AddFrecTermDataBaseToList("f.tdb");
  u.AddFrecTermDataBaseToList("f.tdb");
  EXPECT_EQ(u.FrecTermDataBaseFiles.size(), 1u);
  EXPECT_TRUE(u.FrecTermDataBasesChanged);

  // A new memory lets go of every part of the memories' dictionary.
  EXPECT_EQ(u.MainTmtList()->PartCount, 1);
  u.AddTmtToList("m.tmt");
  EXPECT_EQ(u.TmtFiles.size(), 1u);
  EXPECT_TRUE(u.TmtChanged);
  EXPECT_EQ(u.MainTmtList()->PartCount, 0);
  // Clearing empties the memory names and resets the flag.
  u.ClearTmtList();
  EXPECT_TRUE(u.TmtFiles.empty());
  EXPECT_FALSE(u.TmtChanged);
}

TEST(Specialities, SplitAtCommasSemicolonsAndColonsWithoutEmptyPieces) {
  CTranslationUser u(PairData());
  // ',', ';' and ':' all separate; the empty pieces between ";;", after ':' and after the final
  // ',' are dropped, leaving three.
  u.SetSpecialities("GG,MED;;LAW:,");
  EXPECT_EQ(u.Specialities, (std::vector<std::string>{"GG", "MED", "LAW"}));
  EXPECT_EQ(u.GetSpecialityCount(), 3u);
  // Index 2 is the third piece; index 3, equal to the count, gives nullptr.
  EXPECT_EQ(*u.GetSpeciality(2), "LAW");
  EXPECT_EQ(u.GetSpeciality(3), nullptr);
  // An empty string leaves no specialities.
  u.SetSpecialities("");
  EXPECT_EQ(u.GetSpecialityCount(), 0u);
}

// A withdrawn word takes back its last report only, whole items only.
TEST(SentenceResults, AWithdrawnWordTakesBackItsLastReport) {
  struct Case {
    const char* list;
    const char* word;
    const char* kept;
  };
  // Traced: "a;b;a" without "a" drops the last "a" and its ';', giving "a;b"; "ab;b" keeps "ab"
  // since "a" matches whole items only; an empty list stays empty.
  const Case cases[] = {
      {"a;b;c", "a", "b;c"}, {"a;b;c", "b", "a;c"}, {"a;b;c", "c", "a;b"}, {"a", "a", ""},
      {"a;b;a", "a", "a;b"}, {"ab;b", "a", "ab;b"}, {"", "a", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " - " + c.word);
    CTranslationUser u(PairData());
    // The list is set directly as ';'-separated items.
    u.NotFoundWords = c.list;
    u.WithdrawNotFoundWord(c.word);
    EXPECT_EQ(u.NotFoundWords, c.kept);
  }
}

TEST(DocumentResults, EachTranslatedSentenceAddsOneItem) {
  CTranslationUser u(PairData());
  // An empty document list counts no words.
  EXPECT_EQ(u.DocTranslatedWordCount(), 0);
  u.SetUserSentence("a b");
  // One sentence reports two words not found and one translated; mode 0 appends each list to the
  // document's, each item ending in ';'.
  u.AddNotFoundWord("a");
  u.AddNotFoundWord("b");
  u.AddTranslatedWord("x");
  RunTranslationMode(u, 0);
  u.SetUserSentence("c");
  RunTranslationMode(u, 0);
  EXPECT_EQ(u.DocNotFoundWords, "a;b;");  // the second sentence had none
  EXPECT_EQ(u.DocTranslatedWords, "x;");
  // The byte count sums the sentence lengths: "a b" is 3 and "c" is 1, giving 4.
  EXPECT_EQ(u.DocTranslatedByteCount, 4);
  // Sentences without translated words add no words to the count.
  u.SetUserSentence("d");
  RunTranslationMode(u, 0);
  // "d" had no translated words, so it adds an empty item: "x;" becomes "x;;", and the empty item
  // counts as no word.
  EXPECT_EQ(u.DocTranslatedWords, "x;;");
  EXPECT_EQ(u.DocTranslatedWordCount(), 1);
  u.DocTranslatedWords = "a;b;;c";
  // "a;b;;c" counts 3: a, b and c, the empty piece skipped.
  EXPECT_EQ(u.DocTranslatedWordCount(), 3);
  // Modes other than 0 and 4 leave the document lists alone.
  RunTranslationMode(u, 11);
  // Still 3 + 1 + 1 from the three mode-0 runs; the mode-11 run added nothing.
  EXPECT_EQ(u.DocTranslatedByteCount, 5);
  // Without a sentence nothing runs.
  u.DeleteSentence();
  RunTranslationMode(u, 0);
  EXPECT_EQ(u.DocTranslatedByteCount, 5);
}

// The exports over a pair's default user and an opened user.
class UserExports : public ::testing::Test {
 protected:
  // A process with a default user is registered as a pair handle and a second user is opened on
  // it; pair-level exports act on the default user d_, user-level exports on the opened user u_.
  void SetUp() override {
    auto process = std::make_unique<CTranslationProcess>(PairData());
    ASSERT_TRUE(process->CreateDefaultUser());
    pair_ = HandleRegistry::Get().AddPair(std::move(process));
    user_ = QobOpenUser(pair_);
    ASSERT_NE(user_, 0);
    u_ = HandleRegistry::Get().FindUser(user_);
    d_ = HandleRegistry::Get().FindPair(pair_)->DefaultUser();
  }
  // Closes the opened user, then the pair it was opened on.
  void TearDown() override {
    QobCloseUser(user_);
    QobCloseTranslate(pair_);
  }

  // Handles as the exports take them; QobOpenUser gives 0 on failure.
  intptr_t pair_ = 0;
  intptr_t user_ = 0;
  // Looked up in the registry and not owned here; used only between SetUp and TearDown.
  CTranslationUser* u_ = nullptr;
  CTranslationUser* d_ = nullptr;
};

TEST_F(UserExports, ScanListReads) {
  ASSERT_EQ(d_->ScanList()->AddEntry("uno", "#F3"), 1);
  ASSERT_EQ(d_->ScanList()->AddEntry("dos", "#F12"), 1);
  // The pair-level exports read the default user's scan list.
  EXPECT_EQ(QobGetScanWordCant(pair_), 2);
  // Entries read back by index, not in the order they were added.
  EXPECT_STREQ(QobGetScanWord(pair_, 0), "dos");
  EXPECT_STREQ(QobGetScanWord(pair_, 1), "uno");
  // Any index outside 0 to count-1 gives nullptr.
  EXPECT_EQ(QobGetScanWord(pair_, 2), nullptr);  // index equal to the count
  EXPECT_EQ(QobGetScanWord(pair_, -1), nullptr);
  // The frequency is the number after "#F" in the entry's data: "#F12" gives 12; an index past the
  // end gives -1.
  EXPECT_EQ(QobGetScanWordFrecuency(pair_, 0), 12);
  EXPECT_EQ(QobGetScanWordFrecuency(pair_, 1), 3);
  EXPECT_EQ(QobGetScanWordFrecuency(pair_, 2), -1);
  EXPECT_EQ(QobIsWordInScanList(pair_, "uno"), 1);
  EXPECT_EQ(QobIsWordInScanList(pair_, "tres"), 0);
  // A null word is answered 0.
  EXPECT_EQ(QobIsWordInScanList(pair_, nullptr), 0);
  QobEmptyScanList(pair_);
  EXPECT_EQ(QobGetScanWordCant(pair_), 0);
  EXPECT_EQ(QobIsWordInScanList(pair_, "uno"), 0);
  // Sets the default user's sentence, which the next call scans.
  QobSetSentence(pair_, "uno dos", 0);
  QobScanWordList(pair_);  // runs mode 11; the scanning stage adds nothing yet
  EXPECT_EQ(QobGetScanWordCant(pair_), 0);
}

TEST_F(UserExports, DictionarySelectorsAndDictionaryPointers) {
  // Selectors: 100 user dictionary, 101 scan list, 103 proper-noun scan list, 108 not-translate
  // list.
  EXPECT_EQ(QobUserGetDictionaryHandle(user_, 100), &u_->UserDictionary());
  EXPECT_EQ(QobUserGetDictionaryHandle(user_, 101), u_->ScanList());
  EXPECT_EQ(QobUserGetDictionaryHandle(user_, 103), u_->ProperNounScanList());
  EXPECT_NE(u_->ProperNounScanList(), u_->ScanList());
  EXPECT_EQ(QobUserGetDictionaryHandle(user_, 108), u_->NotTranslateList());
  // 0x1006D masked to its low 16 bits is 0x6D, 109, the main memory list; the high bits are
  // ignored.
  EXPECT_EQ(QobUserGetDictionaryHandle(user_, 0x1006D), u_->MainTmtList());  // low 16 bits
  // 99 and 110 lie outside the user selectors and give nullptr.
  EXPECT_EQ(QobUserGetDictionaryHandle(user_, 110), nullptr);
  EXPECT_EQ(QobUserGetDictionaryHandle(user_, 99), nullptr);
  EXPECT_EQ(QobUserGetWordDict(user_), &u_->UserDictionary());
  EXPECT_EQ(QobUserGetNTWordDict(user_), u_->NotTranslateList());
  EXPECT_EQ(QobGetWordDict(pair_), &d_->UserDictionary());
  // 0x10064 masked to 0x64 is 100, the default user's dictionary.
  EXPECT_EQ(QobGetDictionaryHandle(pair_, 0x10064), &d_->UserDictionary());
  EXPECT_EQ(QobGetDictionaryHandle(pair_, 105), d_->TypeScanList());
  // 16 is a gap among the pair selectors 10 to 18 below; 0, 110 and -1 lie outside.
  for (int selector : {0, 16, 110, -1}) {
    EXPECT_EQ(QobGetDictionaryHandle(pair_, selector), nullptr) << selector;
  }
  // The pair's own dictionaries and its source language's.
  CTranslationData& data = HandleRegistry::Get().FindPair(pair_)->PairData();
  const struct {
    int selector;
    CHugeDic* dictionary;
  } pair_dictionaries[] = {{10, data.PairDictionary(0)},  {11, data.SourceDictionary(4)},
                           {12, data.SourceDictionary(2)}, {13, data.SourceDictionary(3)},
                           {14, data.PairDictionary(2)},  {15, data.PairDictionary(3)},
                           {17, data.SourceDictionary(1)}, {18, data.SourceDictionary(0)}};
  for (const auto& c : pair_dictionaries) {
    EXPECT_EQ(QobGetDictionaryHandle(pair_, c.selector), c.dictionary) << c.selector;
  }
}

TEST_F(UserExports, UserDictionaryPartsAndNavigation) {
  // Give the user's dictionary a main part to work on.
  CHugeDic& dic = u_->UserDictionary();
  // Create returns 1 once the main part exists under the user's folder.
  ASSERT_EQ(dic.Create(u_->Folder().PathOf("MAIN.DCC"), 2, CHugeDic::kDefaultPartSize), 1);
  dic.AddEntry("b", "#TSS");
  dic.AddEntry("a", "#TSS");
  EXPECT_EQ(QobUserGetCantItem(user_), 2);
  // With two entries, First lands on the first, one Next on the last, a further Next returns 0,
  // and Previous moves back.
  EXPECT_EQ(QobUserDicFirst(user_), 1);
  EXPECT_EQ(QobUserDicIsFirst(user_), 1);
  EXPECT_EQ(QobUserDicNext(user_), 1);
  EXPECT_EQ(QobUserDicIsLast(user_), 1);
  EXPECT_EQ(QobUserDicNext(user_), 0);
  EXPECT_EQ(QobUserDicPrevious(user_), 1);
  EXPECT_EQ(QobUserDicLast(user_), 1);

  // No user part until SetUser attaches one.
  EXPECT_EQ(QobUserDicIsUser(user_), 0);
  const std::string user_file = u_->Folder().NativePath() + "/USER1.DCC";
  EXPECT_EQ(QobUserDicSetUser(user_, user_file.c_str()), 1);
  EXPECT_EQ(QobUserDicIsUser(user_), 1);
  const std::string esp_file = u_->Folder().NativePath() + "/ESP.DCC";
  // A temporary dictionary writes the file holding "c" and is destroyed at the end of the
  // statement, before the file is added.
  CHugeDic(esp_file, 2, CHugeDic::kDefaultPartSize).AddEntry("c", "#TSS");
  // Added as a speciality part: main, user and speciality make 3 parts, and the count includes
  // "c".
  EXPECT_EQ(QobUserDicAddEsp(user_, esp_file.c_str()), 1);
  EXPECT_EQ(dic.PartCount, 3);
  EXPECT_EQ(QobUserGetCantItem(user_), 3);
  // Clearing the specialities keeps the user and main parts.
  EXPECT_EQ(QobUserDicClearEsps(user_), static_cast<intptr_t>(dic.MainHandle));
  EXPECT_EQ(dic.PartCount, 2);
  EXPECT_EQ(QobUserDicIsUser(user_), 1);
  EXPECT_EQ(QobUserGetCantItem(user_), 2);

  // The not-translate list takes a user part the same way.
  const std::string nt_file = u_->Folder().NativePath() + "/NTUSER.DCC";
  // The file becomes the not-translate list's user part, whose handle is then nonzero.
  EXPECT_EQ(QobUserAddDicToNotTranslationDicList(user_, nt_file.c_str()), 1);
  EXPECT_NE(u_->NotTranslateList()->UserPartHandle, 0);
}

TEST_F(UserExports, NotTranslateSpecialitiesAndLists) {
  EXPECT_EQ(QobUserAddWordToNotTranslationDic(user_, "Velmora"), 1);
  // A word holding '"' and a null word are refused with 0.
  EXPECT_EQ(QobUserAddWordToNotTranslationDic(user_, "a\"b"), 0);
  EXPECT_EQ(QobUserAddWordToNotTranslationDic(user_, nullptr), 0);
  // The pair-level call adds to the default user, so u_ still counts one.
  EXPECT_EQ(QobAddWordToNotTranslationDic(pair_, "Lyon"), 1);
  EXPECT_EQ(u_->NotTranslateList()->GetCount(), 1);
  QobUserEmptyToNotTranslationDicList(user_);
  EXPECT_EQ(u_->NotTranslateList()->GetCount(), 0);
  QobEmptyNotTranslationDic(pair_);
  EXPECT_EQ(d_->NotTranslateList()->GetCount(), 0);

  // Two pieces after splitting at ';'.
  QobSetUserEspecialities(user_, "GG;MED");
  EXPECT_EQ(u_->GetSpecialityCount(), 2u);
  QobSetEspecialities(pair_, "LAW");
  EXPECT_EQ(d_->Specialities, std::vector<std::string>{"LAW"});

  QobUserAddTermDataBaseToList(user_, "t.tdb");
  // Added twice, kept once, as in FileLists.
  QobUserAddTermDataBaseToList(user_, "t.tdb");
  // The pair-level call fills the default user's memory list.
  QobAddTMTToList(pair_, "m.tmt");
  QobUserAddFrecTermDataBaseToList(user_, "f.tdb");
  EXPECT_EQ(u_->TermDataBaseFiles.size(), 1u);
  EXPECT_EQ(d_->TmtFiles.size(), 1u);
  EXPECT_EQ(u_->FrecTermDataBaseFiles.size(), 1u);
  // Each clear call empties its list on the user or default user it is addressed to.
  QobUserClearTermDataBaseList(user_);
  QobClearTMTList(pair_);
  QobUserClearFrecTermDataBaseList(user_);
  EXPECT_TRUE(u_->TermDataBaseFiles.empty());
  EXPECT_TRUE(d_->TmtFiles.empty());
  EXPECT_TRUE(u_->FrecTermDataBaseFiles.empty());
}

TEST_F(UserExports, TranslateRunsTheModeForTheCurrentSentence) {
  QobTranslateUserSentence(user_, 0);  // no sentence: nothing
  EXPECT_EQ(QobGetUserDocTranslatedByteCount(user_), 0);
  QobSetUserSentence(user_, "hola", 0);
  QobTranslateUserSentence(user_, 0x10000);  // mode 0 (low 16 bits)
  EXPECT_EQ(QobGetUserDocTranslatedByteCount(user_), 4);
  QobTranslateUserSentence(user_, 3);  // no such mode
  EXPECT_EQ(QobGetUserDocTranslatedByteCount(user_), 4);
  QobSetSentence(pair_, "adios", 0);
  // Mode 4 on the pair runs on the default user's "adios", 5 bytes.
  QobTranslateSentence(pair_, 4);
  EXPECT_EQ(d_->DocTranslatedByteCount, 5);
  EXPECT_FALSE(d_->ByStatistics);  // no n-gram statistics: mode 0 ran
  // No word was reported as translated in the user's runs, so the count is 0.
  EXPECT_EQ(QobGetUserDocTranslatedWordCount(user_), 0);
}

}  // namespace
}  // namespace qob
