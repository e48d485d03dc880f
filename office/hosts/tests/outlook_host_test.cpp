// The mail host through the interfaces an add-in uses.
#include "office_hosts/memory/outlook_host.h"

#include "document_host_support.h"

namespace office_hosts_test {
namespace {

class OutlookHostTest : public DocumentHostTest {};

// The first line selects items by their 1-based position among the item lines below it. A mail
// line holds a subject, a plain body and an HTML body, and an empty field gives an empty value, so
// "Second" has no plain body.
constexpr const char* kFolder =
    "select\t1\t2\t3\t4\n"
    "mail\tFirst\tPlain text\n"
    "meeting\tPlanning\n"
    "mail\tSecond\t\t<html><body><p>Hola</p></body></html>\n"
    "mail\tThird\tMore\n";

TEST_F(OutlookHostTest, SelectionOfThreeMailsAndAMeetingRequest) {
  auto host = Open<OutlookHost>(kFolder);
  auto app = AppAs<IOutlookApplication>(*host);
  ComPtr<IOlExplorer> explorer;
  ComPtr<IOlSelection> selection;
  ComPtr<IOlFolder> folder;
  ComPtr<IOlNamespace> mapi;
  // GetNamespace accepts "MAPI" only; any other name gives E_INVALIDARG.
  ASSERT_EQ(app->GetNamespace(Bstr::FromAnsi("MAPI").Get(), mapi.Put()), S_OK);
  EXPECT_EQ(app->GetNamespace(Bstr::FromAnsi("Other").Get(), mapi.Put()), platform::component::E_INVALIDARG);
  ASSERT_EQ(app->get_ActiveExplorer(explorer.Put()), S_OK);
  ASSERT_NE(explorer, nullptr);
  ASSERT_EQ(explorer->get_CurrentFolder(folder.Put()), S_OK);
  int32_t type = -1, count = 0;
  EXPECT_EQ(folder->get_DefaultItemType(&type), S_OK);
  EXPECT_EQ(type, kOlMailItem);
  ASSERT_EQ(explorer->get_Selection(selection.Put()), S_OK);
  EXPECT_EQ(selection->get_Count(&count), S_OK);
  // ASSERT because `expected` has exactly four rows and is indexed by i - 1.
  ASSERT_EQ(count, 4);
  const struct {
    const char* type_name;
    const char* subject;  // null: no mail item
    const char* html;
  } expected[] = {
      {"MailItem", "First", ""},
      {"MeetingItem", nullptr, nullptr},
      {"MailItem", "Second", "<html><body><p>Hola</p></body></html>"},
      {"MailItem", "Third", ""},
  };
  // Selection indices start at 1, so Item(5) falls past the end and gives kBadIndex.
  for (int32_t i = 1; i <= count; ++i) {
    const auto& e = expected[i - 1];
    ComPtr<IOlItem> item;
    ComPtr<IOlMailItem> mail;
    ASSERT_EQ(selection->Item(i, item.Put()), S_OK);
    EXPECT_EQ(TextOf(item.Get(), &IOlItem::get_TypeName), e.type_name);
    if (e.subject == nullptr) {
      // A meeting item answers the item interface but not the mail interface.
      EXPECT_EQ(item.As(mail), platform::component::E_NOINTERFACE);
      continue;
    }
    ASSERT_EQ(item.As(mail), S_OK);
    EXPECT_EQ(TextOf(mail.Get(), &IOlMailItem::get_Subject), e.subject);
    // A mail line with no HTML field reads back an empty HTMLBody.
    EXPECT_EQ(TextOf(mail.Get(), &IOlMailItem::get_HTMLBody), e.html);
  }
  ComPtr<IOlItem> item;
  EXPECT_EQ(selection->Item(5, item.Put()), kBadIndex);
}

TEST_F(OutlookHostTest, CopyMakesANewItemAndLeavesTheSource) {
  auto host = Open<OutlookHost>(kFolder);
  ComPtr<IOlExplorer> explorer;
  ComPtr<IOlSelection> selection;
  ComPtr<IOlItem> item;
  ComPtr<IOlMailItem> source, copy;
  ASSERT_EQ(AppAs<IOutlookApplication>(*host)->get_ActiveExplorer(explorer.Put()), S_OK);
  ASSERT_EQ(explorer->get_Selection(selection.Put()), S_OK);
  // Item 3 is the mail "Second", the only one with an HTML body.
  ASSERT_EQ(selection->Item(3, item.Put()), S_OK);
  ASSERT_EQ(item.As(source), S_OK);
  ASSERT_EQ(source->Copy(copy.Put()), S_OK);
  EXPECT_EQ(TextOf(copy.Get(), &IOlMailItem::get_HTMLBody), "<html><body><p>Hola</p></body></html>");
  ASSERT_EQ(copy->put_Subject(Bstr::FromAnsi("Translation of Second").Get()), S_OK);
  ASSERT_EQ(copy->put_HTMLBody(Bstr::FromAnsi("<html><body><p>Hello</p></body></html>").Get()), S_OK);
  ASSERT_EQ(copy->Save(), S_OK);
  ASSERT_EQ(copy->Display(platform::component::VARIANT_FALSE), S_OK);
  // Changing and saving the copy leaves the source's subject as it was.
  EXPECT_EQ(TextOf(source.Get(), &IOlMailItem::get_Subject), "Second");
  EXPECT_EQ(host->displayed(), std::vector<std::string>{"Translation of Second"});
  // Saving appends the copy to the folder's text as a new mail line, with an empty plain body
  // between subject and HTML. The fixture's lines before it are unchanged.
  EXPECT_EQ(host->DocumentTexts()[0],
            std::string(kFolder) + "mail\tTranslation of Second\t\t<html><body><p>Hello</p></body></html>\n");
  EXPECT_EQ(host->runtime().CountCalls("MailItem.Display"), 1u);
}

TEST_F(OutlookHostTest, WithOnlyAnInspectorItsCommandBarsAnswer) {
  // The "explorers" and "inspectors" lines set how many of each window exist.
  auto host = Open<OutlookHost>("explorers\t0\ninspectors\t1\nmail\tAlone\n");
  auto app = AppAs<IOutlookApplication>(*host);
  ComPtr<ICount> explorers, inspectors;
  int32_t count = -1;
  ASSERT_EQ(app->get_Explorers(explorers.Put()), S_OK);
  EXPECT_EQ(explorers->get_Count(&count), S_OK);
  EXPECT_EQ(count, 0);
  ComPtr<IOlExplorer> explorer;
  ASSERT_EQ(app->get_ActiveExplorer(explorer.Put()), S_OK);
  // With no explorer, ActiveExplorer still succeeds but hands out null.
  EXPECT_EQ(explorer, nullptr);
  ASSERT_EQ(app->get_Inspectors(inspectors.Put()), S_OK);
  EXPECT_EQ(inspectors->get_Count(&count), S_OK);
  EXPECT_EQ(count, 1);
  ComPtr<IOlInspector> inspector;
  ComPtr<ICommandBars> bars;
  ComPtr<ICommandBar> menu;
  ASSERT_EQ(app->get_ActiveInspector(inspector.Put()), S_OK);
  ASSERT_NE(inspector, nullptr);
  ASSERT_EQ(inspector->get_CommandBars(bars.Put()), S_OK);
  ASSERT_EQ(bars->get_ActiveMenuBar(menu.Put()), S_OK);
  // The inspector has its own command bars, whose active menu bar is named "Menu Bar".
  EXPECT_EQ(TextOf(menu.Get(), &ICommandBar::get_Name), "Menu Bar");

  // No folder shown: the explorer answers none.
  auto foldless = Open<OutlookHost>("folder\tnone\n", "none.txt");
  ComPtr<IOlFolder> folder;
  ASSERT_EQ(AppAs<IOutlookApplication>(*foldless)->get_ActiveExplorer(explorer.Put()), S_OK);
  ASSERT_EQ(explorer->get_CurrentFolder(folder.Put()), S_OK);
  EXPECT_EQ(folder, nullptr);
}

TEST_F(OutlookHostTest, MalformedFixtureIsRefusedWithItsLine) {
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"select\t3\nmail\ta\nmeeting\tb\n", "1: no item 3 to select"},
      {"mail\ta\tb\tc\td\n", "1: \"mail\" takes 0 to 3 items"},
      {"folder\tmail\n", "1: folder takes an item type from 0 to 7 or none"},
      {"mail\n\tmeeting\n", "2: \"meeting\" cannot stand under \"mail\""},
  };
  for (const auto& c : cases) EXPECT_EQ(Refusal("outlook", c.text), c.error) << c.text;
}

}  // namespace
}  // namespace office_hosts_test
