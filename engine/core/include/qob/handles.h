// The live pairs and users behind the handles of the exported functions.
//
// A handle is the object's address as a pointer-sized integer. Every handle a
// caller passes back is looked up here, so a stale, made-up or mixed-up
// handle finds nothing and the export gives its no-pair or no-user result
// instead of touching memory. For pairs, 0 and -1 both mean "no pair".
//
// The registry owns the pairs and the users opened with the open-user export;
// a pair owns its default user, which FindUser also finds (the pair forms of
// the exports reach it that way) but CloseUser refuses.
//
// Thread-safe: one mutex guards the tables. The objects found are not
// guarded; the library is called from one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/modules/handle_table.h"
#include "qob/translation_process.h"
#include "qob/translation_user.h"

namespace qob {

class HandleRegistry {
 public:
  // The process's registry.
  static HandleRegistry& Get();

  HandleRegistry() = default;
  HandleRegistry(const HandleRegistry&) = delete;
  HandleRegistry& operator=(const HandleRegistry&) = delete;
  // Destroys every pair and user still open.
  ~HandleRegistry();

  static intptr_t HandleOf(const void* object) {
    return platform::modules::HandleTable<CTranslationProcess>::HandleOf(object);
  }

  // Takes ownership of an open pair and returns its handle (0 for null).
  intptr_t AddPair(std::unique_ptr<CTranslationProcess> pair);
  // The live pair of `handle`; null for 0, -1 and unknown handles.
  CTranslationProcess* FindPair(intptr_t handle) const;
  // Destroys the pair (and its default user); false when not a live pair or
  // while a mode runs for its default user. Users opened on it stay open
  // and keep the pair's data.
  bool ClosePair(intptr_t handle);

  // Takes ownership of an opened user and returns its handle (0 for null).
  intptr_t AddUser(std::unique_ptr<CTranslationUser> user);
  // A live opened user or a live pair's default user; null otherwise.
  CTranslationUser* FindUser(intptr_t handle) const;
  // Destroys an opened user; false for anything else, and while a mode
  // runs for the user.
  bool CloseUser(intptr_t handle);

  size_t PairCount() const { return pairs_.Count(); }
  size_t UserCount() const { return users_.Count(); }  // opened users

 private:
  platform::modules::HandleTable<CTranslationProcess> pairs_;
  platform::modules::HandleTable<CTranslationUser> users_;
};

}  // namespace qob
