/*
 * Opens a publication host from a fixture file and gives access to its shared state. Open parses
 * the file into a PublisherState and builds a host only when that succeeds; otherwise it returns
 * null and leaves the error text to OpenFixtureState. The constructor first hands the state the
 * host's runtime, kind, command bars, language settings and the fixture writer, then builds the
 * application object over that same state. As a result, the host's accessors and every object
 * reached from the application read and change one model. Destroying the host calls Quit.
 */
#include "../host_kinds.h"
#include "publisher_state.h"

namespace office_hosts::memory {

std::unique_ptr<PublisherHost> PublisherHost::Open(const std::string& path, std::string* error) {
  auto state = OpenFixtureState<PublisherState>(path, ParsePublisherFixture, error);
  return state ? std::unique_ptr<PublisherHost>(new PublisherHost(std::move(state))) : nullptr;
}

PublisherHost::PublisherHost(std::shared_ptr<PublisherState> state)
    : OfficeHost(PublisherKind(), state->options), state_(std::move(state)) {
  ShareWithState(*state_, SharedRuntime(), kind(), CommandBars(), LanguageSettings(), WritePublisherFixture);
  application_ = MakePublisherApplication(state_);
}

PublisherHost::~PublisherHost() { Quit(); }

IUnknown* PublisherHost::Application() { return application_.Get(); }
std::vector<std::string> PublisherHost::DocumentTexts() const { return DocumentTextOf(*state_); }
// Any object setter that changes text clears this flag; saving through the document object is what
// sets it again.
bool PublisherHost::saved() const { return state_->file.saved; }
std::string PublisherHost::name() const { return state_->file.name; }
const std::vector<PubSaveAsRecord>& PublisherHost::save_as_calls() const { return state_->save_as; }

}  // namespace office_hosts::memory
