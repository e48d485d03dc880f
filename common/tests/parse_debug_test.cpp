// The debug dialog's logic, and "ParseDebug" reaching a view only through
// the UI bundle its owner handed the pool.
#include "qob/common/parse_debug.h"

#include "platform/ui/dialogs.h"
#include "qob/common/parse_vars.h"
#include "test_support.h"

namespace qob::common {
namespace {

namespace ui = platform::ui;

class ParseDebugTest : public testing::CommonTest {};

TEST_F(ParseDebugTest, ThePresenterShowsTheFileAndTheVariables) {
  CParseVars pool;
  // Clear empties the pool first, so the dialog's list holds only the three names set below.
  pool.Clear();
  pool.SetVar("beta", "2");
  // The dialog shows values expanded, so "%beta%1" is read as "2" followed by "1", which gives
  // "21".
  pool.SetVar("Alpha", "%beta%1");
  // A name given with its percent signs is listed without them, as "Gamma". Its value is an
  // expression, and the dialog shows its result, "x".
  pool.SetVar("%Gamma%", "Left(xyz, 1)");
  // No settings file is attached yet, so this dialog has no text to show.
  CDlgParseDebug empty(&pool);
  EXPECT_EQ(empty.IniText(), "");
  EXPECT_EQ(empty.DialogName(), CDlgParseDebug::kDialogName);

  WriteFile(dir_ + "/s.ini", "[S]\r\nK = v\r\n");
  CIniFile ini(&pool);
  ASSERT_TRUE(ini.Load(dir_ + "/s.ini"));
  // The file is attached only now, so just the dialog built after this line sees its text.
  pool.SetIniFile(&ini);
  CDlgParseDebug dialog(&pool);
  EXPECT_EQ(dialog.IniText(), ini.GetText());
  // Names come back in case-blind alphabetical order: "Alpha", "beta", "Gamma".
  EXPECT_EQ(dialog.FillVariableList(), (std::vector<std::string>{"Alpha", "beta", "Gamma"}));
  EXPECT_EQ(dialog.OnSelchangeVariableList("Alpha"), "21");
  EXPECT_EQ(dialog.OnSelchangeVariableList("Gamma"), "x");
  // An unknown name yields an empty text rather than an error.
  EXPECT_EQ(dialog.OnSelchangeVariableList("Missing"), "");
  // OnChange leaves the pool's values as they were.
  dialog.OnChange();
  EXPECT_EQ(pool.GetVar("beta"), "2");
}

TEST_F(ParseDebugTest, ParseDebugShowsItsDialogOnlyThroughABundle) {
  // A factory that records what it was asked and runs a view that ends at once.
  struct View : ui::DialogView {
    int RunModal() override { return 1; }
    void Show() override {}
    void End(int) override {}
    ui::WindowId Window() const override { return 0; }
  };
  struct Factory : ui::DialogFactory {
    // Records the dialog's name, its parent window and how many variables the presenter lists at
    // the moment the view is made.
    std::unique_ptr<ui::DialogView> Create(ui::DialogPresenter& presenter, ui::WindowId parent) override {
      names.emplace_back(presenter.DialogName());
      owner = parent;
      // For any other presenter the cast is null, and listed stays 0.
      if (auto* debug = dynamic_cast<CDlgParseDebug*>(&presenter)) listed = debug->FillVariableList().size();
      return std::make_unique<View>();
    }
    std::vector<std::string> names;
    ui::WindowId owner = 0;
    size_t listed = 0;
  } factory;
  // Copies the silent bundle and swaps in only the recording factory.
  ui::UiServices services = ui::SilentServices();
  services.dialogs = &factory;

  CParseVars pool;
  // The call itself becomes empty and the blanks on each side remain, giving "a " + "" + " b".
  EXPECT_EQ(pool.ParseString("a ParseDebug() b"), "a  b");  // no bundle: nothing
  pool.SetUiServices(&ui::SilentServices());
  EXPECT_EQ(pool.ParseString("ParseDebug()"), "");  // the silent bundle makes no view
  // 77 is handed to the factory as the parent window.
  pool.SetUiServices(&services, 77);
  EXPECT_EQ(pool.ParseString("ParseDebug()"), "");
  ASSERT_EQ(factory.names.size(), 1u);
  EXPECT_EQ(factory.names[0], CDlgParseDebug::kDialogName);
  EXPECT_EQ(factory.owner, 77);
  // This pool was never cleared, so it holds the predefined variables, and the dialog lists every
  // one of them.
  EXPECT_EQ(factory.listed, static_cast<size_t>(pool.GetCount()));
}

}  // namespace
}  // namespace qob::common
