/*
 * Implements the in-memory command-bar tree: a CommandBarsImpl holds bars, each BarImpl holds a
 * ControlsImpl, and each popup control holds a nested ControlsImpl. Every interface method runs
 * its body inside Member with the shared HostRuntime, a member name and argument text. Most
 * members of a deleted bar or control fail with a "has been deleted" message instead of acting.
 * Delete unlinks an object from its owner and then calls Detach, which cascades down the tree. The
 * host side drives Press, which gathers tagged controls and raises their click sinks, and
 * Shutdown, which drops temporary bars and controls and the sinks of the rest.
 */
#include "command_bars_impl.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace office_hosts::memory {
namespace {

using platform::component::FromVariantBool;
using platform::component::ToVariantBool;

// The signature every PNG file starts with. It is sized explicitly so the view covers exactly
// those eight bytes, and SetFace compares a face's first eight bytes against it.
constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
// A face larger than this is no button picture.
constexpr uint32_t kMaxFaceBytes = 16u << 20;

// The failure every member of a deleted bar or control answers; for example, Deleted("control")
// gives "The control has been deleted."
HRESULT Deleted(std::string_view what) {
  return HostFailure(std::string("The ") + std::string(what) + " has been deleted.");
}

// The message for an out-of-range index; for example, index 0 gives "No item 0 in the collection."
HRESULT BadIndex(int32_t index) {
  return SetErrorDescription(kBadIndex, "No item " + std::to_string(index) + " in the collection.");
}

}  // namespace

// A single module, made on first use, which every object the kit creates passes to its Object
// base.
ServerModule& HostModule() {
  static ServerModule module;
  return module;
}

// ---- ControlImpl

ControlImpl::ControlImpl(std::shared_ptr<HostRuntime> runtime, ControlsImpl* owner, int32_t type,
                         std::string parameter)
    : Object(HostModule()),
      runtime_(std::move(runtime)),
      owner_(owner),
      type_(type),
      parameter_(std::move(parameter)) {
  // Only popups get a child collection. For a button, children_ stays null and get_Controls
  // reports kMemberNotFound.
  if (type_ == kControlPopup) children_ = ComPtr<ControlsImpl>(new ControlsImpl(runtime_));
}

// Shared getter for the text properties: a deleted control fails instead of handing back its stale
// value.
HRESULT ControlImpl::Text(std::string_view name, const std::string& value, BSTR* out) {
  return Member(*runtime_, name, {}, [&] { return Gone() ? Deleted("control") : OutText(value, out); });
}

// The BSTR is converted before Member so the new value can serve as the call's argument text. The
// field changes only if the body runs on a live control.
HRESULT ControlImpl::SetText(std::string_view name, std::string& field, BSTR text) {
  std::string value = InText(text);
  return Member(*runtime_, name, value, [&] {
    if (Gone()) return Deleted("control");
    field = std::move(value);
    return S_OK;
  });
}

HRESULT ControlImpl::get_Type(int32_t* type) {
  return Member(*runtime_, "CommandBarControl.Type", {},
                [&] { return Gone() ? Deleted("control") : Out(type_, type); });
}
HRESULT ControlImpl::get_Parameter(BSTR* t) { return Text("CommandBarControl.Parameter", parameter_, t); }
// Setter names end in "=", so a get and a put of the same property reach Member under different
// names.
HRESULT ControlImpl::put_Parameter(BSTR t) { return SetText("CommandBarControl.Parameter=", parameter_, t); }
HRESULT ControlImpl::get_Caption(BSTR* t) { return Text("CommandBarControl.Caption", caption_, t); }
HRESULT ControlImpl::put_Caption(BSTR t) { return SetText("CommandBarControl.Caption=", caption_, t); }
HRESULT ControlImpl::get_DescriptionText(BSTR* t) {
  return Text("CommandBarControl.DescriptionText", description_, t);
}
HRESULT ControlImpl::put_DescriptionText(BSTR t) {
  return SetText("CommandBarControl.DescriptionText=", description_, t);
}
HRESULT ControlImpl::get_TooltipText(BSTR* t) { return Text("CommandBarControl.TooltipText", tooltip_, t); }
HRESULT ControlImpl::put_TooltipText(BSTR t) {
  return SetText("CommandBarControl.TooltipText=", tooltip_, t);
}
HRESULT ControlImpl::get_Tag(BSTR* t) { return Text("CommandBarControl.Tag", tag_, t); }
HRESULT ControlImpl::put_Tag(BSTR t) { return SetText("CommandBarControl.Tag=", tag_, t); }
HRESULT ControlImpl::get_OnAction(BSTR* t) { return Text("CommandBarControl.OnAction", on_action_, t); }
HRESULT ControlImpl::put_OnAction(BSTR t) { return SetText("CommandBarControl.OnAction=", on_action_, t); }

HRESULT ControlImpl::get_Style(int32_t* style) {
  return Member(*runtime_, "CommandBarControl.Style", {},
                [&] { return Gone() ? Deleted("control") : Out(style_, style); });
}

HRESULT ControlImpl::put_Style(int32_t style) {
  return Member(*runtime_, "CommandBarControl.Style=", std::to_string(style), [&] {
    if (Gone()) return Deleted("control");
    style_ = style;
    return S_OK;
  });
}

// A null pointer is accepted only with size 0, and that then fails the signature check, so no face
// can be cleared this way. A face over kMaxFaceBytes, or shorter than or differing from the eight
// signature bytes, is refused and the old face stays. For example, a 4-byte face fails because its
// 4-byte prefix never equals the signature.
HRESULT ControlImpl::SetFace(const char* png, uint32_t size) {
  return Member(*runtime_, "CommandBarControl.SetFace", std::to_string(size) + " bytes", [&] {
    if (Gone()) return Deleted("control");
    if (png == nullptr && size != 0) return E_POINTER;
    const std::string_view bytes(png == nullptr ? "" : png, size);
    if (size > kMaxFaceBytes || bytes.substr(0, kPngSignature.size()) != kPngSignature) {
      return SetErrorDescription(E_INVALIDARG, "The face is not a PNG picture.");
    }
    face_.assign(bytes);
    return S_OK;
  });
}

// Hands out a pointer into face_ itself, valid only until the next SetFace or the control's end;
// with no face set, the size is 0.
HRESULT ControlImpl::GetFace(const char** png, uint32_t* size) {
  return Member(*runtime_, "CommandBarControl.GetFace", {}, [&] {
    if (Gone()) return Deleted("control");
    if (!png || !size) return E_POINTER;
    *png = face_.data();
    *size = static_cast<uint32_t>(face_.size());
    return S_OK;
  });
}

HRESULT ControlImpl::Delete() {
  // Deleting an already deleted control fails rather than unlinking it twice.
  return Member(*runtime_, "CommandBarControl.Delete", caption_, [&] {
    if (Gone()) return Deleted("control");
    ComPtr<ControlImpl> keep(this);  // the owner's reference may be the last
    // Remove drops the owner's reference; `keep` holds this control alive through Detach and until
    // the lambda returns.
    if (owner_ != nullptr) owner_->Remove(this);
    Detach();
    return S_OK;
  });
}

HRESULT ControlImpl::get_Controls(ICommandBarControls** controls) {
  return Member(*runtime_, "CommandBarControl.Controls", {}, [&] {
    if (Gone()) return Deleted("control");
    if (!children_) return SetErrorDescription(kMemberNotFound, "The control is not a popup.");
    return OutInterface<ICommandBarControls>(children_, controls);
  });
}

// Cookies count up from 1 on each control, so two controls can hand out equal cookies; each must
// go back to the control that issued it.
HRESULT ControlImpl::Advise(ICommandBarButtonEvents* sink, uint32_t* cookie) {
  return Member(*runtime_, "CommandBarControl.Advise", {}, [&] {
    if (Gone()) return Deleted("control");
    if (!sink || !cookie) return E_POINTER;
    *cookie = next_cookie_++;
    sinks_.emplace_back(*cookie, ComPtr<ICommandBarButtonEvents>(sink));
    return S_OK;
  });
}

// Unlike the other members, this has no deleted check; after Detach the sink list is empty, so
// every cookie fails with E_INVALIDARG.
HRESULT ControlImpl::Unadvise(uint32_t cookie) {
  return Member(*runtime_, "CommandBarControl.Unadvise", {}, [&] {
    const auto it = std::find_if(sinks_.begin(), sinks_.end(),
                                 [&](const auto& s) { return s.first == cookie; });
    if (it == sinks_.end()) return SetErrorDescription(E_INVALIDARG, "No sink of that cookie.");
    sinks_.erase(it);
    return S_OK;
  });
}

void ControlImpl::RaiseClick() {
  // A sink may unadvise or delete controls while it runs: work on a copy.
  const auto sinks = sinks_;
  for (const auto& [cookie, sink] : sinks) {
    // Stops as soon as a sink deletes this control, even though later sinks were advised. A sink
    // unadvised by an earlier one during this click is still called, because the copy holds it.
    if (deleted_) break;
    VARIANT_BOOL cancel = platform::component::VARIANT_FALSE;
    // A failure injected here is a click the host did not deliver.
    if (Failed(runtime_->Enter("CommandBarButton.Click", tag_))) {
      // Discards the description the failed Enter set, then moves on to the next sink.
      platform::component::TakeErrorDescription();
      continue;
    }
    // `cancel` is passed, but its value is never read afterwards, so a sink cannot stop the sinks
    // after it.
    sink->Click(this, &cancel);
  }
}

// Detach does not take the control out of its owner's list. Delete and CloseSession call Remove
// first, and DetachAll has already emptied the list.
void ControlImpl::Detach() {
  deleted_ = true;
  owner_ = nullptr;
  sinks_.clear();
  if (children_) children_->DetachAll();
}

// Unlike Detach, this leaves the control live and in place. Its popup's children go through
// CloseSession, so temporary children are removed while lasting ones only lose their sinks.
void ControlImpl::DropSinks() {
  sinks_.clear();
  if (children_) children_->CloseSession();
}

// Walks depth-first, this control before its popup's children, so Press clicks in tree order. A
// deleted control is skipped, but its children are still searched.
void ControlImpl::CollectByTag(const std::string& tag, std::vector<ComPtr<ControlImpl>>& out) {
  if (!deleted_ && tag_ == tag) out.emplace_back(this);
  if (children_) children_->CollectByTag(tag, out);
}

// ---- ControlsImpl

ControlsImpl::ControlsImpl(std::shared_ptr<HostRuntime> runtime)
    : Object(HostModule()), runtime_(std::move(runtime)) {}

// Controls can outlive their collection through an add-in's reference. Clearing their back
// pointers keeps a later Delete from calling Remove on a freed collection.
ControlsImpl::~ControlsImpl() {
  for (auto& item : items_) item->Orphan();
}

HRESULT ControlsImpl::get_Count(int32_t* count) {
  return Member(*runtime_, "CommandBarControls.Count", {},
                [&] { return Out(static_cast<int32_t>(items_.size()), count); });
}

HRESULT ControlsImpl::Item(int32_t index, ICommandBarControl** control) {
  return Member(*runtime_, "CommandBarControls.Item", std::to_string(index), [&] {
    // Indexes are 1-based: index 1 is items_[0], and 0 or anything above Count gives kBadIndex.
    if (index < 1 || static_cast<size_t>(index) > items_.size()) return BadIndex(index);
    return OutInterface<ICommandBarControl>(items_[static_cast<size_t>(index - 1)], control);
  });
}

HRESULT ControlsImpl::Add(int32_t type, BSTR parameter, VARIANT_BOOL temporary,
                          ICommandBarControl** control) {
  std::string param = InText(parameter);
  return Member(*runtime_, "CommandBarControls.Add",
                std::to_string(type) + " " + param + (FromVariantBool(temporary) ? " temporary" : ""),
                [&] {
                  if (!control) return E_POINTER;
                  // Only buttons and popups are accepted. The new control goes at the end, so its
                  // index equals the new Count.
                  if (type != kControlButton && type != kControlPopup) {
                    return SetErrorDescription(E_INVALIDARG, "Unknown control type.");
                  }
                  items_.emplace_back(new ControlImpl(runtime_, this, type, std::move(param)));
                  items_.back()->set_temporary(FromVariantBool(temporary));
                  return OutInterface<ICommandBarControl>(items_.back(), control);
                });
}

void ControlsImpl::Remove(ControlImpl* control) {
  // Removes by identity; a control not in the list leaves the list unchanged.
  std::erase_if(items_, [&](const ComPtr<ControlImpl>& c) { return c.Get() == control; });
}

void ControlsImpl::DetachAll() {
  // The list is moved out first so items_ is already empty while each control detaches. clear() is
  // still needed because a moved-from vector's contents are unspecified. A popup's Detach recurses
  // into its own DetachAll.
  auto items = std::move(items_);
  items_.clear();
  for (auto& item : items) item->Detach();
}

void ControlsImpl::CloseSession() {
  // Iterates a copy because Remove edits items_ inside the loop. Temporary controls are removed
  // and detached; the others keep their place and only lose their sinks.
  auto items = items_;
  for (auto& item : items) {
    if (item->temporary()) {
      Remove(item.Get());
      item->Detach();
    } else {
      item->DropSinks();
    }
  }
}

void ControlsImpl::CollectByTag(const std::string& tag, std::vector<ComPtr<ControlImpl>>& out) {
  for (auto& item : items_) item->CollectByTag(tag, out);
}

void ControlsImpl::AddOwn(std::string caption) {
  ComPtr<ControlImpl> menu(new ControlImpl(runtime_, this, kControlPopup, {}));
  // Going through put_Caption makes this a Member call on the runtime; the CommandBarsImpl
  // constructor clears those calls afterwards.
  menu->put_Caption(platform::component::Bstr::FromAnsi(caption).Get());
  items_.push_back(std::move(menu));
}

// ---- BarImpl

BarImpl::BarImpl(std::shared_ptr<HostRuntime> runtime, CommandBarsImpl* owner, std::string name,
                 int32_t position, bool temporary)
    : Object(HostModule()),
      runtime_(std::move(runtime)),
      owner_(owner),
      name_(std::move(name)),
      controls_(new ControlsImpl(runtime_)),
      position_(position),
      temporary_(temporary) {}

HRESULT BarImpl::get_Name(BSTR* name) {
  return Member(*runtime_, "CommandBar.Name", {},
                [&] { return deleted_ ? Deleted("command bar") : OutText(name_, name); });
}

HRESULT BarImpl::get_Controls(ICommandBarControls** controls) {
  return Member(*runtime_, "CommandBar.Controls", {}, [&] {
    return deleted_ ? Deleted("command bar") : OutInterface<ICommandBarControls>(controls_, controls);
  });
}

HRESULT BarImpl::get_Visible(VARIANT_BOOL* visible) {
  return Member(*runtime_, "CommandBar.Visible", {},
                [&] { return deleted_ ? Deleted("command bar") : Out(ToVariantBool(visible_), visible); });
}

HRESULT BarImpl::put_Visible(VARIANT_BOOL visible) {
  return Member(*runtime_, "CommandBar.Visible=", FromVariantBool(visible) ? "true" : "false", [&] {
    if (deleted_) return Deleted("command bar");
    visible_ = FromVariantBool(visible);
    return S_OK;
  });
}

HRESULT BarImpl::get_Position(int32_t* position) {
  return Member(*runtime_, "CommandBar.Position", {},
                [&] { return deleted_ ? Deleted("command bar") : Out(position_, position); });
}

HRESULT BarImpl::put_Position(int32_t position) {
  return Member(*runtime_, "CommandBar.Position=", std::to_string(position), [&] {
    if (deleted_) return Deleted("command bar");
    position_ = position;
    return S_OK;
  });
}

HRESULT BarImpl::Delete() {
  return Member(*runtime_, "CommandBar.Delete", name_, [&] {
    if (deleted_) return Deleted("command bar");
    // Same pattern as ControlImpl::Delete: `keep` holds the bar alive once the collection drops
    // it, then Detach cascades to every control on it.
    ComPtr<BarImpl> keep(this);
    if (owner_ != nullptr) owner_->Remove(this);
    Detach();
    return S_OK;
  });
}

void BarImpl::Detach() {
  deleted_ = true;
  owner_ = nullptr;
  // All of the bar's controls become deleted and lose their sinks, while the bar keeps its
  // now-empty collection object.
  controls_->DetachAll();
}

// ---- CommandBarsImpl

CommandBarsImpl::CommandBarsImpl(std::shared_ptr<HostRuntime> runtime, std::string menu_bar,
                                 const std::vector<std::string>& menus)
    : Object(HostModule()), runtime_(std::move(runtime)) {
  // The menu bar goes in first, lasting and at the top, with one popup per menu name;
  // get_ActiveMenuBar reads bars_.front().
  bars_.emplace_back(new BarImpl(runtime_, this, std::move(menu_bar), kBarPositionTop, false));
  for (const auto& menu : menus) bars_.front()->controls().AddOwn(menu);
  runtime_->ClearCalls();  // the host's own set-up is no call of an add-in
}

CommandBarsImpl::~CommandBarsImpl() {
  // Bars that outlive the collection forget it, so their Delete skips Remove.
  for (auto& bar : bars_) bar->Orphan();
}

HRESULT CommandBarsImpl::get_Count(int32_t* count) {
  return Member(*runtime_, "CommandBars.Count", {},
                [&] { return Out(static_cast<int32_t>(bars_.size()), count); });
}

HRESULT CommandBarsImpl::Item(int32_t index, ICommandBar** bar) {
  return Member(*runtime_, "CommandBars.Item", std::to_string(index), [&] {
    // Indexes are 1-based, so the menu bar is index 1.
    if (index < 1 || static_cast<size_t>(index) > bars_.size()) return BadIndex(index);
    return OutInterface<ICommandBar>(bars_[static_cast<size_t>(index - 1)], bar);
  });
}

HRESULT CommandBarsImpl::ItemByName(BSTR name, ICommandBar** bar) {
  const std::string wanted = InText(name);
  return Member(*runtime_, "CommandBars.ItemByName", wanted, [&] {
    // Matching is exact and case-sensitive. Add refuses duplicate names, so the first match is the
    // only one.
    for (const auto& b : bars_) {
      if (b->name() == wanted) return OutInterface<ICommandBar>(b, bar);
    }
    return SetErrorDescription(kBadIndex, "No command bar named \"" + wanted + "\".");
  });
}

HRESULT CommandBarsImpl::Add(BSTR name, int32_t position, VARIANT_BOOL temporary, ICommandBar** bar) {
  std::string text = InText(name);
  return Member(*runtime_, "CommandBars.Add", text, [&] {
    if (!bar) return E_POINTER;
    // Bar names are unique, as the hosts keep them.
    for (const auto& b : bars_) {
      if (b->name() == text) return HostFailure("A command bar named \"" + text + "\" exists.");
    }
    bars_.emplace_back(new BarImpl(runtime_, this, std::move(text), position, FromVariantBool(temporary)));
    return OutInterface<ICommandBar>(bars_.back(), bar);
  });
}

HRESULT CommandBarsImpl::get_ActiveMenuBar(ICommandBar** bar) {
  return Member(*runtime_, "CommandBars.ActiveMenuBar", {},
                [&] { return OutInterface<ICommandBar>(bars_.front(), bar); });
}

size_t CommandBarsImpl::Press(const std::string& tag) {
  std::vector<ComPtr<ControlImpl>> tagged;
  // Controls are gathered before any click is raised, so a sink that adds or deletes controls does
  // not change which controls this press reaches. A gathered control that an earlier sink deleted
  // stops at once in RaiseClick, yet it still counts toward the number returned.
  for (const auto& bar : bars_) bar->controls().CollectByTag(tag, tagged);
  for (const auto& control : tagged) control->RaiseClick();
  return tagged.size();
}

void CommandBarsImpl::Shutdown() {
  // Iterates a copy because Remove edits bars_ inside the loop. A removed temporary bar is
  // detached whole, so the loop below only touches bars that stay.
  auto bars = bars_;
  for (auto& bar : bars) {
    if (bar->temporary()) {
      Remove(bar.Get());
      bar->Detach();
    }
  }
  // What stays (the menu bar, lasting bars) loses its temporary controls
  // and keeps the others, without sinks.
  for (auto& bar : bars_) bar->controls().CloseSession();
}

void CommandBarsImpl::Remove(BarImpl* bar) {
  // Removes by identity; a bar not in the list leaves the list unchanged.
  std::erase_if(bars_, [&](const ComPtr<BarImpl>& b) { return b.Get() == bar; });
}

}  // namespace office_hosts::memory
