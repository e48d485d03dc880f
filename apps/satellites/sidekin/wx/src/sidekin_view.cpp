/*
 * Builds the controls of template 202 from dialog units and binds their events to the presenter.
 * Each SidekinView call then looks a control up by id and casts it to the wx type it needs. A call
 * on an unknown id, or on a control of another kind, does nothing or returns an empty value.
 * RunSidekinWindow opens the instance channel before any window exists. It then builds the view,
 * hands it to the presenter through OnInitDialog and shows it. A local event loop runs, with a
 * timer serving the channel, until End exits it. Teardown then happens in reverse order.
 */
#include "sidekin/wx/sidekin_view.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "platform/text/codec.h"
#include "platform/ui/wx/wx_text.h"
#include "sidekin/main_window_channel.h"

namespace sidekin::wx {
namespace {

// Says how Build makes each template entry. Both hidden kinds are still created and entered in
// controls_, but they start hidden and disabled.
enum class Kind {
  kSourceEdit,     // multi-line, vertical scrolling, selection kept
  kPicture,        // a flag
  kPictureButton,
  kLabel,
  kDropDown,
  kSunkenLine,
  kReadOnlyEdit,
  kListBox,
  kHiddenButton,
  kHiddenLabel,
};

// Position and size are in dialog units. Build converts them with the dialog's font, so the pixel
// layout follows the font in use.
struct UnitControl {
  int id;
  Kind kind;
  int x, y, width, height;
};

// Template 202: 272 x 162 dialog units; this order is the tab order.
constexpr int kTemplateWidth = 272;
constexpr int kTemplateHeight = 162;
// controls_ is keyed by id, so an id repeated here would replace the earlier control in the map.
constexpr UnitControl kTemplate[] = {
    {kIdSource, Kind::kSourceEdit, 5, 5, 240, 31},
    {kIdTranslation, Kind::kSourceEdit, 5, 35, 240, 31},
    {kIdSourceFlag, Kind::kPicture, 249, 5, 17, 13},
    {kIdPaste, Kind::kPictureButton, 249, 18, 18, 16},
    {kIdTargetFlag, Kind::kPicture, 249, 37, 17, 13},
    {kIdCopy, Kind::kPictureButton, 249, 50, 18, 16},
    {kIdLanguagesLabel, Kind::kLabel, 5, 74, 38, 8},
    {kIdDirections, Kind::kDropDown, 45, 72, 97, 130},
    {kIdTranslate, Kind::kPictureButton, 149, 70, 18, 16},
    {kIdOptions, Kind::kPictureButton, 180, 70, 18, 16},
    {kIdDictionary, Kind::kPictureButton, 200, 70, 18, 16},
    {kIdClose, Kind::kPictureButton, 229, 70, 18, 16},
    {kIdEnd, Kind::kPictureButton, 250, 70, 18, 16},
    {kIdLine, Kind::kSunkenLine, 4, 93, 263, 1},
    {kIdLine2, Kind::kSunkenLine, 4, 91, 263, 1},
    {kIdWordPart, Kind::kPictureButton, 132, 90, 7, 6},
    {kIdWordLabel, Kind::kLabel, 5, 97, 107, 8},
    {kIdWord, Kind::kReadOnlyEdit, 5, 108, 107, 12},
    {kIdTypesLabel, Kind::kLabel, 5, 129, 107, 8},
    {kIdTypes, Kind::kDropDown, 5, 140, 107, 56},
    {kIdMeaningsLabel, Kind::kLabel, 160, 97, 107, 8},
    {kIdMeanings, Kind::kListBox, 160, 108, 107, 49},
    {kIdLookUp, Kind::kPictureButton, 127, 120, 18, 16},
    {kIdUnused, Kind::kHiddenButton, 127, 142, 18, 16},
    {kIdFrame, Kind::kHiddenLabel, 4, 97, 264, 62},
};
// The About item of the context menu.
constexpr int kAboutItem = 16;
// How often the window answers other instances.
constexpr int kServeMillis = 100;

using platform::ui::wx::FromWx;
using platform::ui::wx::ToWx;

// Gives an invalid bitmap (IsOk false) for an empty path or a file that does not load as PNG.
// SetPicture sets that bitmap anyway, which clears the picture.
wxBitmap Picture(const std::filesystem::path& file) {
  if (file.empty()) return wxBitmap();
  const wxImage image(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_PNG);
  return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

}  // namespace

// view_ must exist before Build, because dialog() reads through it. Bind comes after Build because
// it looks controls up in controls_.
SidekinWxView::SidekinWxView(platform::ui::WxServices& bundle, CSidekinDlg& presenter,
                             platform::ui::CatalogueRef catalogue, uint32_t dialog_icon)
    : bundle_(bundle), presenter_(presenter), catalogue_(std::move(catalogue)) {
  auto* dialog = new wxDialog(nullptr, kSidekinTemplate, wxString(), wxDefaultPosition, wxDefaultSize,
                              wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  view_ = std::make_unique<platform::ui::WxDialogView>(bundle_, dialog);
  Build(dialog_icon);
  Bind();
}

// The busy cursor is a nested global count. Ending it here balances a SetWaitCursor(true) that was
// never undone.
SidekinWxView::~SidekinWxView() {
  if (wait_cursor_) wxEndBusyCursor();
  // The dialog is deleted at the toolkit's next idle time: commands posted
  // to it must not reach the presenter, which goes before.
  if (wxDialog* d = dialog()) d->DeletePendingEvents();
}

wxDialog* SidekinWxView::dialog() const { return view_->dialog(); }

wxWindow* SidekinWxView::Control(int id) const {
  const auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

// The frame icon is set only when a catalogue exists and its picture loads. Only the two label
// kinds show the catalogue text; every other kind is created empty.
void SidekinWxView::Build(uint32_t dialog_icon) {
  wxDialog* d = dialog();
  const auto& catalogue = catalogue_;
  if (catalogue) {
    const wxBitmap icon = Picture(catalogue->Picture(platform::ui::CatalogueKind::kIcon, dialog_icon));
    if (icon.IsOk()) {
      wxIcon frame_icon;
      frame_icon.CopyFromBitmap(icon);
      d->SetIcon(frame_icon);
    }
  }
  for (const UnitControl& c : kTemplate) {
    const wxPoint at = d->ConvertDialogToPixels(wxPoint(c.x, c.y));
    const wxSize size = d->ConvertDialogToPixels(wxSize(c.width, c.height));
    const wxString text =
        catalogue ? ToWx(catalogue->DialogText(kSidekinTemplate, static_cast<uint32_t>(c.id))) : wxString();
    wxWindow* made = nullptr;
    switch (c.kind) {
      case Kind::kSourceEdit:
        made = new wxTextCtrl(d, c.id, wxString(), at, size, wxTE_MULTILINE | wxTE_NOHIDESEL);
        break;
      case Kind::kPicture:
        made = new wxStaticBitmap(d, c.id, wxBitmap(), at, size);
        break;
      case Kind::kPictureButton:
      case Kind::kHiddenButton:
        made = new wxButton(d, c.id, wxString(), at, size, wxBU_EXACTFIT);
        break;
      case Kind::kLabel:
      case Kind::kHiddenLabel:
        made = new wxStaticText(d, c.id, text, at, size, wxST_NO_AUTORESIZE);
        break;
      // The 130 and 56 units in the template are open-list heights. Passing -1 leaves the closed
      // height to the toolkit; the sunken line below does the same for its 1-unit height.
      case Kind::kDropDown:
        // A drop-down list's height is its open list's; the closed box is
        // as high as the toolkit makes it.
        made = new wxChoice(d, c.id, at, wxSize(size.GetWidth(), -1));
        break;
      case Kind::kSunkenLine:
        made = new wxStaticLine(d, c.id, at, wxSize(size.GetWidth(), -1), wxLI_HORIZONTAL);
        break;
      case Kind::kReadOnlyEdit:
        made = new wxTextCtrl(d, c.id, wxString(), at, size, wxTE_READONLY);
        break;
      case Kind::kListBox:
        made = new wxListBox(d, c.id, at, size, 0, nullptr, wxLB_SINGLE);
        break;
    }
    if (c.kind == Kind::kHiddenButton || c.kind == Kind::kHiddenLabel) {
      made->Hide();
      made->Disable();
    }
    controls_[c.id] = made;
  }
  // kIdTranslate is a kPictureButton in the template, so it is a wxButton here. As the default
  // button, it is what Enter presses.
  static_cast<wxButton*>(Control(kIdTranslate))->SetDefault();
  // Escape acts as a press on kIdClose, which Bind routes to presenter_.OnCommand(kIdClose).
  d->SetEscapeId(kIdClose);
  d->SetClientSize(d->ConvertDialogToPixels(wxSize(kTemplateWidth, kTemplateHeight)));
  // The minimum is taken after the resize, so the window cannot shrink below the template's 272 x
  // 162 units.
  d->SetMinClientSize(d->GetClientSize());
}

void SidekinWxView::Bind() {
  wxDialog* d = dialog();
  // The handlers are bound on the dialog because button events travel up to the parent. kIdUnused
  // is not in this list, so it never reaches the presenter.
  for (int id : {kIdTranslate, kIdLookUp, kIdOptions, kIdDictionary, kIdClose, kIdPaste, kIdCopy, kIdEnd,
                 kIdWordPart}) {
    d->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { presenter_.OnCommand(id); }, id);
  }
  // SetText uses ChangeValue, which sends no wxEVT_TEXT. So programmatic changes made through
  // SetText do not call OnSourceChanged; edits in the box do.
  Control(kIdSource)->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { presenter_.OnSourceChanged(); });
  Control(kIdDirections)->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { presenter_.OnLanguageChange(); });
  Control(kIdTypes)->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { presenter_.OnTypeChange(); });
  d->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    // Closing only hides; the program ends through command 1015.
    if (event.CanVeto()) event.Veto();
    presenter_.OnCancel();
  });
  d->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    // Skip lets the toolkit's own size handling still run. The presenter then gets the new client
    // size in pixels.
    event.Skip();
    const wxSize client = dialog()->GetClientSize();
    presenter_.OnSize(client.GetWidth(), client.GetHeight());
  });
  d->Bind(wxEVT_HELP, [this](wxHelpEvent&) { presenter_.ShowContextHelp(0); });
  // The menu appears only after AddAboutItem has given a non-empty text.
  d->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) {
    if (about_.empty()) return;
    wxMenu menu;
    menu.Append(kAboutItem, ToWx(about_));
    dialog()->PopupMenu(&menu);
  });
  d->Bind(wxEVT_MENU, [this](wxCommandEvent&) { presenter_.OnAbout(); }, kAboutItem);
}

platform::ui::WindowId SidekinWxView::Window() { return view_->Window(); }

void SidekinWxView::SetTitle(std::string_view title) { dialog()->SetTitle(ToWx(title)); }

// Non-text controls and unknown ids give an empty string.
std::string SidekinWxView::Text(int id) {
  auto* text = dynamic_cast<wxTextCtrl*>(Control(id));
  return text ? FromWx(text->GetValue()) : std::string();
}

void SidekinWxView::SetText(int id, std::string_view value) {
  if (auto* text = dynamic_cast<wxTextCtrl*>(Control(id))) text->ChangeValue(ToWx(value));
}

// Negative positions from the toolkit are clamped to 0 before the conversion to size_t.
TextSpan SidekinWxView::Selection(int id) {
  auto* text = dynamic_cast<wxTextCtrl*>(Control(id));
  if (!text) return {};
  long from = 0;
  long to = 0;
  text->GetSelection(&from, &to);
  return TextSpan{static_cast<size_t>(std::max(0L, from)), static_cast<size_t>(std::max(0L, to))};
}

// Scrolls to the span's start so the selection is visible in the multi-line box.
void SidekinWxView::Select(int id, TextSpan span) {
  auto* text = dynamic_cast<wxTextCtrl*>(Control(id));
  if (!text) return;
  text->SetSelection(static_cast<long>(span.start), static_cast<long>(span.end));
  text->ShowPosition(static_cast<long>(span.start));
}

void SidekinWxView::PasteInto(int id) {
  if (auto* text = dynamic_cast<wxTextCtrl*>(Control(id))) text->Paste();
}

void SidekinWxView::CopyFrom(int id) {
  if (auto* text = dynamic_cast<wxTextCtrl*>(Control(id))) text->Copy();
}

// wxItemContainer covers both wxChoice and wxListBox, so the list calls work on drop-downs and
// list boxes alike.
void SidekinWxView::ClearList(int id) {
  if (auto* items = dynamic_cast<wxItemContainer*>(Control(id))) items->Clear();
}

void SidekinWxView::AddToList(int id, std::string_view text) {
  if (auto* items = dynamic_cast<wxItemContainer*>(Control(id))) items->Append(ToWx(text));
}

std::vector<std::string> SidekinWxView::ListItems(int id) {
  std::vector<std::string> out;
  if (auto* items = dynamic_cast<wxItemContainer*>(Control(id))) {
    for (unsigned i = 0; i < items->GetCount(); ++i) out.push_back(FromWx(items->GetString(i)));
  }
  return out;
}

// -1 means no list control with that id; the toolkit's wxNOT_FOUND means no selection.
int SidekinWxView::ListSelection(int id) {
  auto* items = dynamic_cast<wxItemContainer*>(Control(id));
  return items ? items->GetSelection() : -1;
}

void SidekinWxView::SelectInList(int id, int index) {
  auto* items = dynamic_cast<wxItemContainer*>(Control(id));
  if (!items) return;
  // An index out of range clears the selection. For example, index 5 in a 3-item list becomes
  // wxNOT_FOUND.
  items->SetSelection(index >= 0 && static_cast<unsigned>(index) < items->GetCount() ? index : wxNOT_FOUND);
}

platform::ui::WindowId SidekinWxView::ChoiceWindow(int id) { return bundle_.IdOf(Control(id)); }

// Reads each item's untyped client pointer back as an integer. The result is empty when the
// container holds no untyped client data.
std::vector<int64_t> SidekinWxView::ChoiceData(int id) {
  std::vector<int64_t> out;
  auto* items = dynamic_cast<wxItemContainer*>(Control(id));
  if (!items || !items->HasClientUntypedData()) return out;
  for (unsigned i = 0; i < items->GetCount(); ++i) {
    out.push_back(static_cast<int64_t>(reinterpret_cast<intptr_t>(items->GetClientData(i))));
  }
  return out;
}

void SidekinWxView::SetPicture(int id, const std::filesystem::path& png) {
  const wxBitmap bitmap = Picture(png);
  if (auto* picture = dynamic_cast<wxStaticBitmap*>(Control(id))) {
    picture->SetBitmap(bitmap);
  } else if (auto* button = dynamic_cast<wxButton*>(Control(id))) {
    button->SetBitmap(bitmap);
  }
}

void SidekinWxView::SetTooltip(int id, std::string_view text) {
  if (wxWindow* control = Control(id)) control->SetToolTip(ToWx(text));
}

void SidekinWxView::FocusBefore(int id) {
  // Moves focus to the control before `id` in tab order, which is the template's order.
  if (wxWindow* control = Control(id)) control->Navigate(wxNavigationKeyEvent::IsBackward);
}

void SidekinWxView::AddAboutItem(std::string_view text) { about_ = std::string(text); }

void SidekinWxView::Centre() { dialog()->Centre(); }

void SidekinWxView::MoveOffScreen() { dialog()->Move(-400, -400); }

void SidekinWxView::ShowInFront() {
  dialog()->Show();
  dialog()->Raise();
}

void SidekinWxView::Hide() { dialog()->Hide(); }

// on_end_ is set by RunSidekinWindow, where it exits the local loop. The window is hidden first,
// so nothing stays shown after the loop ends.
void SidekinWxView::End() {
  dialog()->Hide();
  if (on_end_) on_end_();
}

void SidekinWxView::PostCommand(int command) {
  // Runs after the current event. The destructor drops such calls still pending on the dialog, so
  // none can reach a destroyed presenter.
  dialog()->CallAfter([this, command] { presenter_.OnCommand(command); });
}

void SidekinWxView::SetWaitCursor(bool on) {
  // Skipping repeated requests keeps begin and end balanced on the nested global busy cursor.
  if (on == wait_cursor_) return;
  wait_cursor_ = on;
  if (on) {
    wxBeginBusyCursor();
  } else {
    wxEndBusyCursor();
  }
}

void SidekinWxView::ClientSize(int* width, int* height) { dialog()->GetClientSize(width, height); }

// Rects are in pixels, relative to the dialog, one per id in controls_.
ControlRects SidekinWxView::Rects() {
  ControlRects rects;
  for (const auto& [id, control] : controls_) {
    const wxRect r = control->GetRect();
    rects[id] = ControlRect{r.x, r.y, r.width, r.height};
  }
  return rects;
}

void SidekinWxView::ApplyRects(const ControlRects& rects) {
  for (const auto& [id, r] : rects) {
    if (wxWindow* control = Control(id)) control->SetSize(r.x, r.y, r.width, r.height);
  }
}

void RunSidekinWindow(platform::ui::WxServices& bundle, CSidekinApp& app, const std::string& title,
                      const std::function<void(SidekinWxView&)>& on_open) {
  CSidekinDlg presenter(app, title);
  // Caught before the window exists: an assistant already listens there.
  MainWindowChannel channel(presenter);
  // A failed Open returns before any window is built, so this start ends without showing anything.
  if (!channel.Open(title)) return;
  SidekinWxView view(bundle, presenter, app.resource_module(), app.dialog_icon());
  wxGUIEventLoop loop;
  view.set_on_end([&loop] {
    // The IsRunning guard lets End be called before the loop starts, or after it has ended,
    // without an exit call.
    if (loop.IsRunning()) loop.Exit();
  });
  // The main window is registered before OnInitDialog, so the presenter's setup already runs with
  // it known.
  app.set_main_window(view.Window());
  presenter.OnInitDialog(&view);
  // Shown as a dialog run would show it; a hidden start has moved it away
  // and posted its own hiding.
  view.dialog()->Show();
  wxTimer timer;
  // Once the loop runs, the timer serves one request from the channel every kServeMillis.
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { channel.ServeOnce(0); });
  timer.Start(kServeMillis);
  // Deferred, so the callback runs inside the loop, after the window has been shown.
  if (on_open) view.dialog()->CallAfter([&] { on_open(view); });
  // When OnInitDialog has already ended the presenter, the loop is skipped and teardown starts at
  // once.
  if (!presenter.ended()) loop.Run();
  // The timer stops before the channel closes, so ServeOnce never runs on a closed channel. The
  // main window is cleared only after the presenter's OnDestroy.
  timer.Stop();
  channel.Close();
  presenter.OnDestroy();
  app.set_main_window(0);
}

}  // namespace sidekin::wx
