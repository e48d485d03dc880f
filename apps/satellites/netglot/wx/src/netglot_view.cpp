#include "netglot/wx/netglot_view.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "netglot/tray_menu.h"
#include "platform/text/codec.h"
#include "platform/ui/wx/wx_text.h"

namespace netglot::wx {
namespace {

enum class Kind { kLabel, kRightLabel, kFrame, kButton };

struct UnitControl {
  int id;
  Kind kind;
  int x, y, width, height;
};

// Template 102 + language: 222 x 79 dialog units.
constexpr int kTemplateWidth = 222;
constexpr int kTemplateHeight = 79;
constexpr UnitControl kTemplate[] = {
    {kIdPageLabel, Kind::kLabel, 7, 7, 22, 8},
    {kIdPage, Kind::kLabel, 35, 7, 179, 8},
    {kIdTitle, Kind::kLabel, 7, 18, 202, 8},
    {kIdBar, Kind::kFrame, 7, 28, 207, 15},
    {kIdPercent, Kind::kRightLabel, 97, 45, 16, 8},
    {kIdPercentSign, Kind::kLabel, 115, 45, 8, 8},
    {kIdCancel, Kind::kButton, 86, 58, 50, 14},
};
// The German template's wider label pushes the page name right.
constexpr long kGerman = 3;
constexpr int kGermanLabelWidth = 33;
constexpr int kGermanPageX = 45;
constexpr int kGermanPageWidth = 169;

using platform::ui::wx::ToWx;

// The menu's side strip and item pictures keep their colours; the menu maps
// the button colours itself.
class CommandOwner final : public bmpmenu::MenuOwner {
 public:
  CommandOwner(wxDialog* dialog, CNetglotDlg* presenter) : dialog_(dialog), presenter_(presenter) {}
  void PostCommand(int32_t command) override {
    // Reaches the presenter after the menu has closed, as a posted command.
    CNetglotDlg* presenter = presenter_;
    if (presenter && dialog_) dialog_->CallAfter([presenter, command] { presenter->OnCommand(command); });
  }
  void SendCommand(int32_t command) override {
    if (presenter_) presenter_->OnCommand(command);
  }

 private:
  wxDialog* dialog_;
  CNetglotDlg* presenter_;
};

}  // namespace

bmpmenu::Picture LoadMenuPicture(const std::filesystem::path& file) {
  wxImage image;
  {
    wxLogNull quiet;  // a missing or broken picture is no picture, not a log window
    if (!image.LoadFile(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_PNG)) return {};
  }
  bmpmenu::Picture picture{image.GetWidth(), image.GetHeight(), {}};
  const unsigned char* rgb = image.GetData();
  const size_t count = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
  picture.pixels.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    picture.pixels.push_back(uint32_t{rgb[3 * i]} << 16 | uint32_t{rgb[3 * i + 1]} << 8 | rgb[3 * i + 2]);
  }
  return picture;
}

NetglotWxView::NetglotWxView(platform::ui::WxServices& bundle, const CNetglotApp& app)
    : bundle_(bundle), catalogue_(app.catalogue()), lng_(app.ifaz_lng()), side_bitmap_(app.side_bitmap()) {
  const int number = 102 + static_cast<int>(lng_);
  // A caption without the window menu; never shown but for a translation.
  dialog_ = new wxDialog(nullptr, number, ToWx(catalogue_ ? catalogue_->DialogTitle(number) : ""),
                         wxDefaultPosition, wxDefaultSize, wxCAPTION);
  if (catalogue_) {
    const auto icon_file = catalogue_->Picture(platform::ui::CatalogueKind::kIcon, app.dialog_icon());
    const wxImage image(wxString::FromUTF8(icon_file.string()), wxBITMAP_TYPE_PNG);
    if (!icon_file.empty() && image.IsOk()) {
      wxIcon icon;
      icon.CopyFromBitmap(wxBitmap(image));
      dialog_->SetIcon(icon);
    }
  }
  Build();
  id_ = bundle_.IdOf(dialog_);
}

NetglotWxView::~NetglotWxView() {
  if (dialog_) {
    // Commands still posted to the window must not reach the presenter,
    // which goes before the toolkit deletes the window.
    dialog_->DeletePendingEvents();
    dialog_->Destroy();
  }
}

void NetglotWxView::Build() {
  const int number = 102 + static_cast<int>(lng_);
  for (UnitControl c : kTemplate) {
    if (lng_ == kGerman && c.id == kIdPageLabel) c.width = kGermanLabelWidth;
    if (lng_ == kGerman && c.id == kIdPage) {
      c.x = kGermanPageX;
      c.width = kGermanPageWidth;
    }
    const wxPoint at = dialog_->ConvertDialogToPixels(wxPoint(c.x, c.y));
    const wxSize size = dialog_->ConvertDialogToPixels(wxSize(c.width, c.height));
    const wxString text =
        catalogue_ ? ToWx(catalogue_->DialogText(static_cast<uint32_t>(number), static_cast<uint32_t>(c.id)))
                   : wxString();
    wxWindow* made = nullptr;
    switch (c.kind) {
      case Kind::kLabel:
        made = new wxStaticText(dialog_, c.id, text, at, size, wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
        break;
      case Kind::kRightLabel:
        made = new wxStaticText(dialog_, c.id, text, at, size, wxST_NO_AUTORESIZE | wxALIGN_RIGHT);
        break;
      case Kind::kFrame:
        // The bar's place: the server lays its bar over it.
        made = new wxStaticText(dialog_, c.id, wxString(), at, size, wxST_NO_AUTORESIZE | wxBORDER_SIMPLE);
        break;
      case Kind::kButton:
        made = new wxButton(dialog_, c.id, text, at, size);
        break;
    }
    controls_[c.id] = made;
  }
  dialog_->SetEscapeId(kIdCancel);
  dialog_->SetClientSize(dialog_->ConvertDialogToPixels(wxSize(kTemplateWidth, kTemplateHeight)));
  dialog_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (presenter_) presenter_->OnCancel();
  }, kIdCancel);
  dialog_->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    // The close box does nothing; only command 550 ends the program.
    if (!event.CanVeto()) return event.Skip();
    event.Veto();
    if (presenter_) presenter_->OnClose();
  });
}

wxWindow* NetglotWxView::Control(int id) const {
  const auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

void NetglotWxView::SetPage(std::string_view name) {
  if (wxWindow* page = Control(kIdPage)) page->SetLabel(ToWx(name));
}

void NetglotWxView::SetTitleNow(std::string_view title) {
  if (wxWindow* label = Control(kIdTitle)) label->SetLabel(ToWx(title));
  dialog_->Refresh();
  dialog_->Update();
}

void NetglotWxView::Show() {
  dialog_->Centre();
  dialog_->Show();
  dialog_->Raise();
}

void NetglotWxView::Hide() { dialog_->Hide(); }

void NetglotWxView::Destroy() {
  // The window goes with the view, once the resident's loop has ended;
  // until then it is only hidden.
  dialog_->Hide();
}

void NetglotWxView::ShowTrayMenu(bool translate_enabled) {
  const bmpmenu::MenuColours colours = bmpmenu::wx::SystemMenuColours();
  auto description = BuildTrayMenu(catalogue_.get(), lng_, translate_enabled, LoadMenuPicture, colours);
  if (!description) return;
  bmpmenu::Picture strip;
  if (const auto file = catalogue_->Picture(platform::ui::CatalogueKind::kBitmap, side_bitmap_); !file.empty()) {
    strip = LoadMenuPicture(file);
  }
  // Tiled, not stretched, and only beside the top menu.
  bmpmenu::CBmpMenu menu(kSideStripWidth, false, std::move(strip), false);
  menu.Attach(std::move(description));
  CommandOwner owner(dialog_, presenter_);
  const wxPoint at = wxGetMousePosition();
  open_menu_ = &menu;
  menu.TrackPopupMenu(0, at.x, at.y, &owner, menu_window_);
  open_menu_ = nullptr;
  menu.Detach();
}

}  // namespace netglot::wx
