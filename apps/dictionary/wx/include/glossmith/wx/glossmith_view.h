// The editor dialog's wxWidgets view: the window of template offset + 1100
// over a CGlossmithDlg, with icon buttons and their tooltips from the
// block's catalogue, the red message line that blinks while it holds a
// text, and the group list (a plain list for now).
//
// The view owns its wxDialog through the toolkit (destroyed with Destroy);
// the presenter is the caller's and outlives the modal run. UI thread only.
#pragma once

#include <wx/dialog.h>

#include "glossmith/glossmith_dlg.h"

class wxListBox;
class wxStaticText;
class wxTextCtrl;
class wxTimer;
class wxButton;

namespace glossmith::wx {

class GlossmithView final : public wxDialog, public IGlossmithView {
 public:
  GlossmithView(wxWindow* parent, CGlossmithDlg& presenter);
  ~GlossmithView() override;

  // Initialises the presenter, then runs modally; closes the window after.
  void Run();

  // ---- IGlossmithView ----
  std::string GetWord() override;
  void SetWord(const std::string& word) override;
  void SetMessageLine(const std::string& text) override;
  void FillList(const std::vector<std::string>& lines, int selection) override;
  int GetSelection() override;
  int ShowMessage(const std::string& text, unsigned flags) override;
  bool EscapeDown() override;
  void EnableDialog(bool enable) override;
  bool StartAssistant(CWordTrad& group) override;
  intptr_t WindowId() override;

  wxTextCtrl* word_control() const { return word_; }
  wxListBox* list() const { return list_; }
  wxStaticText* message_label() const { return message_; }

 private:
  void Build();
  wxButton* IconButton(int id, uint32_t icon, int tooltip);
  void Step(bool forward);
  void Blink();

  CGlossmithDlg& presenter_;
  wxTextCtrl* word_ = nullptr;
  wxStaticText* message_ = nullptr;
  wxButton* tip_ = nullptr;
  wxListBox* list_ = nullptr;
  wxTimer* blink_ = nullptr;
  bool blink_on_ = false;
  bool setting_word_ = false;
};

// Runs the presenter's dialog in the running toolkit; nothing without one.
void RunGlossmithView(CGlossmithDlg& presenter);

}  // namespace glossmith::wx
