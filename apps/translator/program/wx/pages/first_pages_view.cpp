#include "first_pages_view.h"

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/filectrl.h>
#include <wx/generic/filectrlg.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <algorithm>
#include <map>
#include <memory>

#include "platform/text/codec.h"
#include "platform/ui/wx/wx_text.h"
#include "translator/first_pages.h"
#include "translator/pelvar_dlg.h"
#include "wizard/wx/wx_layout_window.h"

namespace translator::wx {

namespace {

using wizard::wx::ControlKind;
using wizard::wx::DirectChild;

using platform::ui::wx::FromWx;
using platform::ui::wx::ToWx;

// How a caption is written on a picture.
enum class CaptionStyle { kTitle, kPresentation };

// Pictures drawn stretched onto hidden frame controls of a panel (their
// rectangles follow the page's layout); the panel paints them over its
// background. Owned by the panel's paint handler.
class PictureFrames {
 public:
  // Loads bitmap `bitmap` of the catalogue for frame `frame_id`; false when
  // it does not load.
  // The frame's own text, if any, is written on the picture in `style`.
  bool Load(int frame_id, const platform::ui::CatalogueRef& catalogue, int bitmap,
            CaptionStyle style = CaptionStyle::kTitle) {
    if (!catalogue) return false;
    const auto file = catalogue->Picture(platform::ui::CatalogueKind::kBitmap,
                                         static_cast<uint32_t>(bitmap));
    wxImage image;
    if (file.empty() || !image.LoadFile(file.string(), wxBITMAP_TYPE_PNG) || !image.IsOk())
      return false;
    pictures_[frame_id] = {image, wxBitmap(), style};
    return true;
  }

  void Paint(wxPanel* panel) {
    wxPaintDC dc(panel);
    for (auto& [id, picture] : pictures_) {
      const wxWindow* frame = DirectChild(panel, id);
      if (!frame) continue;
      const wxRect rect = frame->GetRect();
      if (rect.IsEmpty()) continue;
      // Scaled once per size, not on every paint.
      if (!picture.scaled.IsOk() || picture.scaled.GetSize() != rect.GetSize())
        picture.scaled = wxBitmap(picture.image.Scale(rect.width, rect.height, wxIMAGE_QUALITY_HIGH));
      dc.DrawBitmap(picture.scaled, rect.GetTopLeft());
      const wxString caption = wxControl::RemoveMnemonics(frame->GetLabel());
      if (!caption.empty()) DrawCaption(dc, panel, rect, caption, picture.style);
    }
  }

 private:
  struct Picture {
    wxImage image;
    wxBitmap scaled;
    CaptionStyle style;
  };

  // A page's title in bold white on the dark start of the title strip,
  // centred in its height; the program's name large in the presentation's
  // sky, with a shadow.
  static void DrawCaption(wxDC& dc, wxWindow* panel, const wxRect& rect, const wxString& caption,
                          CaptionStyle style) {
    wxFont font = panel->GetFont().Bold();
    const bool title = style == CaptionStyle::kTitle;
    font.SetPointSize(font.GetPointSize() * (title ? 5 : 12) / 4);
    dc.SetFont(font);
    const wxSize extent = dc.GetTextExtent(caption);
    const int margin = panel->ConvertDialogToPixels(wxSize(7, 0)).x;
    const wxPoint at = title ? wxPoint(rect.x + margin, rect.y + (rect.height - extent.y) / 2)
                             : wxPoint(rect.x + 2 * margin, rect.y + rect.height / 8);
    if (!title) {
      dc.SetTextForeground(wxColour(20, 40, 90));
      dc.DrawText(caption, at + wxPoint(2, 2));
    }
    dc.SetTextForeground(*wxWHITE);
    dc.DrawText(caption, at);
  }
  std::map<int, Picture> pictures_;
};

// Gives frame `frame_id` the caption its picture shows.
void SetCaption(wxPanel* panel, int frame_id, std::string_view caption) {
  if (wxWindow* frame = DirectChild(panel, frame_id)) frame->SetLabel(ToWx(caption));
}

// Hides the frames and paints their pictures.
std::shared_ptr<PictureFrames> PaintPictures(wxPanel* panel, std::initializer_list<int> frames) {
  for (const int id : frames)
    if (wxWindow* frame = DirectChild(panel, id)) frame->Hide();
  auto pictures = std::make_shared<PictureFrames>();
  panel->Bind(wxEVT_PAINT, [panel, pictures](wxPaintEvent&) { pictures->Paint(panel); });
  panel->Bind(wxEVT_SIZE, [panel](wxSizeEvent& event) {
    event.Skip();
    panel->Refresh();
  });
  return pictures;
}

void ConnectPresent(CPresent& page, wxPanel* panel, const platform::ui::CatalogueRef& catalogue) {
  wizard::wx::AnchorControls(panel, {{kPresentFrameId, wizard::kStretch}});
  auto pictures = PaintPictures(panel, {kPresentFrameId});
  page.show_picture = [panel = wxWeakRef<wxPanel>(panel), pictures, catalogue](int bitmap) {
    if (!panel || !pictures->Load(kPresentFrameId, catalogue, bitmap, CaptionStyle::kPresentation))
      return false;
    // The presentation carries the program's name, the wizard's caption.
    if (catalogue) SetCaption(panel, kPresentFrameId, catalogue->DialogTitle(kWizardTemplate));
    panel->Refresh();
    return true;
  };
}

void ConnectFile(CSelFile& page, wxPanel* panel, const platform::ui::CatalogueRef& catalogue) {
  wizard::wx::AnchorControls(panel, {{kTitlePictureId, wizard::kStretchAcross},
                                     {kFileLabelId, wizard::kStretchAcross},
                                     {kFileSeparatorId, wizard::kStretchAcross}});
  PaintTitlePicture(panel, catalogue, kPageTemplates[kFilePage]);
  // The generic control: GTK's own gives no name for a file that does not
  // exist, and a typed name of a missing file is how a new text starts.
  auto* chooser = new wxGenericFileCtrl(panel, kChooserId, wxEmptyString, wxEmptyString,
                                        wxFileSelectorDefaultWildcardStr, wxFC_OPEN);
  // The chooser fills the page below the separator.
  const auto place = [panel, chooser] {
    const wxWindow* separator = DirectChild(panel, kFileSeparatorId);
    const int top = (separator ? separator->GetRect().y : 0) + kChooserGap;
    const wxSize size = panel->GetClientSize();
    chooser->SetSize(0, top, size.x, std::max(size.y - top, 0));
  };
  place();
  panel->Bind(wxEVT_SIZE, [place](wxSizeEvent& event) {
    event.Skip();
    place();
  });
  // The page outlives its panel: its hooks hold the control weakly.
  page.set_wildcard = [chooser = wxWeakRef<wxGenericFileCtrl>(chooser)](const std::string& wildcard) {
    if (chooser && !wildcard.empty()) chooser->SetWildcard(ToWx(wildcard));
  };
  // The name field decides: the control's own path falls back on the
  // list's selected entry (".." at first) when the field is empty, while an
  // empty field means no document.
  wxTextCtrl* field = nullptr;
  for (wxWindow* child : chooser->GetChildren())
    if (auto* text = dynamic_cast<wxTextCtrl*>(child)) field = text;
  page.read_chooser = [chooser = wxWeakRef<wxGenericFileCtrl>(chooser),
                       field = wxWeakRef<wxTextCtrl>(field)] {
    if (!chooser) return std::pair<std::string, int>();
    const bool empty = field && field->GetValue().empty();
    return std::pair(empty ? std::string() : FromWx(chooser->GetPath()), chooser->GetFilterIndex());
  };
  chooser->Bind(wxEVT_FILECTRL_FILEACTIVATED, [&page](wxFileCtrlEvent&) {
    page.OnFileActivated();
  });
}

void ConnectType(CSelTipo& page, wxPanel* panel, const platform::ui::CatalogueRef& catalogue) {
  wizard::wx::AnchorControls(panel, {{kTitlePictureId, wizard::kStretchAcross},
                                     {kTypeTextId, wizard::kStretchAcross},
                                     {kTypeListId, wizard::kStretch}});
  PaintTitlePicture(panel, catalogue, kPageTemplates[kTypePage]);
  auto* list = dynamic_cast<wxListBox*>(DirectChild(panel, kTypeListId));
  if (!list) return;
  // GTK selects the first row when the list takes the focus, as the page
  // does when it is shown: that is no choice of the user's. The proposal is
  // put back once the page has settled, unless the user has clicked or
  // typed in the list meanwhile.
  auto touched = std::make_shared<bool>(false);
  list->Bind(wxEVT_LEFT_DOWN, [touched](wxMouseEvent& event) {
    *touched = true;
    event.Skip();
  });
  list->Bind(wxEVT_KEY_DOWN, [touched](wxKeyEvent& event) {
    *touched = true;
    event.Skip();
  });
  const auto show = [&page](wxListBox* shown) {
    if (shown->GetCount() != page.items().size()) {
      wxArrayString names;
      for (const DocTypeItem& item : page.items()) names.Add(ToWx(item.name));
      shown->Set(names);
    }
    shown->SetSelection(page.selection() < 0 ? wxNOT_FOUND : page.selection());
  };
  page.changed = [&page, list = wxWeakRef<wxListBox>(list), touched, show] {
    if (!list) return;
    show(list);
    *touched = false;
    const int proposal = page.selection();
    list->CallAfter([&page, list, touched, show, proposal] {
      if (!list || *touched) return;
      page.Select(proposal);
      show(list);
    });
  };
  list->Bind(wxEVT_LISTBOX, [&page, list](wxCommandEvent&) { page.Select(list->GetSelection()); });
  list->Bind(wxEVT_LISTBOX_DCLICK, [&page, list](wxCommandEvent&) {
    page.Select(list->GetSelection());
    page.OnDoubleClick();
  });
}

}  // namespace

void PaintTitlePicture(wxPanel* panel, const platform::ui::CatalogueRef& catalogue, int dialog_template) {
  const std::string title =
      catalogue ? std::string(catalogue->DialogTitle(static_cast<uint32_t>(dialog_template))) : std::string();
  if (PaintPictures(panel, {kTitlePictureId})->Load(kTitlePictureId, catalogue, kTitlePicture))
    SetCaption(panel, kTitlePictureId, title);
}

std::vector<wizard::wx::DialogTemplate> FirstPageTemplates() {
  return {
      {kPageTemplates[kPresentPage], 400, 216,
       {{kPresentFrameId, ControlKind::kPageArea, {0, 0, 400, 216}}}},
      {kPageTemplates[kFilePage], 400, 216,
       {{kTitlePictureId, ControlKind::kPageArea, {0, 0, 400, 24}},
        {kFileLabelId, ControlKind::kLabel, {7, 30, 386, 10}},
        {kFileSeparatorId, ControlKind::kSeparator, {7, 44, 386, 1}}}},
      {kPageTemplates[kTypePage], 400, 216,
       {{kTitlePictureId, ControlKind::kPageArea, {0, 0, 400, 24}},
        {kTypeTextId, ControlKind::kLabel, {7, 30, 386, 20}},
        {kTypeListId, ControlKind::kListBox, {7, 54, 386, 156}}}},
  };
}

bool ConnectFirstPage(wizard::CTabDlg& page, wxPanel* panel,
                      const platform::ui::CatalogueRef& catalogue) {
  if (auto* present = dynamic_cast<CPresent*>(&page)) {
    ConnectPresent(*present, panel, catalogue);
  } else if (auto* file = dynamic_cast<CSelFile*>(&page)) {
    ConnectFile(*file, panel, catalogue);
  } else if (auto* type = dynamic_cast<CSelTipo*>(&page)) {
    ConnectType(*type, panel, catalogue);
  } else {
    return false;
  }
  return true;
}

}  // namespace translator::wx
