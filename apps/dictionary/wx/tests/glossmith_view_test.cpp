// The editor dialog's window over the fake engine on a real (virtual)
// display: it opens on the start word with its groups, a typed word is
// found with Enter, Next moves on. Assertions are on state; the screenshot
// is for people.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <wx/frame.h>

#include "fake_engine.h"
#include "modal_steps.h"
#include "glossmith/group_line.h"
#include "glossmith/wx/filter_view.h"
#include "glossmith/wx/glossmith_view.h"
#include "glossmith/wx/multi_line_list_box.h"
#include "platform/ui/wx/wx_services.h"
#include "qob_test/gui.h"

namespace glossmith::wx {
namespace {

using qob::test::GuiDriver;
using qob::test::WaitFor;

class GlossmithDlgViewTest : public ::testing::Test {
 protected:
  GlossmithDlgViewTest() : presenter_(5, 1000, 0) {
    presenter_.SetCatalogue(platform::ui::Catalogue::Load(GLOSSMITH_CATALOGUES "/GlossmithEn.cat"));
    presenter_.SetEngineBinder([this](lingoport::IVlmApplication*) {
      EngineBinding bound;
      bound.table = engine_.Table();
      return bound;
    });
    presenter_.SetFlush([this](void* d) { return engine_.Flush(d); });
    presenter_.SetFlagIconNames("IDI_FLAG_En", "IDI_FLAG_Es");
    presenter_.SetLanguages(1, 0);
    engine_.general = {// Engine texts are Windows-1252.
                       {"house", {"XJ", "(W=SS)?{\"casa\"}:{\"dom\xE9stico\"}"}},
                       {"houseboat", {"SS", R"("casa flotante")"}},
                       {"tree", {"SS", "\"\xE1rbol\""}}};
  }

  platform::ui::WxServices bundle_;
  ::glossmith::test::FakeEngine engine_;
  CGlossmithDlg presenter_;
};

TEST_F(GlossmithDlgViewTest, OpensFindsAndSteps) {
  presenter_.SetStartWord("house");
  GlossmithView* view = nullptr;
  qob::test::WhenIdle([&] {
    view = dynamic_cast<GlossmithView*>(qob::test::WaitForModalDialog());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->word_control()->GetValue(), "house");
    ASSERT_EQ(view->list()->GetCount(), 2u);
    EXPECT_EQ(view->list()->GetString(0), wxString::FromUTF8("Noun.#casa"));
    EXPECT_EQ(view->list()->GetString(1), wxString::FromUTF8("Adj.#doméstico"));
    const wxColour even(252, 252, 200), odd(252, 252, 150);
    EXPECT_EQ(view->list()->ItemColour(0), even);
    EXPECT_EQ(view->list()->ItemColour(1), odd);
    qob::test::SaveScreenshot(view, "glossmith_editor_house");

    // A word that is not there: the red line says so and the list empties.
    GuiDriver driver;
    view->word_control()->SetFocus();
    view->word_control()->SelectAll();
    view->word_control()->WriteText("houses");
    driver.PressKey(WXK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return view->message_label()->GetLabel() == "Word not found in the dictionary."; }));
    EXPECT_EQ(view->list()->GetCount(), 0u);

    // Next from "house" moves to "houseboat".
    view->word_control()->SelectAll();
    view->word_control()->WriteText("house");
    driver.PressKey(WXK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return view->list()->GetCount() == 2u; }));
    // The refilled list alternates its colours again from the first item.
    EXPECT_EQ(view->list()->ItemColour(0), wxColour(252, 252, 200));
    EXPECT_EQ(view->list()->ItemColour(1), wxColour(252, 252, 150));
    driver.Click(wxWindow::FindWindowById(131, view));
    EXPECT_TRUE(WaitFor([&] { return view->word_control()->GetValue() == "houseboat"; }));
    view->EndModal(wxID_CANCEL);
  });
  RunGlossmithView(presenter_);
  EXPECT_EQ(presenter_.word(), "houseboat");
}

// The red message line comes and goes without moving the rest of the
// window, and Escape closes the editor as a dialog's Escape does.
TEST_F(GlossmithDlgViewTest, MessageLineKeepsTheLayoutAndEscapeCloses) {
  presenter_.SetStartWord("house");
  bool closed_by_escape = false;
  qob::test::WhenIdle([&] {
    auto* view = dynamic_cast<GlossmithView*>(qob::test::WaitForModalDialog());
    ASSERT_NE(view, nullptr);
    const wxSize size = view->GetSize();
    const wxRect list = view->list()->GetRect();
    GuiDriver driver;
    view->word_control()->SetFocus();
    view->word_control()->SelectAll();
    view->word_control()->WriteText("houses");
    driver.PressKey(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return !view->message_label()->GetLabel().empty(); }));
    qob::test::SaveScreenshot(view, "glossmith_editor_message_line");
    EXPECT_EQ(view->GetSize(), size);
    EXPECT_EQ(view->list()->GetRect(), list);
    view->word_control()->SelectAll();
    view->word_control()->WriteText("house");
    driver.PressKey(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return view->message_label()->GetLabel().empty(); }));
    EXPECT_EQ(view->GetSize(), size);
    EXPECT_EQ(view->list()->GetRect(), list);
    driver.PressKey(WXK_ESCAPE);
    closed_by_escape = WaitFor([&] { return !view->IsModal(); });
    if (!closed_by_escape) view->EndModal(wxID_CANCEL);
  });
  RunGlossmithView(presenter_);
  EXPECT_TRUE(closed_by_escape);
}

// The filter panel from the editor's filter button: it hangs under the
// button against the editor's right edge, typed capitals arrive in lower
// case, OK hands the values to the editor, and Next stops on a match.
TEST_F(GlossmithDlgViewTest, FilterPanelSetsTheFilterThatNextApplies) {
  presenter_.SetStartWord("a");
  engine_.general["hat"] = {"SS", R"("sombrero")"};
  engine_.general["hot"] = {"AA", R"("caliente")"};
  qob::test::WhenIdle([&] {
    auto* view = dynamic_cast<GlossmithView*>(qob::test::WaitForModalDialog());
    ASSERT_NE(view, nullptr);
    wxWindow* button = wxWindow::FindWindowById(150, view);
    ASSERT_NE(button, nullptr);
    for (const wxPoint& where : {wxPoint(40, 30), wxPoint(160, 90)}) {
      view->Move(where);
      WaitFor([] { return false; }, 200);
      test::Steps steps({{kFilterBeginsEdit, [&](wxDialog* panel) {
                            const wxRect at = panel->GetScreenRect();
                            EXPECT_EQ(at.GetTop(), button->GetScreenRect().GetBottom() + 1);
                            EXPECT_EQ(at.GetRight() + 1, view->GetScreenRect().GetRight());
                            panel->EndModal(wxID_CANCEL);
                          }}});
      GuiDriver().Click(button);
      EXPECT_TRUE(WaitFor([&] { return steps.done() == 1u && !test::ModalDialogWith(kFilterBeginsEdit); }));
    }
    EXPECT_EQ(presenter_.filter_type_index(), -1);  // Cancel changed nothing

    test::Steps steps({{kFilterBeginsEdit, [&](wxDialog* panel) {
      auto* begins = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(kFilterBeginsEdit, panel));
      auto* types = dynamic_cast<wxChoice*>(wxWindow::FindWindowById(kFilterTypeList, panel));
      ASSERT_TRUE(begins && types);
      ASSERT_EQ(types->GetCount(), 10u);
      EXPECT_EQ(types->GetString(6), "Verbo reflexivo");
      begins->SetFocus();
      begins->WriteText("H");
      EXPECT_EQ(begins->GetValue(), "h");
      types->SetSelection(1);
      qob::test::SaveScreenshot(panel, "glossmith_filter_panel");
      GuiDriver().Click(wxWindow::FindWindowById(wxID_OK, panel));
    }}});
    GuiDriver().Click(button);
    EXPECT_TRUE(WaitFor([&] { return presenter_.filter_type_code() == "SS"; }));
    EXPECT_EQ(presenter_.begins_with(), "h");
    // From "a", Next stops on the first noun beginning with "h", then
    // passes the adjective "hot" to "house" (a noun and an adjective).
    GuiDriver().Click(wxWindow::FindWindowById(131, view));
    EXPECT_TRUE(WaitFor([&] { return view->word_control()->GetValue() == "hat"; }));
    GuiDriver().Click(wxWindow::FindWindowById(131, view));
    EXPECT_TRUE(WaitFor([&] { return view->word_control()->GetValue() == "house"; }));
    view->EndModal(wxID_CANCEL);
  });
  RunGlossmithView(presenter_);
}

// The group list's items: the label column split from the meanings, the
// item grown to hold wrapped meanings.
class MultiLineListBoxTest : public ::testing::Test {
 protected:
  platform::ui::WxServices bundle_;
};

TEST_F(MultiLineListBoxTest, LabelColumnIsSplitFromTheMeanings) {
  struct Case {
    const char* line;
    bool has_label;
    const char* label;
    const char* meanings;
    int left;
  } cases[] = {{"Noun.#casa(f) , hogar", true, "Noun.", "casa(f) , hogar", kLabelColumnWidth},
               {"SS,AA casa", false, "", "SS,AA casa", 0},
               {"#solo", true, "", "solo", kLabelColumnWidth},
               {"Adj.#a#b", true, "Adj.", "a#b", kLabelColumnWidth}};
  for (const Case& c : cases) {
    const GroupLineParts parts = SplitGroupLine(c.line);
    EXPECT_EQ(parts.has_label, c.has_label) << c.line;
    EXPECT_EQ(parts.label, c.label) << c.line;
    EXPECT_EQ(parts.meanings, c.meanings) << c.line;
    EXPECT_EQ(parts.meanings_left(), c.left) << c.line;
  }
}

TEST_F(MultiLineListBoxTest, LongMeaningsWrapAndTheItemGrows) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "list", wxDefaultPosition, wxSize(320, 300));
  auto* list = new MultiLineListBox(frame, 148, wxSize(300, 280));
  frame->Show();
  std::string many = "Noun.#";
  for (int i = 0; i < 40; ++i) many += (i ? " , " : "") + std::string("significado");
  list->AddItem("Noun.#casa(f) , hogar", 0xC8FCFC, 0);
  list->AddItem(many, 0x96FCFC, 1);
  list->AddItem("SS,AA casa", 0xC8FCFC, 2);
  WaitFor([] { return false; }, 200);
  EXPECT_GT(list->ItemHeight(1), 3 * (list->ItemHeight(0) - kItemExtraHeight));
  EXPECT_EQ(list->ItemHeight(2), list->ItemHeight(0));
  // Inserted at an index, an item goes there.
  list->AddItem("Adj.#rojo", 0x96FCFC, 1);
  EXPECT_EQ(list->GetString(1), "Adj.#rojo");
  EXPECT_EQ(list->GetCount(), 4u);
  list->SetSelection(1);
  qob::test::SaveScreenshot(frame, "glossmith_multi_line_list");
  frame->Destroy();
}

}  // namespace
}  // namespace glossmith::wx
