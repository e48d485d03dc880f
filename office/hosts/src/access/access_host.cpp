/*
 * Opens the database host from a fixture file. The parsed AccessState is shared with the base
 * host's runtime, kind, command bars and language settings, with WriteAccessFixture as its writer.
 * The application object is built over that same state, and the command and opened-table records
 * read from it. The destructor quits the host.
 */
#include "../host_kinds.h"
#include "access_state.h"

namespace office_hosts::memory {

std::unique_ptr<AccessHost> AccessHost::Open(const std::string& path, std::string* error) {
  auto state = OpenFixtureState<AccessState>(path, ParseAccessFixture, error);
  // No host is made when OpenFixtureState gives no state.
  return state ? std::unique_ptr<AccessHost>(new AccessHost(std::move(state))) : nullptr;
}

AccessHost::AccessHost(std::shared_ptr<AccessState> state)
    : OfficeHost(AccessKind(), state->options), state_(std::move(state)) {
  ShareWithState(*state_, SharedRuntime(), kind(), CommandBars(), LanguageSettings(), WriteAccessFixture);
  application_ = MakeAccessApplication(state_);
}

AccessHost::~AccessHost() { Quit(); }

IUnknown* AccessHost::Application() { return application_.Get(); }
std::vector<std::string> AccessHost::DocumentTexts() const { return DocumentTextOf(*state_); }
const std::vector<int32_t>& AccessHost::commands() const { return state_->commands; }
const std::vector<OpenTableRecord>& AccessHost::opened_tables() const { return state_->opened; }

}  // namespace office_hosts::memory
