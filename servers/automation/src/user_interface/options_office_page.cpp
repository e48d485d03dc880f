// The Options dialog's office page: which office hosts carry the add-in
// (one "Y" or "N" per host in the status text; any other character marks a
// host that cannot be changed here) and whether it shows a menu, a toolbar
// or both.
#include "lingoport/options_pages.h"
#include "platform/ui/message_box.h"
#include "user_interface/options_reads.h"

namespace lingoport {

using namespace options_reads;

namespace {
constexpr std::string_view kOn = "ON";
constexpr std::string_view kOff = "OFF";

void SetText(IVlmApplication* app, int32_t param, std::string_view text) {
  const Bstr value = Bstr::FromAnsi(text);
  app->SetParamStr(param, value.Get());
}
}  // namespace

void COptionsOffice::InitValues() {
  IVlmApplication* app = application();
  std::string status = Text(app, kParamMacroStatus);
  if (status.size() < kOfficeStatusLength) status.resize(kOfficeStatusLength, 'N');
  for (const OfficePosition& at : kOfficePositions) {
    const char c = status[at.position];
    const size_t box = static_cast<size_t>(at.box - kOfficeFirstBox);
    enabled[box] = c == 'Y' || c == 'N';
    checked[box] = c == 'Y';
  }
  const int32_t menu = Text(app, kParamMenubarStatus) == kOn ? 1 : 0;
  const int32_t toolbar = Text(app, kParamToolbarStatus) == kOn ? 1 : 0;
  // Neither shown reads as the menu alone.
  radio = menu + 2 * toolbar;
  if (radio != 0) --radio;
  start_radio_ = radio;
  start_status_ = std::move(status);
  if (OptionsPageControls* view = controls()) view->Refresh(kAllControls);
}

bool COptionsOffice::Apply(int32_t) {
  if (OptionsPageControls* view = controls()) view->Pull();
  std::string status = start_status_;
  for (const OfficePosition& at : kOfficePositions) {
    const size_t box = static_cast<size_t>(at.box - kOfficeFirstBox);
    status[at.position] = checked[box] && enabled[box] ? 'Y' : 'N';
  }
  const std::string_view menubar = radio == 1 ? kOff : kOn;
  const std::string_view toolbar = radio == 0 ? kOff : kOn;
  if (radio == start_radio_ && status == start_status_) return true;
  IVlmApplication* app = application();
  if (!app) return true;
  SetText(app, kParamMacroStatus, status);
  SetText(app, kParamMenubarStatus, menubar);
  SetText(app, kParamToolbarStatus, toolbar);
  if (const OfficeRegistration& registration = owner().office_registration())
    registration(status, 0);
  Message(kStringRestartNotice, platform::ui::kMbIconInformation);
  return true;
}

}  // namespace lingoport
