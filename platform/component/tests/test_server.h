// The interfaces and identifiers of the test server (libcomponent_test_server.so).
#pragma once

#include <cstdint>

#include "platform/component/bstr.h"
#include "platform/component/unknown.h"

namespace component_test {

using platform::component::BSTR;
using platform::component::HRESULT;
using platform::component::MakeGuid;

// kThingClsid and kUnplugged differ only in their last digit; kLibid is shared by both class rows
// and the type library.
inline constexpr platform::component::CLSID kThingClsid =
    MakeGuid("5C1D2E3F-0A1B-4C2D-8E3F-405162738495");
inline constexpr platform::component::CLSID kUnplugged =
    MakeGuid("5C1D2E3F-0A1B-4C2D-8E3F-405162738496");
inline constexpr platform::component::Guid kLibid =
    MakeGuid("5C1D2E3F-0A1B-4C2D-8E3F-4051627384A0");
// Kept as a braced string, not a Guid, and passed as is into kServer.
inline constexpr const char* kAppId = "{5C1D2E3F-0A1B-4C2D-8E3F-4051627384B0}";
// The versioned and the version-independent ProgIDs both go into the Thing row of ClassRowScript.
inline constexpr const char* kProgId = "QobTest.Thing.1";
inline constexpr const char* kIndependentProgId = "QobTest.Thing";

class ICounter : public platform::component::IUnknown {
 public:
  static constexpr platform::component::IID kIid =
      MakeGuid("5C1D2E3F-0A1B-4C2D-8E3F-4051627384C1");
  virtual HRESULT Add(int32_t a, int32_t b, int32_t* sum) = 0;

 protected:
  // The protected destructor keeps code from deleting an object through an ICounter pointer.
  ~ICounter() = default;
};

class INamer : public platform::component::IUnknown {
 public:
  static constexpr platform::component::IID kIid =
      MakeGuid("5C1D2E3F-0A1B-4C2D-8E3F-4051627384C2");
  // These two methods back the put and get entries for Name in the type library.
  virtual HRESULT SetName(BSTR name) = 0;
  virtual HRESULT GetName(BSTR* name) = 0;

 protected:
  ~INamer() = default;
};

}  // namespace component_test
