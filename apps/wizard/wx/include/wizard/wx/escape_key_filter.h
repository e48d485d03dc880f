// The key filter that turns the Escape key into the cancellation token of
// long work (wizard/escape_cancel.h): while it lives, every Escape key
// going down or up in this program is reported to its EscapeCancel. Long
// work sees the key because it pumps the window messages between its steps
// (platform::system::PumpMessages). Make and destroy on the UI thread once
// the toolkit runs; the EscapeCancel outlives it.
#pragma once

#include <wx/eventfilter.h>

#include "wizard/escape_cancel.h"

namespace wizard::wx {

class EscapeKeyFilter final : public wxEventFilter {
 public:
  explicit EscapeKeyFilter(EscapeCancel& target);
  ~EscapeKeyFilter() override;
  EscapeKeyFilter(const EscapeKeyFilter&) = delete;
  EscapeKeyFilter& operator=(const EscapeKeyFilter&) = delete;

  int FilterEvent(wxEvent& event) override;

 private:
  EscapeCancel& target_;
};

}  // namespace wizard::wx
