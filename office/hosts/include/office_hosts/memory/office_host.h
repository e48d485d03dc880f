// The in-memory hosts: a host of one kind on one fixture, which loads the
// add-ins registered for it, presses command-bar controls, calls ribbon
// callbacks and quits, for tests and for qob_officehost. The add-in itself
// includes none of this (it sees only the interfaces of office_hosts/).
//
// Life of a host: made by OpenHost on a fixture (nothing loaded yet);
// Start loads the add-ins; Press and CallRibbon play a person's clicks;
// Quit shuts the add-ins down and releases them (also done by the
// destructor when Quit was not called, and after a press or callback in
// which an add-in told the application to quit: never inside the add-in's
// own call). The host's objects that an add-in
// still holds stay valid after that: they share the host's state.
//
// Message boxes, the clipboard and the launcher are the add-ins' business:
// they use the installed UI bundle (platform/ui/services.h), which the
// program or the test installs. Host thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "office_hosts/command_bars.h"
#include "office_hosts/memory/runtime.h"
#include "platform/component/unknown.h"

namespace office_hosts::memory {

using platform::component::ComPtr;

// What tells one kind of host from another.
struct HostKind {
  std::string_view name;        // "excel": the driver's word for it
  int16_t number;               // the add-in's host number (2 for the spreadsheet)
  std::string_view app_name;    // the application's Name
  std::string_view addins_key;  // below HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE
  std::string_view ribbon_id;   // what GetCustomUI is asked for
  std::string_view menu_bar;    // the name of its menu bar
};

// What a fixture may set beside its documents.
struct HostOptions {
  // LanguageSettings.LanguageID's answer; none: a host without language
  // settings.
  std::optional<int32_t> language_id = 1033;
  // The menus of the menu bar, by caption (with their "&" marks).
  std::vector<std::string> menus = {"&File", "&Edit", "&View", "&Insert", "F&ormat", "&Tools",
                                    "&Data", "&Window", "&Help"};
};

// What every host's application object answers for itself: its name, the
// command bars and the language settings (null: none).
struct ApplicationParts {
  std::shared_ptr<HostRuntime> runtime;
  std::string app_name;
  ComPtr<ICommandBars> bars;
  ComPtr<ILanguageSettings> language;
};

class OfficeHost {
 public:
  virtual ~OfficeHost();
  OfficeHost(const OfficeHost&) = delete;
  OfficeHost& operator=(const OfficeHost&) = delete;

  const HostKind& kind() const { return kind_; }
  HostRuntime& runtime() { return *runtime_; }
  // The application object the add-ins receive (no reference added).
  virtual IUnknown* Application() = 0;
  ComPtr<ICommandBars> CommandBars() const;

  // Loads every add-in registered with LoadBehavior 3 under the kind's
  // Addins key (HKEY_CURRENT_USER first: its entry of a ProgID wins over the
  // machine's), in the order of their ProgIDs: creates it, connects it,
  // reads its ribbon (and calls its load and image callbacks); then tells
  // every one that the set of add-ins changed (OnAddInsUpdate) and that the
  // start-up is complete. What fails is skipped and said in problems().
  void Start();
  // The ProgIDs of the add-ins loaded and not yet shut down, in load order.
  std::vector<std::string> LoadedAddins() const;
  // What went wrong while loading or calling add-ins, one text each.
  const std::vector<std::string>& problems() const;

  // Presses a control tagged `tag`; the number of controls of that tag
  // whose sinks were raised (0: no control has the tag).
  size_t Press(std::string_view tag);
  // Calls the ribbon callback `name` of the first control whose XML names
  // it (a loaded add-in's); false with `error` when no control names it or
  // the callback fails ("unknown name" when the add-in lacks it).
  bool CallRibbon(std::string_view name, std::string* error);

  // Every open document in its fixture form (Windows-1252).
  virtual std::vector<std::string> DocumentTexts() const = 0;

  // Shuts the add-ins down (OnBeginShutdown for each, then OnDisconnection
  // for each, in load order) and releases them; the temporary command bars
  // and controls go. Once only; later calls do nothing.
  void Quit();

 protected:
  OfficeHost(const HostKind& kind, const HostOptions& options);
  // The language settings for the application to hand out; null in a host
  // made without them.
  ComPtr<ILanguageSettings> LanguageSettings() const;
  std::shared_ptr<HostRuntime> SharedRuntime() const { return runtime_; }
  ApplicationParts Parts() const;

 private:
  struct State;
  const HostKind& kind_;
  std::shared_ptr<HostRuntime> runtime_;
  std::unique_ptr<State> state_;
};

// The kinds of host built, by name.
const HostKind* FindHostKind(std::string_view name);
std::vector<std::string_view> HostKindNames();

// Opens a host of `kind` on the fixture at `path` (a native path). Null
// with `error` ("file:line: reason" for a malformed fixture, or an unknown
// kind).
std::unique_ptr<OfficeHost> OpenHost(std::string_view kind, const std::string& path,
                                     std::string* error);

}  // namespace office_hosts::memory
