/*
 * A virtual list box of group lines, each shown as an optional bold red label column beside
 * word-wrapped meanings on the item's own background colour. AddItem splits a line into label and
 * meanings and keeps the whole text for GetString; items_ is the only store, and the base class
 * learns its size through SetItemCount. OnMeasureItem and OnDrawItem wrap the meanings in the same
 * way, so an item's measured height matches its drawn lines. A resize refreshes everything so that
 * heights are measured again for the new width.
 */
#include "glossmith/wx/multi_line_list_box.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/arrstr.h>

#include <algorithm>

#include "glossmith/group_line.h"
#include "platform/text/codec.h"
#include "platform/ui/wx/wx_text.h"

namespace glossmith::wx {
namespace {

using platform::ui::wx::ToWx;

wxColour FromColorRef(uint32_t colour) {
  // Takes the low byte as red, the next as green and the third as blue; for example, 0xC8FCFC
  // gives (252, 252, 200).
  return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

const wxColour kLabelColour(255, 0, 0);

// `text` cut into lines of at most `width` pixels in the dc's font, at
// blanks (a word wider than the width gets a line of its own); a line feed
// always cuts. Each word is measured once.
std::vector<wxString> WrapLines(wxDC& dc, const wxString& text, int width) {
  std::vector<wxString> lines;
  const int blank = dc.GetTextExtent(" ").x;
  for (const wxString& paragraph : wxSplit(text, '\n', '\0')) {
    wxString line;
    int used = 0;
    for (const wxString& word : wxSplit(paragraph, ' ', '\0')) {
      const int w = dc.GetTextExtent(word).x;
      // The blank before the word counts toward the width: with width 100, used 60, blank 4 and
      // word 40, the total is 104 and the line is cut.
      if (!line.empty() && used + blank + w > width) {
        lines.push_back(line);
        line.clear();
        used = 0;
      }
      if (!line.empty()) {
        line += ' ';
        used += blank;
      }
      line += word;
      used += w;
    }
    lines.push_back(line);
  }
  // Keeps at least one line, so every item measures at least one text line high.
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace

MultiLineListBox::MultiLineListBox(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxVListBox(parent, id, wxDefaultPosition, size, wxBORDER_SUNKEN),
      font_(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT)),
      bold_(font_.Bold()) {
  // Wrapping follows the width: a new width measures every item again.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    RefreshAll();
  });
}

void MultiLineListBox::AddItem(const std::string& text, uint32_t colour, int index) {
  const GroupLineParts parts = SplitGroupLine(text);
  Item item{ToWx(parts.label), ToWx(parts.meanings), parts.has_label, ToWx(text),
            FromColorRef(colour)};
  // A negative index appends, and an index past the end is clamped to it: with 3 items, index 7
  // inserts at 3.
  const size_t at = index < 0 ? items_.size() : std::min(items_.size(), static_cast<size_t>(index));
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  // The count must follow the insert, because the base class asks only for rows below it.
  SetItemCount(items_.size());
  RefreshAll();
}

void MultiLineListBox::Clear() {
  items_.clear();
  wxVListBox::Clear();
}

wxString MultiLineListBox::GetString(unsigned index) const {
  return index < items_.size() ? items_[index].whole : wxString();
}

wxColour MultiLineListBox::ItemColour(unsigned index) const {
  return index < items_.size() ? items_[index].colour : *wxBLACK;
}

int MultiLineListBox::ItemHeight(unsigned index) const {
  // Gives the height for the current client width, since it reuses the measuring code.
  return index < items_.size() ? OnMeasureItem(index) : 0;
}

void MultiLineListBox::DrawLines(wxDC& dc, const std::vector<wxString>& lines, int x, int y) const {
  // Steps by the same character height that OnMeasureItem multiplies by, so the lines fill the
  // measured height.
  const int step = dc.GetCharHeight();
  for (const wxString& line : lines) {
    dc.DrawText(line, x, y);
    y += step;
  }
}

wxCoord MultiLineListBox::OnMeasureItem(size_t n) const {
  if (n >= items_.size()) return 0;
  const Item& item = items_[n];
  // Measuring needs a DC on this window outside painting, and wxClientDC takes a non-const window.
  wxClientDC dc(const_cast<MultiLineListBox*>(this));
  const int left = item.has_label ? kLabelColumnWidth : 0;
  dc.SetFont(font_);
  const std::vector<wxString> lines = WrapLines(dc, item.meanings, GetClientSize().x - left);
  return static_cast<wxCoord>(lines.size()) * dc.GetCharHeight() + kItemExtraHeight;
}

void MultiLineListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const {
  if (n >= items_.size()) return;
  const wxColour fill = IsSelected(n) ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)
                                      : items_[n].colour;
  dc.SetBrush(wxBrush(fill));
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.DrawRectangle(rect);
}

void MultiLineListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
  if (n >= items_.size()) return;
  const Item& item = items_[n];
  const bool selected = IsSelected(n);
  if (item.has_label) {
    dc.SetFont(bold_);
    dc.SetTextForeground(kLabelColour);
    // Two pixels less than the column, so the label stops short of the meanings.
    DrawLines(dc, WrapLines(dc, item.label, kLabelColumnWidth - 2), rect.x, rect.y);
  }
  const int left = item.has_label ? kLabelColumnWidth : 0;
  dc.SetFont(font_);
  const std::vector<wxString> lines = WrapLines(dc, item.meanings, rect.width - left);
  // Set after the label is drawn, so the label's red does not carry into the meanings.
  dc.SetTextForeground(selected ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                : wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT));
  DrawLines(dc, lines, rect.x + left, rect.y);
}

}  // namespace glossmith::wx
