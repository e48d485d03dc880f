// A person's steps through the entry assistant on a real (virtual) display,
// for the tests over the fake engine and over the staged installation: the
// assistant found among the windows by its page area, its controls by id
// (so it is found wherever it was built).
#pragma once

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/app.h>

#include <functional>
#include <string>
#include <vector>

#include "glossmith/assistant/asist_pages.h"
#include "glossmith/assistant/dicc_asist.h"
#include "qob_test/gui.h"
#include "wizard/asist_dlg.h"
#include "wizard/wx/dialog_template.h"

namespace glossmith::wx::test {

using qob::test::GuiDriver;
using qob::test::WaitFor;

inline constexpr int kAddGroup = 146, kList = 148, kSave = 144, kNounChoice = 195;

// The shown top-level window that holds the assistant's page area: the
// assistant, wherever it was built.
inline wxDialog* FindAssistant() {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog && dialog->IsShown() && ::wizard::wx::DirectChild(dialog, wizard::kAssistantIds.page_area))
      return dialog;
  }
  return nullptr;
}

// The shown page panel of the assistant that holds control `id`.
inline wxWindow* PageControl(wxDialog* assistant, int id) {
  for (wxWindow* child : assistant->GetChildren()) {
    auto* panel = dynamic_cast<wxPanel*>(child);
    if (!panel || !panel->IsShown()) continue;
    if (wxWindow* control = ::wizard::wx::DirectChild(panel, id)) return control;
  }
  return nullptr;
}

// Waits for the shown page that holds control `id` and answers the control.
template <typename Control>
Control* WaitForPageControl(wxDialog* assistant, int id) {
  Control* control = nullptr;
  WaitFor([&] {
    control = dynamic_cast<Control*>(PageControl(assistant, id));
    return control && control->IsShownOnScreen();
  });
  return control;
}

// The rest of the path, from the meanings page: the subject page passed,
// both meanings made feminine, a next-word condition typed.
// With `served` the application object serves the subject fields.
inline void MarkFeminineWithACondition(wxDialog* assistant, const std::string& name, bool served) {
  GuiDriver driver;
  wxWindow* next = ::wizard::wx::DirectChild(assistant, wizard::kAssistantIds.next);
  driver.Click(next);
  auto* subjects = WaitForPageControl<wxChoice>(assistant, kSubjectList);
  ASSERT_NE(subjects, nullptr);
  // The data-driven choices hold their items: the subject fields, the
  // numbers and the verb modes.
  if (served) {
    EXPECT_GT(subjects->GetCount(), 1u);
  }
  // The line's radio button is drawn whole, left of its meaning.
  wxWindow* radio = PageControl(assistant, kFirstLineRadio);
  ASSERT_NE(radio, nullptr);
  EXPECT_GE(radio->GetSize().x, radio->GetBestSize().x);
  EXPECT_LE(radio->GetRect().GetRight(), PageControl(assistant, kFirstMeaningLine)->GetRect().GetLeft());
  qob::test::SaveScreenshot(assistant, name + "_subject_page");
  driver.Click(next);
  auto* marks = WaitForPageControl<wxListBox>(assistant, kMeaningMarks);
  ASSERT_NE(marks, nullptr);
  ASSERT_EQ(marks->GetCount(), 2u);
  marks->SetSelection(0);
  marks->SetSelection(1);
  // The drop-down's choice as the toolkit reports it.
  auto* gender = WaitForPageControl<wxChoice>(assistant, kGenderList);
  ASSERT_NE(gender, nullptr);
  gender->SetSelection(1);
  wxCommandEvent chosen(wxEVT_CHOICE, kGenderList);
  chosen.SetEventObject(gender);
  chosen.SetInt(1);
  gender->ProcessWindowEvent(chosen);
  EXPECT_TRUE(marks->GetString(1).StartsWith("Fem."));
  auto* number = WaitForPageControl<wxChoice>(assistant, kNumberList);
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->GetCount(), 2u);
  qob::test::SaveScreenshot(assistant, name + "_gender_page");
  driver.Click(next);
  auto* condition = WaitForPageControl<wxCheckBox>(assistant, kNextCheck);
  ASSERT_NE(condition, nullptr);
  auto* mode = WaitForPageControl<wxChoice>(assistant, kModeList);
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->GetCount(), 7u);
  driver.Click(condition);
  auto* word = WaitForPageControl<wxTextCtrl>(assistant, kNextWordEdit);
  ASSERT_TRUE(WaitFor([&] { return word->IsEnabled(); }));
  driver.Click(word);
  word->WriteText("wine");
  auto* translation = WaitForPageControl<wxTextCtrl>(assistant, kNextTranslationEdit);
  driver.Click(translation);
  translation->WriteText("tinto");
  qob::test::SaveScreenshot(assistant, name + "_commands_page");
}

// A person's part, from the editor to the list: Add, Noun, Next, two
// meanings typed (and with `every_page` the later pages too), End.
// Screenshots of the pages under `name`.
inline void AddNounWithTwoMeanings(wxDialog* editor, const std::string& name, bool every_page = false,
                                   bool served = false) {
  GuiDriver driver;
  driver.Click(wxWindow::FindWindowById(kAddGroup, editor));
  wxDialog* assistant = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (assistant = FindAssistant()) != nullptr; }));
  auto* noun = dynamic_cast<wxRadioButton*>(PageControl(assistant, kNounChoice));
  ASSERT_NE(noun, nullptr);
  ASSERT_TRUE(WaitFor([&] { return noun->IsShownOnScreen(); }));
  driver.Click(noun);
  EXPECT_TRUE(WaitFor([&] { return noun->GetValue(); }));
  qob::test::SaveScreenshot(assistant, name + "_type_page");
  driver.Click(::wizard::wx::DirectChild(assistant, wizard::kAssistantIds.next));

  wxTextCtrl* lines[2] = {};
  ASSERT_TRUE(WaitFor([&] {
    lines[0] = dynamic_cast<wxTextCtrl*>(PageControl(assistant, kFirstMeaningLine));
    return lines[0] && lines[0]->IsShownOnScreen();
  }));
  driver.Click(lines[0]);
  lines[0]->WriteText("rojo");
  ASSERT_TRUE(WaitFor([&] {
    lines[1] = dynamic_cast<wxTextCtrl*>(PageControl(assistant, kFirstMeaningLine + 1));
    return lines[1] && lines[1]->IsShownOnScreen();
  }));
  driver.Click(lines[1]);
  lines[1]->WriteText("color rojo");
  wxWindow* end = ::wizard::wx::DirectChild(assistant, wizard::kAssistantIds.finish);
  ASSERT_TRUE(WaitFor([&] { return end->IsEnabled(); }));
  qob::test::SaveScreenshot(assistant, name + "_meanings_page");
  if (every_page) MarkFeminineWithACondition(assistant, name, served);
  driver.Click(end);
  EXPECT_TRUE(WaitFor([&] { return FindAssistant() == nullptr && editor->IsEnabled(); }));
}

// Answers each modal question other than `editor` while it lives: Yes
// where it offers Yes, else OK, and keeps its text. A timer, so that it
// fires from whichever event loop runs (a question runs its own).
class Answerer final : public wxTimer {
 public:
  explicit Answerer(wxDialog* editor) : editor_(editor) { Start(50); }
  std::vector<std::string> asked;

  void Notify() override {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* question = dynamic_cast<wxDialog*>(window);
      if (!question || question == editor_ || !question->IsModal() || question == answering_) continue;
      wxWindow* yes = wxWindow::FindWindowById(wxID_YES, question);
      wxWindow* button = yes ? yes : wxWindow::FindWindowById(wxID_OK, question);
      if (!button) continue;
      for (wxWindow* child : question->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child)) asked.push_back(text->GetLabel().utf8_string());
      answering_ = question;
      question->EndModal(button->GetId());
      return;
    }
  }

 private:
  wxDialog* editor_;
  wxDialog* answering_ = nullptr;
};

}  // namespace glossmith::wx::test
