// The application object as a facade: calls forwarded to its companions,
// the results when a companion cannot be made, the translation object's
// life, and companions that outlive the application object.
#include "app_fixture.h"

namespace lingoport {
namespace {

using namespace lingoport::testing;
using platform::component::E_FAIL;
using platform::component::S_OK;

using AppForwardingTest = AppFixture;

TEST_F(AppForwardingTest, TheTranslationObjectIsMadeOnUseAndDroppedByCloseTranslate) {
  auto app = NewApp();
  EXPECT_EQ(app->CloseTranslate(), S_OK);
  EXPECT_EQ(Log().translation_made, 0);  // nothing to close, nothing made

  intptr_t handle = 0;
  EXPECT_EQ(app->InitTranslation(0x00000001, &handle), S_OK);
  EXPECT_EQ(handle, 1001);
  EXPECT_EQ(Log().translation_made, 1);
  EXPECT_EQ(app->CloseTranslate(), S_OK);
  EXPECT_EQ(Log().calls, (std::vector<std::string>{"Translation.InitTranslation 1",
                                                    "Translation.CloseTranslate"}));
  EXPECT_EQ(app->GetTrdHandle(&handle), S_OK);
  EXPECT_EQ(handle, -1);  // a fresh object, no direction open
  EXPECT_EQ(Log().translation_made, 2);

  // The current direction comes from the translation object once it exists.
  Log().translation_trd_lang = 0x00040003;
  EXPECT_EQ(Long(app, 0x82), 4);
}

TEST_F(AppForwardingTest, CompanionsThatCannotBeMadeGiveTheirNeutralResults) {
  Unregister(CLSID_VlmTranslation);
  Unregister(CLSID_UserInterface);
  Unregister(CLSID_VlmLanguage);
  auto app = NewApp();
  intptr_t handle = 5;
  EXPECT_EQ(app->InitTranslation(1, &handle), S_OK);
  EXPECT_EQ(handle, -1);
  handle = 5;
  EXPECT_EQ(app->GetTrdHandle(&handle), S_OK);
  EXPECT_EQ(handle, -1);
  Bstr translated = Text("untouched");
  int32_t code = 77;
  EXPECT_EQ(app->TranslateSentence(Text("Hello").Get(), translated.Put(), &code), S_OK);
  EXPECT_EQ(translated.Get(), nullptr);  // Put released it; nothing written
  EXPECT_EQ(code, 77);
  IUnknown* translate = reinterpret_cast<IUnknown*>(1);
  EXPECT_EQ(app->GetCurITrdTranslate(&translate), S_OK);
  EXPECT_EQ(translate, nullptr);

  Bstr text = Text("untouched");
  BSTR raw = text.Get();
  EXPECT_EQ(app->LoadString(1, &raw), S_OK);
  EXPECT_EQ(raw, text.Get());
  int32_t language = 77;
  EXPECT_EQ(app->GetTextLanguage(Text("Hola").Get(), &language), S_OK);
  EXPECT_EQ(language, 77);
}

TEST_F(AppForwardingTest, SettingsAndOptionsForwarders) {
  auto app = NewApp();
  // A failure of the settings object is kept for most calls, not for the
  // two settings-file variable calls.
  Bstr value;
  EXPECT_EQ(app->ReadSettingsFileDataStr(Text("Options").Get(), Text("Missing").Get(), value.Put()), S_OK);
  EXPECT_EQ(app->SaveSettingsFileDataStr(Text("Options").Get(), Text("Bad").Get(), Text("a\r\nb").Get()), S_OK);
  EXPECT_EQ(app->SaveRegKeyStr(0, Text("Software\\Velmora\\Q").Get(), Text("V").Get(), Text("a\r\nb").Get()), E_FAIL);
  ASSERT_EQ(app->SaveRegKeyStr(0, Text("Software\\Velmora\\Q").Get(), Text("V").Get(), Text("v").Get()), S_OK);
  ComPtr<IAppSettings> settings;
  ASSERT_EQ(app->GetIAppSettings(settings.Put()), S_OK);
  Bstr read;
  EXPECT_EQ(settings->ReadRegKeyStr(0, Text("Software\\Velmora\\Q").Get(), Text("V").Get(), read.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(read.Get()), "v");

  // Without an options object: E_FAIL and nothing written; identification
  // gives 0.
  Unregister(CLSID_AppOptions);
  auto bare = NewApp();
  int32_t trd_lang = 77;
  EXPECT_EQ(bare->GetCurrTrdLang(&trd_lang), E_FAIL);
  EXPECT_EQ(trd_lang, 77);
  EXPECT_EQ(Identify(bare, 2, 1), 0);
  ComPtr<IAppOptions> options;
  EXPECT_EQ(bare->GetIAppOptions(options.Put()), E_FAIL);

  // Without an interface-language catalogue the ribbon keeps its
  // placeholders and has no pictures.
  Bstr xml = Text("x");
  EXPECT_EQ(app->GetOfficeRibbon(1, xml.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(xml.Get()).rfind("<customUI ", 0), 0u);
  EXPECT_NE(BstrToAnsi(xml.Get()).find("label=\"%LabelTabVelmora%\""), std::string::npos);
  IUnknown* image = reinterpret_cast<IUnknown*>(1);
  EXPECT_EQ(app->GetRibbonImage(1, 1, &image), S_OK);
  EXPECT_EQ(image, nullptr);
}

TEST_F(AppForwardingTest, CompanionsHeldPastTheLastReleaseAreDetached) {
  auto app = NewApp();
  ASSERT_EQ(app->SetAppName(Text("Quintor").Get()), S_OK);
  ComPtr<IVlmTranslation> translation;
  ComPtr<IUserInterface> ui;
  ComPtr<IAppOptions> options;
  ASSERT_EQ(app->GetIVlmTranslation(translation.Put()), S_OK);
  ASSERT_EQ(app->GetIUserInterface(ui.Put()), S_OK);
  ASSERT_EQ(app->GetIAppOptions(options.Put()), S_OK);
  // Attached, they reach the application object.
  Bstr text;
  int32_t code = 0;
  ASSERT_EQ(translation->TranslateSentence(Text("Hi").Get(), text.Put(), &code), S_OK);
  EXPECT_EQ(BstrToAnsi(text.Get()), "[Quintor] Hi");
  // A translation object dropped by CloseTranslate but kept by the client
  // is detached as well.
  ComPtr<IVlmTranslation> old = translation;
  ASSERT_EQ(app->CloseTranslate(), S_OK);
  ASSERT_EQ(app->GetIVlmTranslation(translation.Put()), S_OK);
  ASSERT_NE(old.Get(), translation.Get());

  app.Reset();
  EXPECT_EQ(Log().detached, 4);  // options, both translation objects, user interface
  EXPECT_EQ(translation->TranslateSentence(Text("Hi").Get(), text.Put(), &code), E_FAIL);
  EXPECT_EQ(old->TranslateSentence(Text("Hi").Get(), text.Put(), &code), E_FAIL);
  Bstr name;
  EXPECT_EQ(ui->LoadString(1, name.Put()), E_FAIL);
  int32_t language = 0;
  EXPECT_EQ(options->GetIfazLng(&language), E_FAIL);
}

TEST_F(AppForwardingTest, ForwardedCallsReachTheCompanions) {
  auto app = NewApp();
  ASSERT_EQ(app->SetAppName(Text("Caller").Get()), S_OK);
  Bstr text;
  EXPECT_EQ(app->LoadString(5, text.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(text.Get()), "Caller");
  int32_t language = -1;
  EXPECT_EQ(app->GetTextLanguage(Text("Hallo").Get(), &language), S_OK);
  EXPECT_EQ(language, 3);
  EXPECT_EQ(app->ShowDlgAbout(), platform::component::E_NOTIMPL);  // the companion's own result
  EXPECT_EQ(Log().ui_made, 1);
  EXPECT_EQ(Log().language_made, 1);
}

}  // namespace
}  // namespace lingoport
