// The editor dialog's window over the fake engine on a real (virtual)
// display: it opens on the start word with its groups, a typed word is
// found with Enter, Next moves on. Assertions are on state; the screenshot
// is for people.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "fake_engine.h"
#include "glossmith/wx/glossmith_view.h"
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
  test::FakeEngine engine_;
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
    driver.Click(wxWindow::FindWindowById(131, view));
    EXPECT_TRUE(WaitFor([&] { return view->word_control()->GetValue() == "houseboat"; }));
    view->EndModal(wxID_CANCEL);
  });
  RunGlossmithView(presenter_);
  EXPECT_EQ(presenter_.word(), "houseboat");
}

}  // namespace
}  // namespace glossmith::wx
