#include "platform/component/error_info.h"

namespace platform::component {
namespace {

// Per thread: objects live on their creating thread, and so do their callers.
thread_local std::string t_description;

}  // namespace

HRESULT SetErrorDescription(HRESULT failure, std::string_view text) {
  t_description.assign(text);
  return failure;
}

std::string TakeErrorDescription() {
  std::string text;
  text.swap(t_description);
  return text;
}

}  // namespace platform::component
