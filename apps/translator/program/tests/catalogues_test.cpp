// The two programs' catalogues as the build copied them beside the programs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ui/catalogue.h"
#include "translator/first_pages.h"
#include "translator/pelvar_dlg.h"
#include "translator/spell_page.h"
#include "translator/word_mark_page.h"

namespace translator {
namespace {

namespace fs = std::filesystem;
using platform::ui::Catalogue;
using platform::ui::CatalogueKind;
using platform::ui::CatalogueRef;

// Loads a catalogue from the bin folder under QOB_TEST_BINARY_DIR. A load failure is recorded as a
// non-fatal failure with the error's message, and the empty reference is returned for the caller
// to assert on.
CatalogueRef LoadBuilt(const std::string& name) {
  platform::ui::CatalogueError error;
  auto catalogue = Catalogue::Load(fs::path(QOB_TEST_BINARY_DIR) / "bin" / name, &error);
  EXPECT_TRUE(catalogue) << error.Message();
  return catalogue;
}

// Both catalogues must hold the same keys. Each must have non-empty texts for the wizard, the
// first pages, the spell page and the marking page, with the icon and bitmaps present as regular
// files.
TEST(TranslatorWizardCatalogueTest, BothHoldTheSameEntries) {
  const CatalogueRef english = LoadBuilt("TolvaneEn.cat");
  const CatalogueRef italian = LoadBuilt("TolvaneIt.cat");
  ASSERT_TRUE(english && italian);
  EXPECT_EQ(english->Keys(), italian->Keys());
  // Every check in the loop runs for both languages, so a message names the id that is missing.
  for (const CatalogueRef& c : {english, italian}) {
    for (int id : {kAboutItemString, 103, kExitQuestion, kAppNameString, kNoDirectionMessage})
      EXPECT_FALSE(c->String(id).empty()) << id;
    EXPECT_FALSE(c->DialogTitle(kWizardTemplate).empty());
    for (int id : {kPreviousId, kNextId, kFinishId, kCancelId, kHelpId})
      EXPECT_FALSE(c->DialogText(kWizardTemplate, id).empty()) << id;
    EXPECT_TRUE(fs::is_regular_file(c->Picture(CatalogueKind::kIcon, kWizardIcon)));
    // The first pages' labels and pictures.
    EXPECT_FALSE(c->DialogText(kPageTemplates[kFilePage], kFileLabelId).empty());
    EXPECT_FALSE(c->DialogText(kPageTemplates[kTypePage], kTypeTextId).empty());
    for (int bitmap : {kPresentPicture, kTitlePicture})
      EXPECT_TRUE(fs::is_regular_file(c->Picture(CatalogueKind::kBitmap, bitmap))) << bitmap;
    for (int id : {kMsgSpellCannotLoad, kMsgSpellComplete}) EXPECT_FALSE(c->String(id).empty()) << id;
    for (int id : {kSpellHeadingId, kSpellNotFoundLabelId, kSpellChangeToLabelId, kSpellSuggestionsLabelId,
                   kSpellStartId, kSpellChangeId, kSpellIgnoreId, kSpellAddId, kSpellMarkId})
      EXPECT_FALSE(c->DialogText(kPageTemplates[kSpellPage], id).empty()) << id;
    EXPECT_FALSE(c->String(kMsgMarkingComplete).empty());
    for (int id : {kMarkHeadingId, kMarkTextLabelId, kMarkAddPreviousId, kMarkAddNextId, kMarkRemoveFirstId,
                   kMarkRemoveLastId, kMarkSearchId, kMarkIgnoreId, kMarkMarkId})
      EXPECT_FALSE(c->DialogText(kPageTemplates[kMarkPage], id).empty()) << id;
  }
  // One exact text is checked in each language, which also catches a catalogue loaded in place of
  // the other.
  EXPECT_EQ(english->String(kExitQuestion), "Are you sure you want to exit?");
  EXPECT_EQ(italian->String(kNoDirectionMessage), "La lingua di traduzione non \xE8 definita.");
}

}  // namespace
}  // namespace translator
