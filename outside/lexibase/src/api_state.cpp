// Exported functions of the changed state, the lock, the properties and the
// library's last error.
#include <cstring>
#include <string_view>

#include "api_internal.h"
#include "lexibase/lexibase.h"
#include "reserve.h"

using namespace lexibase;

extern "C" {

LEXIBASE_API int32_t LbGetLastError(void) { return Library::Get().LastError(); }

LEXIBASE_API int64_t LbChangeCount(void) { return static_cast<int64_t>(Library::Get().Changes()); }

LEXIBASE_API void LbResetError(void) { Library::Get().SetError(LB_OK); }

LEXIBASE_API int32_t LbIsModified(LbHandle handle) {
  return Reading<int32_t>(handle, 0, [](Handle& h) { return h.store->modified.load() ? 1 : 0; });
}

LEXIBASE_API int32_t LbSetModified(LbHandle handle, int32_t flag) {
  return Reading<int32_t>(handle, 0, [&](Handle& h) -> int32_t {
    // Either way the file's next write would change: not through a
    // read-only handle.
    if (h.read_only) return Fail(LB_ERR_READ_ONLY, 0);
    h.store->modified = flag != 0;
    return 1;
  });
}

LEXIBASE_API int32_t LbLock(LbHandle handle, int32_t lock_it) {
  return Changing<int32_t>(handle, 0, true, [&](Handle& h) {
    h.store->lock_owner = lock_it != 0 ? &h : nullptr;
    return 1;
  });
}

LEXIBASE_API const char* LbGetProperty(LbHandle handle, int32_t selector) {
  return Reading<const char*>(handle, nullptr, [&](Handle& h) -> const char* {
    if (selector < 0 || selector >= LB_PROPERTY_COUNT) return Fail(LB_ERR_ARGUMENT, nullptr);
    if (selector == Store::kKeepProperty) return h.keep == nullptr ? "" : h.keep->c_str();
    return h.store->Property(selector);
  });
}

LEXIBASE_API int32_t LbSetProperty(LbHandle handle, int32_t selector, const char* text) {
  if (text == nullptr || selector < 0 || selector >= LB_PROPERTY_COUNT) {
    return Fail(LB_ERR_ARGUMENT, 0);
  }
  const size_t size = strnlen(text, LB_MAX_PROPERTY_SIZE + 1);
  if (size > LB_MAX_PROPERTY_SIZE) return Fail(LB_ERR_TOO_LARGE, 0);
  const std::string_view value(text, size);
  // The keep mark is the handle's own, not part of the dictionary: never
  // saved, and open to the handle whoever holds LbLock.
  const bool own = selector == Store::kKeepProperty;
  return Changing<int32_t>(handle, 0, !own, [&](Handle& h) {
    if (own) {
      if (h.keep == nullptr || *h.keep != value) {
        ReserveAtLeast(h.keep_values, h.keep_values.size() + 1);
        h.keep_values.push_back(std::make_unique<std::string>(value));
        h.keep = h.keep_values.back().get();
      }
      return 1;
    }
    if (std::string_view(h.store->Property(selector)) != value) {
      h.store->NoteProperty(selector);
      h.store->SetProperty(selector, value);
      h.store->modified = true;
    }
    return 1;
  });
}

}  // extern "C"
