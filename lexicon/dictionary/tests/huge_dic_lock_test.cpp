// The named mutex: objects on one store handle take turns in the locked
// operations, and the owning thread may lock again.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/system/named_mutex.h"
#include "test_util.h"

namespace qob::testing {
namespace {

class LockTest : public DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    ASSERT_EQ(owner_.Create(Path("main.dic"), 2, CHugeDic::kDefaultPartSize), 1);
    // A second object on the same store handle, as another deliverable
    // holds a dictionary the engine handed it: borrowed, so kept.
    ASSERT_EQ(borrower_.InsertPart(owner_.MainHandle, 0, true), 1);
    ASSERT_EQ(borrower_.MainHandle, owner_.MainHandle);
    name_ = CHugeDicMutex::NameFor(owner_.MainHandle);
  }
  void TearDown() override {
    const LbHandle handle = owner_.MainHandle;
    borrower_.Close();
    owner_.Close();  // kept: not closed by either object
    LbClose(handle);
    DictionaryTest::TearDown();
  }

  CHugeDic owner_;
  CHugeDic borrower_;
  std::string name_;
};

TEST_F(LockTest, ObjectsOnOneHandleShareTheMutexName) {
  ASSERT_NE(owner_.Mutex, nullptr);
  ASSERT_NE(borrower_.Mutex, nullptr);
  EXPECT_EQ(owner_.Mutex->Name(), name_);
  EXPECT_EQ(borrower_.Mutex->Name(), name_);
  EXPECT_EQ(CHugeDicMutex::NameFor(0x1f3a), "_1f3a_");
}

TEST_F(LockTest, ASecondThreadWaitsForTheHolder) {
  // This thread holds the mutex as a locked operation in progress would.
  platform::system::LockNamedMutex(name_);
  std::atomic<bool> added{false};
  std::thread other([&] {
    EXPECT_EQ(borrower_.AddEntry("casa", "house"), 1);
    added = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(added.load());
  // The holder's own locked operations go on: the mutex is reentrant.
  std::string data;
  EXPECT_EQ(owner_.Lookup("casa", data), 0);
  EXPECT_EQ(owner_.GetCount(), 0);
  ASSERT_TRUE(platform::system::UnlockNamedMutex(name_));
  other.join();
  EXPECT_TRUE(added.load());
  EXPECT_EQ(owner_.Lookup("casa", data), 1);
  EXPECT_EQ(data, "house");
  // Every locked operation released what it took.
  EXPECT_TRUE(platform::system::TryLockNamedMutex(name_));
  platform::system::UnlockNamedMutex(name_);
}

TEST_F(LockTest, TwoThreadsWritingThroughTwoObjects) {
  constexpr int kEach = 300;
  auto writer = [](CHugeDic* dic, const char* prefix) {
    for (int i = 0; i < kEach; ++i) {
      const std::string key = prefix + std::to_string(i);
      EXPECT_EQ(dic->AddEntry(key, key), 1);
      std::string data;
      EXPECT_EQ(dic->Lookup(key, data), 1);
      EXPECT_EQ(data, key);
    }
  };
  std::thread a(writer, &owner_, "a");
  std::thread b(writer, &borrower_, "b");
  a.join();
  b.join();
  EXPECT_EQ(owner_.GetCount(), 2 * kEach);
  EXPECT_EQ(Walk(owner_).size(), static_cast<size_t>(2 * kEach));
}

}  // namespace
}  // namespace qob::testing
