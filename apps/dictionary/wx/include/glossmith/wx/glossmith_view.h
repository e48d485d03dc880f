// The editor dialog's wxWidgets view: the window of template offset + 1100
// over a CGlossmithDlg, with icon buttons and their tooltips from the
// block's catalogue, the red message line that blinks while it holds a
// text, the group list of multi-line items, the filter panel, and the
// entry assistant's
// window over the group being added or changed.
//
// The view owns its wxDialog through the toolkit (destroyed with Destroy);
// the presenter is the caller's and outlives the modal run. UI thread only.
#pragma once

#include <wx/dialog.h>

#include <memory>

#include "glossmith/assistant/dicc_asist.h"
#include "glossmith/glossmith_dlg.h"
#include "platform/ui/wx/wx_services.h"

class wxStaticText;
class wxTextCtrl;
class wxTimer;
class wxButton;

namespace glossmith::wx {

class AssistantWindow;
class MultiLineListBox;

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
  void EndAssistant() override;
  intptr_t WindowId() override;
  bool RunFilterPanel(CFilterDic& panel) override;

  // The assistant's window while it is open; null otherwise.
  AssistantWindow* assistant_window() const { return assistant_window_.get(); }

  wxTextCtrl* word_control() const { return word_; }
  MultiLineListBox* list() const { return list_; }
  wxStaticText* message_label() const { return message_; }

 private:
  void Build();
  wxButton* IconButton(int id, uint32_t icon, int tooltip);
  void Step(bool forward);
  void Blink();
  // Closes the assistant's window and lets the assistant go.
  void DropAssistant();

  CGlossmithDlg& presenter_;
  wxTextCtrl* word_ = nullptr;
  wxStaticText* message_ = nullptr;
  wxButton* tip_ = nullptr;
  MultiLineListBox* list_ = nullptr;
  wxTimer* blink_ = nullptr;
  bool blink_on_ = false;
  bool setting_word_ = false;
  // The assistant's windows need the UI bundle; made with the first one
  // and kept while the editor runs (installations nest, so the host's
  // comes back afterwards). Declared first: it goes last.
  std::unique_ptr<platform::ui::WxServices> bundle_;
  // Kept past its window: the hand-over runs inside its own command.
  std::unique_ptr<CDiccAsist> assistant_;
  std::unique_ptr<AssistantWindow> assistant_window_;
};

// Runs the presenter's dialog in the running toolkit; nothing without one.
void RunGlossmithView(CGlossmithDlg& presenter);

}  // namespace glossmith::wx
