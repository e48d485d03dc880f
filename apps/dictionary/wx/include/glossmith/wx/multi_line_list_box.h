// CMultiLineListBox: the editor's group list. One item per group, of the
// height its word-wrapped meanings need; the type label in bold red in a
// left column of its own; each item on the background colour it was added
// with, the selected one on the highlight colours (its label still red).
//
// Item texts are Windows-1252, as the editor's logic gives them. UI thread
// only; the toolkit owns the window (a child of its parent).
#pragma once

#include <wx/vlbox.h>

#include <cstdint>
#include <string>
#include <vector>

namespace glossmith::wx {

class MultiLineListBox final : public wxVListBox {
 public:
  MultiLineListBox(wxWindow* parent, wxWindowID id, const wxSize& size);

  // Inserts `text` at `index` (the end when past it) on `colour`
  // (0x00BBGGRR).
  void AddItem(const std::string& text, uint32_t colour, int index);
  void Clear();

  unsigned GetCount() const { return static_cast<unsigned>(items_.size()); }
  // The item's text in UTF-8; empty past the end.
  wxString GetString(unsigned index) const;
  // The item's background colour; black past the end.
  wxColour ItemColour(unsigned index) const;
  // The height the item was measured at, in pixels.
  int ItemHeight(unsigned index) const;

 private:
  struct Item {
    wxString label, meanings;
    bool has_label = false;
    wxString whole;
    wxColour colour;
  };

  wxCoord OnMeasureItem(size_t n) const override;
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
  void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
  void DrawLines(wxDC& dc, const std::vector<wxString>& lines, int x, int y) const;

  std::vector<Item> items_;
  wxFont font_, bold_;
};

}  // namespace glossmith::wx
