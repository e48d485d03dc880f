#include "qob/handles.h"

#include <utility>

namespace qob {

HandleRegistry& HandleRegistry::Get() {
  static HandleRegistry registry;
  return registry;
}

HandleRegistry::~HandleRegistry() {
  // Users first, then pairs, as a careful client closes them.
  decltype(users_) users;
  decltype(pairs_) pairs;
  {
    std::lock_guard<std::mutex> lock(mu_);
    users.swap(users_);
    pairs.swap(pairs_);
  }
  users.clear();
  pairs.clear();
}

intptr_t HandleRegistry::AddPair(std::unique_ptr<CTranslationProcess> pair) {
  if (!pair) return 0;
  const intptr_t handle = HandleOf(pair.get());
  std::lock_guard<std::mutex> lock(mu_);
  pairs_.emplace(handle, std::move(pair));
  return handle;
}

CTranslationProcess* HandleRegistry::FindPair(intptr_t handle) const {
  if (handle == 0 || handle == -1) return nullptr;
  std::lock_guard<std::mutex> lock(mu_);
  auto it = pairs_.find(handle);
  return it == pairs_.end() ? nullptr : it->second.get();
}

bool HandleRegistry::ClosePair(intptr_t handle) {
  std::unique_ptr<CTranslationProcess> pair;
  {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = pairs_.find(handle);
    if (it == pairs_.end()) return false;
    // A mode running for the default user (we are called from its message
    // pump) still works on it.
    if (const CTranslationUser* d = it->second->DefaultUser(); d && d->IsBusy()) return false;
    pair = std::move(it->second);
    pairs_.erase(it);
  }
  return true;  // `pair` is destroyed outside the lock
}

intptr_t HandleRegistry::AddUser(std::unique_ptr<CTranslationUser> user) {
  if (!user) return 0;
  const intptr_t handle = HandleOf(user.get());
  std::lock_guard<std::mutex> lock(mu_);
  users_.emplace(handle, std::move(user));
  return handle;
}

CTranslationUser* HandleRegistry::FindUser(intptr_t handle) const {
  if (handle == 0) return nullptr;
  std::lock_guard<std::mutex> lock(mu_);
  if (auto it = users_.find(handle); it != users_.end()) return it->second.get();
  for (const auto& [key, pair] : pairs_) {
    if (CTranslationUser* d = pair->DefaultUser(); d && HandleOf(d) == handle) return d;
  }
  return nullptr;
}

bool HandleRegistry::CloseUser(intptr_t handle) {
  std::unique_ptr<CTranslationUser> user;
  {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = users_.find(handle);
    if (it == users_.end()) return false;
    if (it->second->IsBusy()) return false;  // a mode still runs for it
    user = std::move(it->second);
    users_.erase(it);
  }
  return true;
}

size_t HandleRegistry::PairCount() const {
  std::lock_guard<std::mutex> lock(mu_);
  return pairs_.size();
}

size_t HandleRegistry::UserCount() const {
  std::lock_guard<std::mutex> lock(mu_);
  return users_.size();
}

}  // namespace qob
