/*
 * Opens a PowerPoint fixture into shared state and stands as the host over it. Open parses the
 * file, and the constructor ties the state to the host's runtime before it makes the application
 * object over that state. The getters then read what the objects have changed.
 */
#include "../host_kinds.h"
#include "powerpoint_state.h"

namespace office_hosts::memory {

std::unique_ptr<PowerPointHost> PowerPointHost::Open(const std::string& path, std::string* error) {
  auto state = OpenFixtureState<PowerPointState>(path, ParsePowerPointFixture, error);
  // Null when the fixture can't be opened or parsed.
  return state ? std::unique_ptr<PowerPointHost>(new PowerPointHost(std::move(state))) : nullptr;
}

PowerPointHost::PowerPointHost(std::shared_ptr<PowerPointState> state)
    : OfficeHost(PowerPointKind(), state->options), state_(std::move(state)) {
  // The fixture writer is handed over here together with the runtime, the command bars and the
  // language settings.
  ShareWithState(*state_, SharedRuntime(), kind(), CommandBars(), LanguageSettings(), WritePowerPointFixture);
  application_ = MakePowerPointApplication(state_);
}

// Quits on destruction so the host's runtime is shut down with it.
PowerPointHost::~PowerPointHost() { Quit(); }

IUnknown* PowerPointHost::Application() { return application_.Get(); }
std::vector<std::string> PowerPointHost::DocumentTexts() const { return DocumentTextOf(*state_); }
bool PowerPointHost::saved() const { return state_->file.saved; }
// The folder of the file, without its name.
std::string PowerPointHost::path() const { return state_->file.folder; }
std::string PowerPointHost::name() const { return state_->file.name; }
const std::vector<PptSaveAsRecord>& PowerPointHost::save_as_calls() const { return state_->save_as; }
int32_t PowerPointHost::shown_slide() const { return state_->shown_slide; }

}  // namespace office_hosts::memory
