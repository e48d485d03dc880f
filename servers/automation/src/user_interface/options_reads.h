// What the Options dialog and its pages read from the application and the
// options object: a call that fails reads as the fallback, since a page
// shows what it can and the dialog never fails on a missing value.
#pragma once

#include <cstdint>
#include <string>

#include "lingoport/interfaces.h"
#include "platform/component/bstr.h"
#include "platform/component/hresult.h"

namespace lingoport::options_reads {

using platform::component::Bstr;
using platform::component::BstrToAnsi;
using platform::component::Succeeded;

// Parameter `param` of `object` (the application or the options object).
template <class Object>
int32_t Long(Object* object, int32_t param, int32_t fallback) {
  int32_t value = fallback;
  if (!object || !Succeeded(object->GetParamLong(param, &value))) return fallback;
  return value;
}

template <class Object>
std::string Text(Object* object, int32_t param) {
  Bstr text;
  if (!object || !Succeeded(object->GetParamStr(param, text.Put()))) return {};
  return BstrToAnsi(text.Get());
}

// Catalogue string `id` of the application's interface language.
inline std::string String(IVlmApplication* application, int32_t id) {
  Bstr text;
  if (!application || !Succeeded(application->LoadString(id, text.Put()))) return {};
  return BstrToAnsi(text.Get());
}

}  // namespace lingoport::options_reads
