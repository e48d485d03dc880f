// The installed libhookline.so in a staged installation, driven as a macro
// drives it: loaded into a host the product table does not know (the test
// program), which is told so and keeps running; identified by a product key;
// English to Spanish; a paragraph translated by the real server and engine;
// the clipboard forms; B results freed by the caller, narrow ones never.
// One case: a process holds one staged installation.
#include <gtest/gtest.h>

#include <string>

#include "platform/component/bstr.h"
#include "export_of.h"
#include "platform/modules/modules.h"
#include "platform/ui/fakes.h"
#include "qob_test/staged_install.h"

namespace {

using platform::component::BSTR;
using platform::component::BstrFree;
using platform::component::BstrToAnsi;
using platform::modules::Module;

constexpr int32_t kEnToEs = 1;  // English source, Spanish target
constexpr const char* kProductKey = "Software\\Velmora LLC\\Velmora Translator 5.0";

class HooklineEndToEndTest : public qob::test::StagedInstallFixture {
 protected:
  void TearDown() override {
    lib_ = Module();  // the library ends its state while the servers are there
    StagedInstallFixture::TearDown();
  }
  template <typename F>
  F* Fn(const char* name) {
    return hookline::test::ExportOf<F>(lib_, name);
  }
  // Takes a B result and frees it, as the host must.
  static std::string Take(BSTR text) {
    std::string narrow = BstrToAnsi(text);
    BstrFree(text);
    return narrow;
  }
  platform::ui::FakeServices ui_;
  Module lib_;
};

TEST_F(HooklineEndToEndTest, AMacroTranslatesThroughTheInstalledServer) {
  std::string error;
  lib_ = Module::LoadFile(EngineFile("libhookline.so"), &error);
  ASSERT_TRUE(lib_.IsLoaded()) << error;
  // The test program is no product: the host hears it and runs on.
  ASSERT_EQ(ui_.message_box.calls.size(), 1u);
  EXPECT_EQ(ui_.message_box.calls[0].text, "Product identification failed, Please reinstall the program.");

  using Number = int32_t;
  EXPECT_EQ(Fn<Number(Number, const char*, const char*, Number)>("InitHookline")(0, kProductKey, "Sheet Host", 0), 1);
  EXPECT_EQ(Fn<Number(Number)>("GetParamLong")(0x2000 /* not numeric */), 0);
  ASSERT_EQ(Fn<Number(Number)>("QobInit")(kEnToEs), 1);
  ASSERT_EQ(Fn<Number(const char*)>("QobSetParagraph")("the house"), 1);
  const char* translation = Fn<const char*()>("QobTranslate$")();
  EXPECT_STREQ(translation, "la casa");
  EXPECT_EQ(Fn<Number()>("QobTranslatedLength")(), 7);
  EXPECT_STREQ(Fn<const char*(Number, Number)>("QobTranslatedChunk")(3, 100), "casa");
  EXPECT_EQ(Take(Fn<BSTR(Number, Number)>("BQobTranslatedChunk")(0, 2)), "la");
  // The buffer went with the first translation.
  EXPECT_STREQ(Fn<const char*()>("QobTranslate$")(), "");
  EXPECT_EQ(Take(Fn<BSTR()>("BQobTranslate")()), "");

  // The clipboard: its text translated, then with no text the B form gives
  // the last translation again.
  ui_.clipboard.text = "the house";
  EXPECT_EQ(Take(Fn<BSTR()>("BQobTranslateClipBrd")()), "la casa");
  ui_.clipboard.text.reset();
  EXPECT_STREQ(Fn<const char*()>("QobTranslateClipBrd$")(), "");
  EXPECT_EQ(Take(Fn<BSTR()>("BQobTranslateClipBrd")()), "la casa");
  EXPECT_EQ(ui_.message_box.calls.size(), 1u);

  // The product's settings through the server; the string getters share
  // one result.
  const char* first = Fn<const char*(const char*, Number)>("WPGetUrlAddress")("UrlCompany", -1);
  const std::string company = first;
  EXPECT_EQ(Take(Fn<BSTR(const char*, Number)>("GetUrlAddress")("UrlCompany", -1)), company);
  Fn<void()>("QobEnd")();
  EXPECT_STREQ(Fn<const char*()>("QobTranslate$")(), "");
}

}  // namespace
