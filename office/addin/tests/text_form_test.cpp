// The text form's presenter on a window kept in memory, against the
// recording engine and the hosts of the kit, without a display.
#include <string>
#include <vector>

#include "form_fakes.h"
#include "vlmtrd_addin/text_form.h"

namespace vlmtrd::test {
namespace {

// Load gives the application before Attach and OnLoad, since OnLoad reads the host's selection
// through it.
class TextFormTest : public FormTest {
 protected:
  // The form loaded over `host` in the window.
  void Load(IUnknown* host) {
    form.SetActiveOfficeApp(host);
    form.Attach(&window);
    form.OnLoad();
  }
  TextForm form;
};

TEST_F(TextFormTest, LoadShowsTheTextsTheDirectionAndTheSelectionElseTheClipboard) {
  UseEngine();
  LoadEnglishTexts();
  const std::string page = "<html><body>Good morning</body></html>\n";
  // The Access and Outlook cases take the source from the clipboard, and an empty or absent
  // clipboard gives an empty source. The FrontPage selection wins over the clipboard, which is
  // used only when no selection is given.
  const struct {
    std::string kind, fixture;
    std::optional<std::string> clipboard;
    std::string source;
  } cases[] = {
      {"access", "", "From the clipboard", "From the clipboard"},
      {"outlook", "", "Mail text\r\nsecond line", "Mail text\r\nsecond line"},
      {"access", "", "", ""},
      {"access", "", std::nullopt, ""},
      {"frontpage", "#select\ttext\t6\t7\n" + page, "From the clipboard", "morning"},
      {"frontpage", page, "Pasted", "Pasted"},
  };
  for (const auto& c : cases) {
    auto host = Host(c.kind, c.fixture);
    ASSERT_TRUE(host);
    clipboard.text = c.clipboard;
    // A fresh window for each case keeps one case's texts from showing in the next.
    window = MemoryForm();
    Load(host->Application());
    EXPECT_EQ(window.Text(TextForm::kTextOrig), c.source) << c.kind << " " << c.fixture;
    // The translation box always starts empty.
    EXPECT_EQ(window.Text(TextForm::kTextTrd), "");
  }
  // These checks read the window of the last case.
  EXPECT_EQ(window.title, "Language Translator");
  EXPECT_EQ(window.Text(TextForm::kTrdLabel), "Translation Direction:");
  EXPECT_EQ(window.Text(TextForm::kLabel1), "Translation Text:");
  EXPECT_EQ(window.Text(TextForm::kLabel2), "Translated Text:");
  EXPECT_EQ(window.controls[std::string(TextForm::kTextOrig)].tip, "Type here the text to translate");
  EXPECT_EQ(window.controls[std::string(TextForm::kTextTrd)].tip, "Here appears the translated text");
  EXPECT_EQ(window.Text(TextForm::kChgButton), "<- Change");
  EXPECT_EQ(window.Text(TextForm::kTrdButton), "Translate");
  EXPECT_EQ(window.Text(TextForm::kExitButton), "Exit");
  EXPECT_EQ(window.Text(TextForm::kLngLabel), "English - Spanish");
  // The direction label comes from GetTrdLangName(-1), the last engine call of the load.
  EXPECT_EQ(form_engine.calls.back(), "GetTrdLangName(-1)");
}

TEST_F(TextFormTest, PasteReplacesTheSourceOnlyWithText) {
  auto host = Host("access");
  clipboard.text = "first";
  Load(host->Application());
  ASSERT_EQ(window.Text(TextForm::kTextOrig), "first");
  // Both an empty text and no text at all leave the source as it was; only real text replaces it.
  for (const std::optional<std::string>& empty : {std::optional<std::string>(""), std::optional<std::string>()}) {
    clipboard.text = empty;
    form.OnClick(TextForm::kPasteText);
    EXPECT_EQ(window.Text(TextForm::kTextOrig), "first");
  }
  clipboard.text = "second";
  form.OnClick(TextForm::kPasteText);
  EXPECT_EQ(window.Text(TextForm::kTextOrig), "second");
}

TEST_F(TextFormTest, TranslateLeavesShortTextsAndKeepsTrailingLineBreaks) {
  UseEngine();
  auto host = Host("access");
  clipboard.text.reset();
  Load(host->Application());
  // 0x30001 is 196609, the number that the call sequence below shows for InitTranslation and
  // SetTrdLanguage.
  form_engine.current_direction = 0x30001;
  // Texts under three characters come back unchanged. A trailing run of newlines is split off, the
  // rest is translated and the run is put back. Tabs and other control characters are removed
  // before the engine sees the text, so "one\ttwo\x01" comes back as "<onetwo>".
  const struct {
    std::string source, result;
  } cases[] = {
      {"", ""},
      {"a", "a"},
      {"ab", "ab"},
      {"\r\n", "\r\n"},
      {"abc", "<abc>"},
      {"Good day\r\n\r\n", "<Good day>\r\n\r\n"},
      {"one\ttwo\x01\r\n\r\n", "<onetwo>\r\n\r\n"},
  };
  for (const auto& c : cases) {
    window.SetText(TextForm::kTextOrig, c.source);
    form.OnClick(TextForm::kTrdButton);
    EXPECT_EQ(window.Text(TextForm::kTextTrd), c.result) << c.source;
    // Translating never changes the source box.
    EXPECT_EQ(window.Text(TextForm::kTextOrig), c.source);
  }
  // The current direction opened, the server's progress off, then the text.
  form_engine.calls.clear();
  window.SetText(TextForm::kTextOrig, "Hello");
  form.OnClick(TextForm::kTrdButton);
  // The engine's own progress is turned off before the text is sent, and the direction is read and
  // set again on each click.
  EXPECT_EQ(form_engine.calls,
            (std::vector<std::string>{"GetCurrTrdLang()", "InitTranslation(196609)", "SetTrdAutoProgress(0)",
                                      "GetParamLong(130)", "SetProgressStatus(0)", "SetTrdLanguage(196609)",
                                      "TranslateText(Hello)"}));
  EXPECT_TRUE(box.calls.empty());
}

TEST_F(TextFormTest, ClicksWhileATextTranslatesAreIgnored) {
  UseEngine();
  auto host = Host("access");
  Load(host->Application());
  window.SetText(TextForm::kTextOrig, "Hello");
  // Runs during the translation; the nested Translate and Exit clicks must both be ignored.
  form_engine.on_translate = [this] {
    form.OnClick(TextForm::kTrdButton);
    form.OnClick(TextForm::kExitButton);
  };
  form.OnClick(TextForm::kTrdButton);
  EXPECT_EQ(CountOf(form_engine.calls, "TranslateText(Hello)"), 1u);
  EXPECT_EQ(window.Text(TextForm::kTextTrd), "<Hello>");
  EXPECT_EQ(window.closes, 0);
  // Once the handler is gone, Exit closes the window.
  form_engine.on_translate = nullptr;
  form.OnClick(TextForm::kExitButton);
  EXPECT_EQ(window.closes, 1);
}

TEST_F(TextFormTest, ChangeShowsTheDirectionTabOnlyThenPutsTheMaskBack) {
  UseEngine();
  auto host = Host("access");
  Load(host->Application());
  // 0x1F is 31, the value written back after the dialog. While the dialog is open the mask is 2,
  // so only the direction tab shows.
  form_engine.option_tabs = 0x1F;
  form_engine.calls.clear();
  // The handler checks the mask while the dialog is open and changes the direction name, which the
  // label then reads through GetTrdLangName(-1).
  form_engine.on_options = [this] {
    EXPECT_EQ(form_engine.option_tabs, 2);
    form_engine.direction_name = "German - French";
  };
  form.OnClick(TextForm::kChgButton);
  EXPECT_EQ(form_engine.calls,
            (std::vector<std::string>{"GetParamLong(0x1000000)", "SetParamLong(0x1000000,2)", "SetParentForeground()",
                                      "ShowDlgOptions(1)", "RestoreParent()", "SetParamLong(0x1000000,31)",
                                      "GetTrdLangName(-1)"}));
  EXPECT_EQ(form_engine.option_tabs, 0x1F);
  EXPECT_EQ(window.Text(TextForm::kLngLabel), "German - French");
}

TEST_F(TextFormTest, AFailedOptionsDialogStillPutsTheMaskAndParentBack) {
  UseEngine();
  auto host = Host("access");
  Load(host->Application());
  form_engine.option_tabs = 7;
  // The failing dialog must still restore the mask 7 and the parent, report one message naming the
  // button, and leave the label unchanged.
  form_engine.failing = {"ShowDlgOptions"};
  form.OnClick(TextForm::kChgButton);
  EXPECT_EQ(form_engine.option_tabs, 7);
  EXPECT_EQ(CountOf(form_engine.calls, "RestoreParent()"), 1u);
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_NE(box.calls[0].text.find("ChgButton"), std::string::npos);
  EXPECT_EQ(window.Text(TextForm::kLngLabel), "English - Spanish");
}

TEST_F(TextFormTest, WithoutTheEngineTheButtonsDoNothing) {
  auto host = Host("access");
  clipboard.text = "Some text";
  // With the engine unavailable, CreateEngine gets no engine, so the buttons do nothing and show
  // no message.
  engine_available = false;
  CreateEngine();
  Load(host->Application());
  form.OnClick(TextForm::kChgButton);
  form.OnClick(TextForm::kTrdButton);
  // The label stays empty, while the source is still filled from the clipboard.
  EXPECT_EQ(window.Text(TextForm::kLngLabel), "");
  EXPECT_EQ(window.Text(TextForm::kTextTrd), "");
  EXPECT_EQ(window.Text(TextForm::kTextOrig), "Some text");
  EXPECT_TRUE(box.calls.empty());
}

TEST_F(TextFormTest, ExitUnloadsAndEachShowingStartsAfresh) {
  auto host = Host("access");
  form.SetActiveOfficeApp(host->Application());
  // A host without a display has no view: nothing is loaded.
  dialogs.make_views = false;
  // Show asks for the dialog by name. With no view returned nothing is loaded, so the clipboard is
  // never read.
  form.Show();
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].dialog_name, "VlmTrd.TranslateText");
  EXPECT_EQ(clipboard.reads, 0);
  // Each showing asks for a view of its own and ends detached.
  dialogs.make_views = true;
  form.Show();
  form.Show();
  // Each Show made its own dialog request: one from before, plus these two.
  EXPECT_EQ(dialogs.calls.size(), 3u);
  // Attaching by hand lets Exit be checked without a display.
  form.Attach(&window);
  form.OnClick(TextForm::kExitButton);
  EXPECT_EQ(window.closes, 1);
}

}  // namespace
}  // namespace vlmtrd::test
