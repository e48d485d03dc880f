// The one error type inside the add-in: a host's or the engine's failed
// call (its result and the description it set) or a missing object.
//
// Members of the hosts and of the engine report failure through their
// HRESULT; the add-in turns such a result into an AutomationError where a
// routine would otherwise have to test every call, and catches it where
// the routine's caller decides (a neutral answer, a message, the error
// box). No AutomationError leaves the library: every entry the hosts call
// catches it.
#pragma once

#include <exception>

#include "platform/component/hresult.h"
#include "vlmtrd_addin/setup.h"

namespace vlmtrd {

class AutomationError : public std::exception {
 public:
  explicit AutomationError(AddInError error) : error_(std::move(error)) {}
  const AddInError& error() const { return error_; }
  const char* what() const noexcept override { return error_.description.c_str(); }

 private:
  AddInError error_;
};

// Throws the AutomationError of a failed result (taking the description
// the failing member set); does nothing for a success.
void Ok(platform::component::HRESULT hr);

// Throws the error of using an object that is not there (error 91).
[[noreturn]] void ThrowNoObject();

// `object` itself; the missing-object error when it is null (a member that
// answered success without an object).
template <class T>
T* Present(T* object) {
  if (object == nullptr) ThrowNoObject();
  return object;
}

}  // namespace vlmtrd
