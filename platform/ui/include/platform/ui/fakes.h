// Scriptable fakes of the UI services for tests: answers queued, calls
// recorded.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/ui/services.h"

namespace platform::ui {

class FakeMessageBox final : public MessageBoxService {
 public:
  struct Call {
    std::string text;
    std::string caption;
    unsigned flags;
  };
  // The next answers, in order; OK once the queue is empty.
  std::deque<int> answers;
  std::vector<Call> calls;

  int Show(std::string_view text, std::string_view caption, unsigned flags) override {
    calls.push_back({std::string(text), std::string(caption), flags});
    if (answers.empty()) return kIdOk;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// A launcher that records every argument vector and starts nothing.
struct RecordingLauncher {
  std::vector<std::vector<std::string>> launched;
  bool succeed = true;
  Launcher AsLauncher() {
    return [this](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return succeed;
    };
  }
};

}  // namespace platform::ui
