// The record of a host's calls and the failures injected into them.
//
// Every member of an in-memory host enters through Enter with its name
// ("Workbook.SaveAs"; a property's get is "Range.Value", its put
// "Range.Value="). The call is recorded with a detail text (arguments,
// where they matter), and when a failure was injected for that member and
// its turn has come, Enter returns the failure's HRESULT with its
// description set (platform/component/error_info.h) and the member returns
// it unchanged: so the error paths of an add-in run on demand.
//
// One runtime per host, shared by all of the host's objects. Host thread
// only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component/hresult.h"

namespace office_hosts::memory {

using platform::component::HRESULT;

struct CallRecord {
  std::string member;
  std::string detail;
};

class HostRuntime {
 public:
  // Calls kept in the record; later ones are counted in dropped_calls().
  static constexpr size_t kMaxRecordedCalls = size_t{1} << 20;

  // Records the call; S_OK, or the injected failure (or cancel) that is due.
  HRESULT Enter(std::string_view member, std::string detail = {});

  // Makes the `nth` call of `member` from now on (1: the next one) fail
  // with `failure` and `description`. Several may wait for one member.
  void InjectFailure(std::string_view member, HRESULT failure, std::string description,
                     uint32_t nth = 1);
  // Makes the `nth` call of `member` from now on answer success and do
  // nothing, as a member whose dialog the user cancelled (a save that
  // leaves the document unsaved). Enter gives S_FALSE for it.
  void InjectCancel(std::string_view member, uint32_t nth = 1);
  // Drops every injected failure not yet due.
  void ClearFailures() { failures_.clear(); }

  // The application was told to quit from inside an add-in's call: the
  // host ends once that call has returned (office_host.h).
  void RequestQuit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  const std::vector<CallRecord>& calls() const { return calls_; }
  size_t dropped_calls() const { return dropped_; }
  // How many recorded calls `member` had.
  size_t CountCalls(std::string_view member) const;
  void ClearCalls() {
    calls_.clear();
    dropped_ = 0;
  }

 private:
  struct Failure {
    std::string member;
    uint32_t calls_left;  // calls of `member` still to pass before it fails
    HRESULT result;
    std::string description;
  };
  std::vector<CallRecord> calls_;
  size_t dropped_ = 0;
  std::vector<Failure> failures_;
  bool quit_requested_ = false;
};

}  // namespace office_hosts::memory
