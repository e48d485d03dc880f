// Glossdesk's start-up run in the test's process over a staged
// installation, with the person's part played in steps (modal_steps.h) on
// the language-pair dialog, the editor and the filter panel.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dialog.h>

#include <string>
#include <utility>
#include <vector>

#include "client/vlm_win_app.h"
#include "glossdesk_startup.h"
#include "modal_steps.h"
#include "platform/ui/wx/wx_services.h"
#include "qob_test/gui.h"

namespace glossdesk::test {

using qob::test::GuiDriver;
using qob::test::WaitFor;

inline constexpr int kPairList = 2016;  // the language-pair dialog's list
inline constexpr int kEditorList = 148, kEditorFilter = 150, kEditorWord = 141, kEditorNext = 131,
                     kEditorMessage = 188;
inline constexpr int kPanelBegins = 149, kPanelTypes = 191;
inline constexpr int32_t kEnglishToSpanish = 1;  // TrdLang: source En, target Es

using glossmith::wx::test::ModalDialogWith;
using glossmith::wx::test::Steps;

// Chooses English to Spanish in the language-pair dialog and presses OK.
inline void ChooseEnglishToSpanish(wxDialog* dialog, const std::string& shot) {
  auto* list = dynamic_cast<wxChoice*>(wxWindow::FindWindowById(kPairList, dialog));
  ASSERT_NE(list, nullptr);
  int position = -1;
  for (unsigned i = 0; i < list->GetCount(); ++i)
    if (reinterpret_cast<intptr_t>(list->GetClientData(i)) == kEnglishToSpanish) position = static_cast<int>(i);
  ASSERT_GE(position, 0);
  list->SetSelection(position);
  wxCommandEvent chosen(wxEVT_CHOICE, kPairList);
  chosen.SetEventObject(list);
  chosen.SetInt(position);
  list->ProcessWindowEvent(chosen);
  if (!shot.empty()) qob::test::SaveScreenshot(dialog, shot);
  GuiDriver().Click(wxWindow::FindWindowById(wxID_OK, dialog));
}

// Glossdesk's start-up as the staged program runs it, with `arguments`;
// answers its exit status.
inline int RunStagedGlossdesk(const std::string& translator_folder,
                              const std::vector<std::string>& arguments) {
  platform::ui::WxServices bundle;
  client::ClientSetup setup;
  setup.program_path = translator_folder + "/Glossdesk";
  setup.command_line = client::CommandLineOf(arguments);
  return RunGlossdesk(bundle, std::move(setup));
}

// True when no top-level window is left on screen once idle time has run.
inline bool NoWindowLeft() {
  wxTheApp->ProcessIdle();
  for (wxWindow* window : wxTopLevelWindows)
    if (window->IsShown()) return false;
  return true;
}

}  // namespace glossdesk::test
