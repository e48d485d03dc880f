#include "../host_kinds.h"
#include "frontpage_state.h"
#include "platform/system/paths.h"

namespace office_hosts::memory {

std::unique_ptr<FrontPageHost> FrontPageHost::Open(const std::string& path, std::string& error) {
  auto state = OpenFixtureState<FrontPageState>(path, ParseFrontPageFixture, error);
  return state ? std::unique_ptr<FrontPageHost>(new FrontPageHost(std::move(state))) : nullptr;
}

FrontPageHost::FrontPageHost(std::shared_ptr<FrontPageState> state)
    : OfficeHost(FrontPageKind(), state->options), state_(std::move(state)) {
  ShareWithState(*state_, SharedRuntime(), kind(), CommandBars(), LanguageSettings(), WriteFrontPageFixture);
  state_->pathname = platform::system::JoinPath(state_->file.folder, state_->file.name);
  application_ = MakeFrontPageApplication(state_);
}

FrontPageHost::~FrontPageHost() { Quit(); }

IUnknown* FrontPageHost::Application() { return application_.Get(); }
std::vector<std::string> FrontPageHost::DocumentTexts() const { return DocumentTextOf(*state_); }
std::string FrontPageHost::pathname() const { return state_->pathname; }

}  // namespace office_hosts::memory
