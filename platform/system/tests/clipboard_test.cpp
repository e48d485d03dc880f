#include "platform/system/clipboard.h"

#include <gtest/gtest.h>

namespace platform::system {
namespace {

TEST(Clipboard, TextComesFromTheInstalledHook) {
  EXPECT_EQ(ClipboardText(), std::nullopt);  // no hook: no clipboard text
  auto previous = SetClipboardTextHook([] { return std::optional<std::string>("copied"); });
  EXPECT_EQ(ClipboardText(), "copied");
  // A hook may report an empty clipboard.
  SetClipboardTextHook([] { return std::optional<std::string>(); });
  EXPECT_EQ(ClipboardText(), std::nullopt);
  SetClipboardTextHook(std::move(previous));
  EXPECT_EQ(ClipboardText(), std::nullopt);
}

}  // namespace
}  // namespace platform::system
