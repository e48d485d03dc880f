// The entry assistant in the staged installation's own editor library,
// opened through the user-interface object as a program of the suite opens
// it: Add on an entry, every page of the assistant, End, Save, and the
// group read back through the engine in a second start. One case: a
// process holds one staged installation, and the installed library is its
// first editor.
#include <gtest/gtest.h>
#include "glossmith/wx/multi_line_list_box.h"

#include "assistant_gui_steps.h"
#include <functional>
#include <string>
#include <vector>

#include "lingoport/interfaces.h"
#include "platform/component/activation.h"
#include "platform/component/bstr.h"
#include "qob_test/staged_install.h"

namespace glossmith::wx {
namespace {

using namespace ::glossmith::wx::test;

namespace component = platform::component;

// The staged installation's application and user-interface objects, by
// ProgID as a program of the suite makes them.
class StagedEntryAssistantViewTest : public qob::test::StagedInstallFixture {
 protected:
  void SetUp() override {
    StagedInstallFixture::SetUp();
    if (HasFatalFailure()) return;
    component::CLSID clsid{};
    ASSERT_EQ(component::ClsidFromProgId("Lingoport.VlmApplication", clsid), component::S_OK);
    ASSERT_EQ(component::CreateInstance(clsid, app_), component::S_OK);
    int32_t app_type = 0;
    ASSERT_EQ(app_->InitAppType(2, 1, &app_type), component::S_OK);
    ASSERT_EQ(app_->GetIUserInterface(ui_.Put()), component::S_OK);
  }
  void TearDown() override {
    ui_.Reset();
    app_.Reset();
    StagedInstallFixture::TearDown();
  }
  // Opens the installed editor English to Spanish on `word`; `drive` plays
  // the user's part once its window is up.
  void Edit(const std::string& word, std::function<void(wxDialog* editor, MultiLineListBox* list)> drive) {
    bool driven = false;
    qob::test::WhenIdle([&] {
      wxDialog* editor = qob::test::WaitForModalDialog(150000);
      ASSERT_NE(editor, nullptr);
      auto* list = dynamic_cast<MultiLineListBox*>(wxWindow::FindWindowById(kList, editor));
      ASSERT_NE(list, nullptr);
      drive(editor, list);
      driven = true;
      editor->EndModal(wxID_CANCEL);
    });
    component::Bstr text = component::Bstr::FromAnsi(word);
    ASSERT_EQ(ui_->ShowDlgEditDictionary(text.Get(), 1), component::S_OK);
    EXPECT_TRUE(driven) << word;
  }

  component::ComPtr<lingoport::IVlmApplication> app_;
  component::ComPtr<lingoport::IUserInterface> ui_;
};

TEST_F(StagedEntryAssistantViewTest, AddedGroupIsSavedAndReadsBackInASecondStart) {
  // An adjective of the bundled English-Spanish dictionary.
  Edit("red", [](wxDialog* editor, MultiLineListBox* list) {
    ASSERT_TRUE(WaitFor([&] { return list->GetCount() == 1u; }));
    qob::test::SaveScreenshot(editor, "staged_editor_before");
    AddNounWithTwoMeanings(editor, "staged_entry_assistant", true, true);
    ASSERT_EQ(list->GetCount(), 2u);
    // Save, and Yes to the question; nothing more is asked.
    Answerer answerer(editor);
    GuiDriver().Click(wxWindow::FindWindowById(kSave, editor));
    EXPECT_TRUE(WaitFor([&] { return !answerer.asked.empty(); }, 20000));
    WaitFor([] { return false; }, 1500);
    answerer.Stop();
    EXPECT_EQ(answerer.asked, std::vector<std::string>{
                         "Are you sure you want to change the word 'red' in the dictionary?"});
  });
  Edit("red", [](wxDialog* editor, MultiLineListBox* list) {
    ASSERT_TRUE(WaitFor([&] { return list->GetCount() == 2u; }));
    EXPECT_EQ(list->GetString(0), "Adj.#rojo");
    EXPECT_EQ(list->GetString(1), "Noun.#rojo(f) , color rojo(f)");
    qob::test::SaveScreenshot(editor, "staged_editor_after");
  });
}

}  // namespace
}  // namespace glossmith::wx
