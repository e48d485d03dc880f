// The bundle's own progress bar and wrapping labels.
#include "platform/ui/wx/wx_controls.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace platform::ui {

void WrapAtWidth(wxStaticText* label) {
  if (label == nullptr) return;
  // Under GTK a static text's handle is its GtkLabel, which lays its text
  // out afresh at the width it is given whenever that text changes.
  auto* widget = static_cast<GtkWidget*>(label->GetHandle());
  if (widget == nullptr || !GTK_IS_LABEL(widget)) return;
  gtk_label_set_line_wrap(GTK_LABEL(widget), TRUE);
  gtk_label_set_line_wrap_mode(GTK_LABEL(widget), PANGO_WRAP_WORD_CHAR);
  gtk_label_set_xalign(GTK_LABEL(widget), 0.0F);
  gtk_label_set_yalign(GTK_LABEL(widget), 0.0F);
  // The label's natural width must not widen it past its layout.
  gtk_label_set_max_width_chars(GTK_LABEL(widget), 1);
  const wxSize size = label->GetSize();
  label->SetMinSize(size);
  label->SetMaxSize(size);
}

int WrappedTextHeight(wxStaticText* label) {
  if (label == nullptr) return 0;
  auto* widget = static_cast<GtkWidget*>(label->GetHandle());
  if (widget != nullptr && GTK_IS_LABEL(widget) && gtk_label_get_line_wrap(GTK_LABEL(widget))) {
    int minimum = 0, natural = 0;
    gtk_widget_get_preferred_height_for_width(widget, std::max(label->GetSize().x, 1), &minimum,
                                              &natural);
    return natural;
  }
  const wxString text = label->GetLabelText();
  return static_cast<int>(text.Freq('\n') + 1) * label->GetCharHeight();
}

PercentBar::PercentBar(wxWindow* parent, wxWindowID id, const wxPoint& at, const wxSize& size)
    : wxWindow(parent, id, at, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &PercentBar::OnPaint, this);
}

void PercentBar::SetValue(int percent) {
  percent = std::clamp(percent, 0, 100);
  if (percent == percent_) return;
  percent_ = percent;
  Refresh(false);
  Update();
}

wxString PercentBar::Figure() const { return wxString::Format("%d%%", percent_); }

void PercentBar::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxSize size = GetClientSize();
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
  const wxColour fill = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
  const wxColour ink = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
  const wxColour ink_on_fill = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
  const wxRect whole(size);
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
  dc.SetBrush(wxBrush(face));
  dc.DrawRectangle(whole);
  const wxRect inner = wxRect(size).Deflate(1);
  const wxRect done(inner.x, inner.y, inner.width * percent_ / 100, inner.height);
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(fill));
  if (done.width > 0) dc.DrawRectangle(done);
  // The figure in the window's ink, and in the fill's own ink where the
  // fill lies under it.
  dc.SetFont(GetFont());
  const wxString figure = Figure();
  const wxSize extent = dc.GetTextExtent(figure);
  const wxPoint at(inner.x + (inner.width - extent.x) / 2, inner.y + (inner.height - extent.y) / 2);
  dc.SetTextForeground(ink);
  {
    wxDCClipper clip(dc, wxRect(done.GetRight() + 1, inner.y, inner.width, inner.height));
    dc.DrawText(figure, at);
  }
  if (done.width > 0) {
    wxDCClipper clip(dc, done);
    dc.SetTextForeground(ink_on_fill);
    dc.DrawText(figure, at);
  }
}

}  // namespace platform::ui
