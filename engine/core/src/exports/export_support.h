// What every exported function of the engine shares: handle look-up and the
// guard that keeps exceptions inside the library.
#pragma once

#include <cstdint>
#include <new>
#include <string>

#include "qob/handles.h"
#include "qob/qob.h"

namespace qob::exports {

// The live user of `handle`, or null.
inline CTranslationUser* FindUser(intptr_t handle) { return HandleRegistry::Get().FindUser(handle); }

// The live pair of `handle`, or null (0 and -1 included).
inline CTranslationProcess* FindPair(intptr_t handle) {
  return HandleRegistry::Get().FindPair(handle);
}

// For a pair form: true with the handle of the pair's default user (0 when it
// has none) in `*user`; false without a pair.
inline bool DefaultUserOf(intptr_t pair, intptr_t* user) {
  if (!FindPair(pair)) return false;
  *user = HandleRegistry::Get().DefaultUserHandle(pair);
  return true;
}

// A null text argument counts as empty.
inline std::string TextArg(const char* text) { return text ? std::string(text) : std::string(); }

// Runs `body`; when it throws (memory ran out) the export gives `failure`
// instead, so no exception leaves the library.
template <class R, class F>
R Guard(R failure, F&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return failure;
  }
}

template <class F>
void Guard(F&& body) noexcept {
  try {
    body();
  } catch (...) {
  }
}

}  // namespace qob::exports
