/*
 * Builds the dictionary editor's main window: a resizable dialog with a word row of navigation and
 * command buttons, a blinking message line, a group header and a list of translations.
 * GlossmithView lays out the controls and forwards buttons, Enter, double clicks, close, help and
 * Escape to the CGlossmithDlg presenter. The presenter calls back through the view's getters and
 * setters to fill the word, the message and the list. The view also owns the assistant and its
 * window, which it starts and ends at the presenter's request, and it runs the filter panel.
 * RunGlossmithView creates, runs and destroys the view in one call, and ViewRunner passes that
 * function on.
 */
#include "glossmith/wx/glossmith_view.h"

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/eventfilter.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "glossmith/glossmith_app.h"
#include "glossmith/view_runner.h"
#include "glossmith/wx/assistant_view.h"
#include "glossmith/wx/filter_view.h"
#include "glossmith/wx/multi_line_list_box.h"
#include "platform/text/codec.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"
#include "platform/ui/wx/wx_text.h"

namespace glossmith::wx {
namespace {

namespace ui = platform::ui;

using platform::ui::wx::FromWx;
using platform::ui::wx::ToWx;

// An empty path or a file that does not load as PNG gives a null bitmap.
wxBitmap Picture(const std::filesystem::path& file) {
  if (file.empty()) return wxBitmap();
  const wxImage image(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_PNG);
  return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

// While the editor walks the dictionary, pending events are dispatched but
// left clicks are dropped, so that no other command starts meanwhile.
class DropLeftClicks final : public wxEventFilter {
 public:
  // The filter is registered for the whole application while the object exists, so it should be
  // scoped to the call it guards.
  DropLeftClicks() { wxEvtHandler::AddFilter(this); }
  ~DropLeftClicks() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    const wxEventType type = event.GetEventType();
    // Event_Ignore drops the click; Event_Skip lets every other event be processed as usual.
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_UP || type == wxEVT_LEFT_DCLICK)
      return Event_Ignore;
    return Event_Skip;
  }
};

// Control ids within the dialog; the catalogue's texts for the dialog are looked up by the same
// ids.
enum : int {
  kWord = 141, kFind = 142, kDeleteEntry = 143, kSave = 144, kDeleteGroup = 145, kAddGroup = 146,
  kChangeGroup = 147, kList = 148, kFilter = 150, kTip = 152, kFirst = 132, kPrevious = 130,
  kNext = 131, kLast = 135, kSourceFlag = 133, kTargetFlag = 134, kMessage = 188, kHeader = 189,
};

}  // namespace

// With no catalogue the title is empty.
GlossmithView::GlossmithView(wxWindow* parent, CGlossmithDlg& presenter)
    : wxDialog(parent, presenter.template_id(),
               ToWx(presenter.catalogue() ? presenter.catalogue()->DialogTitle(
                                                static_cast<uint32_t>(presenter.template_id()))
                                          : std::string_view()),
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      presenter_(presenter) {
  Build();
}

// The assistant goes before the view's other members, because its window's destructor calls back
// into the assistant.
GlossmithView::~GlossmithView() {
  DropAssistant();
  if (blink_) blink_->Stop();
  delete blink_;  // a timer is not a child window: the view owns it
}

// The icon is set only if the catalogue has one and it loads. The tooltip always comes from the
// presenter's text table.
wxButton* GlossmithView::IconButton(int id, uint32_t icon, int tooltip) {
  auto* button = new wxButton(this, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  if (const auto& block = presenter_.catalogue()) {
    const wxBitmap bitmap = Picture(block->Picture(ui::CatalogueKind::kIcon, icon));
    if (bitmap.IsOk()) button->SetBitmap(bitmap);
  }
  button->SetToolTip(ToWx(presenter_.Text(tooltip)));
  return button;
}

void GlossmithView::Build() {
  const auto& block = presenter_.catalogue();
  const uint32_t id = static_cast<uint32_t>(presenter_.template_id());
  auto control_text = [&](int control) {
    return block ? ToWx(block->DialogText(id, static_cast<uint32_t>(control))) : wxString();
  };
  if (block) {
    // The frame icon is set only when the catalogue picture loads.
    const wxBitmap icon = Picture(block->Picture(ui::CatalogueKind::kIcon, 119));
    if (icon.IsOk()) {
      wxIcon frame_icon;
      frame_icon.CopyFromBitmap(icon);
      SetIcon(frame_icon);
    }
  }

  auto* word_row = new wxBoxSizer(wxHORIZONTAL);
  word_row->Add(IconButton(kFirst, 102, 1204));
  word_row->Add(IconButton(kPrevious, 103, 1205));
  word_ = new wxTextCtrl(this, kWord, wxEmptyString, wxDefaultPosition, wxSize(260, -1),
                         wxTE_PROCESS_ENTER);
  word_->SetHint(control_text(kWord).Strip(wxString::both));
  word_row->Add(word_, 1, wxEXPAND | wxLEFT | wxRIGHT, 4);
  word_row->Add(IconButton(kNext, 104, 1206));
  word_row->Add(IconButton(kLast, 105, 1207));
  word_row->AddSpacer(12);
  auto* find = IconButton(kFind, 113, 1202);
  find->SetDefault();
  word_row->Add(find);
  word_row->Add(IconButton(kDeleteEntry, 100, 1200));
  word_row->Add(IconButton(kSave, 101, 1203));
  word_row->Add(IconButton(kFilter, 117, 1215));
  // The flags show the direction; a name without a picture shows none.
  for (auto [control, name, tip] :
       {std::tuple{kSourceFlag, presenter_.source_flag(), 1300 + presenter_.source_language()},
        std::tuple{kTargetFlag, presenter_.target_flag(), 1305 + presenter_.target_language()}}) {
    // A flag is added only if the name maps to a file and there is a catalogue. Its tooltip text
    // is chosen by the language number.
    const std::string file = FlagIconFile(name);
    if (file.empty() || !block) continue;
    auto* flag = new wxButton(this, control, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                              wxBU_EXACTFIT);
    flag->SetBitmap(Picture(block->folder() / file));
    flag->SetToolTip(ToWx(presenter_.Text(tip)));
    word_row->Add(flag, 0, wxLEFT, 4);
  }

  auto* message_row = new wxBoxSizer(wxHORIZONTAL);
  tip_ = IconButton(kTip, 114, 1210);
  tip_->Hide();
  message_row->Add(tip_, 0, wxRIGHT, 4);
  message_ = new wxStaticText(this, kMessage, wxEmptyString);
  message_->SetForegroundColour(wxColour(255, 0, 0));
  message_row->Add(message_, 1, wxALIGN_CENTER_VERTICAL);
  // The row keeps the tip button's height while both are hidden, so the
  // header and the list stay where they are when a message comes and goes.
  message_row->SetMinSize(wxSize(-1, tip_->GetBestSize().y));

  auto* header = new wxBoxSizer(wxHORIZONTAL);
  header->Add(new wxStaticText(this, kHeader, control_text(kHeader).Strip(wxString::both)), 1,
              wxALIGN_CENTER_VERTICAL);
  header->Add(IconButton(kDeleteGroup, 120, 1201));
  header->Add(IconButton(kAddGroup, 106, 1208));
  header->Add(IconButton(kChangeGroup, 107, 1209));

  list_ = new MultiLineListBox(this, kList, wxSize(-1, 220));

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(word_row, 0, wxEXPAND | wxALL, 8);
  column->Add(message_row, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  column->Add(header, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
  column->Add(list_, 1, wxEXPAND | wxALL, 8);
  SetSizerAndFit(column);

  // Timer events come to the dialog, which toggles the message colour on each tick.
  blink_ = new wxTimer(this);
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Blink(); });

  // Binds a button id to a presenter command that takes no arguments.
  auto on = [this](int control, void (CGlossmithDlg::*command)()) {
    Bind(wxEVT_BUTTON, [this, command](wxCommandEvent&) { (presenter_.*command)(); }, control);
  };
  on(kFind, &CGlossmithDlg::OnFind);
  on(kFirst, &CGlossmithDlg::OnFirst);
  on(kLast, &CGlossmithDlg::OnLast);
  on(kDeleteEntry, &CGlossmithDlg::OnDeleteEntry);
  on(kSave, &CGlossmithDlg::OnSave);
  on(kDeleteGroup, &CGlossmithDlg::OnDeleteGroup);
  on(kAddGroup, &CGlossmithDlg::OnAddGroup);
  on(kChangeGroup, &CGlossmithDlg::OnChangeGroup);
  on(kFilter, &CGlossmithDlg::OnFilter);
  // Previous and Next go through Step for the busy cursor and the click filter.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Step(false); }, kPrevious);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Step(true); }, kNext);
  word_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { presenter_.OnFind(); });
  word_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    // Text set by SetWord does not reach OnWordChanged; only the user's typing does.
    if (!setting_word_) presenter_.OnWordChanged();
  });
  list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { presenter_.OnChangeGroup(); });
  // The presenter is told first; Skip then lets the default close go ahead.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    presenter_.OnClose();
    event.Skip();
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
    presenter_.OnClose();
    event.Skip();
  }, wxID_CANCEL);
  Bind(wxEVT_HELP, [this](wxHelpEvent&) { presenter_.HelpForTopic(0); });
  // The dialog has no Cancel button for the toolkit to press on Escape:
  // Escape closes it as the close box does.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers()) {
      Close();
      return;
    }
    event.Skip();
  });
}

void GlossmithView::Run() {
  // The presenter fills the controls before the dialog is shown; ShowModal then blocks until it
  // closes.
  presenter_.OnInitDialog(this);
  CentreOnParent();
  ShowModal();
  // The assistant reaches the presenter: it goes before the presenter does.
  DropAssistant();
  // OnDestroy runs only after the assistant has been dropped.
  presenter_.OnDestroy();
}

// The busy cursor and the click filter last exactly as long as OnStep runs.
void GlossmithView::Step(bool forward) {
  wxBusyCursor wait;
  DropLeftClicks filter;
  presenter_.OnStep(forward);
}

std::string GlossmithView::GetWord() { return FromWx(word_->GetValue()); }

void GlossmithView::SetWord(const std::string& word) {
  setting_word_ = true;
  word_->ChangeValue(ToWx(word));
  setting_word_ = false;
}

// Empty text hides the tip button and stops the blinking. Other text shows the button and starts a
// 500 ms blink if none is running. Layout reflows the row after the button's visibility changes.
void GlossmithView::SetMessageLine(const std::string& text) {
  message_->SetLabel(ToWx(text));
  const bool shown = !text.empty();
  tip_->Show(shown);
  if (shown && !blink_->IsRunning()) blink_->Start(500);
  if (!shown) blink_->Stop();
  Layout();
}

// Each tick swaps the message between the system highlight colour and red.
void GlossmithView::Blink() {
  blink_on_ = !blink_on_;
  message_->SetForegroundColour(blink_on_ ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)
                                          : wxColour(255, 0, 0));
  message_->Refresh();
}

// Each line's colour comes from ItemColour by its index. A selection outside the list clears it.
void GlossmithView::FillList(const std::vector<std::string>& lines, int selection) {
  list_->Clear();
  for (size_t i = 0; i < lines.size(); ++i)
    list_->AddItem(lines[i], ItemColour(static_cast<int>(i)), static_cast<int>(i));
  list_->SetSelection(selection >= 0 && selection < static_cast<int>(list_->GetCount()) ? selection
                                                                                      : wxNOT_FOUND);
}

int GlossmithView::GetSelection() { return list_->GetSelection(); }

// Without an installed message box service, SilentAnswer supplies the answer for these flags.
int GlossmithView::ShowMessage(const std::string& text, unsigned flags) {
  if (auto* box = ui::InstalledServices().message_box)
    return box->Show(text, presenter_.Text(kStrAppName), flags);
  return ui::SilentAnswer(flags);
}

// Reads the key's live state, so the presenter can poll for Escape during a long loop.
bool GlossmithView::EscapeDown() { return wxGetKeyState(WXK_ESCAPE); }

void GlossmithView::EnableDialog(bool enable) { Enable(enable); }

// Any earlier assistant is dropped first. The services bundle is made on first use and kept for
// later assistants. The result is always true.
bool GlossmithView::StartAssistant(CWordTrad& group) {
  DropAssistant();
  if (!bundle_) bundle_ = std::make_unique<platform::ui::WxServices>();
  assistant_ = std::make_unique<CDiccAsist>(presenter_);
  assistant_->set_group(&group);
  assistant_window_ = std::make_unique<AssistantWindow>(*bundle_, *assistant_, this, presenter_.catalogue());
  assistant_window_->Show();
  return true;
}

void GlossmithView::EndAssistant() {
  if (!assistant_window_) return;
  // Called from the assistant's own button: the window hides now and goes
  // once that command has returned.
  assistant_window_->Hide();
  // The pointer check keeps a stale callback from destroying a window that a later StartAssistant
  // has made.
  CallAfter([this, window = assistant_window_.get()] {
    if (assistant_window_.get() == window) assistant_window_.reset();
  });
}

// The window goes before the assistant, since the window's destructor calls the assistant's
// OnDestroy.
void GlossmithView::DropAssistant() {
  assistant_window_.reset();
  assistant_.reset();
}

// The register keeps the suite-wide id, which other processes of the suite
// find the editor by.
intptr_t GlossmithView::WindowId() { return platform::ui::TopLevelWindowId(this); }

// The panel lives on the stack for one run. It is placed by the filter button, found by id, and
// built from the template at the presenter's offset plus kDlgFilter.
bool GlossmithView::RunFilterPanel(CFilterDic& panel) {
  FilterPanel window(this, FindWindow(kFilter), presenter_.catalogue(),
                     presenter_.offset() + kDlgFilter, panel);
  return window.Run();
}

void RunGlossmithView(CGlossmithDlg& presenter) {
  // Without an application object nothing is shown and the presenter is left as it was.
  if (!wxTheApp) return;
  auto* view = new GlossmithView(nullptr, presenter);
  view->Run();
  view->Destroy();
  // The library is unloaded once its caller returns: none of its windows
  // (the editor's, the assistant's) may wait for idle time to go: idle
  // time is now.
  wxTheApp->ProcessIdle();
}

}  // namespace glossmith::wx

namespace glossmith {

// The returned runner forwards each presenter to RunGlossmithView.
DialogRunner ViewRunner() {
  return [](CGlossmithDlg& presenter) { wx::RunGlossmithView(presenter); };
}

}  // namespace glossmith
