// The message box service and the silent one of a host without a display.
#pragma once

#include <string_view>

#include "platform/api.h"

namespace platform::ui {

// Button sets, icons and default buttons of a message box: the values of
// the MessageBox flags they stand for.
enum : unsigned {
  kMbOk = 0x0,
  kMbOkCancel = 0x1,
  kMbAbortRetryIgnore = 0x2,
  kMbYesNoCancel = 0x3,
  kMbYesNo = 0x4,
  kMbRetryCancel = 0x5,
  kMbButtonMask = 0xF,
  kMbIconError = 0x10,
  kMbIconQuestion = 0x20,
  kMbIconWarning = 0x30,
  kMbIconInformation = 0x40,
  kMbIconMask = 0xF0,
  kMbDefButton2 = 0x100,
  kMbDefButton3 = 0x200,
  kMbDefButtonMask = 0xF00,
};
// Ids of the pressed button.
enum : int { kIdOk = 1, kIdCancel = 2, kIdAbort = 3, kIdRetry = 4, kIdIgnore = 5, kIdYes = 6, kIdNo = 7 };

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows `text` (Windows-1252) under `caption` with the button, icon and
  // default-button `flags`; the id of the pressed button. Modal: returns
  // once a button was pressed (pumping the caller's messages meanwhile).
  virtual int Show(std::string_view text, std::string_view caption, unsigned flags) = 0;
};

// The answer of a box nobody can see: Cancel when the set offers it, else
// No, else Abort for Abort-Retry-Ignore, else OK.
PLATFORM_API int SilentAnswer(unsigned flags);

// The message box of a host without a display: shows nothing, writes the
// text to the error stream, and answers SilentAnswer.
class PLATFORM_API SilentMessageBox final : public MessageBoxService {
 public:
  int Show(std::string_view text, std::string_view caption, unsigned flags) override;
};

}  // namespace platform::ui
