/*
 * Tests the catalogue reader through Parse and Load. The cases cover every entry kind and escape,
 * the empty answers for missing entries, the end of lists, refusal of malformed text with the line
 * at fault, named pictures, the size and entry limits, loading from disk, and the lifetime of a
 * shared reference. Text is read as UTF-8 and handed out in Windows-1252. Picture names resolve
 * against the folder given to Parse, or against the catalogue file's folder for Load.
 */
#include "platform/ui/catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace platform::ui {
namespace {

// Parses with the picture folder "/pics" and prints the reason on failure; a null result is still
// returned, so the caller's ASSERT stops the test.
CatalogueRef ParseOk(std::string_view text) {
  CatalogueError error;
  auto c = Catalogue::Parse(text, "t.cat", "/pics", &error);
  EXPECT_TRUE(c) << error.Message();
  return c;
}

TEST(CatalogueReaderTest, ReadsEveryKindAndEscapes) {
  // The CRLF on the header shows Windows line ends are accepted. Comments and blank lines are not
  // entries. A "<<END" block takes the lines up to "END", joined with "\n" and without a final
  // newline.
  const auto c = ParseOk(
      "catalogue 1\r\n"
      "# a comment\n"
      "\n"
      "string 124 = Tab\\there\\nnext \\\\ end \xE2\x82\xAC \xC3\xA9\n"
      "string 125 =\n"
      "dialog 105 = Language pair\n"
      "dialog 105.2021 = &Change\n"
      "ribbon 1009 <<END\n"
      "<customUI>\n"
      "  <tabs/>\n"
      "</customUI>\n"
      "END\n"
      "icon 103 = dict.png\n"
      "bitmap 108 = notice.PNG\n"
      "animation 1000 = spin.png\n"
      "cursor 5000 = hand\n"
      "layout 7 = grid 2x3\n");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->String(124), "Tab\there\nnext \\ end \x80 \xE9");  // handed out in Windows-1252
  EXPECT_TRUE(c->Has(CatalogueKind::kString, 125));
  // An entry with an empty value still exists, which Has shows and String alone cannot.
  EXPECT_EQ(c->String(125), "");
  EXPECT_TRUE(c->HasDialog(105));
  EXPECT_EQ(c->DialogTitle(105), "Language pair");
  EXPECT_EQ(c->DialogText(105, 2021), "&Change");
  EXPECT_EQ(c->DialogText(105, 2022), "");
  EXPECT_EQ(c->Text(CatalogueKind::kRibbon, 1009), "<customUI>\n  <tabs/>\n</customUI>");
  // Picture names are joined to the folder given to Parse, and the extension is accepted in either
  // case (".PNG").
  EXPECT_EQ(c->Picture(CatalogueKind::kIcon, 103), std::filesystem::path("/pics/dict.png"));
  EXPECT_EQ(c->Picture(CatalogueKind::kBitmap, 108), std::filesystem::path("/pics/notice.PNG"));
  EXPECT_EQ(c->Picture(CatalogueKind::kAnimation, 1000), std::filesystem::path("/pics/spin.png"));
  EXPECT_EQ(c->Text(CatalogueKind::kCursor, 5000), "hand");
  EXPECT_EQ(c->Text(CatalogueKind::kLayout, 7), "grid 2x3");
  // The ten entries are: two strings, a dialog title and its control counted separately, one
  // ribbon, icon, bitmap, animation, cursor and layout.
  EXPECT_EQ(c->size(), 10u);
}

TEST(CatalogueReaderTest, MissingEntriesAreEmptyAndListsStop) {
  const auto c = ParseOk(
      "catalogue 1\n"
      "string 800 = Spanish\nstring 801 = English\nstring 802 = ?\nstring 803 = Never\n"
      "string 900 = 1-Law\nstring 902 = Gap\n");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->String(1), "");
  EXPECT_EQ(c->String(70000), "");
  EXPECT_FALSE(c->HasDialog(101));
  EXPECT_EQ(c->DialogTitle(101), "");
  EXPECT_TRUE(c->Picture(CatalogueKind::kIcon, 1).empty());
  // Numbers are read from the first one upward. The list for 800 stops at entry 802, whose text is
  // "?", so 803 is never reached; the list for 900 stops at the missing 901.
  EXPECT_EQ(c->List(800), (std::vector<std::string>{"Spanish", "English"}));
  EXPECT_EQ(c->List(900), (std::vector<std::string>{"1-Law"}));
  EXPECT_TRUE(c->List(600).empty());
}

// One malformed text and the line its error must name.
struct Refusal {
  const char* name;
  std::string text;
  size_t line;
};

TEST(CatalogueReaderTest, RefusesMalformedFilesWithTheLine) {
  const Refusal cases[] = {
      {"empty", "", 0},
      {"no_header", "string 1 = a\n", 1},
      {"wrong_version", "catalogue 2\n", 1},
      {"unknown_kind", "catalogue 1\nmenu 1 = a\n", 2},
      {"twice", "catalogue 1\nstring 1 = a\n\nstring 1 = b\n", 4},
      {"dialog_control_twice", "catalogue 1\ndialog 1.2 = a\ndialog 1.2 = b\n", 3},
      {"bad_escape", "catalogue 1\nstring 1 = a\\qb\n", 2},
      {"escape_at_end", "catalogue 1\nstring 1 = a\\\n", 2},
      {"invalid_utf8", "catalogue 1\nstring 1 = \xC3\x28\n", 2},
      {"overlong_utf8", "catalogue 1\nstring 1 = \xC0\xAF\n", 2},
      {"not_1252", "catalogue 1\nstring 1 = \xE4\xB8\xAD\n", 2},
      {"unclosed_block", "catalogue 1\nstring 1 = a\nribbon 9 <<END\n<x/>\n", 3},
      {"truncated", "catalogue 1\nstring 1 = a\nstring 2", 3},
      {"no_equals", "catalogue 1\nstring 1 a\n", 2},
      {"bad_number", "catalogue 1\nstring 1x = a\n", 2},
      {"number_too_big", "catalogue 1\nstring 65536 = a\n", 2},
      {"control_on_string", "catalogue 1\nstring 1.2 = a\n", 2},
      {"picture_path", "catalogue 1\nicon 1 = ../x.png\n", 2},
      {"picture_not_png", "catalogue 1\nicon 1 = x.exe\n", 2},
      {"unknown_cursor", "catalogue 1\ncursor 1 = /bin/sh\n", 2},
      {"long_line", "catalogue 1\nstring 1 = " + std::string(kMaxCatalogueLine, 'a') + "\n", 2},
      {"named_string", "catalogue 1\nstring _A = a\n", 2},
      {"name_with_dash", "catalogue 1\nbitmap _FLAG-ES = f.png\n", 2},
      {"named_picture_path", "catalogue 1\nbitmap _FLAG2_ES = ../f.png\n", 2},
      {"named_twice", "catalogue 1\nbitmap _F = a.png\nbitmap _F = b.png\n", 3},
      {"name_too_long", "catalogue 1\nbitmap " + std::string(65, 'A') + " = a.png\n", 2},
      {"random_bytes", std::string("catalogue 1\n\x01\xFF\x80 \x02 = \xFE", 20), 2},
  };
  // Every refusal must name the file and the expected line and give a reason; {} as the picture
  // folder is enough because no case parses.
  for (const auto& c : cases) {
    CatalogueError error;
    EXPECT_FALSE(Catalogue::Parse(c.text, "bad.cat", {}, &error)) << c.name;
    EXPECT_EQ(error.file, "bad.cat") << c.name;
    EXPECT_EQ(error.line, c.line) << c.name << ": " << error.Message();
    EXPECT_FALSE(error.reason.empty()) << c.name;
  }
}

// Pictures known by name sit beside the numbered ones of the same kind and
// are told apart by kind and exact letter case.
TEST(CatalogueReaderTest, NamedPicturesAreFoundByKindAndExactName) {
  // "0x1" is kept as a name rather than read as a hexadecimal number, as the lookup by string
  // shows.
  const auto c = ParseOk(
      "catalogue 1\n"
      "bitmap _FLAG2_ES = flag_es.png\n"
      "bitmap 2 = two.png\n"
      "icon _FLAG2_ES = icon_es.png\n"
      "bitmap 0x1 = hex.png\n");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Picture(CatalogueKind::kBitmap, "_FLAG2_ES"), std::filesystem::path("/pics/flag_es.png"));
  EXPECT_EQ(c->Picture(CatalogueKind::kIcon, "_FLAG2_ES"), std::filesystem::path("/pics/icon_es.png"));
  EXPECT_EQ(c->Picture(CatalogueKind::kBitmap, 2), std::filesystem::path("/pics/two.png"));
  EXPECT_EQ(c->Picture(CatalogueKind::kBitmap, "0x1"), std::filesystem::path("/pics/hex.png"));
  EXPECT_TRUE(c->Picture(CatalogueKind::kBitmap, "_flag2_es").empty());
  EXPECT_TRUE(c->Picture(CatalogueKind::kString, "_FLAG2_ES").empty());
  EXPECT_TRUE(c->Picture(CatalogueKind::kBitmap, "_FLAG2_EN").empty());
  // The expected order puts the icon first, then the bitmaps: named bitmaps carry number 0 and
  // come before number 2, and among names "0x1" precedes "_FLAG2_ES" because "0" sorts before "_".
  // The numbered bitmap has an empty name.
  const std::vector<Catalogue::Key> keys = c->Keys();
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[0], (Catalogue::Key{CatalogueKind::kIcon, 0, 0, "_FLAG2_ES"}));
  EXPECT_EQ(keys[1], (Catalogue::Key{CatalogueKind::kBitmap, 0, 0, "0x1"}));
  EXPECT_EQ(keys[2], (Catalogue::Key{CatalogueKind::kBitmap, 0, 0, "_FLAG2_ES"}));
  EXPECT_EQ(keys[3], (Catalogue::Key{CatalogueKind::kBitmap, 2, 0, {}}));
}

// Builds kMaxCatalogueEntries + 1 distinct dialog controls; for example i = 1234 gives "dialog
// 1.234". The refusal reason must mention "entries".
TEST(CatalogueReaderTest, BoundsSizeAndEntryCount) {
  std::string many = "catalogue 1\n";
  for (size_t i = 0; i <= kMaxCatalogueEntries; ++i) {
    many += "dialog " + std::to_string(i / 1000) + "." + std::to_string(i % 1000) + " = x\n";
  }
  CatalogueError error;
  EXPECT_FALSE(Catalogue::Parse(many, "many.cat", {}, &error));
  EXPECT_NE(error.reason.find("entries"), std::string::npos) << error.Message();

  const std::string huge = "catalogue 1\n" + std::string(kMaxCatalogueBytes, '#');
  EXPECT_FALSE(Catalogue::Parse(huge, "huge.cat", {}, &error));
  EXPECT_EQ(error.line, 0u);
}

TEST(CatalogueReaderTest, LoadsFromAFileAndNamesItInErrors) {
  // Load resolves picture names beside the catalogue file, so "a.png" becomes dir / "a.png".
  const auto dir = std::filesystem::path(::testing::TempDir()) / "catalogue_reader_test";
  std::filesystem::create_directories(dir);
  const auto good = dir / "Good.cat";
  std::ofstream(good) << "catalogue 1\nicon 3 = a.png\n";
  const auto c = Catalogue::Load(good);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Picture(CatalogueKind::kIcon, 3), dir / "a.png");

  const auto bad = dir / "Bad.cat";
  std::ofstream(bad) << "catalogue 1\nstring 1 = a\nstring 1 = b\n";
  CatalogueError error;
  EXPECT_FALSE(Catalogue::Load(bad, &error));
  EXPECT_EQ(error.Message(), bad.string() + ":3: string 1 given twice");

  EXPECT_FALSE(Catalogue::Load(dir / "Missing.cat", &error));
  EXPECT_EQ(error.line, 0u);
  std::filesystem::remove_all(dir);
}

// CatalogueRef shares ownership, so a view taken from String stays valid while any reference
// lives.
TEST(CatalogueReaderTest, AHolderKeepsItsCatalogueAfterOthersLetGo) {
  auto shared = ParseOk("catalogue 1\nstring 5 = kept\n");
  CatalogueRef dialog_copy = shared;  // an open dialog's reference
  const std::string_view text = dialog_copy->String(5);
  shared.reset();  // the module switches language and drops its reference
  EXPECT_EQ(text, "kept");
  // The dialog's copy is now the only owner.
  EXPECT_EQ(dialog_copy.use_count(), 1);
}

}  // namespace
}  // namespace platform::ui
