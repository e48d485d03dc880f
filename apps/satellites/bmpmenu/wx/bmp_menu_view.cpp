/*
 * Draws the CBmpMenu model with wxWidgets and feeds user input back to it. BmpMenuView::Open
 * creates one MenuFrame per open menu and pushes it onto frames_. Run pumps a nested event loop
 * until the model reports that its loop has ended. Close destroys the newest frame and gives focus
 * back to the frame below it. Each MenuFrame turns mouse, key, character and activation events
 * into model calls, with x shifted past the strip. It then asks every open frame to repaint, and
 * painting reads rows, items, the hot index, the strip and the system colours afresh each time.
 */
#include "bmp_menu_view.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include <algorithm>

#include "platform/text/codec.h"
#include "platform/ui/wx/wx_text.h"

namespace bmpmenu::wx {

namespace {

// Unpacks 0xRRGGBB into channels; for example, 0x1F4E99 gives red 31, green 78 and blue 153. Rgb
// below packs them back the same way.
wxColour Colour(uint32_t rgb) { return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

uint32_t Rgb(const wxColour& c) {
  return (static_cast<uint32_t>(c.Red()) << 16) | (static_cast<uint32_t>(c.Green()) << 8) | c.Blue();
}

using platform::ui::wx::ToWx;

// Pixels are row-major 0xRRGGBB values; pixel i fills bytes 3i to 3i+2 of the image's RGB buffer.
// The loop runs over pixels.size(), so the buffer is filled correctly only when that equals width
// times height.
wxBitmap ToBitmap(const Picture& picture) {
  wxImage image(picture.width, picture.height);
  unsigned char* data = image.GetData();
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    data[i * 3] = (picture.pixels[i] >> 16) & 0xFF;
    data[i * 3 + 1] = (picture.pixels[i] >> 8) & 0xFF;
    data[i * 3 + 2] = picture.pixels[i] & 0xFF;
  }
  return wxBitmap(image);
}

// Painting, TextWidth and RowHeight all use this font, so the row sizes the model measures match
// the text that is drawn.
wxFont MenuFont() { return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT); }

// One open menu's window.
class MenuFrame final : public wxFrame {
 public:
  // The frame is placed and sized from the model's window_rect, so that rect must be set before
  // Open. Paint style means OnPaint covers the whole client area itself, with no erase step.
  MenuFrame(CBmpMenu& menu, BmpMenuView& view)
      : wxFrame(nullptr, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                wxBORDER_SIMPLE | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP | wxFRAME_TOOL_WINDOW),
        menu_(menu),
        view_(view) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const Rect& r = menu.window_rect();
    SetPosition(wxPoint(r.left, r.top));
    SetClientSize(r.width(), r.height());
    Bind(wxEVT_PAINT, &MenuFrame::OnPaint, this);
    Bind(wxEVT_MOTION, &MenuFrame::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &MenuFrame::OnLeftDown, this);
    Bind(wxEVT_KEY_DOWN, &MenuFrame::OnKeyDown, this);
    Bind(wxEVT_CHAR, &MenuFrame::OnChar, this);
    Bind(wxEVT_ACTIVATE, &MenuFrame::OnActivate, this);
  }

 private:
  // Model rows start right of the strip: with a strip 16 wide, a click at x 40 reaches the model
  // as x 24. SetDeviceOrigin in OnPaint applies the same shift when drawing.
  Point Rows(const wxPoint& p) const { return {p.x - menu_.strip_width(), p.y}; }
  // Every open menu window is refreshed, not just this one, because an event in one menu can
  // change what the others show.
  void RefreshAll() {
    for (wxFrame* f : view_.windows()) f->Refresh();
  }
  void OnMotion(wxMouseEvent& event) {
    menu_.MouseMove(Rows(event.GetPosition()));
    RefreshAll();
    // Hover time 0: the notification follows the move at once.
    if (menu_.hover_requested()) menu_.MouseHover();
    RefreshAll();
  }
  void OnLeftDown(wxMouseEvent& event) {
    menu_.MouseDown(Rows(event.GetPosition()));
    RefreshAll();
  }
  // Alt with any key goes to SystemKey and nothing more. Only Enter, keypad Enter, Left, Right and
  // Escape map to model keys. Every other key is skipped so that wx delivers it again as a
  // character to OnChar.
  void OnKeyDown(wxKeyEvent& event) {
    if (event.AltDown()) {
      menu_.SystemKey();
      return;
    }
    switch (event.GetKeyCode()) {
      case WXK_RETURN:
      case WXK_NUMPAD_ENTER: menu_.KeyDown(Key::kEnter); break;
      case WXK_RIGHT: menu_.KeyDown(Key::kRight); break;
      case WXK_LEFT: menu_.KeyDown(Key::kLeft); break;
      case WXK_ESCAPE: menu_.KeyDown(Key::kEscape); break;
      default: event.Skip(); return;  // a character follows
    }
    RefreshAll();
  }
  void OnChar(wxKeyEvent& event) {
    const wxChar c = event.GetUnicodeKey();
    // Only ASCII characters reach the model; other characters are dropped, but the windows are
    // still repainted.
    if (c != WXK_NONE && c < 0x80) menu_.Char(static_cast<char>(c));
    RefreshAll();
  }
  // Skip lets wx run its own activation handling. Deactivated receives true when focus moved into
  // another window of this view, such as a submenu, and false when it went anywhere else or
  // nowhere.
  void OnActivate(wxActivateEvent& event) {
    event.Skip();
    if (event.GetActive()) return;
    // Which window became active is known only afterwards.
    CallAfter([this] {
      wxWindow* focus = wxWindow::FindFocus();
      auto* top = focus ? dynamic_cast<wxFrame*>(wxGetTopLevelParent(focus)) : nullptr;
      menu_.Deactivated(top && view_.IsMenuWindow(top));
    });
  }
  // Steps in order: the menu colour over the whole client area, then the strip (scaled to strip
  // width by client height, or tiled), then the rows, drawn with the origin moved right by the
  // strip width. The std::max calls keep Scale from ever getting a zero size.
  void OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const MenuColours colours = SystemMenuColours();
    const wxSize client = GetClientSize();
    dc.SetBrush(wxBrush(Colour(colours.menu)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(0, 0, client.x, client.y);
    const int strip = menu_.strip_width();
    if (menu_.strip().IsValid()) {
      wxBitmap bitmap = ToBitmap(menu_.strip());
      if (menu_.stretch()) {
        wxImage image = bitmap.ConvertToImage().Scale(std::max(strip, 1), std::max(client.y, 1));
        dc.DrawBitmap(wxBitmap(image), 0, 0);
      } else {
        for (int y = 0; y < client.y; y += bitmap.GetHeight())
          for (int x = 0; x < strip; x += bitmap.GetWidth()) dc.DrawBitmap(bitmap, x, y);
        dc.SetBrush(wxBrush(Colour(colours.menu)));
        dc.DrawRectangle(strip, 0, client.x - strip, client.y);  // tiles cut at the strip
      }
    }
    dc.SetFont(MenuFont());
    dc.SetDeviceOrigin(strip, 0);
    const auto& items = menu_.items();
    // The loop is bounded by both items and rows, so a mismatch between the two never indexes past
    // either vector.
    for (size_t i = 0; i < items.size() && i < menu_.rows().size(); ++i) DrawRow(dc, items[i], menu_.rows()[i],
                                                                               static_cast<int>(i) == menu_.hot(), colours);
  }
  void DrawRow(wxDC& dc, const MenuItem& item, const Rect& row, bool hot, const MenuColours& c) {
    if (item.IsSeparator()) {
      const int y = (row.top + row.bottom) / 2;
      dc.SetPen(wxPen(Colour(c.btn_shadow)));
      dc.DrawLine(row.left + 2, y, row.right - 2, y);
      return;
    }
    const ItemLayout l = LayOutItem(row, 16);
    const bool disabled = item.IsDisabled();
    // Disabled text is always gray_text, even on the hot row. Only a hot row gets the highlight
    // background; the others use btn_face.
    uint32_t text = hot ? c.highlight_text : c.menu_text;
    if (disabled) text = c.gray_text;
    const uint32_t back = hot ? c.highlight : c.btn_face;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(Colour(back)));
    dc.DrawRectangle(l.background.left, l.background.top, l.background.width(), l.background.height());
    // A checked item shows its checked picture, any other its unchecked one;
    // the system's check mark has no counterpart, so none is drawn instead.
    const Picture& own = item.IsChecked() ? item.checked_picture : item.unchecked_picture;
    if (own.IsValid()) {
      const ImagePlacement at = PlaceItemImage(l.picture_box, {own.width, own.height});
      const uint32_t picture_back = hot && !disabled ? c.highlight : c.menu;
      // A disabled picture becomes a one-bit form rendered in the text colour on the picture
      // background. Otherwise RecolorBitmap maps the picture's greys, with hot choosing highlight
      // over menu for light grey. The source rect then crops a picture larger than its box.
      const Picture shown = disabled ? Render(DisabledForm(own), text, picture_back) : RecolorBitmap(own, hot, c);
      const wxBitmap bitmap = ToBitmap(shown).GetSubBitmap(
          wxRect(at.source.left, at.source.top, at.source.width(), at.source.height()));
      dc.DrawBitmap(bitmap, at.destination.x, at.destination.y);
    }
    const wxString label = ToWx(item.text);
    wxString visible;
    int accel = -1;
    // Each '&' followed by a character is dropped and the character kept; accel records where the
    // first such character lands in visible, for DrawLabel's underline. For example, "Dictionary
    // &Editor" becomes "Dictionary Editor" with accel 11. A trailing '&' is kept.
    for (size_t k = 0; k < label.length(); ++k) {
      if (label[k] == '&' && k + 1 < label.length()) {
        if (accel < 0) accel = static_cast<int>(visible.length());
        ++k;
      }
      visible += label[k];
    }
    const wxRect text_rect(l.text_left, row.top, row.right - l.text_left, row.height());
    dc.SetBackgroundMode(wxTRANSPARENT);
    if (disabled && !hot) {
      // Embossed: a light copy one pixel down and right, then the grey text.
      dc.SetTextForeground(Colour(c.btn_highlight));
      wxRect raised(text_rect);
      raised.Offset(1, 1);
      dc.DrawLabel(visible, raised, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL, accel);
    }
    dc.SetTextForeground(Colour(text));
    dc.DrawLabel(visible, text_rect, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL, accel);
    // An item with a submenu gets a filled triangle in the text colour, at the three points
    // LayOutItem computed.
    if (item.submenu) {
      dc.SetBrush(wxBrush(Colour(text)));
      dc.SetPen(wxPen(Colour(text)));
      const wxPoint arrow[3] = {{l.arrow[0].x, l.arrow[0].y}, {l.arrow[1].x, l.arrow[1].y},
                                {l.arrow[2].x, l.arrow[2].y}};
      dc.DrawPolygon(3, arrow);
    }
  }

  CBmpMenu& menu_;
  BmpMenuView& view_;
};

}  // namespace

// Nine system colours are read on each call, and OnPaint calls this on every paint, so a colour
// change shows at the next repaint.
MenuColours SystemMenuColours() {
  MenuColours c;
  c.menu = Rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
  c.menu_text = Rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT));
  c.highlight = Rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
  c.highlight_text = Rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
  c.gray_text = Rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
  c.btn_face = Rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  c.btn_text = Rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
  c.btn_shadow = Rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
  c.btn_highlight = Rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
  return c;
}

// Always returns true. The frame is pushed before it is shown, so windows() and IsMenuWindow
// already include it for any event that showing it causes.
bool BmpMenuView::Open(CBmpMenu& menu) {
  auto* frame = new MenuFrame(menu, *this);
  frames_.push_back(frame);
  frame->Show();
  frame->Raise();
  frame->SetFocus();
  return true;
}

// DispatchTimeout(20) returns after at most 20 ms even when no event arrives, so LoopEnded is
// checked again at that rate. ProcessPendingEvents also runs callbacks queued with CallAfter, such
// as OnActivate's focus check.
void BmpMenuView::Run(CBmpMenu& menu) {
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  while (!menu.LoopEnded()) {
    loop.DispatchTimeout(20);
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
  }
}

// The menu argument is ignored: the newest frame is always the one destroyed, so menus must close
// innermost first. On an empty stack this does nothing.
void BmpMenuView::Close(CBmpMenu&) {
  if (frames_.empty()) return;
  wxFrame* frame = frames_.back();
  frames_.pop_back();
  frame->Destroy();
  if (!frames_.empty()) frames_.back()->SetFocus();  // the parent menu takes the keys again
}

bool BmpMenuView::IsMenuWindow(const wxFrame* frame) const {
  return std::find(frames_.begin(), frames_.end(), frame) != frames_.end();
}

// Only the first display is used, converted from position and size to edges; for example, 1920 by
// 1080 at the origin gives {0, 0, 1920, 1080}.
Rect BmpMenuView::Desktop() {
  const wxRect r = wxDisplay(0u).GetGeometry();
  return {r.x, r.y, r.x + r.width, r.y + r.height};
}

int BmpMenuView::TextWidth(std::string_view text) {
  wxScreenDC dc;
  dc.SetFont(MenuFont());
  return dc.GetTextExtent(ToWx(text)).x;
}

// Character height plus 8, but never less than 20: a character height of 14 gives 22, and 10 gives
// 20.
int BmpMenuView::RowHeight() {
  wxScreenDC dc;
  dc.SetFont(MenuFont());
  return std::max(20, dc.GetCharHeight() + 8);
}

}  // namespace bmpmenu::wx
