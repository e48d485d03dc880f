// The message box: a dialog of our own rather than the desktop's, so that
// every button set of the MessageBox flags (Abort-Retry-Ignore included)
// keeps its buttons, default and answer.
#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "wx_parts.h"

namespace platform::ui::wx {
namespace {

// A button to show: the toolkit id it ends the dialog with, and its label, where & marks the
// mnemonic letter.
struct Button {
  wxWindowID wx_id;
  const char* label;
};

// The buttons for the flags' button-set bits, in display order; any set not listed gets one OK
// button, so the list is never empty.
std::vector<Button> ButtonsOf(unsigned flags) {
  switch (flags & kMbButtonMask) {
    case kMbOkCancel:
      return {{wxID_OK, "OK"}, {wxID_CANCEL, "Cancel"}};
    case kMbAbortRetryIgnore:
      return {{wxID_ABORT, "&Abort"}, {wxID_RETRY, "&Retry"}, {wxID_IGNORE, "&Ignore"}};
    case kMbYesNoCancel:
      return {{wxID_YES, "&Yes"}, {wxID_NO, "&No"}, {wxID_CANCEL, "Cancel"}};
    case kMbYesNo:
      return {{wxID_YES, "&Yes"}, {wxID_NO, "&No"}};
    case kMbRetryCancel:
      return {{wxID_RETRY, "&Retry"}, {wxID_CANCEL, "Cancel"}};
    default:
      return {{wxID_OK, "OK"}};
  }
}

// Pairs each toolkit button id with its message-box answer; both lookups below scan it in order
// and take the first match.
constexpr struct {
  int wx_id;
  int answer;
} kAnswers[] = {
    {wxID_OK, kIdOk},       {wxID_CANCEL, kIdCancel}, {wxID_ABORT, kIdAbort}, {wxID_RETRY, kIdRetry},
    {wxID_IGNORE, kIdIgnore}, {wxID_YES, kIdYes},     {wxID_NO, kIdNo},
};

// An empty art id stands for no icon, and Show then adds no picture.
wxArtID IconOf(unsigned flags) {
  switch (flags & kMbIconMask) {
    case kMbIconError: return wxART_ERROR;
    case kMbIconQuestion: return wxART_QUESTION;
    case kMbIconWarning: return wxART_WARNING;
    case kMbIconInformation: return wxART_INFORMATION;
    default: return wxArtID();
  }
}

}  // namespace

// An id missing from the table, such as one the dialog ended with that no button has, answers
// Cancel.
int AnswerOfWxId(int wx_id) {
  for (const auto& a : kAnswers) {
    if (a.wx_id == wx_id) return a.answer;
  }
  return kIdCancel;
}

int WxIdOfAnswer(int answer) {
  for (const auto& a : kAnswers) {
    if (a.answer == answer) return a.wx_id;
  }
  return wxID_CANCEL;
}

int MessageBox::Show(std::string_view text, std::string_view caption, unsigned flags) {
  const std::vector<Button> buttons = ButtonsOf(flags);
  wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  if (parent && !parent->IsShown()) parent = nullptr;
  wxDialog dialog(parent, wxID_ANY, ToWx(caption), wxDefaultPosition, wxDefaultSize,
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);

  auto* body = new wxBoxSizer(wxHORIZONTAL);
  const wxArtID icon = IconOf(flags);
  if (!icon.empty()) {
    body->Add(new wxStaticBitmap(&dialog, wxID_ANY, wxArtProvider::GetBitmap(icon, wxART_MESSAGE_BOX)),
              0, wxALL, 10);
  }
  body->Add(new wxStaticText(&dialog, wxID_ANY, ToWx(text)), 1, wxALL | wxALIGN_CENTER_VERTICAL, 10);

  auto* row = new wxBoxSizer(wxHORIZONTAL);
  // The default-button bits, shifted down by 8, give the button's index, cut to the last button:
  // an index of 2 on the two-button Yes-No set picks No.
  const size_t default_index =
      std::min<size_t>((flags & kMbDefButtonMask) >> 8, buttons.size() - 1);
  bool has_cancel = false;
  for (size_t i = 0; i < buttons.size(); ++i) {
    auto* button = new wxButton(&dialog, buttons[i].wx_id, buttons[i].label);
    row->Add(button, 0, wxALL, 5);
    if (i == default_index) {
      button->SetDefault();
      button->SetFocus();
    }
    has_cancel |= buttons[i].wx_id == wxID_CANCEL;
    // Every button ends the dialog with its own id.
    const wxWindowID id = buttons[i].wx_id;
    // The lambda holds the stack dialog by reference; the buttons are the dialog's children and
    // are destroyed with it, so no handler outlives it.
    button->Bind(wxEVT_BUTTON, [&dialog, id](wxCommandEvent&) { dialog.EndModal(id); });
  }
  // Escape and the close box answer Cancel when offered, OK for the OK box;
  // other sets must be answered with a button.
  if (has_cancel) dialog.SetEscapeId(wxID_CANCEL);
  else if (buttons.size() == 1) dialog.SetEscapeId(wxID_OK);
  else dialog.SetEscapeId(wxID_NONE);

  auto* all = new wxBoxSizer(wxVERTICAL);
  all->Add(body, 1, wxEXPAND);
  all->Add(row, 0, wxALIGN_CENTER | wxBOTTOM, 5);
  // The dialog is sized to its icon, text and buttons; the text is not wrapped, so a long line
  // widens the box.
  dialog.SetSizerAndFit(all);
  dialog.CentreOnScreen();

  // ShowModal returns the id a button passed to EndModal, or the escape id for Escape and the
  // close box.
  const int pressed = dialog.ShowModal();
  // Only the id of a button that was shown counts as an answer; any other id falls back to the
  // answer the flags choose.
  for (const Button& b : buttons) {
    if (b.wx_id == pressed) return AnswerOfWxId(pressed);
  }
  return SilentAnswer(flags);  // closed without a button: the safe answer
}

}  // namespace platform::ui::wx
