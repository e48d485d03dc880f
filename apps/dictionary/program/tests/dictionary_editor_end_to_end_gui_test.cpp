// The dictionary editor end to end, as a person uses it, over a staged
// installation's copy of the bundled data: Glossdesk started on a word the
// English-Spanish dictionary lacks, English to Spanish chosen, a noun group
// added through every page of the entry assistant, End, Save with Yes; a
// second start finds the word with the group as saved, and the engine's own
// exports read the entry back as the editor wrote it. One case: a process
// holds one staged installation.
#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "assistant_gui_steps.h"
#include "glossdesk_gui_steps.h"
#include "glossmith/engine_table.h"
#include "glossmith/wx/multi_line_list_box.h"
#include "lingoport/interfaces.h"
#include "platform/component/activation.h"
#include "qob_test/staged_install.h"

namespace glossdesk::test {
namespace {

namespace component = platform::component;
using glossmith::wx::MultiLineListBox;

constexpr const char* kNewWord = "zorblet";
constexpr int kMessageLine = 188;

class DictionaryEditorEndToEndTest : public qob::test::StagedInstallFixture {};

TEST_F(DictionaryEditorEndToEndTest, AGroupAddedThroughTheAssistantIsSavedAndReadsBack) {
  std::vector<std::string> asked;
  {
    Steps steps({
        {kPairList, [](wxDialog* pair) { ChooseEnglishToSpanish(pair, ""); }},
        {kEditorList,
         [&](wxDialog* editor) {
           auto* list = dynamic_cast<MultiLineListBox*>(wxWindow::FindWindowById(kEditorList, editor));
           auto* line = dynamic_cast<wxStaticText*>(wxWindow::FindWindowById(kMessageLine, editor));
           ASSERT_TRUE(list && line);
           EXPECT_TRUE(WaitFor([&] { return line->GetLabel() == "Word not found in the dictionary."; }, 60000));
           EXPECT_EQ(list->GetCount(), 0u);
           qob::test::SaveScreenshot(editor, "end_to_end_editor_before");
           glossmith::wx::test::AddNounWithTwoMeanings(editor, "end_to_end", true);
           ASSERT_EQ(list->GetCount(), 1u);
           qob::test::SaveScreenshot(editor, "end_to_end_editor_added");
           glossmith::wx::test::Answerer answerer(editor);
           GuiDriver().Click(wxWindow::FindWindowById(glossmith::wx::test::kSave, editor));
           EXPECT_TRUE(WaitFor([&] { return !answerer.asked.empty(); }, 20000));
           WaitFor([] { return false; }, 1500);
           answerer.Stop();
           asked = answerer.asked;
           editor->Close();
         }},
    });
    EXPECT_EQ(RunStagedGlossdesk(TranslatorFolder(), {kNewWord}), 0);
    EXPECT_EQ(steps.done(), 2u);
  }
  EXPECT_EQ(asked, std::vector<std::string>{
                       std::string("Are you sure you want to change the word '") + kNewWord +
                       "' in the dictionary?"});
  EXPECT_TRUE(NoWindowLeft());

  // A second start finds the word and shows the group as saved.
  std::string shown;
  {
    Steps steps({
        {kPairList, [](wxDialog* pair) { ChooseEnglishToSpanish(pair, ""); }},
        {kEditorList,
         [&](wxDialog* editor) {
           auto* list = dynamic_cast<MultiLineListBox*>(wxWindow::FindWindowById(kEditorList, editor));
           ASSERT_NE(list, nullptr);
           EXPECT_TRUE(WaitFor([&] { return list->GetCount() == 1u; }, 60000));
           shown = list->GetString(0).utf8_string();
           qob::test::SaveScreenshot(editor, "end_to_end_editor_after");
           editor->Close();
         }},
    });
    EXPECT_EQ(RunStagedGlossdesk(TranslatorFolder(), {kNewWord}), 0);
  }
  EXPECT_EQ(shown, "Noun.#rojo(f) , color rojo(f)");

  // The engine's exports, on the direction the editor edited.
  component::CLSID clsid{};
  ASSERT_EQ(component::ClsidFromProgId("Lingoport.VlmApplication", clsid), component::S_OK);
  component::ComPtr<lingoport::IVlmApplication> app;
  ASSERT_EQ(component::CreateInstance(clsid, app), component::S_OK);
  int32_t app_type = 0;
  ASSERT_EQ(app->InitAppType(2, 1, &app_type), component::S_OK);
  intptr_t pair = -1;
  ASSERT_EQ(app->InitTranslation(kEnglishToSpanish, &pair), component::S_OK);
  ASSERT_NE(pair, -1);
  ASSERT_NE(pair, 0);
  // The user's dictionary, where the editor stores what it adds.
  ASSERT_EQ(app->InitEditDict(), component::S_OK);
  {
    glossmith::EngineBinding engine = glossmith::BindEngine(app.Get());
    ASSERT_TRUE(engine.table.dic_find && engine.table.dic_get_trans && engine.table.dic_get_type);
    ASSERT_TRUE(engine.table.dic_find(pair, kNewWord));
    EXPECT_TRUE(engine.table.dic_is_user && engine.table.dic_is_user(pair));
    EXPECT_EQ(std::string(engine.table.dic_get_word(pair)), kNewWord);
    EXPECT_EQ(std::string(engine.table.dic_get_type(pair)), "SS");
    const std::string entry = engine.table.dic_get_trans(pair);
    EXPECT_NE(entry.find("\"rojo\""), std::string::npos) << entry;
    EXPECT_NE(entry.find("\"color rojo\""), std::string::npos) << entry;
    EXPECT_NE(entry.find("wine"), std::string::npos) << entry;
    EXPECT_NE(entry.find("tinto"), std::string::npos) << entry;
  }
  app->CloseTranslate();
}

}  // namespace
}  // namespace glossdesk::test
