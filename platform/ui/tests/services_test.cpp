// The UI services without a display: the URL opener's allow-list and the
// silent and fake message boxes.
#include <gtest/gtest.h>

#include "platform/ui/fakes.h"
#include "platform/ui/services.h"

namespace platform::ui {
namespace {

TEST(UrlOpenerTest, OpensOnlyHttpHttpsAndMailtoAsOneArgument) {
  RecordingLauncher launcher;
  const UrlOpener opener(launcher.AsLauncher());
  for (const char* ok : {"http://a.example", "HTTPS://a.example/x?y=1;z", "mailto:x@a.example"}) {
    EXPECT_TRUE(opener.Open(ok)) << ok;
  }
  for (const char* bad : {"", "file:///etc/passwd", "ftp://a.example", "javascript:x", "/bin/sh",
                          "xterm", "-x", "http:", "https://", "http://a\n-x", "mailto:"}) {
    EXPECT_FALSE(opener.Open(bad)) << bad;
    EXPECT_FALSE(UrlOpener::RefusalReason(bad).empty()) << bad;
  }
  ASSERT_EQ(launcher.launched.size(), 3u);
  for (const auto& argv : launcher.launched) EXPECT_EQ(argv.size(), 2u);
  EXPECT_EQ(launcher.launched[1][1], "HTTPS://a.example/x?y=1;z");
}

TEST(UiServicesTest, TheSilentMessageBoxAnswersCancelElseNoElseOk) {
  SilentMessageBox box;
  EXPECT_EQ(box.Show("t", "c", kMbOk), kIdOk);
  EXPECT_EQ(box.Show("t", "c", kMbOkCancel), kIdCancel);
  EXPECT_EQ(box.Show("t", "c", kMbYesNoCancel | kMbIconQuestion),
            kIdCancel);
  EXPECT_EQ(box.Show("t", "c", kMbYesNo | kMbDefButton2),
            kIdNo);
  FakeMessageBox fake;
  fake.answers = {kIdYes};
  EXPECT_EQ(fake.Show("a", "b", kMbYesNo), kIdYes);
  EXPECT_EQ(fake.Show("c", "d", kMbOk), kIdOk);
  ASSERT_EQ(fake.calls.size(), 2u);
  EXPECT_EQ(fake.calls[0].flags, kMbYesNo);
}

}  // namespace
}  // namespace platform::ui
