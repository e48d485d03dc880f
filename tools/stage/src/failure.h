// How the staging steps fail: the message goes to the caller's error text,
// when it passed one, and the step answers false.
#pragma once

#include <string>
#include <utility>

namespace stage {

inline bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

}  // namespace stage
