/*
 * A process-wide registry hands out integer handles for translation pairs and users. It also gives
 * each pair a second handle that names the pair's default user. AddPair stores the pair, makes
 * that extra handle, and records it in two maps guarded by defaults_mu_. FindUser falls back on
 * those maps, so a default-user handle resolves to the pair's DefaultUser. Both close methods
 * refuse, returning false, while the object or the pair's default user is busy.
 */
#include "qob/handles.h"

#include <utility>

namespace qob {

HandleRegistry& HandleRegistry::Get() {
  static HandleRegistry registry;
  return registry;
}

HandleRegistry::~HandleRegistry() {
  // Users first, then pairs, as a careful client closes them.
  users_.TakeAll().clear();
  pairs_.TakeAll().clear();
  default_to_pair_.clear();
  pair_to_default_.clear();
}

intptr_t HandleRegistry::AddPair(std::unique_ptr<CTranslationProcess> pair) {
  const intptr_t handle = pairs_.Add(std::move(pair));
  // A zero handle from the table is passed straight back, and no default-user handle is made for
  // it.
  if (handle == 0) return 0;
  const intptr_t default_user = platform::modules::NewHandle();
  std::lock_guard<std::mutex> lock(defaults_mu_);
  default_to_pair_[default_user] = handle;
  pair_to_default_[handle] = default_user;
  return handle;
}

intptr_t HandleRegistry::DefaultUserHandle(intptr_t pair) const {
  const CTranslationProcess* p = FindPair(pair);
  // Gives 0 for an unknown pair or one without a default user, even if a mapping is still
  // recorded.
  if (!p || !p->DefaultUser()) return 0;
  std::lock_guard<std::mutex> lock(defaults_mu_);
  const auto it = pair_to_default_.find(pair);
  return it == pair_to_default_.end() ? 0 : it->second;
}

CTranslationProcess* HandleRegistry::FindPair(intptr_t handle) const {
  if (handle == -1) return nullptr;
  return pairs_.Find(handle);
}

bool HandleRegistry::ClosePair(intptr_t handle) {
  // A mode running for the default user (we are called from its message
  // pump) still works on it. The pair is destroyed outside the table's lock.
  std::unique_ptr<CTranslationProcess> closed = pairs_.Remove(handle, [](const CTranslationProcess& pair) {
    // The pair may be removed only when it has no default user or that user is not busy.
    const CTranslationUser* d = pair.DefaultUser();
    return !(d && d->IsBusy());
  });
  // The handle is unknown or the pair is busy: the maps keep their entries.
  if (!closed) return false;
  {
    std::lock_guard<std::mutex> lock(defaults_mu_);
    const auto it = pair_to_default_.find(handle);
    if (it != pair_to_default_.end()) {
      // Dropping both directions stops FindUser from resolving the old default-user handle.
      default_to_pair_.erase(it->second);
      pair_to_default_.erase(it);
    }
  }
  return true;
}

intptr_t HandleRegistry::AddUser(std::unique_ptr<CTranslationUser> user) {
  return users_.Add(std::move(user));
}

CTranslationUser* HandleRegistry::FindUser(intptr_t handle) const {
  if (handle == 0) return nullptr;
  // Ordinary users are checked first; the default-user map is consulted only on a miss.
  if (CTranslationUser* user = users_.Find(handle)) return user;
  intptr_t pair = 0;
  {
    std::lock_guard<std::mutex> lock(defaults_mu_);
    const auto it = default_to_pair_.find(handle);
    if (it == default_to_pair_.end()) return nullptr;
    pair = it->second;
  }
  // The lock is already released here, so a pair closed meanwhile just yields null.
  const CTranslationProcess* owner = pairs_.Find(pair);
  return owner ? owner->DefaultUser() : nullptr;
}

bool HandleRegistry::CloseUser(intptr_t handle) {
  // A mode still running for the user keeps it.
  return users_.Remove(handle, [](const CTranslationUser& user) { return !user.IsBusy(); }) !=
         nullptr;
}

}  // namespace qob
