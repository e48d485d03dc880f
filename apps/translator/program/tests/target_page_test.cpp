// The target page over the in-memory panes: the target rebuilt from the
// items after a run (untranslated sentences kept in the source language),
// the user's edits kept otherwise, each pane's menu and keys acting on that
// pane, and both find dialogs closed on leaving.
#include "translator/target_page.h"

#include <gtest/gtest.h>

#include "translation_fakes.h"
#include "translator/run_page_layouts.h"

namespace translator {
namespace {

using namespace translator::test;

TEST(TargetPageRtfTest, RawPartsStayAndTranslationsAreEscaped) {
  ItemList items;
  // A raw part's 8-bit byte and control words go through as they are.
  items.push_back(std::make_unique<CItem>("{\\rtf1\\ansi \xAB", "caf\xE9"));
  items.push_back(std::make_unique<CItem>("\xBB. {\\b ", "Buenos d\xED" "as"));
  items.push_back(std::make_unique<CItem>("}\\par}", ""));
  items[0]->SelectTranslator(nullptr);
  // Without a translation each item gives its sentence.
  EXPECT_EQ(BuildTargetRtf(items),
            "{\\rtf1\\ansi \xAB" "caf\\'e9\xBB. {\\b Buenos d\\'edas}\\par}");

  struct Answer final : test::RunApplication {};
  Answer app;
  app.answers = {{"caf\xE9", "caf\xE9 solo"}, {"Buenos d\xED" "as", ""}};
  for (const auto& item : items) {
    item->SelectTranslator(&app);
    item->Translate(-1, 0);
    item->ReleaseTranslators();
  }
  // An empty answer keeps the source sentence too.
  EXPECT_EQ(BuildTargetRtf(items),
            "{\\rtf1\\ansi \xAB" "caf\\'e9 solo\xBB. {\\b Buenos d\\'edas}\\par}");
  EXPECT_EQ(BuildTargetRtf({}), "");
}

class TargetPageTest : public PagesFixture {
 protected:
  MemoryRichPane& SourcePane() {
    return static_cast<MemoryRichPane&>(source_->Editor().Pane());
  }
  MemoryRichPane& TargetPane() { return static_cast<MemoryRichPane&>(target_->Editor().Pane()); }
};

TEST_F(TargetPageTest, RebuildsAfterARunAndKeepsEditsOtherwise) {
  Load("{\\rtf1\\ansi One cat. {\\b Two} dogs. {\\i Three} birds.\\par}");
  ShowRun();
  app_.answers = {{"One cat", "Un gato"}};
  // Escape after the first sentence: the rest stays in the source language.
  app_.escape_at = "One cat";
  app_.on_escape = [this] { run_->Escape().KeyDown(); };
  run_->OnCommand(kRunBeginId);
  run_->Escape().KeyUp();
  ShowTarget();
  EXPECT_EQ(TargetText(), "Un gato. Two dogs. Three birds.\r\n");
  EXPECT_EQ(wizard_->target_refresh, 0);
  EXPECT_EQ(target_view_.placed, 1);
  // The formatting came through the items' raw parts.
  TargetPane().SetSel(9, 12);
  EXPECT_TRUE(TargetPane().GetSelectionCharFormat().bold);

  // The user's edit survives a show without a run.
  TargetPane().SetSel(0, 0);
  TargetPane().ReplaceSel("> ", true);
  ShowTarget();
  EXPECT_EQ(TargetText().substr(0, 9), "> Un gato");

  // A new run replaces it.
  app_.escape_at.clear();
  run_->OnCommand(kRunBeginId);
  ShowTarget();
  EXPECT_EQ(TargetText(), "Un gato. <Two dogs>. <Three birds>.\r\n");
  EXPECT_TRUE(TargetPane().GetLimitText() >= kTargetPaneLimit);
}

TEST_F(TargetPageTest, EachPaneOpensItsOwnMenu) {
  Load("{\\rtf1\\ansi Source words.\\par}");
  ShowRun();
  run_->OnCommand(kRunBeginId);
  ShowTarget();
  const std::string target_before = TargetText();

  // The target pane: menu 103, without Dictionary; Cut cuts the target.
  TargetPane().SetSel(0, 3);
  target_view_.choice = kCmdCut;
  TargetPane().SimulateRightClick(5, 5);
  ASSERT_EQ(target_view_.menus.size(), 1u);
  EXPECT_FALSE(target_view_.menus[0].contains(kCmdDictionary));
  EXPECT_TRUE(target_view_.menus[0].at(kCmdCut));
  EXPECT_NE(TargetText(), target_before);
  EXPECT_TRUE(source_view_.menus.empty());

  // The borrowed source pane: the source page's menu, acting on the source.
  const std::string target_after = TargetText();
  SourcePane().SetSel(0, 7);
  source_view_.choice = kCmdCut;
  SourcePane().SimulateRightClick(5, 5);
  ASSERT_EQ(source_view_.menus.size(), 1u);
  EXPECT_TRUE(source_view_.menus[0].at(kCmdDictionary));
  EXPECT_EQ(SourcePane().GetText(), "words.\r\n");
  EXPECT_EQ(TargetText(), target_after);
  EXPECT_EQ(target_view_.menus.size(), 1u);
  // Editing the source from here marks the source as changed.
  EXPECT_TRUE(wizard_->source_changed);
}

TEST_F(TargetPageTest, KeysFollowTheFocusAndLeavingClosesBothFindDialogs) {
  Load("{\\rtf1\\ansi alpha beta\\par}");
  ShowRun();
  run_->OnCommand(kRunBeginId);
  ShowTarget();
  // With the source pane focused, Dictionary is the source page's.
  SourcePane().SetSel(6, 6);
  EXPECT_TRUE(target_->OnCommand(kCmdDictionary, /*source_has_focus=*/true));
  EXPECT_EQ(app_.calls.back(), "ShowDlgEditDictionary(\"beta\",1)");
  EXPECT_FALSE(target_->OnCommand(kCmdDictionary, false));

  // Find on each pane opens that page's dialog with the word at its caret.
  TargetPane().SetSel(1, 1);
  EXPECT_TRUE(target_->OnCommand(kCmdFind, false));
  EXPECT_TRUE(target_->OnCommand(kCmdFind, true));
  EXPECT_EQ(target_->Commands().Find().find, "alpha");
  EXPECT_EQ(source_->Find().find, "beta");
  EXPECT_EQ(target_view_.opened, 1);
  EXPECT_EQ(source_view_.opened, 1);

  // Find Next on the target: a miss shows message 524.
  target_->OnFindDialog(FindEvent::kFindNext, {"zzz", "", false, false});
  EXPECT_EQ(Messages().size(), 1u);

  EXPECT_TRUE(target_->OnKillActive());
  EXPECT_FALSE(target_->Commands().DialogOpen());
  EXPECT_FALSE(source_->FindDialogOpen());
  EXPECT_EQ(target_view_.closed, 1);
  EXPECT_EQ(source_view_.closed, 1);
}

}  // namespace
}  // namespace translator

namespace translator {
namespace {

using wizard::Rect;

TEST(TranslationPagesLayoutTest, CentredControlsFollowThePageSize) {
  // Dialog 121 as first laid out in 400 by 300, then 600 by 500.
  const wizard::ControlRects run = {
      {kRunSentenceId, {8, 8, 392, 120}},   {kRunStatusId, {8, 130, 150, 140}},
      {kRunProgressId, {160, 130, 392, 140}}, {kRunTranslationId, {8, 150, 392, 270}},
      {kRunBeginId, {8, 280, 98, 294}},     {kRunPreviousId, {190, 280, 210, 294}},
      {kRunNextId, {212, 280, 232, 294}},   {kRunDictionaryId, {332, 280, 392, 294}}};
  wizard::ControlRects out = ArrangeRunPage(run, {400, 300}, {600, 500});
  EXPECT_EQ(out[kRunBeginId], (Rect{8, 480, 98, 494}));
  EXPECT_EQ(out[kRunDictionaryId], (Rect{532, 480, 592, 494}));
  EXPECT_EQ(out[kRunPreviousId], (Rect{290, 480, 310, 494}));  // centred
  EXPECT_EQ(out[kRunNextId], (Rect{312, 480, 332, 494}));      // beside it
  EXPECT_EQ(out[kRunStatusId], (Rect{8, 235, 150, 245}));      // centred above Begin
  EXPECT_EQ(out[kRunProgressId], (Rect{160, 235, 592, 245}));
  EXPECT_EQ(out[kRunSentenceId], (Rect{8, 8, 592, 225}));
  EXPECT_EQ(out[kRunTranslationId], (Rect{8, 255, 592, 470}));

  // Dialog 122: the separator stays in the middle, the panes on each side.
  const wizard::ControlRects target = {{kSourcePaneId, {8, 20, 392, 140}},
                                       {kPaneBottomLineId, {8, 148, 392, 150}},
                                       {kTargetLabelId, {8, 154, 392, 164}},
                                       {kTargetPaneId, {8, 168, 392, 292}}};
  out = ArrangeTargetPage(target, {400, 300}, {600, 500});
  EXPECT_EQ(out[kPaneBottomLineId], (Rect{8, 249, 392, 251}));  // its width kept
  EXPECT_EQ(out[kSourcePaneId], (Rect{8, 20, 592, 241}));
  EXPECT_EQ(out[kTargetLabelId], (Rect{8, 255, 592, 265}));
  EXPECT_EQ(out[kTargetPaneId], (Rect{8, 269, 592, 492}));
}

}  // namespace
}  // namespace translator
