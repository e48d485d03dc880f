/*
 * Opens a mail fixture file into a shared OutlookState and builds the base host from the mail host
 * kind and the fixture's options. It gives the state the host's runtime, command bars, language
 * settings and fixture writer, and exposes an application object built over the same state.
 */
#include "../host_kinds.h"
#include "outlook_state.h"

namespace office_hosts::memory {

std::unique_ptr<OutlookHost> OutlookHost::Open(const std::string& path, std::string* error) {
  auto state = OpenFixtureState<OutlookState>(path, ParseOutlookFixture, error);
  // Gives null when OpenFixtureState gives no state.
  return state ? std::unique_ptr<OutlookHost>(new OutlookHost(std::move(state))) : nullptr;
}

OutlookHost::OutlookHost(std::shared_ptr<OutlookState> state)
    : OfficeHost(OutlookKind(), state->options), state_(std::move(state)) {
  ShareWithState(*state_, SharedRuntime(), kind(), CommandBars(), LanguageSettings(), WriteOutlookFixture);
  application_ = MakeOutlookApplication(state_);
}

// Quits while application_ and the state still exist; the base destructor's Quit then returns at
// once.
OutlookHost::~OutlookHost() { Quit(); }

IUnknown* OutlookHost::Application() { return application_.Get(); }
std::vector<std::string> OutlookHost::DocumentTexts() const { return DocumentTextOf(*state_); }
std::vector<std::string> OutlookHost::displayed() const { return state_->displayed; }

}  // namespace office_hosts::memory
