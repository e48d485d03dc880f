// The assistant's start: title lists, switches, the running instance, the
// refused starts and the interface catalogue it runs with.

#include "sidekin/sidekin_app.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "../../../client/tests/satellite_fixture.h"

namespace sidekin {
namespace {

TEST(SidekinTitlesTest, ListsAndTheTitleWalk) {
  const std::string caption(150, 'c');  // kept whole, however long
  EXPECT_EQ(ChooseTitleList(caption, 1), std::vector<std::string>(5, caption));
  EXPECT_EQ(ChooseTitleList("", 7), std::vector<std::string>(5, "QuintorOnLine"));
  const auto maker = ChooseTitleList("", 1);
  ASSERT_EQ(maker.size(), 5u);
  EXPECT_EQ(maker[1], "Velmora Translation Assistant");
  EXPECT_EQ(maker[3], "\xDC" "bersetzungsassistent Velmora");

  struct Case {
    std::string line;
    bool end_running, hidden;
  } cases[] = {
      {"", false, false},          {"-d", true, false},   {"-D", true, false},
      {"/x -i", false, true},      {"foo-dbar -I", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const CommandSwitches s = ReadSwitches(c.line);
    EXPECT_EQ(s.end_running, c.end_running);
    EXPECT_EQ(s.hidden, c.hidden);
  }
}

class SidekinAppTest : public client::test::SatelliteFixture {
 protected:
  void SetUp() override {
    SatelliteFixture::SetUp();
    app_.longs[256] = 1;  // the maker's edition
  }
  void WriteCatalogue(const char* name) {
    std::ofstream(dir_ + "/" + name) << "catalogue 1\nstring 135 = Velmora Translation Assistant\n"
                                        "icon 123 = tray.png\n";
    std::ofstream(dir_ + "/tray.png") << "\x89PNG tray";
  }
  client::ClientSetup StartSetup(std::string command_line = "") {
    client::ClientSetup setup = SetupWith(&app_, "/opt/v/Sidekin");
    setup.command_line = std::move(command_line);
    return setup;
  }
};

TEST_F(SidekinAppTest, TitleFollowsTheInterfaceLanguage) {
  struct Case {
    int32_t language;
    const char* title;
  } cases[] = {{0, "Ayudante de Traducci\xF3n Velmora"},
               {2, "Assistente di Traduzione Velmora"},
               {9, "Velmora Translation Assistant"}};  // beyond the list: entry 1
  WriteCatalogue("RcSidekinEn.cat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    app_.longs[128] = c.language;
    CSidekinApp app(StartSetup());
    ASSERT_TRUE(app.ApplyIfazLng());
    EXPECT_EQ(app.GetAssistantTitle(), c.title);
    EXPECT_EQ(app.app_name(), c.title);
    EXPECT_EQ(app.applied_language(), c.language);
  }
  // A product caption names the program in every language.
  app_.strings[8193] = "My Assistant";
  CSidekinApp captioned(StartSetup());
  ASSERT_TRUE(captioned.ApplyIfazLng());
  EXPECT_EQ(captioned.GetAssistantTitle(), "My Assistant");
}

TEST_F(SidekinAppTest, RefusedStarts) {
  int windows = 0;
  const auto count = [&](CSidekinApp&, const std::string&, const CommandSwitches&) { ++windows; };
  // "-D" with none running: silently.
  {
    CSidekinApp app(StartSetup("-d"));
    EXPECT_EQ(app.InitInstance(count), StartOutcome::kNothingToEnd);
    EXPECT_TRUE(ui_.message_box.calls.empty());
  }
  // No catalogue in any language.
  {
    CSidekinApp app(StartSetup());
    EXPECT_EQ(app.InitInstance(count), StartOutcome::kNoInterface);
    ASSERT_EQ(ui_.message_box.calls.size(), 1u);
    EXPECT_EQ(ui_.message_box.calls[0].text.rfind("No user interface, Program can not run.\n", 0), 0u);
  }
  // Not identified. (The base class ends the process when identification
  // fails at construction; an application type that becomes 0 later, as a
  // re-identification can make it, is refused here.)
  {
    CSidekinApp app(StartSetup());
    app_.app_type = 0;
    app.InitProduct(client::kProductByExecPath);
    ui_.message_box.calls.clear();
    EXPECT_EQ(app.InitInstance(count), StartOutcome::kNotInstalled);
    ASSERT_EQ(ui_.message_box.calls.size(), 1u);
    EXPECT_EQ(ui_.message_box.calls[0].text, "Incorrect product installation, please reinstall.");
    EXPECT_EQ(ui_.message_box.calls[0].flags, platform::ui::kMbOk | platform::ui::kMbIconError);
  }
  EXPECT_EQ(windows, 0);
}

}  // namespace
}  // namespace sidekin

namespace sidekin {
namespace {

// The five bundled catalogues: each reads, and all hold the same entries,
// since the program asks whichever is loaded for them.
TEST(SidekinCataloguesTest, FiveLanguagesHoldTheSameEntries) {
  const std::filesystem::path folder =
      std::filesystem::path(QOB_TEST_SOURCE_DIR) / "apps/satellites/sidekin/catalogues";
  platform::ui::CatalogueError error;
  const auto english = platform::ui::Catalogue::Load(folder / "RcSidekinEn.cat", &error);
  ASSERT_TRUE(english) << error.Message();
  EXPECT_FALSE(english->String(kMakerTitleString).empty());
  EXPECT_FALSE(english->Picture(platform::ui::CatalogueKind::kIcon, kMakerTrayIcon).empty());
  // What the main window asks for: its texts, button pictures and flags.
  for (uint32_t number : {101u, 606u, 607u}) EXPECT_FALSE(english->String(number).empty()) << number;
  for (uint32_t number = 2500; number <= 2517; ++number) EXPECT_FALSE(english->String(number).empty());
  for (uint32_t number = 2528; number <= 2542; ++number) EXPECT_FALSE(english->String(number).empty());
  for (uint32_t number : {101u, 102u, 103u, 104u, 105u, 106u, 109u, 112u, 147u, 151u}) {
    EXPECT_FALSE(english->Picture(platform::ui::CatalogueKind::kBitmap, number).empty()) << number;
  }
  for (const char* acronym : {"ES", "EN", "IT", "DE", "FR"}) {
    EXPECT_FALSE(english->Picture(platform::ui::CatalogueKind::kBitmap, std::string("_FLAG2_") + acronym)
                     .empty()) << acronym;
  }
  for (const char* language : {"Es", "It", "De", "Fr"}) {
    SCOPED_TRACE(language);
    const auto other =
        platform::ui::Catalogue::Load(folder / (std::string("RcSidekin") + language + ".cat"), &error);
    ASSERT_TRUE(other) << error.Message();
    EXPECT_EQ(other->Keys(), english->Keys());
  }
}

}  // namespace
}  // namespace sidekin
