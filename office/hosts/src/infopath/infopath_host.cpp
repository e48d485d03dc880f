// The forms host: its option lines, and an application object of the
// members every host shares and nothing more.
#include "office_hosts/memory/infopath_host.h"

#include "../host_kinds.h"
#include "../kit/host_objects.h"
#include "office_hosts/memory/fixture.h"

namespace office_hosts::memory {

// The forms host's state: the outline and the options read from its fixture, next to the members
// HostBasics gives every host.
struct InfoPathState : HostBasics {
  OutlineNode root;
  HostOptions options;
};

namespace {
// Named after the file: its names stay apart from a neighbour's in a unity build.
namespace infopath_host {

// The only option lines this host's fixture accepts, handed to ReadOutlineDocument; the meaning of
// each rule's fields is set by OutlineRule.
constexpr OutlineRule kRules[] = {{"language", "", 1, 1}, {"menus", "", 0, 255}};

// Adds nothing to ApplicationObject, so this host's application answers only the members every
// host shares.
class ApplicationImpl final : public ApplicationObject<InfoPathState, IOfficeApplication> {
 public:
  explicit ApplicationImpl(std::shared_ptr<InfoPathState> state) : ApplicationObject(std::move(state)) {}
};

}  // namespace infopath_host
}  // namespace

std::shared_ptr<InfoPathState> NewInfoPathState() { return std::make_shared<InfoPathState>(); }

// Fills state.root and state.options from the fixture lines. The marks the reader collects are
// dropped when this returns, and the `{}` argument is passed empty.
bool ParseInfoPathFixture(std::string_view name, const std::vector<std::string>& lines,
                          InfoPathState& state, std::string* error) {
  std::vector<std::unique_ptr<OutlineNode>> marks;
  return ReadOutlineDocument(name, lines, infopath_host::kRules, {}, state.root, state.options, marks, error);
}

std::vector<std::string> WriteInfoPathFixture(const InfoPathState& state) { return WriteOutline(state.root); }

// Gives nullptr, with the failure text in *error, when OpenFixtureState yields no state.
std::unique_ptr<InfoPathHost> InfoPathHost::Open(const std::string& path, std::string* error) {
  auto state = OpenFixtureState<InfoPathState>(path, ParseInfoPathFixture, error);
  return state ? std::unique_ptr<InfoPathHost>(new InfoPathHost(std::move(state))) : nullptr;
}

// The OfficeHost base is built before state_, so state->options is read before the pointer is
// moved into state_; the state is shared with the runtime and bars before the application object
// is built over it.
InfoPathHost::InfoPathHost(std::shared_ptr<InfoPathState> state)
    : OfficeHost(InfoPathKind(), state->options), state_(std::move(state)) {
  ShareWithState(*state_, SharedRuntime(), kind(), CommandBars(), LanguageSettings(), WriteInfoPathFixture);
  ComPtr<IOfficeApplication> app(new infopath_host::ApplicationImpl(state_));
  app.As(application_);
}

InfoPathHost::~InfoPathHost() { Quit(); }

IUnknown* InfoPathHost::Application() { return application_.Get(); }
std::vector<std::string> InfoPathHost::DocumentTexts() const { return DocumentTextOf(*state_); }

}  // namespace office_hosts::memory
