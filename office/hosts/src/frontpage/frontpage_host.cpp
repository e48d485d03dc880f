/*
 * Opens a web-page fixture into a shared state and builds the host around it. The constructor
 * wires the state to the host's runtime, kind, command bars, language settings and fixture writer.
 * It then sets the page's path from the file's folder and name, and only after that makes the
 * application object over the same state. Select changes the selection that the page objects
 * report afterwards.
 */
#include "../host_kinds.h"
#include "frontpage_state.h"
#include "platform/system/paths.h"

namespace office_hosts::memory {

std::unique_ptr<FrontPageHost> FrontPageHost::Open(const std::string& path, std::string* error) {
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

bool FrontPageHost::Select(PageSelection kind, size_t start, size_t length) {
  if (kind == PageSelection::kText) {
    const size_t size = TextOfHtml(BodyContent(state_->page)).size();
    // The range is checked against the length of the body's visible text. Writing length > size -
    // start avoids overflow in start + length: with 10 characters, start 8 and length 3 fail.
    // Other kinds skip the check and keep the old start and length.
    if (start > size || length > size - start) return false;
    state_->select_start = start;
    state_->select_length = length;
  }
  state_->selection = kind;
  return true;
}

}  // namespace office_hosts::memory
