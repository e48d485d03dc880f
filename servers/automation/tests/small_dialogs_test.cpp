// The About box and the drive prompt without a display: what the About
// box reads and shows (links, placeholders, icon, reseller logo), what its
// links open, its status entry while it is open; the drive prompt's choice
// of drive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lingoport/ui_presenters.h"
#include "platform/system/paths.h"
#include "user_interface_fixture.h"

namespace lingoport {
namespace {

using namespace lingoport::testing;
using platform::ui::DialogPresenter;
using platform::ui::kIdCancel;
using platform::ui::kIdOk;
using platform::ui::WindowId;

// Runs the About box through the fixture's scripted dialog service and launcher, so nothing is
// drawn.
class AboutDialogTest : public UserInterfaceFixture {
 protected:
  // The addresses the URL opener handed to the desktop, in order.
  std::vector<std::string> Opened() const {
    std::vector<std::string> addresses;
    // The address is the last argument of each recorded launch.
    for (const auto& argv : services_.launcher.launched) addresses.push_back(argv.back());
    return addresses;
  }

  // Shows the box once and keeps what its view would have been given.
  AboutPresenter Show() {
    AboutPresenter seen;
    // The hook keeps a copy of the presenter the dialog service runs. If the hook never runs, Show
    // returns a default AboutPresenter. dynamic_cast to a reference throws std::bad_cast for any
    // other presenter type.
    services_.dialogs.on_run = [&](DialogPresenter& p) { seen = dynamic_cast<AboutPresenter&>(p); };
    ui_->ShowDlgAbout();
    return seen;
  }
};

TEST_F(AboutDialogTest, LinksShowTheirHostOrAddressAndOpenOnlyWebAndMail) {
  Start();
  struct Case {
    int32_t item;
    const char* value;
    const char* stored;  // null: as given
    const char* shown;
    const char* opened;  // null: the URL opener refuses it
  };
  const Case cases[] = {
      {4, "http://www.velmora.example/Default.aspx?id=1", nullptr, "www.velmora.example",
       "http://www.velmora.example/Default.aspx?id=1"},
      {4, "https://shop.velmora.example/es/", nullptr, "shop.velmora.example",
       "https://shop.velmora.example/es/"},
      {4, "www.velmora.example", nullptr, "www.velmora.example", "http://www.velmora.example"},
      {4, "velmora.example:8080/help", nullptr, "velmora.example:8080",
       "http://velmora.example:8080/help"},
      {4, "http:\\\\www.velmora.example\\es\\index.html", "http://www.velmora.example/es/index.html",
       "www.velmora.example", "http://www.velmora.example/es/index.html"},
      {4, "", nullptr, "", nullptr},
      {4, "file:///etc/passwd", nullptr, "etc", nullptr},
      {4, "/usr/bin/xterm", nullptr, "usr", nullptr},
      {4, "C:\\Windows\\calc.exe", "C:/Windows/calc.exe", "Windows", nullptr},
      {3, "MAILTO:info@velmora.example", nullptr, "info@velmora.example",
       "MAILTO:info@velmora.example"},
      {3, "info@velmora.example", nullptr, "info@velmora.example", "mailto:info@velmora.example"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    ui_->SetDlgAboutData(c.item, Text(c.value).Get());
    AboutPresenter about = Show();
    const AboutLink link = c.item == 3 ? AboutLink::kMail : AboutLink::kWeb;
    EXPECT_EQ(c.item == 3 ? about.mail_address : about.web_address, c.stored ? c.stored : c.value);
    EXPECT_EQ(about.LinkText(link), c.shown);
    // The recorded launches are cleared before each click, so Opened lists only this click.
    services_.launcher.launched.clear();
    // LinkClicked reports true only when the opener launched something.
    EXPECT_EQ(about.LinkClicked(link), c.opened != nullptr);
    EXPECT_EQ(Opened(), c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
  }
}

TEST_F(AboutDialogTest, ReadsTheApplicationAndFillsPlaceholdersLiterally) {
  // The settings text supplies both addresses, the reseller and the version that {version} fills.
  Start(
      "[Url]\nUrlCompany=https://velmora.example/\nEMailCompany=mailto:about@velmora.example\n"
      "[Options]\nProdReseller=Tessaro Libri\nMsgAboutVersion=5.1\n");
  // The clock's local year is what {year} becomes: 2031 in the second expected text.
  services_.clock.local.year = 2031;
  // This string comes out as {company}, as the second expected text shows.
  app_object_->SetParamStr(0x800, Text("Velmora Software").Get());
  // Item 2 fills both {product} and %PNAME%.
  ui_->SetDlgAboutData(2, Text("Tolvane Pro").Get());
  AboutPresenter about = Show();
  EXPECT_EQ(about.web_address, "https://velmora.example/");
  EXPECT_EQ(about.mail_address, "mailto:about@velmora.example");
  // The reseller "Tessaro Libri" from the settings selects kTessaroLogo.
  EXPECT_EQ(about.ResellerLogo(), AboutPresenter::kTessaroLogo);

  const struct {
    const char* text;
    const char* shown;
  } texts[] = {
      {"About {product}", "About Tolvane Pro"},
      {"{product} {version}, (c) {year} {company}", "Tolvane Pro 5.1, (c) 2031 Velmora Software"},
      {"Thank you for using %PNAME%. %PNAME%!", "Thank you for using Tolvane Pro. Tolvane Pro!"},
      // Anything that is not one of the names shows as written.
      {"100%s %d %n {0} { {product", "100%s %d %n {0} { {product"},
      {"%PNAME", "%PNAME"},
  };
  for (const auto& t : texts) EXPECT_EQ(about.Fill(t.text), t.shown) << t.text;

  // A value is not read again for names: a product called "{year}" stays.
  about.SetData(AboutPresenter::kItemProduct, "{year}%PNAME%");
  // Substitution is a single pass: a filled-in value is not searched again for names.
  EXPECT_EQ(about.Fill("{product}"), "{year}%PNAME%");
}

// The company parameter picks the template and icon: 1 gives 500/1002, while 3 and 0 both give
// 503/129.
TEST_F(AboutDialogTest, CompanyPicksTemplateAndIcon) {
  Start();
  const struct {
    int32_t company;
    uint32_t template_id;
    uint32_t icon;
  } cases[] = {{1, 500, 1002}, {3, 503, 129}, {0, 503, 129}};
  for (const auto& c : cases) {
    app_object_->SetParamLong(0x100, c.company);
    const AboutPresenter about = Show();
    EXPECT_EQ(about.template_id, c.template_id) << c.company;
    EXPECT_EQ(about.IconId(), c.icon) << c.company;
  }
}

// The table shows a case-sensitive match on the start of the reseller name: "Brevia Ib..." still
// gives 1008. Lowercase, uppercase, a leading word, another name and an empty name all fall to
// 5005.
TEST(AboutResellerTest, ResellerLogoTable) {
  const struct {
    const char* reseller;
    uint32_t logo;
  } cases[] = {
      {"Brevia", 1008},        {"Brevia Ib\xE9rica", 1008}, {"Tessaro", 1006},
      {"Tessaro Libri", 1006}, {"brevia", 5005},         {"TESSARO", 5005},
      {"A Brevia", 5005},      {"VELMORA", 5005},        {"", 5005},
  };
  for (const auto& c : cases) {
    AboutPresenter about;
    about.reseller = c.reseller;
    EXPECT_EQ(about.ResellerLogo(), c.logo) << c.reseller;
  }
}

TEST_F(AboutDialogTest, StatusEntryLivesWithTheBoxAndASecondCallRaisesIt) {
  Start();
  constexpr WindowId kBox = 4242;
  int32_t while_open = 0;
  // While the box is "open", the status entry holds its window id. A second ShowDlgAbout raises
  // that window instead of running another box. After Closed the window is dropped from the live
  // set.
  services_.dialogs.on_run = [&](DialogPresenter& p) {
    auto& about = dynamic_cast<AboutPresenter&>(p);
    OpenWindow(kBox);
    about.Opened(kBox);
    while_open = Entry("AboutDlgActive");
    ui_->ShowDlgAbout();  // from another program, say: brought forward
    about.Closed();
    services_.windows.live.erase(kBox);
  };
  ui_->ShowDlgAbout();
  EXPECT_EQ(while_open, kBox);
  EXPECT_EQ(services_.windows.raised, std::vector<WindowId>{kBox});
  EXPECT_EQ(Dialogs().size(), 1u);  // no second box
  // Closing sets the entry back to 0 and removes the name from the settings text entirely.
  EXPECT_EQ(Entry("AboutDlgActive"), 0);
  EXPECT_EQ(SettingsText().find("AboutDlgActive"), std::string::npos);
}

class DrivePromptTest : public UserInterfaceFixture {};

// A letter from e to z in either case replaces the drive letter in upper case. Anything else
// leaves the path untouched, including its lowercase "d". DriveText always shows the letter in
// upper case with a colon.
TEST_F(DrivePromptTest, ALetterFromDToZMovesThePathToThatDrive) {
  const struct {
    const char* typed;
    const char* path;
  } cases[] = {
      {"e:", "E:\\Setup\\disk1"}, {"Z", "Z:\\Setup\\disk1"},  {"c:", "D:\\Setup\\disk1"},
      {"a:", "D:\\Setup\\disk1"}, {"1", "D:\\Setup\\disk1"},  {"", "D:\\Setup\\disk1"},
      {":", "D:\\Setup\\disk1"},  {"\xE9", "D:\\Setup\\disk1"},
  };
  for (const auto& c : cases) {
    DrivePromptPresenter prompt;
    prompt.path = "d:\\Setup\\disk1";
    EXPECT_EQ(prompt.DriveText(), "D:");
    prompt.Accept(c.typed);
    std::string expected = c.path;
    // An unchanged path keeps the letter as it was given, so the lowercase original is expected.
    if (expected[0] == 'D') expected[0] = 'd';  // left as given
    EXPECT_EQ(prompt.path, expected) << c.typed;
  }
  // With no path there is no drive to show, and Accept leaves the path empty.
  DrivePromptPresenter empty;
  EXPECT_EQ(empty.DriveText(), "");
  empty.Accept("e");
  EXPECT_EQ(empty.path, "");
}

TEST_F(DrivePromptTest, OkGivesThePathOnTheChosenDriveAndCancelNone) {
  Start();
  // The hook accepts "e:" on both runs, so the empty second answer comes from the Cancel, not from
  // the input.
  services_.dialogs.on_run = [&](DialogPresenter& p) {
    auto& prompt = dynamic_cast<DrivePromptPresenter&>(p);
    EXPECT_EQ(prompt.caption, "Tolvane");
    prompt.Accept("e:");
  };
  services_.dialogs.answers = {kIdOk, kIdCancel};
  std::vector<std::string> answers;
  for (int i = 0; i < 2; ++i) {
    Bstr path;
    ui_->ShowDlgGetCDRom(Text("D:\\Setup\\disk1").Get(), path.Put());
    answers.push_back(BstrToAnsi(path.Get()));
  }
  EXPECT_EQ(answers, (std::vector<std::string>{"E:\\Setup\\disk1", ""}));

  // The letter keeps its meaning through the file layer's drive map.
  fs::create_directories(Path("cd-e/Setup/disk1"));
  // Maps E to a test folder so the answer can be turned into a real path. The map is cleared
  // before the checks, so a failing check does not leave it set.
  ASSERT_TRUE(platform::system::SetDriveFolder('E', Path("cd-e")));
  std::string native;
  EXPECT_TRUE(platform::system::ToNativePath(answers[0], native));
  platform::system::SetDriveFolder('E', "");
  EXPECT_EQ(native, Path("cd-e/Setup/disk1"));
  EXPECT_TRUE(fs::is_directory(native));
}

}  // namespace
}  // namespace lingoport
