// Stored data of a CHugeDic: the complement rule, plain stores, reads of
// every size, look-ups and embedding in archives.
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "platform/archive/archive.h"
#include "platform/archive/stream.h"
#include "test_util.h"

namespace qob::testing {
namespace {

using platform::archive::Archive;
using platform::archive::FileStream;
using platform::archive::MemoryStream;
using DataTest = DictionaryTest;

// A store made without plain flags complements each data byte: 'a' (0x61) is stored as 0x9E and
// 'b' (0x62) as 0x9D, followed by the terminating zero that EncodeData appends without
// complementing. The key "ab" is still found as written.
TEST_F(DataTest, DataIsComplementedKeysAreNot) {
  CHugeDic dic(Path("main.dic"), 2, CHugeDic::kDefaultPartSize);
  ASSERT_EQ(dic.Plain, 0);
  ASSERT_EQ(dic.AddEntry("ab", "ab"), 1);
  EXPECT_EQ(RawData(dic.MainHandle, "ab"), std::string("\x9E\x9D\x00", 3));
  std::string clear = "ab";
  // With Plain at 0, Scramble complements every byte, so applying it twice gives back the clear
  // text.
  dic.Scramble(clear);
  EXPECT_EQ(clear, "\x9E\x9D");
  dic.Scramble(clear);
  EXPECT_EQ(clear, "ab");
}

// One store to attach: the flags it is created with, the text for property 15 if any, and the
// Plain value AttachMain is expected to derive from them.
struct PlainCase {
  const char* what;
  int32_t flags;           // creation flags (property 6)
  const char* property15;  // or null
  uint8_t plain;
};

// Per the table, flags 0x10 and 0x30 and property 15 "DW" give a plain store. Flags 0x20 alone and
// property 15 "XW" do not.
TEST_F(DataTest, PlainStoresKeepDataAsItIs) {
  const PlainCase cases[] = {
      {"flags bit 0x10", 0x10, nullptr, 1}, {"flags 0x30", 0x30, nullptr, 1},
      {"property 15 DW", 0, "DW", 1},       {"property 15 other", 0, "XW", 0},
      {"flags 0x20", 0x20, nullptr, 0},
  };
  int n = 0;
  for (const PlainCase& c : cases) {
    // Each case gets its own file, so no store is reopened with an earlier case's flags.
    const std::string name = Path("plain" + std::to_string(n++) + ".dic");
    const LbCreateBlock block{name.c_str(), 34, 25, c.flags, 1000000};
    const LbHandle handle = LbCreate(&block, 2);
    ASSERT_NE(handle, 0) << c.what;
    if (c.property15 != nullptr) {
      ASSERT_EQ(LbSetProperty(handle, 15, c.property15), 1);
    }
    CHugeDic dic;
    // Plain is read only from the attached handle, as the dictionary was default-constructed.
    ASSERT_EQ(dic.AttachMain(handle), 1);
    EXPECT_EQ(dic.Plain, c.plain) << c.what;
    ASSERT_EQ(dic.AddEntry("ab", "ab"), 1);
    // Both forms end in the uncomplemented zero; only the two text bytes differ.
    const std::string expected = c.plain ? std::string("ab\0", 3) : std::string("\x9E\x9D\0", 3);
    EXPECT_EQ(RawData(handle, "ab"), expected) << c.what;
    std::string data;
    // Lookup undoes the complement only for stores that are not plain, so the clear text is the
    // same either way.
    EXPECT_EQ(dic.Lookup("ab", data), 1);
    EXPECT_EQ(data, "ab") << c.what;
  }
}

// The texts are written as "a\xFF" "b" because a hex escape would otherwise take the 'b' as
// another hex digit. DecodeData undoes the complement before cutting at the first zero, so these
// bytes come back as 0xFF.
TEST_F(DataTest, DataHoldingYDiaeresisReadsBackWhole) {
  // 0xFF complements to 0x00: every read must take the stored size.
  const std::string texts[] = {"\xFF",
                               "a\xFF"
                               "b",
                               "\xFF\xFF\xFF", "#TSS#E\"ma\xFFz\""};
  CHugeDic dic(Path("main.dic"), 2, CHugeDic::kDefaultPartSize);
  // The "k" prefix keeps every key non-empty and distinct from the others.
  for (const std::string& text : texts) ASSERT_EQ(dic.AddEntry("k" + text, text), 1);
  for (const std::string& text : texts) {
    std::string data;
    EXPECT_EQ(dic.Lookup("k" + text, data), 1);
    EXPECT_EQ(data, text);
    data.clear();
    // ReadCurrentData reads the entry that Lookup left the dictionary standing on.
    EXPECT_EQ(dic.ReadCurrentData(data), 1);
    EXPECT_EQ(data, text);
    std::string key;
    EXPECT_EQ(dic.ReadCurrentEntry(key, data), 1);
    EXPECT_EQ(key, "k" + text);
    EXPECT_EQ(data, text);
    EXPECT_EQ(dic.FindInParts("k" + text, data), 1);
    EXPECT_EQ(data, text);
    // FindExactOrPartial answers 2 for an exact key. A key that only starts a stored key gives 1,
    // as PartialAnswersAndPutEntry shows.
    EXPECT_EQ(dic.FindExactOrPartial("k" + text, data), 2);
    EXPECT_EQ(data, text);
    // The whole key is its own longest prefix, so the entry itself is found.
    EXPECT_EQ(dic.FindLongestPrefix("k" + text, data), 1);
    EXPECT_EQ(data, text);
  }
}

// A key of 3000 bytes fills ReadKeyAt's 1000-byte short buffer, so only the second, full-size read
// returns it whole.
TEST_F(DataTest, LargeDataAndLongKeysAreReadWhole) {
  CHugeDic dic(Path("main.dic"), 2, CHugeDic::kDefaultPartSize);
  const std::string long_key(3000, 'k');
  const std::string big(2000000, 'd');  // above the old 1.5 MB read buffer
  ASSERT_EQ(dic.AddEntry(long_key, big), 1);
  std::string key;
  std::string data;
  ASSERT_EQ(dic.Lookup(long_key, data), 1);
  EXPECT_EQ(data.size(), big.size());
  ASSERT_EQ(dic.ReadCurrentEntry(key, data), 1);
  EXPECT_EQ(key, long_key);
  EXPECT_EQ(data, big);
  // With no user part the main store is part 0. Part 1 stands on no entry, so its current key is
  // empty.
  EXPECT_EQ(dic.GetCurrentKeyOfPart(0), long_key);
  EXPECT_EQ(dic.GetCurrentKeyOfPart(1), "");
}

TEST_F(DataTest, MissesLeaveTheDataOutputAlone) {
  CHugeDic dic(Path("main.dic"), 2, CHugeDic::kDefaultPartSize);
  ASSERT_EQ(dic.AddEntry("a", "data of a"), 1);
  ASSERT_EQ(dic.AddEntry("c", "data of c"), 1);
  std::string data = "kept";
  EXPECT_EQ(dic.Lookup("b", data), 0);  // the handle now stands on "c"
  EXPECT_EQ(data, "kept");
  EXPECT_EQ(dic.FindInParts("b", data), 0);
  EXPECT_EQ(data, "kept");
  EXPECT_EQ(dic.FindExactOrPartial("b", data), 0);
  // Neither "a" nor "c" is a prefix or a suffix of "xyz". An empty key finds nothing either.
  EXPECT_EQ(dic.FindLongestPrefix("xyz", data), 0);
  EXPECT_EQ(dic.FindLongestSuffix("xyz", data), 0);
  EXPECT_EQ(dic.FindLongestPrefix("", data), 0);
  EXPECT_EQ(data, "kept");
  // Find moves the dictionary onto "c", where ContainsKey must leave it.
  EXPECT_EQ(dic.Find("c"), 1);
  EXPECT_EQ(dic.ContainsKey("b"), 0);
  EXPECT_EQ(dic.ContainsKey("a"), 1);
  // ContainsKey put the dictionary back on "c".
  EXPECT_EQ(dic.ReadCurrentData(data), 1);
  EXPECT_EQ(data, "data of c");
}

// "buenos" only begins the stored phrase, so the answer is 1 and no data is written out.
TEST_F(DataTest, PartialAnswersAndPutEntry) {
  CHugeDic dic(Path("main.dic"), 2, CHugeDic::kDefaultPartSize);
  ASSERT_EQ(dic.AddEntry("buenos dias", "greeting"), 1);
  std::string data = "kept";
  EXPECT_EQ(dic.FindExactOrPartial("buenos", data), 1);
  EXPECT_EQ(data, "kept");
  // PutEntry stores through LbPut, which fails for a key not yet stored; only AddEntry creates
  // entries.
  EXPECT_EQ(dic.PutEntry("missing", "x"), 0);
  EXPECT_EQ(dic.PutEntry("buenos dias", "hello"), 1);
  EXPECT_EQ(dic.FindExactOrPartial("buenos dias", data), 2);
  EXPECT_EQ(data, "hello");
}

// The calls with and without data must give the same answer. They must also leave the same current
// part and the same position in every part.
TEST_F(DataTest, SearchesWithoutDataAnswerAndStandAsThoseWithData) {
  // Two dictionaries alike, one asked with data and one without.
  CHugeDic with(Path("with.dic"), 2, CHugeDic::kDefaultPartSize);
  CHugeDic without(Path("without.dic"), 2, CHugeDic::kDefaultPartSize);
  for (CHugeDic* dic : {&with, &without}) {
    ASSERT_EQ(dic->AddEntry("buenos dias", "main"), 1);
    ASSERT_EQ(dic->AddEntry("casa", "main"), 1);
    // Each dictionary gets its own user file, so the two never share a part.
    ASSERT_EQ(dic->SetUserDictionary(Path(dic == &with ? "with.user" : "without.user"), 2), 1);
    ASSERT_EQ(dic->AddEntry("buenos", "user"), 1);
    ASSERT_EQ(dic->AddEntry("casa", "user"), 1);
  }
  // The keys cover a key only in the user part, one only in main, a partial phrase, a key in both
  // parts, a one-letter start, and a key past every entry.
  for (const char* key : {"buenos", "buenos dias", "buenos d", "casa", "b", "zz"}) {
    SCOPED_TRACE(key);
    std::string data;
    EXPECT_EQ(without.FindInParts(key), with.FindInParts(key, data));
    EXPECT_EQ(without.CurrentPart, with.CurrentPart);
    EXPECT_EQ(without.FindExactOrPartial(key), with.FindExactOrPartial(key, data));
    EXPECT_EQ(without.CurrentPart, with.CurrentPart);
    for (int32_t part = 0; part < 2; ++part) {
      EXPECT_EQ(without.GetCurrentKeyOfPart(part), with.GetCurrentKeyOfPart(part));
    }
  }
}

// The user part holds a longer prefix ("abc") and a longer suffix ("bcd") of "abcd", yet the main
// part's shorter keys are the answers.
TEST_F(DataTest, LongestPrefixAndSuffixSearchTheMainPartOnly) {
  CHugeDic dic(Path("main.dic"), 2, CHugeDic::kDefaultPartSize);
  ASSERT_EQ(dic.AddEntry("ab", "prefix ab"), 1);
  ASSERT_EQ(dic.AddEntry("cd", "suffix cd"), 1);
  ASSERT_EQ(dic.SetUserDictionary(Path("user.dic"), 2), 1);
  ASSERT_EQ(dic.AddEntry("abc", "user abc"), 1);
  ASSERT_EQ(dic.AddEntry("bcd", "user bcd"), 1);
  std::string data;
  EXPECT_EQ(dic.FindLongestPrefix("abcd", data), 1);
  EXPECT_EQ(data, "prefix ab");
  EXPECT_EQ(dic.FindLongestSuffix("abcd", data), 1);
  EXPECT_EQ(data, "suffix cd");
  EXPECT_EQ(dic.FindLongestSuffix("cd", data), 1);
  // "ab" is longer than "a", so it is not a prefix of it.
  EXPECT_EQ(dic.FindLongestPrefix("a", data), 0);
}

// A key counts as started only when it is followed by a space, as in "buenos dias", not when it
// runs on as in "buenosaires".
TEST_F(DataTest, HasKeyStartingWithLooksForAPhrase) {
  CHugeDic dic(Path("main.dic"), 2, CHugeDic::kDefaultPartSize);
  ASSERT_EQ(dic.AddEntry("buenos dias", "x"), 1);
  ASSERT_EQ(dic.FindKey("buenos"), 0);
  EXPECT_EQ(dic.HasKeyStartingWith("buenos"), 1);

  CHugeDic other(Path("other.dic"), 2, CHugeDic::kDefaultPartSize);
  ASSERT_EQ(other.AddEntry("buenosaires", "x"), 1);
  ASSERT_EQ(other.FindKey("buenos"), 0);
  EXPECT_EQ(other.HasKeyStartingWith("buenos"), 0);

  // Across parts: the user part stands on buenosaires, the main part on
  // buenos dias.
  ASSERT_EQ(dic.SetUserDictionary(Path("user.dic"), 2), 1);
  ASSERT_EQ(dic.AddEntry("buenosaires", "x"), 1);
  ASSERT_EQ(dic.FindKey("buenos"), 0);
  EXPECT_EQ(dic.GetCurrentKeyOfPart(0), "buenosaires");
  EXPECT_EQ(dic.HasKeyStartingWith("buenos"), 1);

  // A document word of any length.
  const std::string word(5000, 'w');
  // The 5000-byte word, like the long key above, is longer than the short key buffer.
  ASSERT_EQ(dic.AddEntry(word + " more", "x"), 1);
  ASSERT_EQ(dic.FindKey(word), 0);
  EXPECT_EQ(dic.HasKeyStartingWith(word), 1);
  // One more 'w' no longer matches the word before the space.
  EXPECT_EQ(dic.HasKeyStartingWith(word + "w"), 0);
}

// ---- archives ----

TEST_F(DataTest, ArchiveRoundTripThroughAFile) {
  // Only the main part is written to the archive; the user part's entry does not come back.
  const std::string path = Path("data.arc");
  {
    CHugeDic dic(Path("main.dic"), 2, CHugeDic::kDefaultPartSize);
    ASSERT_EQ(dic.AddEntry("casa", "#TSS#E\"house\""), 1);
    ASSERT_EQ(dic.SetUserDictionary(Path("user.dic"), 2), 1);
    ASSERT_EQ(dic.AddEntry("only in user", "x"), 1);  // not stored
    std::unique_ptr<FileStream> file(FileStream::Open(path, FileStream::Mode::kWrite));
    ASSERT_NE(file, nullptr);
    Archive ar(*file, Archive::Mode::kStore);
    // Strings before and after the dictionary check that Serialize writes and reads exactly its
    // own bytes.
    ar.WriteString("before");
    dic.Serialize(ar);
    ar.WriteString("after");
    ASSERT_TRUE(ar.ok());
    // The file is synced before it is opened again for reading.
    ASSERT_TRUE(file->Sync());
  }
  std::unique_ptr<FileStream> file(FileStream::Open(path, FileStream::Mode::kRead));
  ASSERT_NE(file, nullptr);
  Archive ar(*file, Archive::Mode::kLoad);
  EXPECT_EQ(ar.ReadString(), "before");
  CHugeDic dic;
  dic.Serialize(ar);
  EXPECT_EQ(ar.ReadString(), "after");
  ASSERT_TRUE(ar.ok()) << ar.error();
  ASSERT_EQ(dic.PartCount, 1);
  // Loading also sets up the dictionary's mutex.
  ASSERT_NE(dic.Mutex, nullptr);
  std::string data;
  EXPECT_EQ(dic.Lookup("casa", data), 1);
  EXPECT_EQ(data, "#TSS#E\"house\"");
  EXPECT_EQ(dic.Lookup("only in user", data), 0);
}

TEST_F(DataTest, ArchiveRoundTripThroughMemory) {
  MemoryStream out;
  {
    Archive ar(out, Archive::Mode::kStore);
    CHugeDic empty;
    empty.Serialize(ar);  // writes nothing
    EXPECT_EQ(out.Data().size(), 0u);
    CHugeDic dic(Path("main.dic"), 2, CHugeDic::kDefaultPartSize);
    // Bytes of 0xFF in both key and data must come through the archive intact.
    ASSERT_EQ(dic.AddEntry("k\xFF", "v\xFF"), 1);
    dic.Serialize(ar);
    // A trailing number that must follow the dictionary's bytes directly.
    ar.WriteU32(0xC0FFEE);
    ASSERT_TRUE(ar.ok());
  }
  MemoryStream in(out.Data());
  Archive ar(in, Archive::Mode::kLoad);
  CHugeDic dic;
  dic.Serialize(ar);
  EXPECT_EQ(ar.ReadU32(), 0xC0FFEEu);
  ASSERT_TRUE(ar.ok()) << ar.error();
  std::string data;
  EXPECT_EQ(dic.Lookup("k\xFF", data), 1);
  EXPECT_EQ(data, "v\xFF");
}

TEST_F(DataTest, DamagedArchiveLeavesAnEmptyDictionary) {
  MemoryStream out;
  {
    Archive ar(out, Archive::Mode::kStore);
    CHugeDic dic(Path("main.dic"), 2, CHugeDic::kDefaultPartSize);
    ASSERT_EQ(dic.AddEntry("k", "v"), 1);
    dic.Serialize(ar);
  }
  std::string bytes = out.Data();
  // The archive is cut to empty, to 3 bytes, to half, and to all but its last byte.
  for (size_t cut : {size_t{0}, size_t{3}, bytes.size() / 2, bytes.size() - 1}) {
    MemoryStream in(bytes.substr(0, cut));
    Archive ar(in, Archive::Mode::kLoad);
    CHugeDic dic;
    dic.Serialize(ar);
    EXPECT_EQ(dic.PartCount, 0) << cut;
    EXPECT_EQ(dic.MainHandle, 0) << cut;
    EXPECT_EQ(in.Position(), 0u) << cut;  // nothing consumed
  }
  // Flipping one byte in the middle of a whole archive must also leave the dictionary with no
  // parts.
  bytes[bytes.size() / 2] ^= 0x55;
  MemoryStream in(bytes);
  Archive ar(in, Archive::Mode::kLoad);
  CHugeDic dic;
  dic.Serialize(ar);
  EXPECT_EQ(dic.PartCount, 0);
}

// The class registry builds a CHugeDic from its name alone, with no parts and the default part
// size.
TEST(HugeDicClassTest, DynamicCreationByName) {
  auto object = platform::archive::ClassRegistry::Create("CHugeDic");
  ASSERT_NE(object, nullptr);
  auto* dic = dynamic_cast<CHugeDic*>(object.get());
  ASSERT_NE(dic, nullptr);
  EXPECT_EQ(dic->PartCount, 0);
  EXPECT_EQ(dic->PartSize, CHugeDic::kDefaultPartSize);
  EXPECT_EQ(CHugeDic::StaticClass().schema, 0);
}

}  // namespace
}  // namespace qob::testing
