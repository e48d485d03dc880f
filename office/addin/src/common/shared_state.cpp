// The process's one shared state, the edition test, the error box and the
// engine's creation.
#include <string>

#include "platform/component/activation.h"
#include "platform/text/codec.h"
#include "platform/ui/services.h"
#include "vlmtrd_addin/setup.h"
#include "vlmtrd_addin/state.h"

namespace vlmtrd {

namespace {
constexpr const char* kApplicationTitle = "Velmora Office Translation Add-In";
}  // namespace

SharedState& State() {
  static SharedState state;
  return state;
}

void ResetState() { State() = SharedState(); }

bool IsProductEdition(std::string_view word) {
  return UpperAscii(State().ProductEdition).find(UpperAscii(word)) != std::string::npos;
}

std::string AddInErrorText(const AddInError& error, std::string_view procedure) {
  std::string text = "An error occurred in the COM add-in named '";
  text += kApplicationTitle;
  text += "'.\r\nError #:" + std::to_string(error.number) + " Procedure:";
  text += procedure;
  text += "\r\n" + error.description;
  return text;
}

void ShowAddInError(const AddInError& error, std::string_view procedure) {
  platform::ui::MessageBoxService* box = platform::ui::InstalledServices().message_box;
  if (box != nullptr) box->Show(AddInErrorText(error, procedure), "Error!", platform::ui::kMbOk);
}

int ShowAddInMessage(std::string_view text, unsigned flags) {
  platform::ui::MessageBoxService* box = platform::ui::InstalledServices().message_box;
  return box != nullptr ? box->Show(text, State().AddInTitle, flags) : 0;
}

void CreateEngine() {
  SharedState& s = State();
  s.EngineApp.Reset();
  ComPtr<lingoport::IVlmApplication> engine;
  const HRESULT hr = s.create_engine ? s.create_engine(engine)
                                     : platform::component::CreateInstance(
                                           lingoport::CLSID_VlmApplication, engine);
  // A failed creation is not reported here: the first product-key read
  // meets the missing engine and InitProductName shows the error.
  if (platform::component::Succeeded(hr) && engine) s.EngineApp = std::move(engine);
}

}  // namespace vlmtrd
