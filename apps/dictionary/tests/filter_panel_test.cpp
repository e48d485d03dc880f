// The editor's filter panel: the type list's codes, lower-cased typing,
// OK and Cancel, and where the panel goes.

#include <gtest/gtest.h>

#include "glossmith/filter_dic.h"
#include "glossmith/glossmith_dlg.h"

namespace glossmith {
namespace {

TEST(FilterPanelTest, TypeItemsSelectTheCodesTheirTextsName) {
  const char* expected[] = {"", "SS", "AA", "DD", "VT", "VI", "VR", "NP", "PP", "CC"};
  for (int item = 0; item < kFilterTypeItems; ++item)
    EXPECT_EQ(FilterTypeCode(item), expected[item]) << item;
  EXPECT_EQ(FilterTypeCode(-1), "");
  EXPECT_EQ(FilterTypeCode(10), "");

  CGlossmithDlg editor(5, 1000, 0);
  editor.SetFilter("h", "", 7);
  EXPECT_EQ(editor.filter_type_code(), "NP");
  editor.SetFilter("h", "", 0);
  EXPECT_EQ(editor.filter_type_code(), "");
}

TEST(FilterPanelTest, TypedCapitalsArriveInLowerCaseAndCancelKeepsTheEditors) {
  CGlossmithDlg editor(5, 1000, 0);
  editor.SetFilter("ab", "x", 2);
  CFilterDic panel(editor.begins_with(), editor.ends_with(), editor.filter_type_index());
  panel.SetBegins("\xC1" "B");  // "ÁB" in Windows-1252
  panel.SetEnds("ING");
  panel.SetTypeIndex(5);
  EXPECT_EQ(panel.begins(), "\xE1" "b");
  EXPECT_EQ(panel.ends(), "ing");
  // Cancel: the panel's values are dropped, the editor keeps its own.
  EXPECT_EQ(editor.begins_with(), "ab");
  EXPECT_EQ(editor.filter_type_code(), "AA");
  // OK hands them back.
  editor.SetFilter(panel.begins(), panel.ends(), panel.type_index());
  EXPECT_EQ(editor.begins_with(), "\xE1" "b");
  EXPECT_EQ(editor.filter_type_code(), "VI");
}

TEST(FilterPanelTest, PanelHangsUnderTheFilterButtonAgainstTheEditorsRightEdge) {
  struct Case {
    PixelRect button, editor;
  } cases[] = {{{500, 40, 24, 24}, {100, 30, 640, 400}},
               {{1300, 220, 30, 28}, {900, 200, 450, 300}}};
  for (const Case& c : cases) {
    const PixelRect panel = PlaceFilterPanel(c.button, c.editor, 170, 280);
    EXPECT_EQ(panel.y, c.button.bottom());
    EXPECT_EQ(panel.right(), c.editor.right() - 1);
    EXPECT_EQ(panel.width, 170);
    EXPECT_EQ(panel.height, 280);
  }
}

}  // namespace
}  // namespace glossmith
