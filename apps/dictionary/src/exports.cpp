// The exports of the editor library (libglossmith.so). The library holds no
// component class: DllGetClassObject finds none and DllRegisterServer
// writes nothing.
#include <cstdint>

#include "glossmith/glossmith_app.h"
#include "glossmith/view_runner.h"
#include "lingoport/dictionary_editor.h"
#include "platform/component/hresult.h"
#include "platform/component/server.h"

using platform::component::HRESULT;

// Forwards to the single app object, running its dialog through ViewRunner.
extern "C" PLATFORM_EXPORT void EditDicTrad(intptr_t h_qob, const char* word, int32_t trd_lang,
                                            int32_t ifaz_lng,
                                            platform::component::IUnknown* application) {
  glossmith::TheApp().EditDicTrad(h_qob, word, trd_lang, ifaz_lng, application,
                                  glossmith::ViewRunner());
}
// Breaks the build if this signature drifts from the function type the host header declares.
static_assert(std::is_same_v<decltype(&EditDicTrad), lingoport::EditDicTradFunction>);

// Always reports the library as unloadable.
extern "C" PLATFORM_EXPORT HRESULT DllCanUnloadNow() { return platform::component::S_OK; }

extern "C" PLATFORM_EXPORT HRESULT DllGetClassObject(const platform::component::CLSID&,
                                                     const platform::component::IID&, void** out) {
  // Clears the out pointer when one is given.
  if (out) *out = nullptr;
  return platform::component::CLASS_E_CLASSNOTAVAILABLE;
}

extern "C" PLATFORM_EXPORT HRESULT DllRegisterServer() { return platform::component::S_OK; }
