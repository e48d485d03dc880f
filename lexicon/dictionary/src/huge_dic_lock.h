// The guard of every locked operation of CHugeDic: holds the dictionary's
// named mutex from construction to destruction, so the mutex is released
// on every way out of the operation. Without a mutex (before AttachMain) it
// does nothing. The guard keeps the mutex it locked, so an operation that
// ends by destroying the object's mutex (Close) does so after the guard.
#pragma once

#include "qob/dictionary/huge_dic.h"

namespace qob {

class CHugeDic::ReleaseLock {
 public:
  explicit ReleaseLock(const CHugeDic& dic) : mutex_(dic.Mutex.get()) {
    if (mutex_ != nullptr) mutex_->Lock();
  }
  ~ReleaseLock() {
    if (mutex_ != nullptr) mutex_->Unlock();
  }
  ReleaseLock(const ReleaseLock&) = delete;
  ReleaseLock& operator=(const ReleaseLock&) = delete;

 private:
  CHugeDicMutex* mutex_;
};

}  // namespace qob
