// Reading what a window shows from the X server (internal to the GUI
// harness). The toolkit's screen device context cannot serve: on GTK 3 it
// keeps handing back what the screen held at the process's first capture.
#pragma once

class wxImage;
class wxRect;
class wxWindow;

namespace qob::test {

// Copies the pixels of `screen_rect` (screen coordinates, normally the
// window's own rectangle) out of the X window of `window`'s top-level
// window, cut to that X window and to the screen, into `image`. False, with
// `image` left as it was, when the display is not X11, the window has no X
// window yet, the rectangle lies outside it (or off the screen) or the
// server refuses the request.
bool CaptureFromXServer(wxWindow* window, const wxRect& screen_rect, wxImage* image);

}  // namespace qob::test
