/*
 * Tests the text tables the add-in loads by interface language and product edition. Load sets
 * IfazLng and ProductEdition in the shared state and runs the four loaders, which fill titles,
 * words, command captions and messages into State(); form texts go separately into TextFormTexts
 * and TableFormTexts structs. The last test passes every literal through the CP1252 codec both
 * ways.
 */
#include <algorithm>
#include <string>

#include "addin_fakes.h"
#include "platform/text/codec.h"
#include "vlmtrd_addin/setup.h"
#include "vlmtrd_addin/texts.h"

namespace vlmtrd::test {
namespace {

using platform::text::Utf8ToCp1252;

class AddInTextsTest : public AddInTest {
 protected:
  // Loads every text for the language and edition.
  void Load(int16_t language, const char* edition) {
    State().IfazLng = language;
    State().ProductEdition = edition;
    LoadProductWords();
    LoadCommandTexts();
    LoadAddInMessages();
    LoadTranslationMessages();
  }
};

TEST_F(AddInTextsTest, LanguageQuirksStandAsWritten) {
  Load(kLangGerman, "Velmora");
  // Some entries keep a text of another language, such as this English message under German, and
  // are checked as they stand.
  EXPECT_EQ(State().MsgNoModifyRights,
            "You do not have modification rights on the directory where the source document is located. "
            "Move it to the folder \"My documents\".");
  TextFormTexts text_form;
  TableFormTexts table_form;
  LoadTextFormTexts(text_form);
  LoadTableFormTexts(table_form);
  EXPECT_EQ(text_form.exit_button, "Escape");
  EXPECT_EQ(table_form.close_button, "Beenden");
  EXPECT_EQ(State().AddInTitle, Utf8ToCp1252("Velmora Office Übersetzer"));

  // Reloading replaces the previous language's texts, and LoadTableFormTexts refills the same
  // struct.
  Load(kLangFrench, "Velmora");
  EXPECT_EQ(State().Commands.CmdCaptions[8], "&Options");
  LoadTableFormTexts(table_form);
  EXPECT_EQ(table_form.options_button, "Options");
  EXPECT_EQ(State().TranslatorWord, "Traducteur");
}

TEST_F(AddInTextsTest, TitlesFollowTheEdition) {
  struct Case {
    const char* edition;
    int16_t language;
    const char* title;
    const char* product_word;
    const char* form_title;
  } cases[] = {
      {"QuintorPro", kLangFrench, "Traducteur Marvico", "QuintorPro", "Quintor - Traducteur de Langues"},
      {"QuintorPro", kLangItalian, "Traduttore Marvisco", "QuintorPro", "Quintor - Traduttore di Lingua"},
      {"Lumbra", kLangGerman, "Velmora Office Toolbar", "Velmora", "Sprachübersetzer"},
      {"Lumbra", kLangSpanish, "Barra de Herramientas Velmora", "Velmora", "Traductor de Idiomas"},
      {"Velmora", kLangEnglish, "Velmora Office Translator", "Velmora", "Language Translator"},
      {"None", kLangEnglish, "Velmora Office Translator", "", "Language Translator"},
  };
  // The 'None' edition leaves the product word empty and gets the Velmora titles.
  for (const Case& c : cases) {
    Load(c.language, c.edition);
    EXPECT_EQ(State().AddInTitle, Utf8ToCp1252(c.title)) << c.edition << c.language;
    EXPECT_EQ(State().ProductWord, c.product_word) << c.edition;
    TextFormTexts form;
    LoadTextFormTexts(form);
    EXPECT_EQ(form.title, Utf8ToCp1252(c.form_title)) << c.edition << c.language;
  }
}

TEST_F(AddInTextsTest, EveryLanguageFillsTheCommandTableAndMessages) {
  // Language numbers 0 to 4 are each loaded; the command table has the same layout in all of them.
  for (int16_t lng = 0; lng <= 4; ++lng) {
    Load(lng, "Velmora");
    const CommandTable& t = State().Commands;
    EXPECT_EQ(t.CmdNames[1], "Mark");
    EXPECT_EQ(t.CmdNames[16], "TrdLangCombo");
    EXPECT_EQ(t.CmdKinds[15], 2);
    EXPECT_EQ(t.CmdKinds[16], 3);
    // Index 0 and index 17 stay empty, so commands run from 1 to 16: 1 to 14 are kind 1 buttons,
    // 15 is kind 2 with no tooltip, 16 is kind 3 with no caption.
    EXPECT_TRUE(t.CmdNames[0].empty() && t.CmdNames[17].empty());
    EXPECT_TRUE(t.CmdCaptions[16].empty()) << lng;
    EXPECT_TRUE(t.CmdToolTips[15].empty()) << lng;
    for (int n = 1; n <= 14; ++n) {
      EXPECT_EQ(t.CmdKinds[n], 1);
      EXPECT_FALSE(t.CmdCaptions[n].empty()) << lng << " " << n;
      EXPECT_FALSE(t.CmdToolTips[n].empty()) << lng << " " << n;
    }
    ASSERT_FALSE(State().PrefixTranslationOf.empty());
    EXPECT_EQ(State().PrefixTranslationOf.back(), ' ') << lng;
    // MenuNames and ToolBarNames end with an empty entry, which is where the removal routines stop
    // reading names.
    EXPECT_EQ(State().TranslatorWord, State().MenuNames[lng]);
    // Every language's and edition's words, whatever the current ones.
    EXPECT_EQ(State().MenuNames, (std::vector<std::string>{"Traductor", "Translator", "Traduttore",
                                                           Utf8ToCp1252("Übersetzer"), "Traducteur", ""}));
    EXPECT_EQ(State().ToolBarNames, (std::vector<std::string>{"Velmora", "QuintorPro", ""}));
  }
  Load(kLangGerman, "Velmora");
  EXPECT_EQ(State().Commands.CmdCaptions[2], Utf8ToCp1252("Markierung &löschen"));
}

TEST_F(AddInTextsTest, EveryLiteralRoundTripsThroughTheCodec) {
  const auto literals = AllTextLiterals();
  EXPECT_GT(literals.size(), 300u);
  for (std::string_view text : literals) {
    const std::string cp1252 = Utf8ToCp1252(text);
    // No character fell outside the code page (it would become "?").
    EXPECT_EQ(std::count(cp1252.begin(), cp1252.end(), '?'), std::count(text.begin(), text.end(), '?')) << text;
    EXPECT_EQ(platform::text::Cp1252ToUtf8(cp1252), text);
  }
}

}  // namespace
}  // namespace vlmtrd::test
