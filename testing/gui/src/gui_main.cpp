// The main of every GUI test program: GoogleTest, with the toolkit started
// around the test run (not around a listing of the tests, which needs no
// display).
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

namespace {

class TestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

class ToolkitEnvironment : public ::testing::Environment {
 public:
  ToolkitEnvironment(int argc, char** argv) : argc_(argc), argv_(argv) {}

  void SetUp() override {
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc_, argv_) || !wxTheApp->CallOnInit()) {
      GTEST_FAIL() << "the toolkit cannot start (no display?)";
    }
    wxInitAllImageHandlers();
    started_ = true;
  }

  void TearDown() override {
    if (!started_) return;
    wxTheApp->OnExit();
    wxEntryCleanup();
  }

 private:
  int argc_;
  char** argv_;
  bool started_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment(argc, argv));
  return RUN_ALL_TESTS();
}
