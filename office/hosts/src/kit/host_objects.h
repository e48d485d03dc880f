// The pieces every in-memory host's object model is made of: the state
// the objects share with their host, an object of that state, the
// application object's shared members and a document file's members.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fixture_marks.h"
#include "members.h"
#include "office_hosts/command_bars.h"
#include "office_hosts/documents.h"
#include "office_hosts/memory/fixture.h"
#include "office_hosts/memory/office_host.h"
#include "office_hosts/memory/outline.h"

namespace office_hosts::memory {

// The file of a document: its Path and Name, its saved flag, the fixture
// lines that Save writes.
struct DocumentFile {
  std::string folder;  // system text
  std::string name;
  bool saved = true;
  std::function<std::vector<std::string>()> lines;
};

// What a host's objects share with the host; each host's state derives
// from it. Every object keeps the state alive, so objects an add-in holds
// stay valid after the host quit.
struct HostBasics {
  std::shared_ptr<HostRuntime> runtime;
  std::string app_name;
  ComPtr<ICommandBars> bars;
  ComPtr<ILanguageSettings> language;  // null: the host has none
  DocumentFile file;                   // the fixture's file (the document's own, where it has one)
};

// The language settings of `basics`; kMemberNotFound in a host made
// without them.
HRESULT LanguageOf(const HostBasics& basics, ILanguageSettings** settings);

// An object over the host's `State`, answering `I` (and, with `Also`, the
// interfaces `I` derives from, which the component model's QueryInterface
// does not see by itself).
template <class State, class I, class... Also>
class HostObject : public platform::component::Object<I> {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (out && ((iid == Also::kIid) || ...)) {
      *out = static_cast<I*>(this);
      this->AddRef();
      return S_OK;
    }
    return platform::component::Object<I>::QueryInterface(iid, out);
  }
  explicit HostObject(std::shared_ptr<State> state)
      : platform::component::Object<I>(HostModule()), state_(std::move(state)) {}

 protected:
  template <class Body>
  HRESULT Call(std::string_view name, std::string detail, Body&& body) {
    return Member(*state_->runtime, name, std::move(detail), std::forward<Body>(body));
  }
  template <class Body>
  HRESULT Call(std::string_view name, Body&& body) {
    return Call(name, {}, std::forward<Body>(body));
  }

  std::shared_ptr<State> state_;
};

// Hands out a new object of class T made from `args` as its interface I.
template <class I, class T, class... Args>
HRESULT OutNew(I** out, Args&&... args) {
  return OutInterface<I>(ComPtr<T>(new T(std::forward<Args>(args)...)), out);
}

// A host's application object: IOfficeApplication's members over the
// host's basics; `I` is the host's own application interface.
template <class State, class I>
class ApplicationObject : public HostObject<State, I, IOfficeApplication> {
 public:
  HRESULT get_Name(BSTR* name) override {
    return this->Call("Application.Name", [&] { return OutText(this->state_->app_name, name); });
  }
  HRESULT get_CommandBars(ICommandBars** bars) override {
    return this->Call("Application.CommandBars", [&] { return OutInterface<ICommandBars>(this->state_->bars, bars); });
  }
  HRESULT get_LanguageSettings(ILanguageSettings** settings) override {
    return this->Call("Application.LanguageSettings", [&] { return LanguageOf(*this->state_, settings); });
  }

 protected:
  using HostObject<State, I, IOfficeApplication>::HostObject;
};

// kBadIndex with "There is no <what>.", for a member asked for an item its
// collection lacks.
HRESULT NoSuch(const std::string& what);

// Saves `file` where it is (Save) or as `to` (SaveAs: the file's place
// becomes `to`); the saved flag is set when the write succeeded.
HRESULT SaveDocumentFile(DocumentFile& file);
HRESULT SaveDocumentFileAs(DocumentFile& file, const std::string& to);

// The members of a document's file, for a document interface `I` derived
// from IDocumentFile; `State` holds its DocumentFile as `file`. Members
// are recorded as "<prefix>.Name" and so on.
template <class State, class I>
class DocumentFileObject : public HostObject<State, I, IDocumentFile> {
 public:
  HRESULT get_Name(BSTR* name) override {
    return this->Call(Named("Name"), [&] { return OutText(this->state_->file.name, name); });
  }
  HRESULT get_Path(BSTR* path) override {
    return this->Call(Named("Path"), [&] { return OutText(this->state_->file.folder, path); });
  }
  HRESULT get_Saved(VARIANT_BOOL* saved) override {
    return this->Call(Named("Saved"), [&] { return OutBool(this->state_->file.saved, saved); });
  }
  HRESULT put_Saved(VARIANT_BOOL saved) override {
    const bool value = platform::component::FromVariantBool(saved);
    return this->Call(Named("Saved="), value ? "true" : "false", [&] {
      this->state_->file.saved = value;
      return S_OK;
    });
  }
  HRESULT Save() override {
    return this->Call(Named("Save"), [&] { return SaveDocumentFile(this->state_->file); });
  }

 protected:
  DocumentFileObject(std::shared_ptr<State> state, std::string prefix)
      : HostObject<State, I, IDocumentFile>(std::move(state)), prefix_(std::move(prefix)) {}
  std::string Named(std::string_view member) const { return prefix_ + "." + std::string(member); }

 private:
  std::string prefix_;
};

// The count collection whose count `count` gives, recorded as `member`.
class CountObject final : public platform::component::Object<ICount> {
 public:
  CountObject(std::shared_ptr<HostRuntime> runtime, std::string member, std::function<int32_t()> count)
      : Object(HostModule()), runtime_(std::move(runtime)), member_(std::move(member)), count_(std::move(count)) {}
  HRESULT get_Count(int32_t* count) override {
    return Member(*runtime_, member_, {}, [&] { return Out(count_(), count); });
  }

 private:
  std::shared_ptr<HostRuntime> runtime_;
  std::string member_;
  std::function<int32_t()> count_;
};

// Reads the option lines every outline fixture may hold ("language" with a
// number or "none", "menus" with the menu bar's captions) into `options`;
// false with `why` for a bad one, true for any other kind (left alone).
bool ReadOptionLine(const OutlineNode& node, HostOptions& options, std::string* why);

// Reads an outline fixture of a host: the top lines whose kinds are
// among `marks` (each at most once) are moved to `found`, in order; the
// option lines are read into `options` and, with every other line, kept
// under `root`, whose tables CheckTables checks. False with "name:line:
// reason".
bool ReadOutlineDocument(std::string_view name, const std::vector<std::string>& lines,
                         std::span<const OutlineRule> rules,
                         std::initializer_list<std::string_view> marks, OutlineNode& root,
                         HostOptions& options, std::vector<std::unique_ptr<OutlineNode>>& found,
                         std::string* error);

// Runs `read` (mark, &why) -> bool on each of `marks` in order; false with
// "name:line: why" for the first it refuses.
template <class Read>
bool ReadMarks(std::string_view name, const std::vector<std::unique_ptr<OutlineNode>>& marks,
               Read&& read, std::string* error) {
  for (const auto& mark : marks) {
    std::string why;
    if (!read(*mark, &why)) {
      *error = FixtureError(name, mark->line, why);
      return false;
    }
  }
  return true;
}

// Reads a selection mark's place from item `at` on: a page (or slide)
// number of `pages`, then `paths` shape paths below it (all the items
// left when `paths` is 0; at least one). False with `why`.
bool ReadPlacedShapes(const OutlineNode& mark, size_t at, const std::vector<OutlineNode*>& pages,
                      size_t paths, int32_t& page, std::vector<OutlineNode*>& shapes,
                      std::string* why);
// The items ReadPlacedShapes reads, each after a tab.
std::string WritePlacedShapes(const std::vector<OutlineNode*>& pages, int32_t page,
                              const std::vector<OutlineNode*>& shapes);

// Reads items `at` and `at` + 1 of a mark as a START (from 1) and LENGTH
// inside `text`, into `start` (from 0) and `length`. False with `why`.
bool ReadTextSpan(const OutlineNode& mark, size_t at, const std::string& text, size_t& start,
                  size_t& length, std::string* why);
// The two items ReadTextSpan reads, each after a tab; a span the text no
// longer holds is cut to what it holds.
std::string WriteTextSpan(const std::string& text, size_t start, size_t length);

// Checks every "table" line below `node`, at any depth: items ROWS and
// COLUMNS from 1 to 1000 and as many cell lines below it. False with `why`
// and the table's `line`.
bool CheckTables(const OutlineNode& node, size_t& line, std::string* why);
// A checked table's rows (item 0) or columns (item 1).
int32_t TableSize(const OutlineNode& table, size_t item);

// A collection counting the `field` of the host's state, read at each
// call, recorded as `member`.
template <class State>
HRESULT OutFieldCount(const std::shared_ptr<State>& state, const char* member, int32_t State::*field, ICount** out) {
  return OutNew<ICount, CountObject>(out, state->runtime, member, [state, field] { return (*state).*field; });
}

// Reads the fixture at `path` into a new state with `parse` (name, lines,
// state, error) and sets the state's file to the fixture's place; null
// with "file:line: reason".
template <class State, class Parse>
std::shared_ptr<State> OpenFixtureState(const std::string& path, Parse parse, std::string* error) {
  std::vector<std::string> lines;
  auto state = std::make_shared<State>();
  if (!ReadFixtureFile(path, FixtureLimits{}, lines, error) || !parse(path, lines, *state, error) ||
      !FixtureLocation(path, state->file.folder, state->file.name, error)) {
    return nullptr;
  }
  return state;
}

// Gives a host's state what its host holds for it; `write` gives the
// state's fixture lines (the state owns it, so it takes the state by
// reference rather than owning it).
template <class State>
void ShareWithState(State& state, std::shared_ptr<HostRuntime> runtime, const HostKind& kind, ComPtr<ICommandBars> bars,
                    ComPtr<ILanguageSettings> language, std::vector<std::string> (*write)(const State&)) {
  state.runtime = std::move(runtime);
  state.app_name = std::string(kind.app_name);
  state.bars = std::move(bars);
  state.language = std::move(language);
  state.file.lines = [&state, write] { return write(state); };
}

// The document text of a host: its fixture's lines, each ended by LF.
std::vector<std::string> DocumentTextOf(const HostBasics& state);

}  // namespace office_hosts::memory
