// The entry assistant on a real (virtual) display over the fake engine, as
// a person uses it: Add in the editor opens it, Noun, two meanings, both
// feminine, a next-word condition, End; the editor's list shows the group.
// Assertions are on state; the screenshots are for people.
#include <gtest/gtest.h>
#include "glossmith/wx/multi_line_list_box.h"

#include "assistant_gui_steps.h"
#include "fake_engine.h"
#include "glossmith/wx/glossmith_view.h"
#include "platform/ui/wx/wx_services.h"

namespace glossmith::wx {
namespace {

using namespace ::glossmith::wx::test;

TEST(EntryAssistantViewTest, AddedNounReachesTheEditorsList) {
  platform::ui::WxServices bundle;
  ::glossmith::test::FakeEngine engine;
  engine.general = {{"red", {"AA", R"("rojo")"}}};
  CGlossmithDlg presenter(5, 1000, 0);
  presenter.SetCatalogue(platform::ui::Catalogue::Load(GLOSSMITH_CATALOGUES "/GlossmithEn.cat"));
  presenter.SetEngineBinder([&](lingoport::IVlmApplication*) {
    EngineBinding bound;
    bound.table = engine.Table();
    return bound;
  });
  presenter.SetFlush([&](void* d) { return engine.Flush(d); });
  presenter.SetLanguages(1, 0);
  presenter.SetStartWord("red");
  qob::test::WhenIdle([&] {
    auto* view = dynamic_cast<GlossmithView*>(qob::test::WaitForModalDialog());
    ASSERT_NE(view, nullptr);
    AddNounWithTwoMeanings(view, "entry_assistant", true);
    EXPECT_EQ(view->assistant_window(), nullptr);
    ASSERT_EQ(view->list()->GetCount(), 2u);
    EXPECT_EQ(view->list()->GetString(1), "Noun.#rojo(f) , color rojo(f)");
    view->EndModal(wxID_CANCEL);
  });
  RunGlossmithView(presenter);
  ASSERT_EQ(presenter.groups().size(), 2u);
  EXPECT_EQ(presenter.groups()[1].type_index, 0);
  EXPECT_EQ(presenter.groups()[1].commands, "NEXT(\"wine\",\"tinto\")");
}

}  // namespace
}  // namespace glossmith::wx
