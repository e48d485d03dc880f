// Every operation of the interface on a small dictionary, as tables of cases.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "lexibase/lexibase.h"
#include "test_util.h"

namespace lexibase_test {
namespace {

// Keys in byte order: bytes compare unsigned, so 0xE9 sorts after 'z'.
const std::vector<std::string> kKeys = {"a", "ab", "abc", "b", "ba", "zz", "\xE9t\xE9"};

// Each test gets its own temporary folder and a new dictionary there holding the seven keys of
// kKeys, each with the text "data of " plus the key. Because kKeys is listed in the dictionary's
// own order, a key's index in kKeys is its expected position until a test adds or deletes.
class ApiTable : public ::testing::Test {
 protected:
  // ASSERT inside SetUp ends the test at once if creating the file or adding any key fails;
  // AddText gives 1 on success.
  void SetUp() override {
    h_ = Create(dir_.File("table.dic"));
    ASSERT_NE(h_, 0);
    for (const auto& key : kKeys) ASSERT_EQ(AddText(h_, key, "data of " + key), 1);
  }
  // h_ stays 0 when creation failed, so nothing is closed then; a test that closes and reopens
  // must assign the new handle to h_ so it is closed here.
  void TearDown() override {
    if (h_ != 0) LbClose(h_);
  }
  // Linear search of kKeys, giving the expected position of `key` in the untouched dictionary, or
  // -1 for a key not in the list.
  int32_t IndexOf(const std::string& key) const {
    for (size_t i = 0; i < kKeys.size(); ++i) {
      if (kKeys[i] == key) return static_cast<int32_t>(i);
    }
    return -1;
  }

  TempDir dir_;
  LbHandle h_ = 0;
};

TEST_F(ApiTable, KeysAreInUnsignedByteOrder) {
  ASSERT_EQ(LbCount(h_), static_cast<int32_t>(kKeys.size()));
  for (int32_t i = 0; i < LbCount(h_); ++i) EXPECT_EQ(KeyAt(h_, i), kKeys[i]) << i;
}

// A hit gives 1 and the key's own position; a miss gives 0 and the position of the next greater
// key. For example, "aa" falls between "a" (0) and "ab" (1), so 1; "" sorts before everything, so
// 0; "\xFF" is above every key, so it lands on count, 7.
TEST_F(ApiTable, FindHitsAndPositionsMissesOnTheNextGreaterKey) {
  struct Case {
    const char* key;
    int32_t result;
    int32_t position;
  };
  const int32_t count = static_cast<int32_t>(kKeys.size());
  const Case cases[] = {
      {"a", 1, 0}, {"abc", 1, 2}, {"zz", 1, 5},   {"\xE9t\xE9", 1, 6},
      {"", 0, 0},  {"aa", 0, 1},  {"abd", 0, 3},  {"bb", 0, 5},
      {"z", 0, 5}, {"zzz", 0, 6}, {"\xE9", 0, 6}, {"\xFF", 0, count},
  };
  for (const Case& c : cases) {
    char buffer[64];
    // Filled with 'x' so that a miss can be seen to leave the buffer untouched.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(LbFind(h_, c.key, buffer, sizeof buffer), c.result) << c.key;
    EXPECT_EQ(LbGetPosition(h_), c.position) << c.key;
    if (c.result == 1) {
      EXPECT_STREQ(buffer, ("data of " + std::string(c.key)).c_str());
    } else {
      EXPECT_EQ(buffer[0], 'x') << "a miss leaves the buffer alone";
    }
  }
  // Past the last key: previous steps onto the last entry, as the merge of
  // several parts expects.
  ASSERT_EQ(LbFind(h_, "\xFF", nullptr, 0), 0);
  // Past the end there is no entry, so the data size is 0 and LbNext has nowhere to go.
  EXPECT_EQ(LbGetDataSize(h_), 0);
  EXPECT_EQ(LbNext(h_), 0);
  EXPECT_EQ(LbPrevious(h_), 1);
  EXPECT_EQ(LbGetPosition(h_), count - 1);
}

// LbFindPartial gives 2 for an exact key, 1 when some key starts with the given text, 0 otherwise,
// and positions like LbFind. "z" is only a prefix of "zz" (1 at 5); "" is a prefix of every key (1
// at 0); "c" matches nothing and lands on "zz" at 5.
TEST_F(ApiTable, FindPartialAnswersExactPartialOrNone) {
  struct Case {
    const char* key;
    int32_t result;
    int32_t position;
  };
  const Case cases[] = {
      {"ab", 2, 1},  {"a", 2, 0}, {"z", 1, 5},   {"\xE9", 1, 6}, {"", 1, 0},
      {"abd", 0, 3}, {"c", 0, 5}, {"zzz", 0, 6}, {"\xFF", 0, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LbFindPartial(h_, c.key), c.result) << c.key;
    EXPECT_EQ(LbGetPosition(h_), c.position) << c.key;
  }
}

// Walks forward from the first entry to the last and back again, checking both directions against
// kKeys and that LbNext and LbPrevious fail without moving at the ends.
TEST_F(ApiTable, NavigationStopsAtBothEnds) {
  const int32_t last = LbCount(h_) - 1;
  ASSERT_EQ(LbSetPosition(h_, 0), 1);
  EXPECT_EQ(LbPrevious(h_), 0);
  EXPECT_EQ(LbGetPosition(h_), 0);
  std::vector<std::string> walked = {KeyAt(h_, LbGetPosition(h_))};
  while (LbNext(h_) == 1) walked.push_back(KeyAt(h_, LbGetPosition(h_)));
  EXPECT_EQ(walked, kKeys);
  EXPECT_EQ(LbGetPosition(h_), last);
  EXPECT_EQ(LbNext(h_), 0);
  EXPECT_EQ(LbGetPosition(h_), last);
  std::vector<std::string> back;
  do {
    back.push_back(KeyAt(h_, LbGetPosition(h_)));
  } while (LbPrevious(h_) == 1);
  EXPECT_EQ(back, std::vector<std::string>(kKeys.rbegin(), kKeys.rend()));

  // -1, count and INT32_MAX all lie outside 0..count-1 and must be refused with LB_ERR_POSITION.
  for (int32_t bad : {-1, last + 1, INT32_MAX}) {
    EXPECT_EQ(LbSetPosition(h_, bad), 0) << bad;
    EXPECT_EQ(LbGetLastError(), LB_ERR_POSITION);
  }
  EXPECT_EQ(LbGetPosition(h_), 0) << "a refused position moves nothing";
}

// A key buffer of n bytes receives at most n-1 characters and a zero: 3 gives "ab" and 1 gives "".
// The data is 12 bytes (11 text plus its zero): 12 fits exactly, 5 keeps "data" with a zero in the
// last byte, 1 keeps only the zero, and the 13- and 100-byte cases also find a zero right after
// the data.
TEST_F(ApiTable, ReadCopiesKeyAndDataWithinTheBuffers) {
  const int32_t pos = IndexOf("abc");
  const std::string data = "data of abc";  // 11 bytes, stored with its zero
  struct Case {
    int32_t key_size;
    const char* key;
    int32_t data_size;
    std::string data;  // the first bytes of the buffer after the read
  };
  const Case cases[] = {
      {100, "abc", 100, Stored(data) + std::string(1, '\0')},
      {4, "abc", 12, Stored(data)},  // exact fit
      {3, "ab", 13, Stored(data) + std::string(1, '\0')},
      {1, "", 5, std::string("data") + '\0'},  // cut: zero in last place
      {2, "a", 1, std::string(1, '\0')},
  };
  for (const Case& c : cases) {
    // Both buffers start as 'x' so bytes not written, or a missing terminator, show up in the
    // comparisons.
    std::vector<char> key(static_cast<size_t>(c.key_size), 'x');
    std::vector<char> buffer(static_cast<size_t>(c.data_size), 'x');
    ASSERT_EQ(LbRead(h_, pos, key.data(), c.key_size, buffer.data(), c.data_size), 1);
    EXPECT_STREQ(key.data(), c.key);
    EXPECT_EQ(std::string(buffer.data(), c.data.size()), c.data) << c.data_size;
  }
  // Either buffer may be absent, and a read does not move the handle.
  ASSERT_EQ(LbSetPosition(h_, 0), 1);
  EXPECT_EQ(LbRead(h_, pos, nullptr, 0, nullptr, 0), 1);
  EXPECT_EQ(LbGetPosition(h_), 0);
  // LbCount and -1 are one past each end of the valid positions.
  EXPECT_EQ(LbRead(h_, LbCount(h_), nullptr, 0, nullptr, 0), 0);
  EXPECT_EQ(LbRead(h_, -1, nullptr, 0, nullptr, 0), 0);
  // The data size is that of the current entry, zero included.
  ASSERT_EQ(LbSetPosition(h_, pos), 1);
  EXPECT_EQ(LbGetDataSize(h_), 12);
}

// LbAdd on an existing key replaces its data, keeps the count and stands on the entry; LbPut
// changes only an existing key, here to data of another size, and on a missing key fails with
// LB_ERR_NOT_FOUND, inserting nothing and leaving the handle where it was.
TEST_F(ApiTable, AddReplacesAndPutNeedsAnExistingKey) {
  const int32_t count = LbCount(h_);
  EXPECT_EQ(AddText(h_, "ab", "new"), 1);
  EXPECT_EQ(LbCount(h_), count) << "LbAdd of an existing key replaces";
  EXPECT_EQ(LbGetPosition(h_), IndexOf("ab"));
  EXPECT_EQ(DataAt(h_, IndexOf("ab")), Stored("new"));

  EXPECT_EQ(LbPut(h_, "ab", "longer data", 12), 1);
  EXPECT_EQ(DataAt(h_, IndexOf("ab")), Stored("longer data"));
  ASSERT_EQ(LbSetPosition(h_, 0), 1);
  EXPECT_EQ(LbPut(h_, "missing", "x", 2), 0);
  EXPECT_EQ(LbGetLastError(), LB_ERR_NOT_FOUND);
  EXPECT_EQ(LbGetPosition(h_), 0);
  EXPECT_EQ(LbFind(h_, "missing", nullptr, 0), 0);
  EXPECT_EQ(LbCount(h_), count);

  // A new key goes to its place in order and the handle stands on it.
  EXPECT_EQ(AddText(h_, "aa", "between"), 1);
  // "aa" sorts between "a" and "ab", so it takes position 1.
  EXPECT_EQ(LbGetPosition(h_), 1);
  EXPECT_EQ(KeyAt(h_, 1), "aa");
  EXPECT_EQ(LbCount(h_), count + 1);

  // Data is bytes: zeros inside are kept, and its size is what was given.
  const char binary[] = {'a', '\0', 'b', '\0', '\xFF'};
  ASSERT_EQ(LbAdd(h_, "bin", binary, sizeof binary), 1);
  EXPECT_EQ(LbGetDataSize(h_), 5);
  EXPECT_EQ(DataAt(h_, LbGetPosition(h_)), std::string(binary, sizeof binary));
  // Null data with size 0 is accepted and stores an empty entry.
  ASSERT_EQ(LbAdd(h_, "empty", nullptr, 0), 1);
  EXPECT_EQ(LbGetDataSize(h_), 0);

  // Refused arguments.
  EXPECT_EQ(LbAdd(h_, nullptr, "x", 2), 0);
  EXPECT_EQ(LbGetLastError(), LB_ERR_ARGUMENT);
  EXPECT_EQ(LbAdd(h_, "k", nullptr, 2), 0);
  EXPECT_EQ(LbAdd(h_, "k", "x", -1), 0);
}

// Positions follow the entries, not the numbers. Deleting "b" at 3 moves "zz" from 5 to 4, and the
// handle still shows "zz". Deleting "ab" at 1 leaves the handle at 1, now "abc". With five entries
// left, deleting the last one while standing on it leaves the position at the new count, 4.
TEST_F(ApiTable, DeleteByPositionKeepsTheHandleOnItsEntry) {
  // The handle after the deleted entry stays on its own entry.
  ASSERT_EQ(LbFind(h_, "zz", nullptr, 0), 1);
  ASSERT_EQ(LbDelete(h_, IndexOf("b")), 1);
  EXPECT_EQ(KeyAt(h_, LbGetPosition(h_)), "zz");
  // Deleting its own entry leaves it on the one that followed.
  ASSERT_EQ(LbFind(h_, "ab", nullptr, 0), 1);
  ASSERT_EQ(LbDelete(h_, LbGetPosition(h_)), 1);
  EXPECT_EQ(KeyAt(h_, LbGetPosition(h_)), "abc");
  // Deleting the last entry while standing on it leaves the handle past
  // the end.
  const int32_t last = LbCount(h_) - 1;
  ASSERT_EQ(LbSetPosition(h_, last), 1);
  ASSERT_EQ(LbDelete(h_, last), 1);
  EXPECT_EQ(LbGetPosition(h_), LbCount(h_));
  EXPECT_EQ(LbFind(h_, "\xE9t\xE9", nullptr, 0), 0);

  EXPECT_EQ(Contents(h_).size(), kKeys.size() - 3);
  EXPECT_EQ(LbDelete(h_, LbCount(h_)), 0);
  EXPECT_EQ(LbGetLastError(), LB_ERR_POSITION);
  EXPECT_EQ(LbDelete(h_, -1), 0);
  // Three deletes still leave LbGetDeletedCount at 0, and LbPack keeps the remaining order, "a"
  // first.
  EXPECT_EQ(LbGetDeletedCount(h_), 0);
  EXPECT_EQ(LbPack(h_, 0), 1);
  EXPECT_EQ(KeyAt(h_, 0), "a");

  while (LbCount(h_) > 0) ASSERT_EQ(LbDelete(h_, 0), 1);
  EXPECT_EQ(LbGetPosition(h_), 0);
  EXPECT_EQ(LbNext(h_), 0);
  EXPECT_EQ(LbPrevious(h_), 0);
  EXPECT_EQ(LbSetPosition(h_, 0), 0);
  EXPECT_EQ(LbFindPartial(h_, ""), 0);
}

// Selectors 4 to 7 of a new dictionary hold the values given at creation; any other selector in
// 0..63 gives "" until set, and a selector outside that range gives null.
TEST_F(ApiTable, PropertiesOfCreationPlainDataAndTheKeepMark) {
  const std::string path = dir_.File("props.dic");
  const LbHandle plain = Create(path, 0x10);
  ASSERT_NE(plain, 0);
  struct Case {
    int32_t selector;
    const char* text;
  };
  for (const Case& c : {Case{4, "34"}, Case{5, "25"}, Case{6, "16"}, Case{7, "15000000"},
                        Case{15, ""}, Case{16, ""}, Case{17, ""}, Case{0, ""}, Case{63, ""}}) {
    const char* text = LbGetProperty(plain, c.selector);
    ASSERT_NE(text, nullptr) << c.selector;
    EXPECT_STREQ(text, c.text) << c.selector;
  }
  EXPECT_EQ(LbGetProperty(plain, -1), nullptr);
  EXPECT_EQ(LbGetProperty(plain, 64), nullptr);
  EXPECT_EQ(LbSetProperty(plain, 64, "x"), 0);
  EXPECT_EQ(LbSetProperty(plain, 15, nullptr), 0);

  EXPECT_EQ(LbIsModified(plain), 0);
  ASSERT_EQ(LbSetProperty(plain, 15, "DW"), 1);
  EXPECT_EQ(LbIsModified(plain), 1);
  // Store::SetProperty keeps every text in a deque, so this pointer still reads "DW" after
  // selector 16 is set.
  const char* before = LbGetProperty(plain, 15);
  ASSERT_EQ(LbSetProperty(plain, 16, "note"), 1);
  EXPECT_STREQ(before, "DW") << "a text handed out stays valid";

  // Property 17 belongs to the handle: another handle of the same file does
  // not see it, and it is not saved.
  ASSERT_EQ(LbSetProperty(plain, 17, "256"), 1);
  EXPECT_EQ(std::stol(LbGetProperty(plain, 17)) & 0x100, 0x100);
  EXPECT_EQ(LbIsModified(plain), 1);
  // Both handles share the store of the same file, so the other handle sees selector 15 but not
  // the first handle's 17.
  const LbHandle other = LbOpen(path.c_str(), 2, 0);
  ASSERT_NE(other, 0);
  EXPECT_STREQ(LbGetProperty(other, 17), "");
  EXPECT_STREQ(LbGetProperty(other, 15), "DW");
  ASSERT_EQ(LbClose(other), 1);
  ASSERT_EQ(LbClose(plain), 1);

  // Closing the last handle wrote the file, so the reopened dictionary has 15 and 16, no 17, and
  // starts unmodified.
  const LbHandle reopened = LbOpen(path.c_str(), 5, 0);
  ASSERT_NE(reopened, 0);
  EXPECT_STREQ(LbGetProperty(reopened, 15), "DW");
  EXPECT_STREQ(LbGetProperty(reopened, 16), "note");
  EXPECT_STREQ(LbGetProperty(reopened, 6), "16");
  EXPECT_STREQ(LbGetProperty(reopened, 4), "34");
  EXPECT_STREQ(LbGetProperty(reopened, 17), "");
  EXPECT_EQ(LbIsModified(reopened), 0);
  ASSERT_EQ(LbClose(reopened), 1);
}

TEST_F(ApiTable, ModifiedStateAndLock) {
  const std::string path = dir_.File("table.dic");
  ASSERT_EQ(LbFlush(h_, nullptr), 1);
  EXPECT_EQ(LbIsModified(h_), 0);
  ASSERT_EQ(LbSetModified(h_, 1), 1);
  EXPECT_EQ(LbIsModified(h_), 1);
  ASSERT_EQ(LbSetModified(h_, 0), 1);
  EXPECT_EQ(LbIsModified(h_), 0);
  ASSERT_EQ(AddText(h_, "new", "x"), 1);
  EXPECT_EQ(LbIsModified(h_), 1);
  ASSERT_EQ(LbFlush(h_, nullptr), 1);
  EXPECT_EQ(LbIsModified(h_), 0);

  const LbHandle other = LbOpen(path.c_str(), 2, 0);
  ASSERT_NE(other, 0);
  // While h_ holds LbLock, the other handle can neither lock nor change anything (LB_ERR_LOCKED)
  // but can still read.
  ASSERT_EQ(LbLock(h_, 1), 1);
  EXPECT_EQ(LbLock(other, 1), 0);
  EXPECT_EQ(AddText(other, "k", "v"), 0);
  EXPECT_EQ(LbGetLastError(), LB_ERR_LOCKED);
  EXPECT_EQ(LbDelete(other, 0), 0);
  EXPECT_EQ(LbFind(other, "new", nullptr, 0), 1) << "reading stays open to all";
  EXPECT_EQ(AddText(h_, "k", "v"), 1);
  ASSERT_EQ(LbLock(h_, 0), 1);
  EXPECT_EQ(AddText(other, "k2", "v"), 1);
  // Closing the holder releases the lock.
  ASSERT_EQ(LbLock(other, 1), 1);
  ASSERT_EQ(LbClose(other), 1);
  EXPECT_EQ(AddText(h_, "k3", "v"), 1);
}

TEST_F(ApiTable, TheChangeCountGrowsWithEveryChangeAndNoRead) {
  const std::string path = dir_.File("table.dic");
  LbHandle other = 0;
  struct Case {
    const char* what;
    std::function<void()> act;
    bool changes;
  };
  // The cases run in order and share state: "put" relies on "new" from "add" (LbPut needs an
  // existing key), and "close" closes the handle that "open" made.
  const Case cases[] = {
      {"find", [&] { LbFind(h_, "ab", nullptr, 0); }, false},
      {"read", [&] { LbRead(h_, 0, nullptr, 0, nullptr, 0); }, false},
      {"navigate", [&] { LbNext(h_); }, false},
      {"get a property", [&] { LbGetProperty(h_, 6); }, false},
      {"add", [&] { AddText(h_, "new", "x"); }, true},
      {"put", [&] { LbPut(h_, "new", "y", 2); }, true},
      {"delete", [&] { LbDelete(h_, 0); }, true},
      {"set a property", [&] { LbSetProperty(h_, 20, "p"); }, true},
      {"flush", [&] { LbFlush(h_, nullptr); }, true},
      {"open", [&] { other = LbOpen(path.c_str(), 2, 0); }, true},
      {"close", [&] { LbClose(other); }, true},
  };
  for (const Case& c : cases) {
    const int64_t before = LbChangeCount();
    c.act();
    if (c.changes) {
      EXPECT_GT(LbChangeCount(), before) << c.what;
    } else {
      EXPECT_EQ(LbChangeCount(), before) << c.what;
    }
  }
}

TEST_F(ApiTable, LongKeysAndLargeDataAreKept) {
  const std::string key(999, 'k');
  const std::string longest(LB_MAX_KEY_SIZE, 'q');
  // 1536017 bytes of i*7 cut to a byte; since 7 is odd, every byte value, zero included, appears.
  std::string data(1536000 + 17, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
  ASSERT_EQ(LbAdd(h_, key.c_str(), data.data(), static_cast<int32_t>(data.size())), 1);
  ASSERT_EQ(AddText(h_, longest, "x"), 1);
  const std::string too_long(LB_MAX_KEY_SIZE + 1, 'q');
  EXPECT_EQ(AddText(h_, too_long, "x"), 0);
  EXPECT_EQ(LbGetLastError(), LB_ERR_TOO_LARGE);
  // Closing and reopening checks that the long key, the longest key and the large data all survive
  // the file.
  ASSERT_EQ(LbClose(h_), 1);
  h_ = LbOpen(dir_.File("table.dic").c_str(), 2, 0);
  ASSERT_NE(h_, 0);
  ASSERT_EQ(LbFind(h_, key.c_str(), nullptr, 0), 1);
  EXPECT_EQ(LbGetDataSize(h_), static_cast<int32_t>(data.size()));
  EXPECT_EQ(DataAt(h_, LbGetPosition(h_)), data);
  ASSERT_EQ(LbFind(h_, longest.c_str(), nullptr, 0), 1);
  EXPECT_EQ(KeyAt(h_, LbGetPosition(h_)), longest);
}

// Every operation on handle 0, on a closed handle and on a made-up one
// gives its failure result and the handle error, and nothing crashes.
TEST_F(ApiTable, InvalidHandlesGiveTheFailureResult) {
  const LbHandle closed = Create(dir_.File("closed.dic"));
  ASSERT_NE(closed, 0);
  ASSERT_EQ(LbClose(closed), 1);
  char key[16];
  char data[16];
  struct Op {
    const char* name;
    std::function<intptr_t(LbHandle)> call;
    intptr_t failure;
  };
  // Each failure value is 0 except LbGetPosition, which gives -1; LbGetProperty's pointer is cast
  // so that null compares as 0.
  const Op ops[] = {
      {"LbFlush", [](LbHandle h) { return LbFlush(h, nullptr); }, 0},
      {"LbSaveToFile", [](LbHandle h) { return LbSaveToFile(h, 1); }, 0},
      {"LbClose", [](LbHandle h) { return LbClose(h); }, 0},
      {"LbAdd", [](LbHandle h) { return LbAdd(h, "k", "v", 2); }, 0},
      {"LbPut", [](LbHandle h) { return LbPut(h, "k", "v", 2); }, 0},
      {"LbFind", [&](LbHandle h) { return LbFind(h, "k", data, sizeof data); }, 0},
      {"LbRead", [&](LbHandle h) { return LbRead(h, 0, key, sizeof key, data, sizeof data); }, 0},
      {"LbFindPartial", [](LbHandle h) { return LbFindPartial(h, "k"); }, 0},
      {"LbDelete", [](LbHandle h) { return LbDelete(h, 0); }, 0},
      {"LbPack", [](LbHandle h) { return LbPack(h, 0); }, 0},
      {"LbCount", [](LbHandle h) { return LbCount(h); }, 0},
      {"LbGetDeletedCount", [](LbHandle h) { return LbGetDeletedCount(h); }, 0},
      {"LbGetPosition", [](LbHandle h) { return LbGetPosition(h); }, -1},
      {"LbGetDataSize", [](LbHandle h) { return LbGetDataSize(h); }, 0},
      {"LbSetPosition", [](LbHandle h) { return LbSetPosition(h, 0); }, 0},
      {"LbIsModified", [](LbHandle h) { return LbIsModified(h); }, 0},
      {"LbSetModified", [](LbHandle h) { return LbSetModified(h, 1); }, 0},
      {"LbNext", [](LbHandle h) { return LbNext(h); }, 0},
      {"LbPrevious", [](LbHandle h) { return LbPrevious(h); }, 0},
      {"LbLock", [](LbHandle h) { return LbLock(h, 1); }, 0},
      {"LbGetProperty", [](LbHandle h) { return reinterpret_cast<intptr_t>(LbGetProperty(h, 6)); },
       0},
      {"LbSetProperty", [](LbHandle h) { return LbSetProperty(h, 6, "16"); }, 0},
  };
  // The bad handles are 0, -1, an already closed one, the live handle's value with bit 24 added,
  // and two large numbers.
  for (const LbHandle bad : {LbHandle{0}, LbHandle{-1}, closed, h_ + (LbHandle{1} << 24),
                             LbHandle{0x7FFFFFFF}, INTPTR_MAX}) {
    for (const Op& op : ops) {
      // Resetting first means LB_ERR_HANDLE must come from this very call.
      LbResetError();
      EXPECT_EQ(op.call(bad), op.failure) << op.name << " on " << bad;
      EXPECT_EQ(LbGetLastError(), LB_ERR_HANDLE) << op.name << " on " << bad;
    }
  }
  LbResetError();
  EXPECT_EQ(LbGetLastError(), LB_OK);
  // The live handle is untouched by all of that.
  EXPECT_EQ(LbCount(h_), static_cast<int32_t>(kKeys.size()));
}

// Each refused open or create must give handle 0: a missing file, a null or empty path, a folder,
// a null block, a block with a null name, a folder that does not exist, and descriptor -1.
TEST(ApiOpen, MissingOrRefusedFilesGiveHandleZero) {
  TempDir dir;
  EXPECT_EQ(LbOpen(dir.File("missing.dic").c_str(), 2, 0), 0);
  EXPECT_EQ(LbOpen(nullptr, 2, 0), 0);
  EXPECT_EQ(LbOpen("", 2, 0), 0);
  EXPECT_EQ(LbOpen(dir.path().c_str(), 2, 0), 0) << "a folder is no dictionary";
  EXPECT_EQ(LbCreate(nullptr, 2), 0);
  const LbCreateBlock no_name{nullptr, 34, 25, 0, 0};
  EXPECT_EQ(LbCreate(&no_name, 2), 0);
  EXPECT_EQ(Create(dir.File("no/such/folder.dic")), 0);
  EXPECT_EQ(LbOpenFromFile(-1), 0);
}

}  // namespace
}  // namespace lexibase_test
