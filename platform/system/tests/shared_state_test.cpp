// The pump hook and the named mutexes exist once per process: a program and
// separately built libraries see the same ones.
#include <dlfcn.h>
#include <time.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/named_mutex.h"
#include "platform/system/pump.h"
#include "test_support.h"

namespace platform::system {
namespace {

// One loaded copy of the test library, reached only through dlsym.
class StateLib {
 public:
  explicit StateLib(const std::string& name) {
    const std::string path = testing::ProgramFolder() + "/lib" + name + ".so";
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) return;
    pump = reinterpret_cast<void (*)()>(dlsym(handle_, "StatePump"));
    lock = reinterpret_cast<void (*)(const char*)>(dlsym(handle_, "StateLock"));
    try_lock = reinterpret_cast<int (*)(const char*)>(dlsym(handle_, "StateTryLock"));
    unlock = reinterpret_cast<int (*)(const char*)>(dlsym(handle_, "StateUnlock"));
  }
  ~StateLib() {
    if (handle_) dlclose(handle_);
  }
  bool ok() const { return handle_ && pump && lock && try_lock && unlock; }

  void (*pump)() = nullptr;
  void (*lock)(const char*) = nullptr;
  int (*try_lock)(const char*) = nullptr;
  int (*unlock)(const char*) = nullptr;

 private:
  void* handle_ = nullptr;
};

class SharedStateTest : public ::testing::Test {
 protected:
  StateLib a_{"platform_system_state_a"};
  StateLib b_{"platform_system_state_b"};
};

void SleepMs(long ms) {
  timespec ts{0, ms * 1000000L};
  nanosleep(&ts, nullptr);
}

// True when another thread could take the mutex now (it releases it again).
bool FreeForAnotherThread(int (*try_lock)(const char*), int (*unlock)(const char*),
                          const char* name) {
  bool taken = false;
  std::thread t([&] {
    taken = try_lock(name) == 1;
    if (taken) unlock(name);
  });
  t.join();
  return taken;
}

TEST_F(SharedStateTest, PumpRunsTheHookTheProgramInstalled) {
  ASSERT_TRUE(a_.ok() && b_.ok()) << dlerror();
  int calls = 0;
  PumpHook previous = SetPumpHook([&calls] { ++calls; });
  a_.pump();
  b_.pump();
  PumpMessages();
  EXPECT_EQ(calls, 3);

  SetPumpHook(nullptr);  // back to the no-op
  a_.pump();
  EXPECT_EQ(calls, 3);
  SetPumpHook(std::move(previous));
}

TEST_F(SharedStateTest, HookMayReplaceItselfWhileRunning) {
  int first = 0, second = 0;
  SetPumpHook([&] {
    ++first;
    SetPumpHook([&] { ++second; });
  });
  PumpMessages();
  PumpMessages();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  SetPumpHook(nullptr);
}

TEST_F(SharedStateTest, MutexHeldThroughOneLibraryBlocksTheOtherUntilReleased) {
  ASSERT_TRUE(a_.ok() && b_.ok()) << dlerror();
  const char* name = "_1f3a_";
  a_.lock(name);
  EXPECT_FALSE(FreeForAnotherThread(b_.try_lock, b_.unlock, name));

  std::mutex events_mutex;
  std::vector<std::string> events;
  auto record = [&](const char* e) {
    std::lock_guard lock(events_mutex);
    events.push_back(e);
  };
  std::thread waiter([&] {
    b_.lock(name);  // waits for the main thread's release
    record("acquired");
    b_.unlock(name);
  });
  SleepMs(50);  // give the waiter time to reach the lock
  record("released");
  EXPECT_EQ(a_.unlock(name), 1);
  waiter.join();
  EXPECT_EQ(events, (std::vector<std::string>{"released", "acquired"}));
  EXPECT_TRUE(FreeForAnotherThread(a_.try_lock, a_.unlock, name));
}

TEST_F(SharedStateTest, MutexIsReentrantForItsOwnerOnly) {
  ASSERT_TRUE(a_.ok() && b_.ok()) << dlerror();
  const char* name = "_reentrant_";
  a_.lock(name);
  b_.lock(name);  // the same thread, through the other library
  EXPECT_FALSE(FreeForAnotherThread(a_.try_lock, a_.unlock, name));
  // Another thread can not release what it does not hold.
  bool foreign_unlock = true;
  std::thread([&] { foreign_unlock = UnlockNamedMutex(name); }).join();
  EXPECT_FALSE(foreign_unlock);

  EXPECT_EQ(a_.unlock(name), 1);
  EXPECT_FALSE(FreeForAnotherThread(a_.try_lock, a_.unlock, name));  // one level left
  EXPECT_EQ(b_.unlock(name), 1);
  EXPECT_TRUE(FreeForAnotherThread(a_.try_lock, a_.unlock, name));
  EXPECT_FALSE(UnlockNamedMutex(name));  // not held any more
}

TEST(NamedMutexGuard, ExcludesOtherThreads) {
  // Threads add to a plain counter only under the guard; no update is lost.
  int counter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&counter] {
      for (int i = 0; i < 2000; ++i) {
        NamedMutexGuard guard("counter");
        NamedMutexGuard again("counter");  // re-entered by the owner
        counter = counter + 1;
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(counter, 8000);
  EXPECT_TRUE(TryLockNamedMutex("counter"));
  EXPECT_TRUE(UnlockNamedMutex("counter"));
}

TEST(NamedMutex, NamesAreExactBytes) {
  NamedMutexGuard guard("Name");
  bool other_free = false;
  std::thread([&] {
    other_free = TryLockNamedMutex("name");
    if (other_free) UnlockNamedMutex("name");
  }).join();
  EXPECT_TRUE(other_free);
}

// Released names are kept for their next lock and dropped in batches; a
// name held or waited for meanwhile keeps its state through every batch.
TEST(NamedMutex, HeldNamesOutliveTheReleasedOnes) {
  const auto free_elsewhere = [](const std::string& name) {
    bool free = false;
    std::thread([&] {
      free = TryLockNamedMutex(name);
      if (free) UnlockNamedMutex(name);
    }).join();
    return free;
  };
  LockNamedMutex("held");
  LockNamedMutex("held");
  LockNamedMutex("waited");
  std::atomic<bool> acquired = false;
  std::thread waiter([&] {
    NamedMutexGuard guard("waited");
    acquired = true;
  });
  SleepMs(50);  // give the waiter time to reach the lock
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 500; ++i) {
      const std::string name = "name" + std::to_string(i);
      ASSERT_TRUE(TryLockNamedMutex(name)) << name;
      ASSERT_TRUE(UnlockNamedMutex(name)) << name;
      ASSERT_FALSE(UnlockNamedMutex(name)) << name;
    }
  }
  EXPECT_FALSE(free_elsewhere("held"));
  EXPECT_TRUE(UnlockNamedMutex("held"));
  EXPECT_FALSE(free_elsewhere("held"));  // one level left
  EXPECT_TRUE(UnlockNamedMutex("held"));
  EXPECT_TRUE(free_elsewhere("held"));
  EXPECT_FALSE(acquired);
  EXPECT_TRUE(UnlockNamedMutex("waited"));
  waiter.join();
  EXPECT_TRUE(acquired);
  EXPECT_TRUE(free_elsewhere("name7"));
}

// A handle is the mutex of its name: held through either, it excludes
// other threads from both; levels taken through one are released through
// the other; and a handle keeps its name's mutex through the batches that
// drop released names, even while nobody holds it.
TEST(NamedMutexHandle, IsTheMutexOfItsName) {
  const auto free_elsewhere = [](const std::function<bool()>& try_lock, const std::function<bool()>& unlock) {
    bool free = false;
    std::thread([&] {
      free = try_lock();
      if (free) unlock();
    }).join();
    return free;
  };
  NamedMutexHandle handle("by-handle");
  const auto by_name = [&] {
    return free_elsewhere([] { return TryLockNamedMutex("by-handle"); },
                          [] { return UnlockNamedMutex("by-handle"); });
  };
  const auto by_handle = [&] {
    return free_elsewhere([&] { return handle.TryLock(); }, [&] { return handle.Unlock(); });
  };
  handle.Lock();
  EXPECT_FALSE(by_name());
  LockNamedMutex("by-handle");
  EXPECT_TRUE(handle.Unlock());
  EXPECT_FALSE(by_name());  // one level left
  EXPECT_TRUE(UnlockNamedMutex("by-handle"));
  EXPECT_FALSE(handle.Unlock());
  EXPECT_TRUE(by_name());
  for (int i = 0; i < 500; ++i) {
    const std::string name = "dropped" + std::to_string(i);
    ASSERT_TRUE(TryLockNamedMutex(name)) << name;
    ASSERT_TRUE(UnlockNamedMutex(name)) << name;
  }
  ASSERT_TRUE(TryLockNamedMutex("by-handle"));
  EXPECT_FALSE(by_handle());
  EXPECT_TRUE(handle.Unlock());
  EXPECT_TRUE(by_handle());
}

// Handles lock their entry without the table: threads that take one name
// through their own handles, through the name and through both nested
// still exclude each other, and every level taken is given back.
TEST(NamedMutexHandle, HandlesAndNamesExcludeEachOther) {
  int counter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&counter, t] {
      NamedMutexHandle handle("mixed");
      for (int i = 0; i < 2000; ++i) {
        if ((i + t) % 3 == 0) {
          NamedMutexGuard guard("mixed");
          counter = counter + 1;
        } else {
          handle.Lock();
          if (i % 2 == 0) LockNamedMutex("mixed");  // a level more, by name
          counter = counter + 1;
          if (i % 2 == 0) {
            EXPECT_TRUE(UnlockNamedMutex("mixed"));
          }
          EXPECT_TRUE(handle.Unlock());
        }
      }
      EXPECT_FALSE(handle.Unlock());  // nothing left to give back
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(counter, 8000);
  EXPECT_TRUE(TryLockNamedMutex("mixed"));
  EXPECT_TRUE(UnlockNamedMutex("mixed"));
  EXPECT_FALSE(UnlockNamedMutex("mixed"));
}

}  // namespace
}  // namespace platform::system
