/*
 * Watches every event the application handles through a global event filter, registered for this
 * object's lifetime. It reports each Escape key press and release to an EscapeCancel without
 * taking the key from its window.
 */
#include "wizard/wx/escape_key_filter.h"

#include <wx/event.h>

namespace wizard::wx {

EscapeKeyFilter::EscapeKeyFilter(EscapeCancel& target) : target_(target) {
  wxEvtHandler::AddFilter(this);
}

EscapeKeyFilter::~EscapeKeyFilter() { wxEvtHandler::RemoveFilter(this); }

int EscapeKeyFilter::FilterEvent(wxEvent& event) {
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_KEY_DOWN || type == wxEVT_KEY_UP) {
    if (static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_ESCAPE) {
      if (type == wxEVT_KEY_DOWN) target_.KeyDown();
      else target_.KeyUp();
    }
  }
  // The key goes on to its window as usual.
  return Event_Skip;
}

}  // namespace wizard::wx
