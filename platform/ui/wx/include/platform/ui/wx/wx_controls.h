// Two controls that the suite's windows share where the toolkit's own fall
// short on GTK 3: a progress bar drawn at the size its layout gives, with
// its figure on it, and labels that break their text at their own width.
// UI thread only.
#pragma once

#include <wx/window.h>

#include "platform/ui/wx/wx_services.h"

class wxPaintEvent;
class wxStaticText;

namespace platform::ui {

// Makes `label` break whatever text it shows, now and later, into lines at
// the width its layout gave it; its size stays as laid out, and its text
// reads back as given (no line breaks are inserted into it).
QOBUI_API void WrapAtWidth(wxStaticText* label);

// The height in pixels that `label`'s text takes when broken at the
// label's width (WrapAtWidth): its lines times the line height.
QOBUI_API int WrappedTextHeight(wxStaticText* label);

// A progress bar of 0 to 100 that fills its whole rectangle (GTK 3's own
// bar is a line a few pixels high, whatever its size) and shows its
// percentage centred on it, as "45%".
class QOBUI_API PercentBar final : public wxWindow {
 public:
  PercentBar(wxWindow* parent, wxWindowID id, const wxPoint& at, const wxSize& size);

  // The position, cut to 0..100; the bar repaints at once.
  void SetValue(int percent);
  // The position shown.
  int GetValue() const { return percent_; }
  // The figure drawn on the bar.
  wxString Figure() const;

 private:
  void OnPaint(wxPaintEvent& event);

  int percent_ = 0;
};

}  // namespace platform::ui
