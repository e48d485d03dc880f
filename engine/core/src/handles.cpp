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
}

intptr_t HandleRegistry::AddPair(std::unique_ptr<CTranslationProcess> pair) {
  return pairs_.Add(std::move(pair));
}

CTranslationProcess* HandleRegistry::FindPair(intptr_t handle) const {
  if (handle == -1) return nullptr;
  return pairs_.Find(handle);
}

bool HandleRegistry::ClosePair(intptr_t handle) {
  // A mode running for the default user (we are called from its message
  // pump) still works on it. The pair is destroyed outside the table's lock.
  return pairs_.Remove(handle, [](const CTranslationProcess& pair) {
    const CTranslationUser* d = pair.DefaultUser();
    return !(d && d->IsBusy());
  }) != nullptr;
}

intptr_t HandleRegistry::AddUser(std::unique_ptr<CTranslationUser> user) {
  return users_.Add(std::move(user));
}

CTranslationUser* HandleRegistry::FindUser(intptr_t handle) const {
  if (handle == 0) return nullptr;
  if (CTranslationUser* user = users_.Find(handle)) return user;
  const CTranslationProcess* owner = pairs_.FindIf([handle](const CTranslationProcess& pair) {
    const CTranslationUser* d = pair.DefaultUser();
    return d && HandleOf(d) == handle;
  });
  return owner ? owner->DefaultUser() : nullptr;
}

bool HandleRegistry::CloseUser(intptr_t handle) {
  // A mode still running for the user keeps it.
  return users_.Remove(handle, [](const CTranslationUser& user) { return !user.IsBusy(); }) !=
         nullptr;
}

}  // namespace qob
