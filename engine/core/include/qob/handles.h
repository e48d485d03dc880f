// The live pairs and users behind the handles of the exported functions.
//
// A handle is a number the registry gives out once (platform HandleTable):
// never an address, so a closed handle finds nothing for ever, even when a
// new pair or user takes the memory of the old one. Every handle a caller
// passes back is looked up here, so a stale, made-up or mixed-up handle
// finds nothing and the export gives its no-pair or no-user result instead
// of touching memory. For pairs, 0 and -1 both mean "no pair". A pair's
// default user gets its own handle when the pair is added; it lives and
// dies with the pair.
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
#include <map>
#include <memory>
#include <mutex>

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

  // Takes ownership of an open pair and returns its handle (0 for null).
  intptr_t AddPair(std::unique_ptr<CTranslationProcess> pair);
  // The live pair of `handle`; null for 0, -1 and unknown handles.
  CTranslationProcess* FindPair(intptr_t handle) const;
  // Destroys the pair (and its default user); false when not a live pair or
  // while a mode runs for its default user. Users opened on it stay open
  // and keep the pair's data.
  bool ClosePair(intptr_t handle);
  // The handle of the default user of the live pair `pair`; 0 when the pair
  // is not live or has no default user.
  intptr_t DefaultUserHandle(intptr_t pair) const;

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
  // Default-user handle -> its pair's handle, and back; kept with pairs_.
  mutable std::mutex defaults_mu_;
  std::map<intptr_t, intptr_t> default_to_pair_;
  std::map<intptr_t, intptr_t> pair_to_default_;
};

}  // namespace qob
