// The editor's filter panel: the type list's codes, lower-cased typing,
// OK and Cancel through the editor's filter command, and where the panel
// goes.

#include <gtest/gtest.h>

#include <functional>

#include "fake_engine.h"
#include "glossmith/filter_dic.h"
#include "glossmith/glossmith_dlg.h"

namespace glossmith {
namespace {

// An editor window whose filter panel is played by `person`: it types into
// the panel and answers OK (true) or Cancel (false).
class PanelView final : public IGlossmithView {
 public:
  // This stands in for the user: it edits the panel and returns what RunFilterPanel reports.
  std::function<bool(CFilterDic&)> person;
  // This counts panel runs, so the tests can confirm that each OnFilter opened the panel once.
  int panels = 0;

  // The other view methods are inert, because only the filter panel is exercised here.
  std::string GetWord() override { return {}; }
  void SetWord(const std::string&) override {}
  void SetMessageLine(const std::string&) override {}
  void FillList(const std::vector<std::string>&, int) override {}
  int GetSelection() override { return -1; }
  int ShowMessage(const std::string&, unsigned) override { return 0; }
  bool EscapeDown() override { return false; }
  void EnableDialog(bool) override {}
  bool StartAssistant(CWordTrad&) override { return false; }
  intptr_t WindowId() override { return 0; }
  bool RunFilterPanel(CFilterDic& panel) override {
    ++panels;
    return person(panel);
  }
};

class FilterPanelTest : public ::testing::Test {
 protected:
  // engine_ and view_ are declared before editor_, so they already exist when this constructor
  // binds the engine and calls OnInitDialog.
  FilterPanelTest() : editor_(5, 1000, 0) {
    editor_.SetEngineBinder([this](lingoport::IVlmApplication*) {
      EngineBinding bound;
      bound.table = engine_.Table();
      return bound;
    });
    // The general part is filled before OnInitDialog, so the dialog starts with one entry.
    engine_.general = {{"a", {"SS", R"("un")"}}};
    editor_.OnInitDialog(&view_);
  }

  test::FakeEngine engine_;
  PanelView view_;
  CGlossmithDlg editor_;
};

TEST_F(FilterPanelTest, TypeItemsSelectTheCodesTheirTextsName) {
  const char* expected[] = {"", "SS", "AA", "DD", "VT", "VI", "VR", "NP", "PP", "CC"};
  // The loop also runs one step past each end: -1 and kFilterTypeItems both give an empty code,
  // yet the index is still stored as given.
  for (int item = -1; item <= kFilterTypeItems; ++item) {
    view_.person = [item](CFilterDic& panel) {
      panel.SetTypeIndex(item);
      return true;
    };
    editor_.OnFilter();
    const bool listed = item >= 0 && item < kFilterTypeItems;
    EXPECT_EQ(editor_.filter_type_code(), listed ? expected[item] : "") << item;
    EXPECT_EQ(editor_.filter_type_index(), item);
  }
}

TEST_F(FilterPanelTest, TypedCapitalsArriveInLowerCaseAndCancelChangesNothing) {
  // Type index 2 names "AA", which is what Cancel must leave in place.
  editor_.SetFilter("ab", "x", 2);
  // The panel opens on the editor's values; Cancel drops what was typed.
  view_.person = [](CFilterDic& panel) {
    EXPECT_EQ(panel.begins(), "ab");
    EXPECT_EQ(panel.ends(), "x");
    EXPECT_EQ(panel.type_index(), 2);
    panel.SetBegins("ZZ");
    panel.SetTypeIndex(0);
    return false;
  };
  editor_.OnFilter();
  EXPECT_EQ(editor_.begins_with(), "ab");
  EXPECT_EQ(editor_.ends_with(), "x");
  EXPECT_EQ(editor_.filter_type_code(), "AA");

  view_.person = [](CFilterDic& panel) {
    panel.SetBegins("\xC1" "B");  // "ÁB" in Windows-1252
    panel.SetEnds("ING");
    panel.SetTypeIndex(5);
    return true;
  };
  editor_.OnFilter();
  // Lower-casing works on single bytes here, so 0xC1 arrives as 0xE1 and "B" as "b".
  EXPECT_EQ(editor_.begins_with(), "\xE1" "b");
  EXPECT_EQ(editor_.ends_with(), "ing");
  // Item 5 names "VI".
  EXPECT_EQ(editor_.filter_type_code(), "VI");
  EXPECT_EQ(view_.panels, 2);
}

TEST_F(FilterPanelTest, PanelHangsUnderTheFilterButtonAgainstTheEditorsRightEdge) {
  struct Case {
    PixelRect button, editor;
  } cases[] = {{{500, 40, 24, 24}, {100, 30, 640, 400}},
               {{1300, 220, 30, 28}, {900, 200, 450, 300}}};
  for (const Case& c : cases) {
    // The last two arguments are the panel's width and height. The panel's top sits at the
    // button's bottom, and its right edge is one pixel inside the editor's right edge, whatever
    // the button's x.
    const PixelRect panel = PlaceFilterPanel(c.button, c.editor, 170, 280);
    EXPECT_EQ(panel.y, c.button.bottom());
    EXPECT_EQ(panel.right(), c.editor.right() - 1);
    EXPECT_EQ(panel.width, 170);
    EXPECT_EQ(panel.height, 280);
  }
}

}  // namespace
}  // namespace glossmith
