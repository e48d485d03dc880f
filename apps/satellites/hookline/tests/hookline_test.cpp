// Hookline's logic over a pass-through application object: the paragraph
// buffer and its cleaning, translations and chunks, the clipboard forms, the
// shared string result, languages, look-ups, the progress window, and what
// a host is told when the server or the product is missing.

#include <climits>
#include <cstring>
#include <optional>

#include "../../../client/tests/client_fixture.h"
#include "hookline/hookline.h"
#include "pass_through_application.h"

namespace hookline {
namespace {

using test::PassThroughApplication;

class HooklineTest : public client::test::ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    RegisterProgId();
  }
  // The library's object over `app` (null: the creation fails), started as
  // the loader starts it.
  std::unique_ptr<CHookline> Start(PassThroughApplication* app) {
    auto hook = std::make_unique<CHookline>(SetupWith(app, "/opt/host/macrohost"));
    hook->InitInstance();
    return hook;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& call : ui_.message_box.calls) texts.push_back(call.text);
    return texts;
  }
  PassThroughApplication app_;
};

TEST_F(HooklineTest, StartIdentifiesTheLibraryAndTakesTheProgramNameAsHostName) {
  app_.strings[8192] = "Macro Host";
  auto hook = Start(&app_);
  EXPECT_EQ(hook->module_name(), "Hookline.dll");
  EXPECT_EQ(hook->translation_handle(), -1);
  EXPECT_EQ(hook->current_direction(), -1);
  EXPECT_EQ(app_.calls.front(), "InitAppExecPath(/opt/host/macrohost,-1)");
  EXPECT_NE(std::find(app_.calls.begin(), app_.calls.end(), "InitAppExecPath(Hookline.dll,-1)"),
            app_.calls.end());
  EXPECT_EQ(app_.calls.back(), "SetParamStr(8192,Macro Host)");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(HooklineTest, ParagraphHoldsAtMost64000CharactersAndIsCleanedOfQuotes) {
  auto hook = Start(&app_);
  const std::string first(40000, 'a');
  EXPECT_EQ(hook->QobSetParagraph(first), 1);
  EXPECT_EQ(hook->QobSetParagraph(std::string(40000, 'b')), 0);
  EXPECT_EQ(hook->paragraph(), first);
  EXPECT_EQ(hook->QobSetParagraph(std::string(24000, 'c')), 1);  // exactly 64000 fits
  EXPECT_EQ(hook->QobSetParagraph("d"), 0);
  hook->QobEnd();
  EXPECT_TRUE(hook->paragraph().empty());

  // Typographic single quotes, the acute and grave accents become
  // apostrophes, the euro sign goes, the double quotes stay.
  ASSERT_EQ(hook->QobInit(0x00010000), 1);
  EXPECT_EQ(hook->QobSetParagraph("\x91it\x92s \xB4q`\x80 "), 1);
  EXPECT_EQ(hook->QobSetParagraph("\x93" "d\x94\x80"), 1);
  hook->QobTranslate();
  ASSERT_EQ(app_.translated.size(), 1u);
  EXPECT_EQ(app_.translated[0], "'it's 'q' \x93" "d\x94");
}

TEST_F(HooklineTest, TranslationEmptiesTheBufferAndChunksAreClamped) {
  auto hook = Start(&app_);
  ASSERT_EQ(hook->QobInit(0x00010000), 1);
  hook->QobSetParagraph("abcdefghijklmnopqrst");
  EXPECT_EQ(hook->QobTranslate(), "abcdefghijklmnopqrst");
  EXPECT_NE(std::find(app_.calls.begin(), app_.calls.end(), "SetTrdLanguage(65536)"), app_.calls.end());
  EXPECT_EQ(hook->QobTranslatedLength(), 20);
  struct Case {
    int32_t start, count;
    const char* chunk;
  } cases[] = {
      {5, 100, "fghijklmnopqrst"}, {30, 10, ""},  {-4, 3, "abc"},        {2, -5, ""},
      {INT_MAX, INT_MAX, ""},      {19, INT_MAX, "t"}, {INT_MIN, INT_MIN, ""}, {20, 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hook->QobTranslatedChunk(c.start, c.count), c.chunk) << c.start << "," << c.count;
  // The buffer was emptied by the first translation.
  EXPECT_EQ(hook->QobTranslate(), "");
  EXPECT_EQ(app_.translated.size(), 1u);
  EXPECT_EQ(hook->QobTranslatedLength(), 0);
}

TEST_F(HooklineTest, InitFailsForTheHandlesThatMeanNoDirection) {
  app_.handles = {{1, 0}, {2, -1}, {3, -2}, {4, -3}};
  auto hook = Start(&app_);
  const std::pair<int32_t, int32_t> cases[] = {{1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}};
  for (const auto& [direction, result] : cases) {
    EXPECT_EQ(hook->QobInit(direction), result) << direction;
    EXPECT_EQ(hook->current_direction(), direction);
    EXPECT_EQ(app_.calls.back(), "SetTrdAutoProgress(0)");
  }
}

TEST_F(HooklineTest, ClipboardNeedsAnOpenDirectionAndKeepsTheLastTranslation) {
  auto hook = Start(&app_);
  ui_.clipboard.text = "copied";
  EXPECT_EQ(hook->QobTranslateClipBrd(), "");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Clipboard Error"});
  EXPECT_TRUE(app_.translated.empty());

  ASSERT_EQ(hook->QobInit(0x00010000), 1);
  EXPECT_EQ(hook->QobTranslateClipBrd(), "copied");
  // No text on the clipboard: the "$" form gives the empty text, the last
  // translation stays for the B form.
  ui_.clipboard.text.reset();
  EXPECT_EQ(hook->QobTranslateClipBrd(), "");
  EXPECT_EQ(hook->last_translation(), "copied");
  EXPECT_EQ(Messages().size(), 1u);
  // A text that does not fit the buffer is refused quietly.
  ui_.clipboard.text = std::string(64001, 'x');
  EXPECT_EQ(hook->QobTranslateClipBrd(), "");
  EXPECT_EQ(app_.translated.size(), 1u);
}

TEST_F(HooklineTest, StringGettersShareOneResult) {
  app_.values["Software\\Velmora|Path"] = "C:\\Velmora";
  app_.urls["UrlCompany"] = "https://velmora.example/";
  auto hook = Start(&app_);
  const StableText& value = hook->WPReadRegOptionStr(0, "Software\\Velmora", "Path");
  EXPECT_EQ(value, "C:\\Velmora");
  const char* pointer = value.c_str();
  hook->WPGetUrlAddress("UrlCompany", -1);
  EXPECT_STREQ(pointer, "https://velmora.example/");
  EXPECT_EQ(&value, &hook->WPGetUrlAddress("UrlCompany", -1));

  platform::component::Bstr owned = platform::component::Bstr::Attach(
      hook->ReadRegOptionStr(0, "Software\\Velmora", "Path"));
  EXPECT_EQ(owned.ToAnsi(), "C:\\Velmora");
  // A numeric getter whose call fails answers 0.
  app_.longs[4] = 9;
  EXPECT_EQ(hook->GetParamLong(4), 9);
  EXPECT_EQ(hook->GetParamLong(12345), 0);
}

TEST_F(HooklineTest, LanguagesDirectionsAndChoiceControls) {
  auto hook = Start(&app_);
  int32_t pair[2] = {5, 5};
  EXPECT_EQ(hook->QobGetLanguajes("the house", pair), 1);
  EXPECT_EQ(pair[0], 1);
  EXPECT_EQ(pair[1], -1);
  EXPECT_EQ(hook->current_direction(), 1);
  EXPECT_EQ(hook->GetTrdDefLang(), 0x00010000);
  EXPECT_EQ(hook->current_direction(), 0x00010000);
  EXPECT_EQ(hook->QobGetWorldLanguaje("the house"), 1);
  EXPECT_EQ(hook->current_direction(), 0x00010000);  // not changed by the language

  ui_.windows.live[42] = 0;
  ui_.windows.choices[42] = {};
  EXPECT_EQ(hook->QobGetLangPairs(42), 3);
  EXPECT_EQ(ui_.windows.choices[42].entries.size(), 3u);
  EXPECT_EQ(hook->QobGetLangPairs(0), 0);
  EXPECT_EQ(hook->QobGetLangPairs(43), 0);  // not a choice control
}

TEST_F(HooklineTest, LookUpWritesOnlyTheTypeCodeAndCutsTheTranslation) {
  app_.word_type = "SSXXVV";
  app_.word_translation = std::string(300, 'm');
  auto hook = Start(&app_);
  char type[8];
  std::memset(type, '#', sizeof type);
  const char* translation = nullptr;
  EXPECT_EQ(hook->QobFindDiccWord("house", type, &translation), 1);
  EXPECT_STREQ(type, "SS");
  EXPECT_EQ(type[3], '#');  // nothing written past the code and its NUL
  ASSERT_NE(translation, nullptr);
  EXPECT_EQ(std::string(translation), std::string(259, 'm'));
  EXPECT_EQ(hook->QobFindDiccWord("house", nullptr, nullptr), 1);
}

TEST_F(HooklineTest, ProgressWindowGivesTheParentBackOnce) {
  app_.strings[8192] = "Host";
  auto hook = Start(&app_);
  app_.calls.clear();
  hook->GasInit("Working");
  hook->GasEnd();
  hook->GasEnd();
  EXPECT_EQ(app_.calls,
            (std::vector<std::string>{"SetProgressStatus(-1)", "SetParentForeground",
                                      "SetCaptionAndTitle(Host,Working)", "ShowDlgProgress",
                                      "EndDlgProgress", "RestoreParent"}));
}

// The server missing: the host is told and keeps running, and every call
// answers its failure value.
TEST_F(HooklineTest, WithoutTheServerEveryCallAnswersItsFailureValue) {
  platform::system::registry::DeleteKey(platform::system::Hive::kClassesRoot, client::test::kProgId);
  auto hook = Start(&app_);  // would throw through the fatal-exit hook if it ended the process
  EXPECT_EQ(Messages(), std::vector<std::string>{"COM Object is not registered"});
  EXPECT_EQ(hook->application(), nullptr);
  EXPECT_TRUE(app_.calls.empty());

  EXPECT_EQ(hook->InitHookline("Software\\Velmora LLC\\X", "Host"), 0);
  EXPECT_EQ(hook->QobInit(1), 0);
  EXPECT_EQ(hook->QobSetParagraph("text"), 0);
  EXPECT_EQ(hook->QobTranslate(), "");
  EXPECT_EQ(hook->QobTranslatedChunk(0, 5), "");
  EXPECT_EQ(hook->GasInitWnd("t"), 0);
  EXPECT_EQ(hook->GasCancel(), 0);
  EXPECT_EQ(hook->GetTrdDefLang(), -1);
  EXPECT_EQ(hook->QobGetLanguaje("t"), -1);
  int32_t pair[2] = {5, 5};
  EXPECT_EQ(hook->QobGetLanguajes("t", pair), -1);
  EXPECT_EQ(pair[0], -1);
  EXPECT_EQ(hook->QobGetWorldLanguaje("t"), -1);
  EXPECT_EQ(hook->QobGetLangPairs(42), 0);
  char type[4] = "zz";
  const char* translation = nullptr;
  EXPECT_EQ(hook->QobFindDiccWord("w", type, &translation), 0);
  EXPECT_STREQ(type, "");
  EXPECT_STREQ(translation, "");
  EXPECT_EQ(hook->EditDictionary(nullptr, 1), 0);
  EXPECT_EQ(hook->QobDownloadTransDict(), 0);
  EXPECT_EQ(hook->ReadRegOptionStr(0, "k", "v"), nullptr);
  EXPECT_EQ(hook->WPReadRegOptionStr(0, "k", "v"), "");
  EXPECT_EQ(hook->ReadRegOptionDw(0, "k", "v"), 0);
  EXPECT_EQ(hook->SaveRegOptionStr(0, "k", "v", "t"), 0);
  EXPECT_EQ(hook->SaveRegOptionDw(0, "k", "v", 1), 0);
  EXPECT_EQ(hook->GetRegistryOptionStr("v"), nullptr);
  EXPECT_EQ(hook->GetRegistryOptionDw("v"), 0);
  EXPECT_EQ(hook->GetParamStr(2), nullptr);
  EXPECT_EQ(hook->GetParamLong(4), 0);
  EXPECT_EQ(hook->SetParamStr(8192, nullptr), 0);
  EXPECT_EQ(hook->SetParamLong(4, 1), 0);
  EXPECT_EQ(hook->GetUrlAddress("UrlCompany", -1), nullptr);
  EXPECT_EQ(hook->WPGetUrlAddress("UrlCompany", -1), "");
  EXPECT_EQ(hook->QobOpciones(), 0);
  // Without a direction the clipboard form says so, as with a server.
  EXPECT_EQ(hook->QobTranslateClipBrd(), "");
  EXPECT_EQ(Messages().back(), "Clipboard Error");
}

// A host that is no product: the message is shown, the object stays, and
// the macro's product key identifies the product.
TEST_F(HooklineTest, AnUnidentifiedHostIsToldAndIdentifiedByItsKey) {
  app_.app_type = 0;
  auto hook = Start(&app_);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"Product identification failed, Please reinstall the program."});
  ASSERT_NE(hook->application(), nullptr);
  EXPECT_EQ(hook->app_type(), 0);
  app_.app_type = 2;
  EXPECT_EQ(hook->InitHookline("Software\\Velmora LLC\\Velmora Translator 5.0", "Sheet Host"), 1);
  EXPECT_EQ(hook->app_type(), 2);
  EXPECT_NE(std::find(app_.calls.begin(), app_.calls.end(),
                      "Init(-2147483646,Software\\Velmora LLC\\Velmora Translator 5.0,-1)"),
            app_.calls.end());
  EXPECT_EQ(app_.calls.back(), "SetParamStr(8192,Sheet Host)");
}

TEST_F(HooklineTest, ShellOpensTheTargetAsOneArgument) {
  auto hook = Start(&app_);
  EXPECT_EQ(hook->QobShellExecute("/tmp/a file; rm -rf x.txt"), 1);
  ASSERT_EQ(spawned_.size(), 1u);
  EXPECT_EQ(spawned_[0].back(), "/tmp/a file; rm -rf x.txt");
  EXPECT_EQ(hook->QobShellExecute(""), 1);
  EXPECT_EQ(spawned_.size(), 1u);
}

// A pointer a host kept never dangles: it shows the newest text while that
// fits, and an older one (still a whole text) after the buffer grew.
TEST_F(HooklineTest, KeptPointersStayReadable) {
  StableText text;
  text.Assign("short");
  const char* kept = text.c_str();
  text.Assign("longer text");
  EXPECT_STREQ(kept, "longer text");
  text.Assign(std::string(1000, 'x'));
  EXPECT_STREQ(kept, "longer text");  // the retired buffer, not freed memory
  EXPECT_EQ(text.view(), std::string(1000, 'x'));
  text.Assign(text.view().substr(990));  // a piece of itself
  EXPECT_EQ(text, std::string(10, 'x'));
  text.Clear();
  EXPECT_STREQ(text.c_str(), "");
}

}  // namespace
}  // namespace hookline
