// The in-memory command bars of a host: bars, their controls (popups hold
// controls of their own) and the click sinks advised on buttons.
//
// Ownership: the collection holds its bars, a bar its controls, a popup its
// own controls. A control keeps the sinks advised on it until Unadvise, its
// Delete, or the host's shutdown (DropAll), which also breaks the cycle an
// add-in makes by keeping the control that holds its sink. Back pointers to
// the owner are plain and cleared when the owner ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "members.h"
#include "office_hosts/command_bars.h"

namespace office_hosts::memory {

class ControlsImpl;
class CommandBarsImpl;

class ControlImpl final : public platform::component::Object<ICommandBarControl> {
 public:
  ControlImpl(std::shared_ptr<HostRuntime> runtime, ControlsImpl* owner, int32_t type,
              std::string parameter);

  HRESULT get_Type(int32_t* type) override;
  HRESULT get_Parameter(BSTR* text) override;
  HRESULT put_Parameter(BSTR text) override;
  HRESULT get_Caption(BSTR* text) override;
  HRESULT put_Caption(BSTR text) override;
  HRESULT get_DescriptionText(BSTR* text) override;
  HRESULT put_DescriptionText(BSTR text) override;
  HRESULT get_TooltipText(BSTR* text) override;
  HRESULT put_TooltipText(BSTR text) override;
  HRESULT get_Tag(BSTR* text) override;
  HRESULT put_Tag(BSTR text) override;
  HRESULT get_OnAction(BSTR* text) override;
  HRESULT put_OnAction(BSTR text) override;
  HRESULT get_Style(int32_t* style) override;
  HRESULT put_Style(int32_t style) override;
  HRESULT SetFace(const char* png, uint32_t size) override;
  HRESULT GetFace(const char** png, uint32_t* size) override;
  HRESULT Delete() override;
  HRESULT get_Controls(ICommandBarControls** controls) override;
  HRESULT Advise(ICommandBarButtonEvents* sink, uint32_t* cookie) override;
  HRESULT Unadvise(uint32_t cookie) override;

  // Host side.
  const std::string& tag() const { return tag_; }
  const std::string& caption() const { return caption_; }
  bool deleted() const { return deleted_; }
  // Raises Click on each sink advised now, in the order advised.
  void RaiseClick();
  // Marks the control and its popup's controls deleted and drops their
  // sinks (the owner has let go of it or is ending).
  void Detach();
  void Orphan() { owner_ = nullptr; }
  bool temporary() const { return temporary_; }
  void set_temporary(bool temporary) { temporary_ = temporary; }
  // Drops the sinks of this control and below (the host closes).
  void DropSinks();
  // The controls of this popup and below whose tag is `tag`.
  void CollectByTag(const std::string& tag, std::vector<ComPtr<ControlImpl>>& out);

 private:
  ~ControlImpl() override = default;
  HRESULT Text(std::string_view name, const std::string& value, BSTR* out);
  HRESULT SetText(std::string_view name, std::string& field, BSTR text);
  bool Gone() const { return deleted_; }

  std::shared_ptr<HostRuntime> runtime_;
  ControlsImpl* owner_;
  int32_t type_;
  std::string parameter_, caption_, description_, tooltip_, tag_, on_action_;
  int32_t style_ = 0;
  std::string face_;
  ComPtr<ControlsImpl> children_;  // popups only
  std::vector<std::pair<uint32_t, ComPtr<ICommandBarButtonEvents>>> sinks_;
  uint32_t next_cookie_ = 1;
  bool deleted_ = false;
  bool temporary_ = false;
};

class ControlsImpl final : public platform::component::Object<ICommandBarControls> {
 public:
  explicit ControlsImpl(std::shared_ptr<HostRuntime> runtime);

  HRESULT get_Count(int32_t* count) override;
  HRESULT Item(int32_t index, ICommandBarControl** control) override;
  HRESULT Add(int32_t type, BSTR parameter, VARIANT_BOOL temporary,
              ICommandBarControl** control) override;

  // Host side.
  void Remove(ControlImpl* control);
  void DetachAll();
  // The host closes: temporary controls go, the others lose their sinks.
  void CloseSession();
  void CollectByTag(const std::string& tag, std::vector<ComPtr<ControlImpl>>& out);
  const std::vector<ComPtr<ControlImpl>>& items() const { return items_; }
  // A control added by the host itself (the menu bar's own menus).
  void AddOwn(std::string caption);

 private:
  ~ControlsImpl() override;
  std::shared_ptr<HostRuntime> runtime_;
  std::vector<ComPtr<ControlImpl>> items_;
};

class BarImpl final : public platform::component::Object<ICommandBar> {
 public:
  BarImpl(std::shared_ptr<HostRuntime> runtime, CommandBarsImpl* owner, std::string name,
          int32_t position, bool temporary);

  HRESULT get_Name(BSTR* name) override;
  HRESULT get_Controls(ICommandBarControls** controls) override;
  HRESULT get_Visible(VARIANT_BOOL* visible) override;
  HRESULT put_Visible(VARIANT_BOOL visible) override;
  HRESULT get_Position(int32_t* position) override;
  HRESULT put_Position(int32_t position) override;
  HRESULT Delete() override;

  // Host side.
  const std::string& name() const { return name_; }
  bool temporary() const { return temporary_; }
  ControlsImpl& controls() { return *controls_.Get(); }
  void Detach();
  void Orphan() { owner_ = nullptr; }

 private:
  ~BarImpl() override = default;
  std::shared_ptr<HostRuntime> runtime_;
  CommandBarsImpl* owner_;
  std::string name_;
  ComPtr<ControlsImpl> controls_;
  bool visible_ = false;
  int32_t position_;
  bool temporary_;
  bool deleted_ = false;
};

class CommandBarsImpl final : public platform::component::Object<ICommandBars> {
 public:
  // A collection holding the host's menu bar `menu_bar` with its menus.
  CommandBarsImpl(std::shared_ptr<HostRuntime> runtime, std::string menu_bar,
                  const std::vector<std::string>& menus);

  HRESULT get_Count(int32_t* count) override;
  HRESULT Item(int32_t index, ICommandBar** bar) override;
  HRESULT ItemByName(BSTR name, ICommandBar** bar) override;
  HRESULT Add(BSTR name, int32_t position, VARIANT_BOOL temporary, ICommandBar** bar) override;
  HRESULT get_ActiveMenuBar(ICommandBar** bar) override;

  // Host side.
  // Presses the first control tagged `tag`: every control sharing the tag
  // raises its click sinks. The number of controls of that tag (0: nothing
  // was pressed).
  size_t Press(const std::string& tag);
  // The host closes: temporary bars go, and every sink is dropped.
  void Shutdown();
  void Remove(BarImpl* bar);
  const std::vector<ComPtr<BarImpl>>& bars() const { return bars_; }

 private:
  ~CommandBarsImpl() override;
  std::shared_ptr<HostRuntime> runtime_;
  std::vector<ComPtr<BarImpl>> bars_;  // the menu bar first
};

}  // namespace office_hosts::memory
