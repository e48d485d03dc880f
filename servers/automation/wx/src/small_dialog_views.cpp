/*
 * Builds wx views for three small modal dialogs: the About box, the dictionary notice and the
 * drive prompt. Each is laid out from a catalogue template, and a maker for each presenter type is
 * registered with the dialogs registry. When a dialog opens, a maker checks the presenter's name
 * and fetches the catalogue from its source. It picks the template with TemplateOf and creates a
 * wxDialog only if the catalogue has that template. Every view derives from SmallDialogView, which
 * centres and raises the window before the modal run; the About view also brackets that run with
 * its presenter's Opened and Closed.
 */
#include "lingoport/wx/small_dialog_views.h"

#include <wx/button.h>
#include <wx/cursor.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
// After wx/stattext.h, which it needs.
#include <wx/generic/stattextg.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <utility>

#include "view_parts.h"
#include "lingoport/ui_presenters.h"
#include "platform/text/codec.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wx/wx_dialog_view.h"

namespace lingoport::wx {
namespace {

using platform::ui::Catalogue;
using platform::ui::CatalogueKind;
using platform::ui::CatalogueRef;
using platform::ui::WindowId;

// Catalogue pictures and cursors.
constexpr uint32_t kNoticeIcon = 128;
constexpr uint32_t kNoticeBitmap = 108;
constexpr uint32_t kLinkCursor = 5000;
constexpr uint32_t kNormalCursor = 5001;
// Controls.
constexpr int kOkId = 1;
constexpr int kCancelId = 2;
// Most of these numbers serve both as the wx window id and as the key of the control's text in the
// template.
constexpr int kResellerLogoId = 456;
constexpr int kCompanyLineId = 1010;
constexpr int kProductLineId = 5034;
constexpr int kAboutTextId = 5035;
constexpr int kMailLabelId = 5036;
constexpr int kMailLinkId = 5037;
constexpr int kWebLabelId = 5038;
constexpr int kWebLinkId = 5039;
constexpr int kNoticeBitmapId = 2019;
constexpr int kNoticeTextId = 2020;
constexpr int kDriveEditId = 2009;
constexpr int kDriveLabelId = 2010;

// A catalogue bitmap in a static picture control; null (nothing shown)
// when the bitmap is missing.
wxStaticBitmap* Bitmap(wxWindow* parent, int id, const Catalogue& catalogue, uint32_t number) {
  // Callers add the picture to a sizer only when it is non-null, so a missing bitmap just leaves
  // its space out.
  const wxImage image = Picture(catalogue, CatalogueKind::kBitmap, number);
  if (!image.IsOk()) return nullptr;
  return new wxStaticBitmap(parent, id, wxBitmap(image));
}

// The stock cursor a catalogue names ("hand", "arrow"); none for another.
wxCursor Cursor(const Catalogue& catalogue, uint32_t number) {
  const std::string_view name = catalogue.Text(CatalogueKind::kCursor, number);
  // Matching is exact; an absent or other name gives wxNullCursor, which callers test with IsOk
  // before using it.
  if (name == "hand") return wxCursor(wxCURSOR_HAND);
  if (name == "arrow") return wxCursor(wxCURSOR_ARROW);
  return wxNullCursor;
}

// F1 is answered and shows nothing: these dialogs have no help topics.
void SwallowHelp(wxDialog* dialog) { dialog->Bind(wxEVT_HELP, [](wxHelpEvent&) {}); }

// OK is always present and is the default button; Cancel is added only when `cancel` is set. The
// labels come from the template's controls 1 and 2, while the buttons get the stock ids wxID_OK
// and wxID_CANCEL.
wxSizer* Buttons(wxDialog* dialog, const Catalogue& catalogue, uint32_t id, bool cancel) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->AddStretchSpacer();
  auto* ok = new wxButton(dialog, wxID_OK, ToWx(catalogue.DialogText(id, kOkId)));
  ok->SetDefault();
  row->Add(ok);
  if (cancel)
    row->Add(new wxButton(dialog, wxID_CANCEL, ToWx(catalogue.DialogText(id, kCancelId))), 0,
             wxLEFT, 8);
  return row;
}

// The caption the program gives, else the template's own title.
wxString Caption(const std::string& caption, const Catalogue& catalogue, uint32_t id) {
  // The string_view conversion gives both branches of the conditional one type.
  return ToWx(caption.empty() ? catalogue.DialogTitle(id) : std::string_view(caption));
}

// A small modal dialog: centred over its parent and brought to the front.
class SmallDialogView : public platform::ui::WxDialogView {
 public:
  using WxDialogView::WxDialogView;
  int RunModal() override {
    wxDialog* window = dialog();
    window->CentreOnParent();
    // Raise is queued with CallAfter so it runs once the modal loop is handling events.
    window->CallAfter([window] { window->Raise(); });
    return WxDialogView::RunModal();
  }
};

// ---- the About box ----

class AboutView final : public SmallDialogView {
 public:
  // The catalogue is kept as a member because AddLink reads it while Build runs.
  AboutView(platform::ui::WxServices& bundle, CatalogueRef catalogue, AboutPresenter& presenter,
            wxDialog* dialog)
      : SmallDialogView(bundle, dialog), catalogue_(std::move(catalogue)), presenter_(presenter) {
    Build();
  }

  int RunModal() override {
    // The presenter gets the window handle before the run and is told it has closed after the
    // answer is known.
    presenter_.Opened(Window());
    const int answer = SmallDialogView::RunModal();
    presenter_.Closed();
    return answer;
  }

 private:
  void Build() {
    const Catalogue& catalogue = *catalogue_;
    const uint32_t id = presenter_.template_id;
    wxDialog* window = dialog();
    window->SetTitle(ToWx(presenter_.Fill(catalogue.DialogTitle(id))));
    SetCatalogueIcon(window, catalogue, presenter_.IconId());
    const wxCursor normal = Cursor(catalogue, kNormalCursor);
    const wxCursor link = Cursor(catalogue, kLinkCursor);
    if (normal.IsOk()) window->SetCursor(normal);

    auto* texts = new wxBoxSizer(wxVERTICAL);
    // Lines appear in this order: product, text, company. Texts empty on this template are
    // skipped, and each line is wrapped at 360 pixels.
    for (const int control : {kProductLineId, kAboutTextId, kCompanyLineId}) {
      const std::string_view text = catalogue.DialogText(id, control);
      if (text.empty()) continue;  // not on this template
      auto* label = new wxStaticText(window, control, ToWx(presenter_.Fill(text)));
      label->Wrap(360);
      texts->Add(label, 0, wxBOTTOM, 10);
    }
    // The grid has two columns with gaps of 4 (vertical) and 8 (horizontal). Each AddLink puts a
    // label and then its link, so every row pairs the two.
    auto* links = new wxFlexGridSizer(2, 4, 8);
    AddLink(links, kMailLabelId, kMailLinkId, AboutLink::kMail, link);
    AddLink(links, kWebLabelId, kWebLinkId, AboutLink::kWeb, link);
    texts->Add(links);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    // The reseller logo is optional; without it the texts take the whole row.
    if (wxStaticBitmap* logo =
            Bitmap(window, kResellerLogoId, catalogue, presenter_.ResellerLogo()))
      top->Add(logo, 0, wxRIGHT, 16);
    top->Add(texts, 1);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 0, wxALL, 16);
    column->Add(Buttons(window, catalogue, id, false), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM,
                16);
    window->SetSizerAndFit(column);
    SwallowHelp(window);
  }

  // Adds one labelled link row. The label is filled from the template, and the link text is
  // supplied by the presenter.
  void AddLink(wxFlexGridSizer* grid, int label_id, int link_id, AboutLink which,
               const wxCursor& cursor) {
    wxDialog* window = dialog();
    const uint32_t id = presenter_.template_id;
    grid->Add(new wxStaticText(window, label_id,
                               ToWx(presenter_.Fill(catalogue_->DialogText(id, label_id)))));
    // A generic static has a window of its own, so it gets its clicks and
    // shows its own cursor.
    auto* link = new wxGenericStaticText(window, link_id, ToWx(presenter_.LinkText(which)));
    link->SetForegroundColour(wxColour(0, 0, 255));  // pure blue
    wxFont font = link->GetFont();
    font.SetUnderlined(true);
    link->SetFont(font);
    if (cursor.IsOk()) link->SetCursor(cursor);
    // `which` is captured by value, so each link reports its own kind to the presenter.
    link->Bind(wxEVT_LEFT_DOWN, [this, which](wxMouseEvent&) { presenter_.LinkClicked(which); });
    grid->Add(link);
  }

  CatalogueRef catalogue_;
  AboutPresenter& presenter_;
};

// ---- the dictionary notice ----

class NoticeView final : public SmallDialogView {
 public:
  // The notice keeps no state: everything is built here, and the catalogue is used only during
  // construction.
  NoticeView(platform::ui::WxServices& bundle, const Catalogue& catalogue,
             DictionaryNoticePresenter& presenter, wxDialog* dialog, uint32_t id)
      : SmallDialogView(bundle, dialog) {
    dialog->SetTitle(Caption(presenter.caption, catalogue, id));
    SetCatalogueIcon(dialog, catalogue, kNoticeIcon);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    if (wxStaticBitmap* picture = Bitmap(dialog, kNoticeBitmapId, catalogue, kNoticeBitmap))
      top->Add(picture, 0, wxRIGHT, 16);
    auto* text =
        new wxStaticText(dialog, kNoticeTextId, ToWx(catalogue.DialogText(id, kNoticeTextId)));
    text->Wrap(360);
    top->Add(text, 1);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 0, wxALL, 16);
    column->Add(Buttons(dialog, catalogue, id, false), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM,
                16);
    dialog->SetSizerAndFit(column);
    SwallowHelp(dialog);
  }
};

// ---- the drive prompt ----

class DriveView final : public SmallDialogView {
 public:
  DriveView(platform::ui::WxServices& bundle, const Catalogue& catalogue,
            DrivePromptPresenter& presenter, wxDialog* dialog, uint32_t id)
      : SmallDialogView(bundle, dialog), presenter_(presenter) {
    dialog->SetTitle(Caption(presenter.caption, catalogue, id));
    auto* label =
        new wxStaticText(dialog, kDriveLabelId, ToWx(catalogue.DialogText(id, kDriveLabelId)));
    label->Wrap(360);
    // The edit starts with the presenter's current drive text.
    edit_ = new wxTextCtrl(dialog, kDriveEditId, ToWx(presenter.DriveText()));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, 16);
    column->Add(edit_, 0, wxEXPAND | wxALL, 16);
    column->Add(Buttons(dialog, catalogue, id, true), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM,
                16);
    dialog->SetSizerAndFit(column);
    // OK takes the drive through the presenter; Cancel, Escape and the
    // close box answer Cancel as the dialog does by itself.
    dialog->Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
          // Bound on the dialog for wxID_OK, this handler takes the OK button's click and does not
          // skip it. The drive therefore reaches Accept before the run ends with Ok.
          presenter_.Accept(FromWx(edit_->GetValue()));
          End(platform::ui::kIdOk);
        },
        wxID_OK);
    SwallowHelp(dialog);
  }

 private:
  DrivePromptPresenter& presenter_;
  wxTextCtrl* edit_ = nullptr;
};

// The template each presenter's dialog is built from.
uint32_t TemplateOf(const AboutPresenter& about) { return about.template_id; }
// The notice and drive prompt use fixed templates, while the About box takes its template from its
// presenter.
uint32_t TemplateOf(const DictionaryNoticePresenter&) { return 107; }
uint32_t TemplateOf(const DrivePromptPresenter&) { return 128; }

// Registers the maker of one presenter's views: the registry picks it by
// the presenter's name, so the presenter is of type P (no type information
// crosses from the server's library); each view is over the catalogue
// `source` gives when its dialog opens; nothing is shown for a template
// that catalogue lacks.
template <typename P, typename Make>
void RegisterView(platform::ui::WxServices& bundle, const CatalogueSource& source, Make make) {
  // Makers are keyed by P::kName, so one registration serves every presenter of that name.
  bundle.dialogs().Register(
      std::string(P::kName),
      [&bundle, source, make](platform::ui::DialogPresenter& presenter,
                              WindowId parent) -> std::unique_ptr<platform::ui::DialogView> {
        // This name check is what makes the static_cast to P below valid.
        if (presenter.DialogName() != P::kName) return nullptr;
        // A null source or a null catalogue means no view and nothing shown.
        const CatalogueRef catalogue = source ? source() : nullptr;
        if (!catalogue) return nullptr;
        auto& typed = static_cast<P&>(presenter);
        const uint32_t id = TemplateOf(typed);
        // A template missing from this catalogue likewise yields no view.
        if (!catalogue->HasDialog(id)) return nullptr;
        // The dialog's parent comes from the registry's window for `parent`. It uses the default
        // dialog style, without a resize border.
        auto* dialog = new wxDialog(bundle.WindowOf(parent), wxID_ANY, wxEmptyString,
                                    wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
        return make(bundle, catalogue, typed, dialog, id);
      });
}

}  // namespace

// Each registration keeps its own copy of the catalogue source, so all three views read the
// catalogue that the source gives at open time.
void RegisterSmallDialogViews(platform::ui::WxServices& bundle, CatalogueSource catalogue) {
  using Bundle = platform::ui::WxServices;
  using View = std::unique_ptr<platform::ui::DialogView>;
  RegisterView<AboutPresenter>(
      bundle, catalogue,
      [](Bundle& b, const CatalogueRef& c, AboutPresenter& p, wxDialog* d, uint32_t) -> View {
        // The About maker ignores the id because AboutView reads the template from its presenter.
        return std::make_unique<AboutView>(b, c, p, d);
      });
  RegisterView<DictionaryNoticePresenter>(
      bundle, catalogue,
      [](Bundle& b, const CatalogueRef& c, DictionaryNoticePresenter& p, wxDialog* d,
         uint32_t id) -> View { return std::make_unique<NoticeView>(b, *c, p, d, id); });
  RegisterView<DrivePromptPresenter>(
      bundle, catalogue,
      [](Bundle& b, const CatalogueRef& c, DrivePromptPresenter& p, wxDialog* d,
         uint32_t id) -> View { return std::make_unique<DriveView>(b, *c, p, d, id); });
}

}  // namespace lingoport::wx
