// The Escape key as the cancellation token of long work on the UI thread.
// A key filter of the view reports the key going down and up; work that
// starts takes Token() and tests it before each step (between which it
// pumps the window messages, so the key is seen). The key going down
// stops every token handed out since it last went up; a token taken while
// the key is down is stopped from the start. UI thread only.
#pragma once

#include <stop_token>

namespace wizard {

class EscapeCancel {
 public:
  // The token of work that starts now.
  std::stop_token Token() const { return source_.get_token(); }
  bool IsDown() const { return down_; }

  void KeyDown() {
    down_ = true;
    source_.request_stop();
  }
  // Work that starts from now on gets a fresh token.
  void KeyUp() {
    if (!down_) return;
    down_ = false;
    source_ = std::stop_source();
  }

 private:
  std::stop_source source_;
  bool down_ = false;
};

}  // namespace wizard
