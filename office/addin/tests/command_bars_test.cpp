/*
 * Tests how the add-in builds and removes its menu popup and toolbar in an in-memory host. Each
 * test installs a product and connects with Connect, which sets State().MenuBuilt and
 * ToolBarBuilt; DisconnectAddIn removes both and releases the engine. Popups and bars of other
 * programs are added through the host's own command-bar interfaces to check that removal goes by
 * the add-in's names. The host runtime logs every member call, so tests count scans and deletions
 * or inject a failure at a chosen call.
 */
#include <string>

#include "addin_fakes.h"
#include "platform/component/bstr.h"
#include "platform/text/codec.h"
#include "vlmtrd_addin/command_bars.h"
#include "vlmtrd_addin/setup.h"
#include "vlmtrd_addin/texts.h"

namespace vlmtrd::test {
namespace {

using namespace office_hosts;
using office_hosts::memory::OfficeHost;

class CommandBarsTest : public AddInTest {
 protected:
  // Adds a popup of another program to the menu bar.
  static void AddForeignMenu(OfficeHost& host, const std::string& caption) {
    ComPtr<ICommandBar> menu_bar;
    ComPtr<ICommandBarControls> controls;
    ComPtr<ICommandBarControl> popup;
    ASSERT_EQ(host.CommandBars()->get_ActiveMenuBar(menu_bar.Put()), pc::S_OK);
    ASSERT_EQ(menu_bar->get_Controls(controls.Put()), pc::S_OK);
    ASSERT_EQ(controls->Add(kControlPopup, nullptr, pc::VARIANT_TRUE, popup.Put()), pc::S_OK);
    ASSERT_EQ(popup->put_Caption(pc::Bstr::FromAnsi(caption).Get()), pc::S_OK);
  }
  static void AddForeignBar(OfficeHost& host, const std::string& name) {
    ComPtr<ICommandBar> bar;
    ASSERT_EQ(host.CommandBars()->Add(pc::Bstr::FromAnsi(name).Get(), kBarPositionTop, pc::VARIANT_TRUE, bar.Put()),
              pc::S_OK);
  }
  // Reads one BSTR property through a member-function pointer, so one helper serves every getter;
  // the string is freed after conversion.
  static std::string Text(ICommandBarControl& control, HRESULT (ICommandBarControl::*get)(BSTR*)) {
    BSTR text = nullptr;
    EXPECT_EQ((control.*get)(&text), pc::S_OK);
    std::string out = pc::BstrToAnsi(text);
    pc::BstrFree(text);
    return out;
  }
};

TEST_F(CommandBarsTest, TwoConnectionsLeaveOnePopupAndOneToolbar) {
  InstallProduct();
  auto host = Host("excel", "a\n");
  // The second connection builds again and its build removes the first one's copies, so exactly
  // one popup and one toolbar remain.
  ASSERT_TRUE(Connect(*host, kHostExcel));
  ASSERT_TRUE(Connect(*host, kHostExcel));
  EXPECT_EQ(CountOf(MenuCaptions(*host), "Translator"), 1u);
  EXPECT_EQ(CountOf(BarNames(*host), "Velmora"), 1u);
  EXPECT_TRUE(State().MenuBuilt && State().ToolBarBuilt);

  // Disconnection removes both, clears the built flags and drops the engine.
  DisconnectAddIn(host->Application());
  EXPECT_EQ(CountOf(MenuCaptions(*host), "Translator"), 0u);
  EXPECT_EQ(CountOf(BarNames(*host), "Velmora"), 0u);
  EXPECT_FALSE(State().MenuBuilt || State().ToolBarBuilt);
  EXPECT_FALSE(State().EngineApp);
}

TEST_F(CommandBarsTest, AnotherLanguagesPopupGoesAtTheNextBuild) {
  InstallProduct();
  auto host = Host("excel", "#language\t2058\na\n");
  ASSERT_TRUE(Connect(*host, kHostExcel));
  EXPECT_EQ(CountOf(MenuCaptions(*host), "Traductor"), 1u);
  // The same process connects again with an English interface.
  State().IfazLng = kLangEnglish;
  LoadProductWords();
  LoadCommandTexts();
  ASSERT_TRUE(CreateMenu(host->Application(), nullptr));
  EXPECT_EQ(CountOf(MenuCaptions(*host), "Traductor"), 0u);
  EXPECT_EQ(CountOf(MenuCaptions(*host), "Translator"), 1u);
}

TEST_F(CommandBarsTest, OnlyTheAddInsOwnBarsAreRemoved) {
  InstallProduct();
  auto host = Host("excel", "a\n");
  AddForeignMenu(*host, "My &Translator Tools");
  AddForeignMenu(*host, "Translator");  // a caption of ours, but a popup of nobody's making is still ours
  AddForeignBar(*host, "My Translator Tools");
  AddForeignBar(*host, "Velmora Tools");
  AddForeignBar(*host, "QuintorPro");  // a leftover of another edition
  ASSERT_TRUE(Connect(*host, kHostExcel));
  DisconnectAddIn(host->Application());
  // Removal compares the whole caption, so a caption that only contains the word stays.
  EXPECT_EQ(CountOf(MenuCaptions(*host), "My &Translator Tools"), 1u);
  EXPECT_EQ(CountOf(MenuCaptions(*host), "Translator"), 0u);
  // Bar names are compared whole: 'Velmora Tools' stays, while 'QuintorPro', a name in
  // ToolBarNames, goes.
  EXPECT_EQ(BarNames(*host), (std::vector<std::string>{"Worksheet Menu Bar", "My Translator Tools", "Velmora Tools"}))
      << "the menu bar is the spreadsheet's first bar";
}

TEST_F(CommandBarsTest, RemoveMenusScansAgainAfterEveryDelete) {
  auto host = Host("excel", "a\n");
  // One caption carries an ampersand and is still removed, so captions are compared with
  // ampersands dropped.
  for (const char* word : {"Traductor", "&Translator", "Traduttore"}) AddForeignMenu(*host, word);
  LoadProductWords();
  const size_t before = MenuCaptions(*host).size();
  host->runtime().ClearCalls();
  EXPECT_TRUE(RemoveMenus(host->Application(), State().MenuNames));
  EXPECT_EQ(host->runtime().CountCalls("CommandBarControl.Delete"), 3u);
  // Each delete shifts the remaining controls, so the scan restarts: three scans each find and
  // delete one, a fourth finds none, four Count reads.
  EXPECT_EQ(host->runtime().CountCalls("CommandBarControls.Count"), 4u) << "one scan per delete, one that finds none";
  EXPECT_EQ(MenuCaptions(*host).size(), before - 3);
  // Nothing left to remove: the routine returns false.
  EXPECT_FALSE(RemoveMenus(host->Application(), State().MenuNames));
  // Bars likewise, counted again at every scan.
  for (const char* name : {"Velmora", "QuintorPro"}) AddForeignBar(*host, name);
  host->runtime().ClearCalls();
  EXPECT_TRUE(RemoveToolBars(host->Application(), State().ToolBarNames));
  EXPECT_EQ(host->runtime().CountCalls("CommandBar.Delete"), 2u);
  // Two deletes and a final empty scan give three Count reads; only the menu bar remains.
  EXPECT_EQ(host->runtime().CountCalls("CommandBars.Count"), 3u);
  EXPECT_EQ(BarNames(*host).size(), 1u);
  // Names are read up to the first empty one.
  AddForeignMenu(*host, "Traduttore");
  // The empty second name ends the list, so 'Traduttore' is never looked for and nothing is
  // removed.
  EXPECT_FALSE(RemoveMenus(host->Application(), {"Translator", "", "Traduttore"}));
}

TEST_F(CommandBarsTest, ControlsCarryTheirPropertiesAndOwnFaces) {
  InstallProduct();
  auto host = Host("excel", "a\n");
  auto& clipboard = *platform::ui::InstalledServices().clipboard;
  ASSERT_TRUE(clipboard.SetText("the user's text"));
  ASSERT_TRUE(Connect(*host, kHostExcel, "VlmTrdCOMAddIn.dsrTrdExcel"));

  // Each button's properties are set in one order: texts, action, face, style.
  std::vector<std::string> sets;
  // Collects property writes on controls, members ending in '=' plus SetFace; substr(18) drops the
  // 18-character 'CommandBarControl.' prefix.
  for (const auto& call : host->runtime().calls()) {
    const bool set = call.member.back() == '=' || call.member == "CommandBarControl.SetFace";
    if (call.member.rfind("CommandBarControl.", 0) == 0 && set) sets.push_back(call.member.substr(18));
    if (sets.size() == 8) break;  // the popup's caption, then its first button
  }
  EXPECT_EQ(sets, (std::vector<std::string>{"Caption=", "Caption=", "DescriptionText=", "TooltipText=", "Tag=",
                                            "OnAction=", "SetFace", "Style="}));

  // Position 2 holds command 2 of Excel's Velmora list, the UnMark button, on both the menu and
  // the toolbar.
  ComPtr<ICommandBarControl> menu_button = GetMenuControl(host->Application(), 2);
  ComPtr<ICommandBarControl> bar_button = GetToolBarControl(host->Application(), 2);
  ASSERT_TRUE(menu_button && bar_button);
  for (ICommandBarControl* c : {menu_button.Get(), bar_button.Get()}) {
    int32_t type = 0;
    c->get_Type(&type);
    EXPECT_EQ(type, kControlButton);
    EXPECT_EQ(Text(*c, &ICommandBarControl::get_Parameter), "UnMark");
    EXPECT_EQ(Text(*c, &ICommandBarControl::get_Tag), "UnMark");
    EXPECT_EQ(Text(*c, &ICommandBarControl::get_Caption), "&Unmark");
    EXPECT_EQ(Text(*c, &ICommandBarControl::get_DescriptionText), "Unmark Text for translate");
    EXPECT_EQ(Text(*c, &ICommandBarControl::get_TooltipText), "Unmark Text for translate");
    // OnAction is '!<' plus the ProgId given at connection plus '>'.
    EXPECT_EQ(Text(*c, &ICommandBarControl::get_OnAction), "!<VlmTrdCOMAddIn.dsrTrdExcel>");
    const char* png = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(c->GetFace(&png, &size), pc::S_OK);
    // The face bytes given to SetFace are SmallIcon's for the command number.
    EXPECT_EQ(std::string(png, size), SmallIcon(2));
  }
  int32_t style = 0;
  menu_button->get_Style(&style);
  // Menu buttons show icon and caption; toolbar buttons show the icon alone.
  EXPECT_EQ(style, kButtonStyleIconAndCaption);
  bar_button->get_Style(&style);
  EXPECT_EQ(style, kButtonStyleIcon);
  EXPECT_FALSE(SmallIcon(2).empty());
  EXPECT_NE(SmallIcon(2), SmallIcon(3));

  // The faces never travel over the clipboard.
  std::string text, picture;
  EXPECT_TRUE(clipboard.GetText(&text));
  EXPECT_EQ(text, "the user's text");
  EXPECT_FALSE(clipboard.GetPicture(&picture));
}

TEST_F(CommandBarsTest, ControlLookupsStopAtTheCounts) {
  InstallProduct("Lumbra Toolbar");
  auto host = Host("excel", "a\n");
  ASSERT_TRUE(Connect(*host, kHostExcel));
  // Lumbra has three commands, so positions above 3 are out of range.
  ASSERT_EQ(State().ToolBarCommandCount, 3);
  host->runtime().ClearCalls();
  EXPECT_FALSE(GetToolBarControl(host->Application(), 4));
  EXPECT_FALSE(GetMenuControl(host->Application(), 4));
  // Both lookups return before any call reaches the host.
  EXPECT_TRUE(host->runtime().calls().empty()) << host->runtime().calls().front().member;

  // A toolbar not known yet is found by its name.
  State().AddInToolBar.Reset();
  ComPtr<ICommandBarControl> third = GetToolBarControl(host->Application(), 3);
  ASSERT_TRUE(third);
  // Position 3 is command 12 of Lumbra's list, tagged 'WEBSite'.
  EXPECT_EQ(Text(*third.Get(), &ICommandBarControl::get_Tag), "WEBSite");

  // An empty name finds nothing and case matters; the index is 1-based, and the add-in's bar,
  // added last, sits at the count.
  EXPECT_EQ(FindCommandBarIndex(host->Application(), ""), 0);
  EXPECT_EQ(FindCommandBarIndex(host->Application(), "velmora"), 0);
  EXPECT_EQ(FindCommandBarIndex(host->Application(), "Velmora"), static_cast<int>(BarNames(*host).size()));
  EXPECT_FALSE(GetExistantToolBar(host->Application(), "Nothing"));
}

TEST_F(CommandBarsTest, AFailingLookupByNameShowsTheErrorBox) {
  InstallProduct();
  auto host = Host("excel", "a\n");
  ASSERT_TRUE(Connect(*host, kHostExcel));
  const int index = FindCommandBarIndex(host->Application(), "Velmora");
  ASSERT_GT(index, 0);
  // The search reads bars 1 to index; the next read fetches the bar itself.
  host->runtime().InjectFailure("CommandBars.Item", kHostError, "The bar is gone.", index + 1);
  // The box names the procedure and carries the injected description.
  EXPECT_FALSE(GetExistantToolBar(host->Application(), "Velmora"));
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_NE(box.calls[0].text.find(" Procedure:GetExistantToolBar\r\nThe bar is gone."), std::string::npos)
      << box.calls[0].text;
}

TEST_F(CommandBarsTest, NothingIsBuiltWithoutCommandBarsOrWhenNotWanted) {
  InstallProduct();
  auto outlook = Host("outlook", "explorers\t0\ninspectors\t0\n");
  // Outlook with no explorer or inspector has no command bars, so nothing is built and the engine
  // is released again.
  EXPECT_FALSE(Connect(*outlook, kHostOutlook));
  EXPECT_FALSE(State().EngineApp) << "released when nothing was built";

  // With menu and toolbar both 'NO' nothing is wanted, and Connect reports nothing built.
  InstallProduct("Velmora Office 4.5", "NO", "NO");
  auto excel = Host("excel", "a\n");
  EXPECT_FALSE(Connect(*excel, kHostExcel));
  EXPECT_EQ(CountOf(MenuCaptions(*excel), "Translator"), 0u);
}

TEST_F(CommandBarsTest, AFailedBuildReportsNothingBuilt) {
  InstallProduct();
  auto host = Host("excel", "a\n");
  // Both builders are made to fail, one at a control's style and one at adding a bar.
  host->runtime().InjectFailure("CommandBarControl.Style=", kHostError, "refused");
  host->runtime().InjectFailure("CommandBars.Add", kHostError, "refused");
  EXPECT_FALSE(Connect(*host, kHostExcel));
  EXPECT_TRUE(box.calls.empty()) << "a builder fails without a message";
  EXPECT_EQ(CountOf(MenuCaptions(*host), "Translator"), 0u) << "removed again at the disconnection";
}

}  // namespace
}  // namespace vlmtrd::test
