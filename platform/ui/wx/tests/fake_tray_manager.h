// A stand-in for the desktop's notification area on the test display: it
// owns the system-tray selection, which is how a desktop announces a tray,
// and docks nothing.
#pragma once

namespace qob::test {

class FakeTrayManager {
 public:
  FakeTrayManager() = default;
  ~FakeTrayManager();
  FakeTrayManager(const FakeTrayManager&) = delete;
  FakeTrayManager& operator=(const FakeTrayManager&) = delete;

  // Takes the selection on the default display; false when it cannot.
  bool Start();

 private:
  void* display_ = nullptr;  // the X connection; the selection lives with it
  unsigned long window_ = 0;
};

}  // namespace qob::test
