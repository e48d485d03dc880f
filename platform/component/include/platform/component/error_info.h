// The description that goes with a failure result.
//
// A member that fails sets the text that says why (Windows-1252) before it
// returns its failure HRESULT; the caller that wants to tell a person takes
// it right after the call. One description is kept per thread, as the last
// failure left it: a member that succeeds does not clear it, so a caller
// takes it only after a failure. Taking clears it.
#pragma once

#include <string>
#include <string_view>

#include "platform/api.h"
#include "platform/component/hresult.h"

namespace platform::component {

// Sets the calling thread's description; returns `failure`, so a member can
// end with `return SetErrorDescription(E_FAIL, "why");`.
PLATFORM_API HRESULT SetErrorDescription(HRESULT failure, std::string_view text);

// The calling thread's description, and clears it; empty when none was set.
PLATFORM_API std::string TakeErrorDescription();

}  // namespace platform::component
