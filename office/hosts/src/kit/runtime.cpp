/*
 * Records the calls made on a host's objects and plays back scripted failures. Enter logs each
 * member and its detail up to kMaxRecordedCalls and counts any call past that as dropped, then
 * returns whatever a queued failure for that member gives. InjectFailure and InjectCancel queue
 * one failure for a later call, and CountCalls counts only the calls that were logged.
 */
#include "office_hosts/memory/runtime.h"

#include <algorithm>

#include "platform/component/error_info.h"

namespace office_hosts::memory {

HRESULT HostRuntime::Enter(std::string_view member, std::string detail) {
  if (calls_.size() < kMaxRecordedCalls) {
    calls_.push_back({std::string(member), std::move(detail)});
  } else {
    ++dropped_;
  }
  // Every waiting failure of this member moves one call closer; the first
  // that reaches its turn fires and is gone.
  HRESULT result = platform::component::S_OK;
  for (auto it = failures_.begin(); it != failures_.end();) {
    if (it->member != member) {
      ++it;
      continue;
    }
    // InjectFailure("X", hr, "", 3) counts down from 3 to 1 over the first two calls to X, and the
    // third call fires it.
    if (it->calls_left > 1) {
      --it->calls_left;
      ++it;
      continue;
    }
    if (result != platform::component::S_OK) {  // due too: it fires at the next call
      ++it;
      continue;
    }
    // A cancel returns S_FALSE as it is; any other failure is returned with its description set as
    // error info.
    result = it->result == platform::component::S_FALSE
                 ? it->result
                 : platform::component::SetErrorDescription(it->result, it->description);
    it = failures_.erase(it);
  }
  return result;
}

void HostRuntime::InjectFailure(std::string_view member, HRESULT failure, std::string description,
                                uint32_t nth) {
  // An nth of 0 is taken as 1, meaning the next call.
  failures_.push_back({std::string(member), std::max<uint32_t>(nth, 1), failure,
                       std::move(description)});
}

void HostRuntime::InjectCancel(std::string_view member, uint32_t nth) {
  failures_.push_back({std::string(member), std::max<uint32_t>(nth, 1), platform::component::S_FALSE, {}});
}

size_t HostRuntime::CountCalls(std::string_view member) const {
  return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(),
                                           [&](const CallRecord& c) { return c.member == member; }));
}

}  // namespace office_hosts::memory
