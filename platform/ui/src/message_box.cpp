/*
 * Answers a message box without a display: the caption and text go to stderr, and the reply is the
 * declining choice of the box's button set.
 */
#include <cstdio>

#include "platform/ui/message_box.h"

namespace platform::ui {

// Only the button bits count, so icon and default-button flags change nothing: kMbYesNo |
// kMbDefButton2 gives kIdNo, and any unlisted set gives kIdOk.
int SilentAnswer(unsigned flags) {
  switch (flags & kMbButtonMask) {
    case kMbOkCancel:
    case kMbYesNoCancel:
    case kMbRetryCancel:
      return kIdCancel;
    case kMbYesNo:
      return kIdNo;
    case kMbAbortRetryIgnore:
      return kIdAbort;
    default:
      return kIdOk;
  }
}

int SilentMessageBox::Show(std::string_view text, std::string_view caption, unsigned flags) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
               static_cast<int>(text.size()), text.data());
  return SilentAnswer(flags);
}

}  // namespace platform::ui
