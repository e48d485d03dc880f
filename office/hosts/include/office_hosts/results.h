// The failure results the hosts give, beside those of the component model.
//
// A member that fails returns one of these (or a model result such as
// E_INVALIDARG) and sets its description (platform/component/error_info.h),
// which is what a person is shown as the "automation error". Nothing throws
// across a host's interfaces.
#pragma once

#include "platform/component/bstr.h"
#include "platform/component/guid.h"
#include "platform/component/hresult.h"
#include "platform/component/unknown.h"

namespace office_hosts {

// The component model's names every interface of the hosts uses.
using platform::component::BSTR;
using platform::component::HRESULT;
using platform::component::IID;
using platform::component::IUnknown;
using platform::component::MakeGuid;
using platform::component::MakeHresult;
using platform::component::VARIANT_BOOL;

// The object has no such member (a host made without language settings).
inline constexpr HRESULT kMemberNotFound = MakeHresult(0x80020003);
// A callback name that the object does not answer.
inline constexpr HRESULT kUnknownName = MakeHresult(0x80020006);
// An index past the end of a collection.
inline constexpr HRESULT kBadIndex = MakeHresult(0x8002000B);
// The host refused the operation (a protected sheet, a wrong password, a
// file that cannot be written); the description says which.
inline constexpr HRESULT kHostError = MakeHresult(0x800A03EC);

}  // namespace office_hosts
