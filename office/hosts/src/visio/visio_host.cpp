/*
 * Opens a drawing host from a fixture file and gives access to its state. Open parses the file
 * into a VisioState and builds a host only when that succeeds; otherwise it returns null. The
 * constructor wires the state to the host's runtime, kind, command bars, language settings and
 * fixture writer before making the application over the same state. Destroying the host calls
 * Quit.
 */
#include "../host_kinds.h"
#include "visio_state.h"

namespace office_hosts::memory {

std::unique_ptr<VisioHost> VisioHost::Open(const std::string& path, std::string* error) {
  auto state = OpenFixtureState<VisioState>(path, ParseVisioFixture, error);
  return state ? std::unique_ptr<VisioHost>(new VisioHost(std::move(state))) : nullptr;
}

VisioHost::VisioHost(std::shared_ptr<VisioState> state)
    : OfficeHost(VisioKind(), state->options), state_(std::move(state)) {
  ShareWithState(*state_, SharedRuntime(), kind(), CommandBars(), LanguageSettings(), WriteVisioFixture);
  application_ = MakeVisioApplication(state_);
}

VisioHost::~VisioHost() { Quit(); }

IUnknown* VisioHost::Application() { return application_.Get(); }
std::vector<std::string> VisioHost::DocumentTexts() const { return DocumentTextOf(*state_); }
bool VisioHost::saved() const { return state_->file.saved; }
// The path is the folder part of the file, kept apart from its name.
std::string VisioHost::path() const { return state_->file.folder; }
std::string VisioHost::name() const { return state_->file.name; }
const std::vector<std::string>& VisioHost::save_as_calls() const { return state_->save_as; }

}  // namespace office_hosts::memory
