// The main of every GUI test program: GoogleTest, with the toolkit started
// around the test run (not around a listing of the tests, which needs no
// display).
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/debug.h>
#include <wx/tooltip.h>

namespace {

// A toolkit assertion fails the running test instead of showing a dialog
// that nobody can answer on the virtual display.
void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& cond,
                  const wxString& message) {
  ADD_FAILURE_AT(file.utf8_str().data(), line)
      << "toolkit assertion in " << function.utf8_str().data() << ": "
      << cond.utf8_str().data() << " " << message.utf8_str().data();
}

class TestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

class ToolkitEnvironment : public ::testing::Environment {
 public:
  ToolkitEnvironment(int argc, char** argv) : argc_(argc), argv_(argv) {}

  void SetUp() override {
    wxSetAssertHandler(FailOnAssert);
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc_, argv_) || !wxTheApp->CallOnInit()) {
      GTEST_FAIL() << "the toolkit cannot start (no display?)";
    }
    wxInitAllImageHandlers();
    // The pictures are read from the screen: a tooltip the driven pointer
    // raises would stand over the controls in them. Tooltip texts stay
    // readable from the controls.
    wxToolTip::Enable(false);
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
