// Glossdesk, the dictionary editor program: the client application base
// (identified by its own path) asks the application object for its
// dictionary-editing dialog on the word of the command line, and the
// program ends when that dialog closes. It has no window of its own.
//
// The command line is the program's arguments joined by single blanks (the
// shell has already removed quotes); the framework's control-container
// support of a Windows start-up has nothing to do here.
#pragma once

#include <string>

#include "client/vlm_win_app.h"

namespace glossdesk {

// The application object's string of the program's name.
inline constexpr int32_t kProgramNameString = 139;
// Directions the user-interface object resolves: ask the user, or propose
// the direction of the word.
inline constexpr int32_t kAskDirection = -1;
inline constexpr int32_t kDirectionOfWord = -2;

class CGlossdeskApp final : public client::CVlmWinApp {
 public:
  explicit CGlossdeskApp(client::ClientSetup setup)
      : CVlmWinApp(client::kProductByExecPath, std::move(setup)) {}

  // Names the program, opens the editor and returns once it has closed.
  void InitInstance();
};

}  // namespace glossdesk
