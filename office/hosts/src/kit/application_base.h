// The members every host's application object answers alike: the
// IOfficeApplication it derives from, its name, command bars and language
// settings. A host's application derives from this with its own interface.
#pragma once

#include "members.h"
#include "office_hosts/memory/office_host.h"

namespace office_hosts::memory {

template <class I>
class OfficeApplicationBase : public platform::component::Object<I> {
 public:
  explicit OfficeApplicationBase(ApplicationParts parts)
      : platform::component::Object<I>(HostModule()), parts_(std::move(parts)) {}

  // Also answers the interface every host shares, which I derives from.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (out && iid == IOfficeApplication::kIid) {
      *out = static_cast<IOfficeApplication*>(this);
      this->AddRef();
      return S_OK;
    }
    return platform::component::Object<I>::QueryInterface(iid, out);
  }
  HRESULT get_Name(BSTR* name) override {
    return Member(*parts_.runtime, "Application.Name", {}, [&] { return OutText(parts_.app_name, name); });
  }
  HRESULT get_CommandBars(ICommandBars** bars) override {
    return Member(*parts_.runtime, "Application.CommandBars", {},
                  [&] { return OutInterface<ICommandBars>(parts_.bars, bars); });
  }
  HRESULT get_LanguageSettings(ILanguageSettings** settings) override {
    return Member(*parts_.runtime, "Application.LanguageSettings", {}, [&] {
      if (!parts_.language) {
        return SetErrorDescription(kMemberNotFound, "The application has no language settings.");
      }
      return OutInterface<ILanguageSettings>(parts_.language, settings);
    });
  }

 protected:
  HostRuntime& runtime() const { return *parts_.runtime; }

 private:
  ApplicationParts parts_;
};

}  // namespace office_hosts::memory
