#include "source_page_view.h"

#include <wx/accel.h>
#include <wx/clipbrd.h>
#include <wx/fdrepdlg.h>
#include <wx/fontdlg.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "platform/text/codec.h"
#include "translator/pelvar_dlg.h"
#include "translator/wx_rich_pane.h"

namespace translator {
namespace {

using wizard::wx::ControlKind;

wxString ToWx(std::string_view cp1252) {
  return wxString::FromUTF8(platform::text::Cp1252ToUtf8(cp1252));
}
std::string FromWx(const wxString& text) {
  return platform::text::Utf8ToCp1252(text.utf8_string());
}

// The toolkit takes menu and key ids below 32767; the page's commands
// (32775 to 32785) travel shifted down by this much.
constexpr int kToolkitIdShift = 32000;

// The page's margin around the pane, in pixels.
constexpr int kPaneMargin = 8;

}  // namespace

wizard::wx::DialogTemplate SourcePageTemplate() {
  return {kPageTemplates[kSourcePage], 400, 216,
          {{kSourceLabelId, ControlKind::kLabel, {8, 4, 384, 10}},
           {kPaneBottomLineId, ControlKind::kSeparator, {8, 208, 384, 1}}}};
}

struct WxSourcePageView::FindData {
  wxFindReplaceData data{wxFR_DOWN};
};

WxSourcePageView::WxSourcePageView(CTxtIni& page, wxPanel* panel,
                                   platform::ui::CatalogueRef catalogue)
    : page_(page), panel_(panel), catalogue_(std::move(catalogue)),
      data_(std::make_unique<FindData>()) {
  pane_ = std::make_unique<WxRichPane>(panel, kSourcePaneId);
  if (wxWindow* line = wizard::wx::DirectChild(panel, kPaneBottomLineId)) line->Hide();
  page.AttachPane(*pane_, nullptr, this);
  page.SetView(this);
  // Table 145: the keys of the page's commands, as this language has them.
  std::vector<wxAcceleratorEntry> keys;
  for (const int command : kSourceKeyCommands) {
    if (!catalogue_) break;
    wxAcceleratorEntry entry;
    const std::string_view key = catalogue_->DialogText(kSourceAcceleratorsId, command);
    if (!key.empty() && entry.FromString(ToWx(key))) {
      entry.Set(entry.GetFlags(), entry.GetKeyCode(), command - kToolkitIdShift);
      keys.push_back(entry);
    }
  }
  if (!keys.empty()) {
    panel->SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(keys.size()), keys.data()));
  }
  panel->Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
    if (!page_.OnCommand(event.GetId() + kToolkitIdShift)) event.Skip();
  });
  panel->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    PlacePane();
    event.Skip();
  });
}

WxSourcePageView::~WxSourcePageView() {
  if (dialog_) dialog_->Destroy();
  page_.DetachPane();
}

void WxSourcePageView::SetCaption(const std::string& caption) {
  if (wxWindow* top = wxGetTopLevelParent(panel_)) top->SetLabel(ToWx(caption));
}

bool WxSourcePageView::OpenFindDialog(bool replace, const FindSettings& settings) {
  if (dialog_) return true;
  data_->data.SetFindString(ToWx(settings.find));
  data_->data.SetReplaceString(ToWx(settings.replace));
  int flags = wxFR_DOWN;
  if (settings.match_case) flags |= wxFR_MATCHCASE;
  if (settings.whole_word) flags |= wxFR_WHOLEWORD;
  data_->data.SetFlags(flags);
  const wxString title = ToWx(catalogue_ ? catalogue_->DialogText(kSourceMenuId,
                                                                   replace ? kCmdReplace : kCmdFind)
                                         : std::string_view());
  dialog_ = new wxFindReplaceDialog(panel_, &data_->data, wxStripMenuCodes(title),
                                    wxFR_NOUPDOWN | (replace ? wxFR_REPLACEDIALOG : 0));
  if (!dialog_->GetHandle()) {
    dialog_->Destroy();
    dialog_ = nullptr;
    return false;
  }
  // The dialog's notifications go to the dialog first (its parent is the
  // top-level window, not this page).
  for (const auto type : {wxEVT_FIND, wxEVT_FIND_NEXT, wxEVT_FIND_REPLACE, wxEVT_FIND_REPLACE_ALL,
                          wxEVT_FIND_CLOSE}) {
    dialog_->Bind(type, &WxSourcePageView::OnFind, this);
  }
  dialog_->Show();
  return true;
}

void WxSourcePageView::CloseFindDialog() {
  if (!dialog_) return;
  dialog_->Destroy();
  dialog_ = nullptr;
}

void WxSourcePageView::OnFind(wxFindDialogEvent& event) {
  FindSettings settings;
  settings.find = FromWx(event.GetFindString());
  settings.replace = FromWx(event.GetReplaceString());
  settings.match_case = (event.GetFlags() & wxFR_MATCHCASE) != 0;
  settings.whole_word = (event.GetFlags() & wxFR_WHOLEWORD) != 0;
  const wxEventType type = event.GetEventType();
  FindEvent kind = FindEvent::kFindNext;
  if (type == wxEVT_FIND_CLOSE) {
    kind = FindEvent::kClosing;
    if (dialog_) dialog_->Destroy();
    dialog_ = nullptr;
  } else if (type == wxEVT_FIND_REPLACE) {
    kind = FindEvent::kReplace;
  } else if (type == wxEVT_FIND_REPLACE_ALL) {
    kind = FindEvent::kReplaceAll;
  }
  page_.OnFindDialog(kind, settings);
}

int WxSourcePageView::TrackContextMenu(const std::map<int, bool>& enabled) {
  wxMenu menu;
  for (const int command : kSourceMenuCommands) {
    const std::string_view text =
        catalogue_ ? catalogue_->DialogText(kSourceMenuId, command) : std::string_view();
    wxMenuItem* item = menu.Append(command - kToolkitIdShift, text.empty() ? wxString::Format("%d", command) : ToWx(text));
    const auto it = enabled.find(command);
    item->Enable(it != enabled.end() && it->second);
  }
  const int chosen = panel_->GetPopupMenuSelectionFromUser(menu);
  return chosen == wxID_NONE ? 0 : chosen + kToolkitIdShift;
}

bool WxSourcePageView::ClipboardHasText() const {
  if (!wxTheClipboard->Open()) return false;
  const bool text = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) ||
                    wxTheClipboard->IsSupported(wxDF_TEXT);
  wxTheClipboard->Close();
  return text;
}

void WxSourcePageView::PlacePane() {
  wxTextCtrl* ctrl = pane_->Control();
  if (!ctrl) return;
  if (ctrl->GetParent() != panel_) ctrl->Reparent(panel_);
  const wxSize area = panel_->GetClientSize();
  int top = kPaneMargin;
  if (wxWindow* label = wizard::wx::DirectChild(panel_, kSourceLabelId)) {
    top = label->GetRect().GetBottom() + kPaneMargin / 2;
  }
  int bottom = area.y - kPaneMargin;
  if (wxWindow* line = wizard::wx::DirectChild(panel_, kPaneBottomLineId)) {
    bottom = std::min(bottom, line->GetRect().GetBottom());
  }
  ctrl->SetSize(kPaneMargin, top, std::max(0, area.x - 2 * kPaneMargin), std::max(0, bottom - top));
  ctrl->Show();
}

bool WxSourcePageView::ChooseFont(LogicalFont& font) {
  wxFontData data;
  wxFont initial(wxFontInfo(std::max(1L, -font.height))
                     .FaceName(ToWx(font.face))
                     .Bold(font.weight >= 700)
                     .Italic(font.italic)
                     .Underlined(font.underline));
  data.SetInitialFont(initial);
  data.SetColour(*wxBLACK);
  wxFontDialog dialog(panel_, data);
  if (dialog.ShowModal() != wxID_OK) return false;
  const wxFont chosen = dialog.GetFontData().GetChosenFont();
  font.height = -chosen.GetPointSize();
  font.weight = chosen.GetWeight() >= wxFONTWEIGHT_BOLD ? 700 : 400;
  font.italic = chosen.GetStyle() == wxFONTSTYLE_ITALIC;
  font.underline = chosen.GetUnderlined();
  font.face = FromWx(chosen.GetFaceName());
  return true;
}

}  // namespace translator
