// A person's answer to a dialog that another process of the suite shows on
// the test display (the automation server asking for the translation
// direction inside the staged program).
#pragma once

namespace netglot::test {

// When at least `windows` of the suite's top-level windows are on screen,
// clicks OK on the topmost (the direction question: OK left of Cancel in
// its bottom row), as a person confirming the proposed answer; false when
// fewer are shown.
bool ConfirmTopSuiteWindow(int windows);

}  // namespace netglot::test
