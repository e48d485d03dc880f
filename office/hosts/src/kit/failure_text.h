// A failure result as a person reads it: its code and what it means.
#pragma once

#include <string>

#include "platform/component/hresult.h"

namespace office_hosts::memory {

// "0x80020006 unknown name"; the description the failing member set (taken
// here) when there is one, else the meaning of the code where it is known.
std::string FailureText(platform::component::HRESULT failure);

}  // namespace office_hosts::memory
