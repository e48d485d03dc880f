/*
 * Loads and runs COM add-ins for an in-memory Office host. Start reads the add-in registrations
 * under the kind's registry key and creates each one whose LoadBehavior is 3 from its ProgID. It
 * connects each add-in with a new add-in record, reads its ribbon XML, and calls its onLoad and
 * loadImage callbacks. Once every add-in is loaded, it sends each one OnAddInsUpdate and then
 * OnStartupComplete. Press and CallRibbon drive menu controls and ribbon callbacks, and quit
 * afterwards if the shared runtime asked for it. Quit, which the destructor also runs, disconnects
 * the add-ins and shuts the bars down; failures along the way never throw and are kept as text in
 * problems.
 */
#include "office_hosts/memory/office_host.h"

#include <algorithm>
#include <cstdio>

#include "addin_objects.h"
#include "command_bars_impl.h"
#include "failure_text.h"
#include "platform/component/activation.h"
#include "platform/system/registry.h"
#include "platform/text/case_table.h"
#include "platform/text/codec.h"
#include "ribbon_xml.h"

namespace office_hosts::memory {
namespace {

namespace reg = platform::system::registry;
using platform::system::Hive;

// One registration of an add-in, as the host reads it.
struct Registration {
  std::string prog_id;
  uint32_t load_behavior = 0;
  std::string description;
};

// The add-ins registered under `key`\Addins of both hives: the current
// user's entry of a ProgID first, the machine's only for ProgIDs the user
// has none of; in ProgID order. A hive that cannot be read (not a missing
// key: a corrupt or unreadable store) is said in `problems`.
std::vector<Registration> ReadRegistrations(std::string_view key, std::vector<std::string>& problems) {
  // For a key "Software\X" the path read is "Software\X\Addins" in each hive.
  const std::string addins = std::string(key) + "\\Addins";
  std::vector<Registration> out;
  // The current user's hive comes first, so its entries are already in `out` when the machine's
  // names pass the `known` check.
  for (const Hive hive : {Hive::kCurrentUser, Hive::kLocalMachine}) {
    std::vector<std::string> names;
    const auto status = reg::ListSubKeys(hive, addins, names);
    // A missing Addins key only means this hive registers nothing, so it adds no problem.
    if (status == platform::system::ERROR_FILE_NOT_FOUND) continue;
    if (status != platform::system::ERROR_SUCCESS) {
      problems.push_back(std::string("add-ins of ") + platform::system::HiveName(hive) +
                         " not read: " + platform::system::RegistryLastError());
      continue;
    }
    for (auto& name : names) {
      // The match ignores case, so a user entry "My.Addin" hides a machine entry "MY.ADDIN", and
      // only the user's LoadBehavior and Description are kept.
      const bool known = std::any_of(out.begin(), out.end(), [&](const Registration& r) {
        return platform::text::EqualsNoCase(r.prog_id, name);
      });
      if (known) continue;
      Registration r;
      const std::string path = addins + "\\" + name;
      if (reg::ReadDword(hive, path, "LoadBehavior", r.load_behavior) != platform::system::ERROR_SUCCESS) {
        // A missing or unreadable LoadBehavior counts as 0, which Start skips.
        r.load_behavior = 0;
      }
      // The status is not checked, so a missing Description does not drop the registration.
      reg::ReadString(hive, path, "Description", r.description);
      // The name is moved only here, after the path and the duplicate check have used it.
      r.prog_id = std::move(name);
      out.push_back(std::move(r));
    }
  }
  // Sorting ignores case and hive, so add-ins load in ProgID order whichever hive they came from.
  std::sort(out.begin(), out.end(), [](const Registration& a, const Registration& b) {
    return platform::text::CompareNoCase(a.prog_id, b.prog_id) < 0;
  });
  return out;
}

// A loaded add-in.
struct Addin {
  std::string prog_id;
  ComPtr<IDTExtensibility2> connection;
  ComPtr<IRibbonCallbacks> callbacks;  // null when it answers none
  RibbonMarkup ribbon;
};

}  // namespace

// The host's changing state sits behind a unique_ptr; `addins` keeps load order, which is also the
// order of every later event, and `started` and `quit` gate Start and Quit.
struct OfficeHost::State {
  ComPtr<CommandBarsImpl> bars;
  ComPtr<ILanguageSettings> language;
  std::vector<Addin> addins;
  std::vector<std::string> problems;
  bool started = false;
  bool quit = false;

  // Calls `name` of the add-in; false with `error` on a failure.
  bool Invoke(const Addin& addin, const std::string& name, IUnknown* object, const Variant* argument,
              Variant& result, std::string& error) {
    // An add-in that gave no IRibbonCallbacks fails every callback with "unknown name", without
    // any call being made.
    if (!addin.callbacks) {
      error = addin.prog_id + ": callback " + name + ": unknown name";
      return false;
    }
    auto bname = platform::component::Bstr::FromAnsi(name);
    // `object` may be null (loadImage passes none) and `argument` may be null (onLoad and ribbon
    // controls pass none).
    const HRESULT hr = addin.callbacks->InvokeCallback(bname.Get(), object, argument, &result);
    if (platform::component::Succeeded(hr)) return true;
    error = addin.prog_id + ": callback " + name + ": " + FailureText(hr);
    return false;
  }
};

OfficeHost::OfficeHost(const HostKind& kind, const HostOptions& options)
    : kind_(kind), runtime_(std::make_shared<HostRuntime>()), state_(std::make_unique<State>()) {
  // The command bars are built from the menus in the options and share runtime_ with every object
  // the host makes.
  state_->bars = ComPtr<CommandBarsImpl>(
      new CommandBarsImpl(runtime_, std::string(kind.menu_bar), options.menus));
  // Without a language id no settings object exists, and LanguageSettings and Parts hand out null.
  if (options.language_id) {
    state_->language = ComPtr<ILanguageSettings>(new LanguageSettingsImpl(runtime_, *options.language_id));
  }
}

// Quit disconnects add-ins that were never quit explicitly; when a derived destructor has already
// quit, this call returns at the `quit` flag.
OfficeHost::~OfficeHost() { Quit(); }

ComPtr<ICommandBars> OfficeHost::CommandBars() const {
  return ComPtr<ICommandBars>(state_->bars.Get());
}

ComPtr<ILanguageSettings> OfficeHost::LanguageSettings() const { return state_->language; }

ApplicationParts OfficeHost::Parts() const {
  return {runtime_, std::string(kind_.app_name), CommandBars(), state_->language};
}

const std::vector<std::string>& OfficeHost::problems() const { return state_->problems; }

std::vector<std::string> OfficeHost::LoadedAddins() const {
  std::vector<std::string> out;
  for (const auto& a : state_->addins) out.push_back(a.prog_id);
  return out;
}

void OfficeHost::Start() {
  // Start runs at most once, and never after Quit, so a quit host loads nothing.
  if (state_->started || state_->quit) return;
  state_->started = true;
  auto& problems = state_->problems;
  for (const Registration& reg : ReadRegistrations(kind_.addins_key, problems)) {
    // Only a value of exactly 3 is loaded; any other value, including the 0 given for an
    // unreadable one, skips the registration without a problem.
    if (reg.load_behavior != 3) continue;
    const std::string& name = reg.prog_id;
    platform::component::CLSID clsid;
    HRESULT hr = platform::component::ClsidFromProgId(name, clsid);
    Addin addin;
    addin.prog_id = name;
    // CreateInstance runs only when the ProgID resolved; either failure gives the same "not
    // created" problem with its HRESULT.
    if (platform::component::Succeeded(hr)) {
      hr = platform::component::CreateInstance(clsid, addin.connection);
    }
    if (platform::component::Failed(hr)) {
      problems.push_back(name + ": not created: " + FailureText(hr));
      continue;
    }
    ComPtr<IAddInInstance> record(new AddInInstanceImpl(runtime_, name, reg.description));
    // Application() is virtual, so each host kind passes its own application object; an add-in
    // that fails here is not kept and gets no later events.
    hr = addin.connection->OnConnection(Application(), kConnectStartup, record.Get());
    if (platform::component::Failed(hr)) {
      problems.push_back(name + ": connection failed: " + FailureText(hr));
      continue;
    }
    // The result is ignored: when the add-in lacks IRibbonCallbacks, `callbacks` stays null and
    // Invoke reports each call.
    addin.connection.As(addin.callbacks);
    ComPtr<IRibbonExtensibility> ribbon;
    // A ribbon is optional; without IRibbonExtensibility, addin.ribbon stays empty, so no onLoad
    // or image callbacks run.
    if (platform::component::Succeeded(addin.connection.As(ribbon))) {
      auto id = platform::component::Bstr::FromAnsi(kind_.ribbon_id);
      platform::component::BSTR xml = nullptr;
      hr = ribbon->GetCustomUI(id.Get(), &xml);
      // Attach takes ownership of whatever string came back, so it is freed whether or not the
      // call succeeded.
      auto owned = platform::component::Bstr::Attach(xml);
      std::string error;
      if (platform::component::Failed(hr)) {
        problems.push_back(name + ": GetCustomUI failed: " + FailureText(hr));
      } else if (owned.Length() != 0 &&
                 !ReadRibbonXml(
                     platform::text::Utf16ToUtf8(platform::component::BstrView(owned.Get())),
                     addin.ribbon, &error)) {
        problems.push_back(name + ": ribbon refused: " + error);
      }
    }
    // `ignored` and `error` are reused across the callback calls below, and each failure is
    // recorded right after its call.
    Variant ignored;
    std::string error;
    if (!addin.ribbon.on_load.empty()) {
      // onLoad receives a new IRibbonUI object as its argument.
      ComPtr<IRibbonUI> ui(new RibbonUIImpl(runtime_));
      if (!state_->Invoke(addin, addin.ribbon.on_load, ui.Get(), nullptr, ignored, error)) {
        problems.push_back(error);
      }
    }
    if (!addin.ribbon.load_image.empty()) {
      // loadImage is called once for each control with an image attribute, passing the image name;
      // the picture is only checked and then dropped.
      for (const auto& control : addin.ribbon.controls) {
        if (control.image.empty()) continue;
        const Variant image_name = Variant::Text(control.image);
        Variant picture;
        ComPtr<IPicture> png;
        // A call that succeeds must still return an object answering IPicture; if it does not, a
        // problem is recorded, but the add-in stays loaded.
        if (!state_->Invoke(addin, addin.ribbon.load_image, nullptr, &image_name, picture, error)) {
          problems.push_back(error);
        } else if (picture.object() == nullptr ||
                   platform::component::Failed(picture.object()->QueryInterface(IPicture::kIid, png.PutVoid()))) {
          problems.push_back(name + ": image " + control.image + " is no picture");
        }
      }
    }
    // Ribbon and callback problems do not drop an add-in; only creation and connection failures
    // do.
    state_->addins.push_back(std::move(addin));
  }
  // These events go out only after every add-in has loaded, and every add-in gets OnAddInsUpdate
  // before any gets OnStartupComplete.
  for (const auto& addin : state_->addins) addin.connection->OnAddInsUpdate();
  for (const auto& addin : state_->addins) addin.connection->OnStartupComplete();
}

size_t OfficeHost::Press(std::string_view tag) {
  // After Quit nothing is pressed and the count is 0.
  if (state_->quit) return 0;
  const size_t pressed = state_->bars->Press(std::string(tag));
  // A handler may ask the runtime to quit; the host quits only after Press has returned, not
  // inside the handler.
  if (runtime_->quit_requested()) Quit();
  return pressed;
}

// Calls the first control, in add-in load order and then document order, that names `name` in any
// on… or get… attribute, passing an IRibbonControl with its id and tag; `error` must not be null.
// After Quit the list is empty, so every name fails as unknown.
bool OfficeHost::CallRibbon(std::string_view name, std::string* error) {
  const std::string wanted(name);
  for (const auto& addin : state_->addins) {
    for (const auto& control : addin.ribbon.controls) {
      for (const auto& [attribute, callback] : control.callbacks) {
        if (callback != wanted) continue;
        ComPtr<IRibbonControl> object(new RibbonControlImpl(runtime_, control.id, control.tag));
        Variant result;
        const bool ok = state_->Invoke(addin, wanted, object.Get(), nullptr, result, *error);
        if (runtime_->quit_requested()) Quit();
        return ok;
      }
    }
  }
  *error = "no ribbon control names the callback " + wanted;
  return false;
}

void OfficeHost::Quit() {
  if (state_->quit) return;
  state_->quit = true;
  // The quit is recorded in the runtime's call log, and a failure injected for "Application.Quit"
  // is used up here although its result is ignored.
  runtime_->Enter("Application.Quit");
  // Moving the list out first leaves the host with no add-ins while they get shutdown events;
  // clear() puts the moved-from vector into a known empty state.
  auto addins = std::move(state_->addins);
  state_->addins.clear();
  // Every add-in gets OnBeginShutdown before any gets OnDisconnection.
  for (const auto& addin : addins) addin.connection->OnBeginShutdown();
  for (const auto& addin : addins) addin.connection->OnDisconnection(kDisconnectHostShutdown);
  addins.clear();  // releases them
  // The command bars shut down last, after the add-ins are released.
  state_->bars->Shutdown();
}

}  // namespace office_hosts::memory
