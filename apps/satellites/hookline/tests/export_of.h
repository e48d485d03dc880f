// An export of a loaded library as a function of the type a host calls it
// with; a failed test expectation when the library lacks it.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/modules/modules.h"

namespace hookline::test {

template <typename F>
F* ExportOf(const platform::modules::Module& lib, const char* name) {
  void* address = lib.Find(std::string_view(name));
  EXPECT_NE(address, nullptr) << name;
  return reinterpret_cast<F*>(address);
}

}  // namespace hookline::test
