// Pictures of what a window shows on screen, read from the X server: the
// programs' unattended runs and the GUI tests take them through this one
// routine. The toolkit's screen device context cannot serve: on GTK 3 it
// keeps handing back what the screen held at the process's first capture.
// UI thread only.
#pragma once

#include <string>

#include "platform/ui/wx/wx_services.h"

class wxImage;
class wxRect;
class wxWindow;

namespace platform::ui {

// Copies the pixels of `screen_rect` (screen coordinates, normally the
// window's own rectangle) out of the X window of `window`'s top-level
// window, cut to that X window and to the screen, into `image`. False, with
// `image` left as it was, when the display is not X11, the window has no X
// window yet, the rectangle lies outside it (or off the screen) or the
// server refuses the request.
QOBUI_API bool CaptureFromXServer(wxWindow* window, const wxRect& screen_rect, wxImage* image);

// Lets `window` paint (the toolkit paints on its frame clock, a little
// after the change that asked for it), then saves what it shows as
// <folder>/<name>.png, making the folder when needed. `name` must be a
// plain file name (no "/", not "." or ".."). The file's path; empty when
// the window is not on screen, the name is refused or the picture could
// not be taken or written.
QOBUI_API std::string SaveWindowPicture(wxWindow* window, const std::string& folder,
                                        const std::string& name);

}  // namespace platform::ui
