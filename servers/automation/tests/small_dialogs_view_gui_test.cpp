// The About box, the dictionary notice and the drive prompt on a real
// (virtual) display, from the English catalogue with the server's views;
// the user's part is played through the harness's input driver. The five
// catalogues carry the four templates with the same controls.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "lingoport/ui_presenters.h"
#include "lingoport/wx/small_dialog_views.h"
#include "platform/ui/catalogue.h"
#include "platform/ui/fakes.h"
#include "platform/ui/wx/wx_services.h"
#include "qob_test/gui.h"

namespace lingoport {
namespace {

using platform::ui::Catalogue;
using platform::ui::CatalogueKind;
using platform::ui::CatalogueRef;
using qob::test::GuiDriver;
using qob::test::WaitFor;

// Control ids in the About templates for the web link, the mail link and the product line.
constexpr int kWebLink = 5039;
constexpr int kMailLink = 5037;
constexpr int kProductLine = 5034;

// For example, "En" loads bin/LingoportEn.cat under the test binary directory. Callers check the
// result against null.
CatalogueRef LoadBuilt(const std::string& acronym) {
  const auto file =
      std::filesystem::path(QOB_TEST_BINARY_DIR) / "bin" / ("Lingoport" + acronym + ".cat");
  return Catalogue::Load(file);
}

class SmallDialogsViewTest : public ::testing::Test {
 protected:
  // The ASSERT stops SetUp before registering views when the English catalogue is missing.
  void SetUp() override {
    catalogue_ = LoadBuilt("En");
    ASSERT_NE(catalogue_, nullptr);
    bundle_.emplace();
    wx::RegisterSmallDialogViews(*bundle_, catalogue_);
  }
  // Destroys the services bundle and its registered views explicitly, before the fixture's members
  // go.
  void TearDown() override { bundle_.reset(); }

  // Runs `presenter`'s dialog modally; `user` acts on it once it is shown
  // and must end it. The dialog's answer.
  int Run(platform::ui::DialogPresenter& presenter, std::function<void(wxDialog*)> user) {
    // The user's part runs from the idle queue once RunModal's loop is going. It waits for the
    // modal dialog, and the weak reference notices when the dialog is destroyed.
    qob::test::WhenIdle([user = std::move(user)] {
      wxDialog* dialog = qob::test::WaitForModalDialog();
      if (!dialog) return;
      wxWeakRef<wxDialog> open(dialog);
      user(dialog);
      // A dialog that stays (a failure) must not hold the test forever.
      if (!WaitFor([&] { return !open || !open->IsModal(); }) && open)
        open->EndModal(wxID_CANCEL);
    });
    auto view = bundle_->dialogs().Create(presenter, 0);
    EXPECT_NE(view, nullptr);
    // -1 marks a view the bundle could not create, so it never matches an expected dialog answer.
    return view ? view->RunModal() : -1;
  }

  static std::string Label(wxDialog* dialog, int id) {
    wxWindow* control = dialog->FindWindow(id);
    return control ? control->GetLabel().utf8_string() : "<none>";
  }
  static void Shoot(wxDialog* dialog, const std::string& name) {
    WaitFor([&] { return dialog->IsShownOnScreen(); });
    // The predicate is always false, so this is a fixed wait of 300.
    WaitFor([] { return false; }, 300);  // lets the display catch up
    EXPECT_FALSE(qob::test::SaveScreenshot(dialog, name).empty());
  }

  CatalogueRef catalogue_;
  std::optional<platform::ui::WxServices> bundle_;
};

TEST_F(SmallDialogsViewTest, AboutBoxShowsTheProductAndOpensTheClickedWebLink) {
  platform::ui::RecordingLauncher launcher;
  const platform::ui::UrlOpener opener(launcher);
  AboutPresenter about;
  // The About template used for this view test, filled with a product, version, year, company,
  // reseller and both addresses.
  about.template_id = 503;
  about.company_code = 2;
  about.product_name = "Tolvane";
  about.version = "5.1";
  about.year = 2031;
  about.company_name = "Velmora Software";
  about.reseller = "Brevia";
  about.mail_address = "info@velmora.example";
  about.web_address = "https://www.velmora.example/Default.aspx?id=1";
  about.url_opener = &opener;

  std::string title, product_line, web, mail;
  bool logo = false;
  const int answer = Run(about, [&](wxDialog* dialog) {
    title = dialog->GetTitle().utf8_string();
    product_line = Label(dialog, kProductLine);
    web = Label(dialog, kWebLink);
    mail = Label(dialog, kMailLink);
    // Only checks that control 456 exists as a wxStaticBitmap.
    logo = dynamic_cast<wxStaticBitmap*>(dialog->FindWindow(456)) != nullptr;
    Shoot(dialog, "about_503");
    GuiDriver().Click(dialog->FindWindow(kWebLink));
    // Waits until the launcher has recorded the web click before pressing OK, so the launch is
    // counted.
    WaitFor([&] { return !launcher.launched.empty(); });
    GuiDriver().Click(dialog->FindWindow(wxID_OK));
  });
  EXPECT_EQ(answer, platform::ui::kIdOk);
  EXPECT_EQ(title, "About Tolvane");
  // The product line's placeholders were filled from the presenter's fields: product, version,
  // year and company.
  EXPECT_NE(product_line.find("Tolvane version 5.1"), std::string::npos) << product_line;
  EXPECT_NE(product_line.find("2031 Velmora Software"), std::string::npos) << product_line;
  // The web link shows only the host, while the launch gets the full address.
  EXPECT_EQ(web, "www.velmora.example");
  EXPECT_EQ(mail, "info@velmora.example");
  EXPECT_TRUE(logo);
  ASSERT_EQ(launcher.launched.size(), 1u);
  EXPECT_EQ(launcher.launched[0].back(), "https://www.velmora.example/Default.aspx?id=1");
}

// Views registered once over a source of catalogues take the one the
// source gives when each dialog opens: a change of interface language
// between two runs shows in the second.
TEST_F(SmallDialogsViewTest, ViewsFollowTheCatalogueTheirSourceGivesAtEachOpening) {
  const CatalogueRef spanish = LoadBuilt("Es");
  ASSERT_NE(spanish, nullptr);
  CatalogueRef current = catalogue_;
  // The source lambda reads `current` by reference, so each Run uses whatever catalogue `current`
  // holds when that dialog opens.
  wx::RegisterSmallDialogViews(*bundle_, [&current] { return current; });
  AboutPresenter about;
  about.template_id = 503;
  about.product_name = "Tolvane";
  std::vector<std::string> titles;
  for (const CatalogueRef& language : {catalogue_, spanish}) {
    current = language;
    Run(about, [&](wxDialog* dialog) {
      titles.push_back(dialog->GetTitle().utf8_string());
      dialog->EndModal(wxID_OK);
    });
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"About Tolvane", "Acerca de Tolvane"}));
}

TEST_F(SmallDialogsViewTest, DictionaryNoticeShowsItsPictureUnderTheProgramsName) {
  DictionaryNoticePresenter notice;
  notice.caption = "Tolvane";
  std::string title;
  bool picture = false;
  const int answer = Run(notice, [&](wxDialog* dialog) {
    title = dialog->GetTitle().utf8_string();
    // Control 2019 must be present as a wxStaticBitmap.
    picture = dynamic_cast<wxStaticBitmap*>(dialog->FindWindow(2019)) != nullptr;
    Shoot(dialog, "dictionary_notice");
    GuiDriver().Click(dialog->FindWindow(wxID_OK));
  });
  EXPECT_EQ(answer, platform::ui::kIdOk);
  EXPECT_EQ(title, "Tolvane");
  EXPECT_TRUE(picture);
}

TEST_F(SmallDialogsViewTest, DrivePromptAnsweredWithOk) {
  DrivePromptPresenter prompt;
  prompt.path = "d:\\Setup\\disk1";
  prompt.caption = "Tolvane";
  std::string proposed;
  const int answer = Run(prompt, [&](wxDialog* dialog) {
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(2009));
    // A missing edit ends the dialog with Cancel, so the later expectations fail instead of the
    // test waiting.
    if (!edit) {
      dialog->EndModal(wxID_CANCEL);
      return;
    }
    proposed = edit->GetValue().utf8_string();
    edit->SetFocus();
    WaitFor([&] { return edit->HasFocus(); }, 1000);
    // With all the text selected, the key press replaces the proposed "D:" with "e".
    edit->SelectAll();
    GuiDriver().PressKey('e');
    WaitFor([&] { return edit->GetValue() == "e"; });
    Shoot(dialog, "drive_prompt");
    GuiDriver().Click(dialog->FindWindow(wxID_OK));
  });
  EXPECT_EQ(proposed, "D:");
  EXPECT_EQ(answer, platform::ui::kIdOk);
  // Accept turned the typed "e" into the upper-case drive of the original path.
  EXPECT_EQ(prompt.path, "E:\\Setup\\disk1");
}

TEST_F(SmallDialogsViewTest, TheFiveCataloguesCarryTheFourDialogsWithTheSameControls) {
  // Collects the control ids that a catalogue's dialog keys list for one dialog number.
  auto controls = [](const Catalogue& c, uint32_t dialog) {
    std::set<uint32_t> ids;
    for (const auto& key : c.Keys())
      if (key.kind == CatalogueKind::kDialog && key.number == dialog) ids.insert(key.control);
    return ids;
  };
  for (const char* acronym : {"Es", "En", "It", "De", "Fr"}) {
    SCOPED_TRACE(acronym);
    const CatalogueRef c = LoadBuilt(acronym);
    ASSERT_NE(c, nullptr);
    // Each catalogue must give every one of the four dialogs a title and exactly the English
    // catalogue's control ids.
    for (const uint32_t dialog : {500u, 503u, 107u, 128u}) {
      EXPECT_FALSE(c->DialogTitle(dialog).empty()) << dialog;
      EXPECT_EQ(controls(*c, dialog), controls(*catalogue_, dialog)) << dialog;
    }
    // The translated texts keep their placeholder names, so Fill still finds them in every
    // language.
    EXPECT_NE(c->DialogText(500, kProductLine).find("{year}"), std::string_view::npos);
    EXPECT_NE(c->DialogText(503, 1010).find("{company}"), std::string_view::npos);
  }
}

}  // namespace
}  // namespace lingoport
