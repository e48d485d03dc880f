// The small objects the kit hands to add-ins: the language settings, an
// add-in's record, a ribbon control and the ribbon itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "members.h"
#include "office_hosts/addin.h"
#include "office_hosts/command_bars.h"

namespace office_hosts::memory {

// Holds the host's runtime and the single language id it was built with; each call is wrapped in
// Member with the runtime, a member name and its argument text.
class LanguageSettingsImpl final : public platform::component::Object<ILanguageSettings> {
 public:
  LanguageSettingsImpl(std::shared_ptr<HostRuntime> runtime, int32_t language)
      : Object(HostModule()), runtime_(std::move(runtime)), language_(language) {}
  // Every id type answers the one language the host was made with.
  HRESULT LanguageID(int32_t id_type, int32_t* language) override {
    // The argument text handed to Member is id_type in decimal, e.g. "3"; id_type itself is never
    // checked.
    return Member(*runtime_, "LanguageSettings.LanguageID", std::to_string(id_type),
                  [&] { return Out(language_, language); });
  }

 private:
  std::shared_ptr<HostRuntime> runtime_;
  int32_t language_;
};

// An add-in's record: ProgId and Description are fixed at construction, and the interface offers
// no setters, so they read back exactly as given.
class AddInInstanceImpl final : public platform::component::Object<IAddInInstance> {
 public:
  AddInInstanceImpl(std::shared_ptr<HostRuntime> runtime, std::string prog_id, std::string description)
      : Object(HostModule()),
        runtime_(std::move(runtime)),
        prog_id_(std::move(prog_id)),
        description_(std::move(description)) {}
  HRESULT get_ProgId(BSTR* out) override {
    return Member(*runtime_, "AddIn.ProgId", {}, [&] { return OutText(prog_id_, out); });
  }
  HRESULT get_Description(BSTR* out) override {
    return Member(*runtime_, "AddIn.Description", {}, [&] { return OutText(description_, out); });
  }

 private:
  std::shared_ptr<HostRuntime> runtime_;
  std::string prog_id_, description_;
};

// A ribbon control's id and tag, fixed at construction and read-only through the interface.
class RibbonControlImpl final : public platform::component::Object<IRibbonControl> {
 public:
  RibbonControlImpl(std::shared_ptr<HostRuntime> runtime, std::string id, std::string tag)
      : Object(HostModule()), runtime_(std::move(runtime)), id_(std::move(id)), tag_(std::move(tag)) {}
  HRESULT get_Id(BSTR* out) override {
    return Member(*runtime_, "RibbonControl.Id", {}, [&] { return OutText(id_, out); });
  }
  HRESULT get_Tag(BSTR* out) override {
    return Member(*runtime_, "RibbonControl.Tag", {}, [&] { return OutText(tag_, out); });
  }

 private:
  std::shared_ptr<HostRuntime> runtime_;
  std::string id_, tag_;
};

// Invalidate does no work of its own: beyond the Member wrapper it returns S_OK, so its only
// effect is what Member does with the runtime.
class RibbonUIImpl final : public platform::component::Object<IRibbonUI> {
 public:
  explicit RibbonUIImpl(std::shared_ptr<HostRuntime> runtime)
      : Object(HostModule()), runtime_(std::move(runtime)) {}
  HRESULT Invalidate() override {
    return Member(*runtime_, "Ribbon.Invalidate", {}, [&] { return S_OK; });
  }

 private:
  std::shared_ptr<HostRuntime> runtime_;
};

}  // namespace office_hosts::memory
