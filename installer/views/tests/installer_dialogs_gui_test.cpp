// The installer's progress window and option check list on a real
// (virtual) display, built from catalogue layouts. Assertions are on
// state; the screenshots are for people.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

#include <string>

#include "qob/installer/install_options.h"
#include "qob/installer_view/check_list_view.h"
#include "qob/installer_view/layout_dialog.h"
#include "qob/installer_view/show_msg_view.h"
#include "qob_test/gui.h"

namespace qob::installer {
namespace {

platform::ui::CatalogueRef TestCatalogue() {
  return platform::ui::Catalogue::Parse(
      "catalogue 1\n"
      "dialog 2121 = Setwell\n"
      "layout 2121 <<END\n"
      "213 43 popup\n"
      "icon 2125 7 12 21 20\n"
      "group 0 37 2 168 35\n"
      "static 2122 46 9 155 11\n"
      "placeholder 2123 45 22 152 10 hidden\n"
      "END\n"
      "dialog 300 = Options\n"
      "layout 300 <<END\n"
      "200 120 caption\n"
      "checklist 1701 7 7 186 80\n"
      "default 1 150 95 40 14\n"
      "END\n"
      "dialog 300.1 = &OK\n",
      "InstallEn.cat", ".");
}

TEST(InstallerDialogsGuiTest, ProgressWindowShowsTwoLinesAndItsBar) {
  const platform::ui::CatalogueRef catalogue = TestCatalogue();
  ASSERT_NE(catalogue, nullptr);
  WxShowMsgView view(nullptr, catalogue);
  ShowMsgWindow window(view, "Setwell", nullptr);
  ASSERT_TRUE(window.Create(kShowMsgTemplate));
  window.SetMessage("Copying files\\nto the program folder");
  auto* text = dynamic_cast<wxStaticText*>(view.Dialog()->Control(kShowMsgText));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetLabel().utf8_string(), "Copying files\nto the program folder");
  EXPECT_EQ(view.Dialog()->GetTitle().utf8_string(), "Setwell");
  // Without the bar the text has room for both lines; beside it, for one.
  EXPECT_EQ(text->GetSize().y, kTextHeightWithoutBar);
  ASSERT_TRUE(qob::test::WaitFor([&] { return view.Dialog()->IsShownOnScreen(); }));
  qob::test::SaveScreenshot(view.Dialog(), "installer_progress_message");
  window.StartProgress();
  window.StepProgress(5, 20);
  ASSERT_NE(view.Bar(), nullptr);
  EXPECT_EQ(view.Bar()->GetValue(), 25);
  EXPECT_TRUE(qob::test::WaitFor([&] { return view.Bar()->IsShownOnScreen(); }));
  EXPECT_EQ(text->GetSize().y, kTextHeightWithBar);
  qob::test::SaveScreenshot(view.Dialog(), "installer_progress_window");
  window.Destroy();
  EXPECT_FALSE(window.IsWindow());
}

class Owner final : public CheckListOwner {
 public:
  int changes = 0;
  void OnCheckListChanged() override { ++changes; }
};

TEST(InstallerDialogsGuiTest, CheckListShowsThreeStatesAndKeepsItsKinds) {
  const platform::ui::CatalogueRef catalogue = TestCatalogue();
  const std::optional<DialogLayout> layout = LoadDialogLayout(*catalogue, 300, "InstallEn.cat");
  ASSERT_TRUE(layout);
  auto* dialog = new LayoutDialog(nullptr, 300, *layout, catalogue);
  auto* list = dynamic_cast<ThreeStateCheckList*>(dialog->Control(1701));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(dialog->Control(1051), nullptr);
  Owner owner;
  CCheckListBoxVariable& rules = list->Rules();
  rules.SetOwner(&owner);
  const int32_t kinds[] = {kKindYnCd, kKindYsNo, kKindYsYs};
  const char* names[] = {"Program", "Dictionaries", "Documentation"};
  for (int i = 0; i < 3; ++i) {
    list->Append(names[i]);
    rules.SetItemKind(i, kinds[i]);
    rules.SetItemState(i, i);
  }
  dialog->Show();
  ASSERT_TRUE(qob::test::WaitFor([&] { return list->Item(2)->IsShownOnScreen(); }));
  EXPECT_EQ(list->Item(0)->Get3StateValue(), wxCHK_UNCHECKED);
  EXPECT_EQ(list->Item(1)->Get3StateValue(), wxCHK_CHECKED);
  EXPECT_EQ(list->Item(2)->Get3StateValue(), wxCHK_UNDETERMINED);
  qob::test::SaveScreenshot(dialog, "installer_option_check_list");

  // A click on the first item selects it, tells the page and ticks it.
  qob::test::GuiDriver driver;
  driver.Click(list->Item(0));
  EXPECT_TRUE(qob::test::WaitFor([&] { return rules.GetItemState(0) == kOptionYes; }));
  EXPECT_EQ(list->Selection(), 0);
  EXPECT_GE(owner.changes, 1);

  // Whatever the user made of the "YSYS" item, the space bar puts it back.
  list->SetCheck(2, kOptionNo);
  list->Item(2)->SetFocus();
  ASSERT_TRUE(qob::test::WaitFor([&] { return list->Item(2)->HasFocus(); }));
  driver.PressKey(WXK_SPACE);
  EXPECT_TRUE(qob::test::WaitFor([&] { return list->GetCheck(2) == kOptionThird; }));
  dialog->Destroy();
}

}  // namespace
}  // namespace qob::installer
