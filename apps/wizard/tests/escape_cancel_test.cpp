// Escape as the cancellation token of long work.
#include <gtest/gtest.h>

#include "wizard/escape_cancel.h"

namespace wizard {
namespace {

TEST(WizardFrameworkTestEscape, TheKeyStopsTheWorkUnderWayAndTheWorkStartedWhileDown) {
  EscapeCancel escape;
  const std::stop_token running = escape.Token();
  EXPECT_FALSE(running.stop_requested());
  escape.KeyDown();
  escape.KeyDown();  // the key repeats
  EXPECT_TRUE(escape.IsDown());
  EXPECT_TRUE(running.stop_requested());
  EXPECT_TRUE(escape.Token().stop_requested());
  escape.KeyUp();
  EXPECT_FALSE(escape.IsDown());
  EXPECT_TRUE(running.stop_requested());  // a stopped run stays stopped
  const std::stop_token next = escape.Token();
  EXPECT_FALSE(next.stop_requested());
  escape.KeyUp();  // a second release changes nothing
  EXPECT_FALSE(next.stop_requested());
  escape.KeyDown();
  EXPECT_TRUE(next.stop_requested());
}

}  // namespace
}  // namespace wizard
