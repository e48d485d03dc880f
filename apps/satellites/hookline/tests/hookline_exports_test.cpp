// libhookline.so as a host loads it: every export found by name and by
// ordinal, and, in a world where the automation server is not registered,
// the host told so and kept running, with every export answering its
// failure value.

#include <cstring>

#include "../../../client/tests/client_fixture.h"
#include "platform/component/bstr.h"
#include "export_of.h"
#include "platform/modules/modules.h"

namespace {

using platform::component::BSTR;
using platform::modules::Module;

// Each row pairs an ordinal with an export name, and the first test checks that both lead to the
// same address.
struct Export {
  uint32_t ordinal;
  const char* name;
};

// The library's export table must hold exactly these rows, so adding or removing an export means
// adding or removing its row here too, or the count check fails.
constexpr Export kExports[] = {
    {24, "InitHookline"},         {10, "QobInit"},
    {9, "QobWorldInit"},          {11, "QobEnd"},
    {40, "WPQobEnd"},             {12, "QobSetParagraph"},
    {13, "QobTranslate$"},        {33, "QobTranslateStr"},
    {41, "WPQobTranslate$"},      {30, "BQobTranslate"},
    {14, "QobTranslateClipBrd$"}, {42, "WPQobTranslateClipBrd$"},
    {31, "BQobTranslateClipBrd"}, {16, "QobTranslatedLength"},
    {43, "WPQobTranslatedLength"}, {15, "QobTranslatedChunk"},
    {32, "BQobTranslatedChunk"},  {19, "GasInit"},
    {34, "GasInitWnd"},           {20, "GasRange"},
    {21, "GasPos"},               {26, "GasCancel"},
    {29, "WPGasCancel"},          {22, "GasEnd"},
    {44, "WPGasEnd"},             {50, "GetTrdDefLang"},
    {18, "QobGetLanguaje"},       {35, "QobGetLanguajes"},
    {28, "QobGetWorldLanguaje"},  {66, "QobGetLangPairs"},
    {17, "QobFindDiccWord"},      {60, "EditDictionary"},
    {27, "QobDownloadTransDict"}, {51, "ReadRegOptionStr"},
    {55, "WPReadRegOptionStr"},   {52, "ReadRegOptionDw"},
    {53, "SaveRegOptionStr"},     {54, "SaveRegOptionDw"},
    {63, "GetRegistryOptionStr"}, {64, "GetRegistryOptionDw"},
    {57, "GetParamStr"},          {56, "GetParamLong"},
    {59, "SetParamStr"},          {58, "SetParamLong"},
    {61, "GetUrlAddress"},        {62, "WPGetUrlAddress"},
    {25, "QobShellExecute"},      {23, "QobOpciones"},
    {45, "WPQobOpciones"},
};

// The library is loaded in SetUp, so each test starts after the load and after whatever the load
// told the host through the fixture's ui_ fakes.
class HooklineExportsTest : public client::test::ClientFixture {
 protected:
  void SetUp() override {
    // The base SetUp runs first because loading the library already shows a message box, and the
    // fakes that record it come from the base fixture.
    ClientFixture::SetUp();
    lib_ = Module::Load("Hookline");
    ASSERT_TRUE(lib_.IsLoaded());
  }
  void TearDown() override {
    // lib_ is reset before the base TearDown, so the library is unloaded while the fixture's
    // services still exist.
    lib_ = Module();
    ClientFixture::TearDown();
  }
  template <typename F>
  F* Fn(const char* name) {
    return hookline::test::ExportOf<F>(lib_, name);
  }
  Module lib_;
};

TEST_F(HooklineExportsTest, EveryExportIsFoundByNameAndByOrdinal) {
  ASSERT_NE(lib_.Table(), nullptr);
  // The table count is compared with the array size, so an export missing from kExports fails here
  // even if every listed row resolves.
  EXPECT_EQ(lib_.Table()->count, std::size(kExports));
  for (const Export& e : kExports) {
    void* by_name = lib_.Find(std::string_view(e.name));
    EXPECT_NE(by_name, nullptr) << e.name;
    // The same address by ordinal and by name shows that each row names one function, not two
    // exports that merely both exist.
    EXPECT_EQ(lib_.Find(e.ordinal), by_name) << e.name;
  }
  // Lookup is by exact name: "QobTranslate" without the "$" is no export.
  EXPECT_EQ(lib_.Find(std::string_view("QobTranslate")), nullptr);
  // No row uses ordinal 1, so it must resolve to nothing.
  EXPECT_EQ(lib_.Find(uint32_t{1}), nullptr);
}

TEST_F(HooklineExportsTest, WithoutTheServerTheHostRunsOnAndEveryExportFails) {
  // Loaded in SetUp with no server registered: the message came, the
  // process is still here.
  ASSERT_FALSE(ui_.message_box.calls.empty());
  EXPECT_EQ(ui_.message_box.calls.front().text, "COM Object is not registered");
  // The count is kept so that the clipboard message later can be told apart from the one shown at
  // load time.
  const size_t messages = ui_.message_box.calls.size();

  using Number = int32_t;
  EXPECT_EQ(Fn<Number(Number, const char*, const char*, Number)>("InitHookline")(0, "Software\\X", "H", 0), 0);
  for (const char* name : {"QobInit", "QobWorldInit"}) EXPECT_EQ(Fn<Number(Number)>(name)(1), 0) << name;
  EXPECT_EQ(Fn<Number(const char*)>("QobSetParagraph")("text"), 0);
  // A null paragraph also gets the failure value, as the non-null text above does.
  EXPECT_EQ(Fn<Number(const char*)>("QobSetParagraph")(nullptr), 0);
  for (const char* name : {"QobTranslate$", "QobTranslateStr"})
    EXPECT_STREQ(Fn<const char*()>(name)(), "") << name;
  EXPECT_STREQ(Fn<const char*(Number)>("WPQobTranslate$")(0), "");
  // The failure value depends on the form: B results are a null BSTR, while narrow string results
  // are an empty text.
  for (const char* name : {"BQobTranslate", "BQobTranslateClipBrd"})
    EXPECT_EQ(Fn<BSTR()>(name)(), nullptr) << name;
  EXPECT_EQ(Fn<Number()>("QobTranslatedLength")(), 0);
  EXPECT_EQ(Fn<Number(Number)>("WPQobTranslatedLength")(0), 0);
  EXPECT_STREQ(Fn<const char*(Number, Number)>("QobTranslatedChunk")(0, 10), "");
  EXPECT_EQ(Fn<BSTR(Number, Number)>("BQobTranslatedChunk")(0, 10), nullptr);
  // These exports return nothing, so the test only needs them to return and let the host run on.
  Fn<void(const char*)>("GasInit")("t");
  EXPECT_EQ(Fn<intptr_t(const char*)>("GasInitWnd")("t"), 0);
  Fn<void(Number)>("GasRange")(10);
  Fn<void(Number)>("GasPos")(5);
  EXPECT_EQ(Fn<Number()>("GasCancel")(), 0);
  EXPECT_EQ(Fn<Number(Number)>("WPGasCancel")(0), 0);
  Fn<void()>("GasEnd")();
  Fn<void(Number)>("WPGasEnd")(0);
  // Language getters fail with -1, not 0, since 0 can be a real answer.
  EXPECT_EQ(Fn<Number()>("GetTrdDefLang")(), -1);
  for (const char* name : {"QobGetLanguaje", "QobGetWorldLanguaje"})
    EXPECT_EQ(Fn<Number(const char*)>(name)("t"), -1) << name;
  // The slots start at 7, so the expectations below prove that the call wrote -1 into both.
  Number pair[2] = {7, 7};
  EXPECT_EQ(Fn<Number(const char*, Number*)>("QobGetLanguajes")("t", pair), -1);
  EXPECT_EQ(pair[0], -1);
  EXPECT_EQ(pair[1], -1);
  EXPECT_EQ(Fn<Number(intptr_t)>("QobGetLangPairs")(0), 0);
  // The type code starts as "zz" and the translation as null, so the empty results show that the
  // call writes both outputs even when it fails.
  char type[3] = "zz";
  const char* translation = nullptr;
  EXPECT_EQ(Fn<Number(const char*, char*, const char**)>("QobFindDiccWord")("w", type, &translation), 0);
  EXPECT_STREQ(type, "");
  EXPECT_STREQ(translation, "");
  EXPECT_EQ(Fn<Number(const char*, Number)>("EditDictionary")(nullptr, -1), 0);
  EXPECT_EQ(Fn<Number()>("QobDownloadTransDict")(), 0);
  EXPECT_EQ(Fn<BSTR(Number, const char*, const char*)>("ReadRegOptionStr")(0, "k", "v"), nullptr);
  EXPECT_STREQ(Fn<const char*(Number, const char*, const char*)>("WPReadRegOptionStr")(0, "k", "v"), "");
  EXPECT_EQ(Fn<Number(Number, const char*, const char*)>("ReadRegOptionDw")(0, "k", "v"), 0);
  EXPECT_EQ(Fn<Number(Number, const char*, const char*, const char*)>("SaveRegOptionStr")(0, "k", "v", "t"), 0);
  EXPECT_EQ(Fn<Number(Number, const char*, const char*, Number)>("SaveRegOptionDw")(0, "k", "v", 1), 0);
  EXPECT_EQ(Fn<BSTR(const char*)>("GetRegistryOptionStr")("v"), nullptr);
  EXPECT_EQ(Fn<Number(const char*)>("GetRegistryOptionDw")("v"), 0);
  EXPECT_EQ(Fn<BSTR(Number)>("GetParamStr")(2), nullptr);
  EXPECT_EQ(Fn<Number(Number)>("GetParamLong")(4), 0);
  // 8192 is the parameter under which the other tests store the host name.
  EXPECT_EQ(Fn<Number(Number, BSTR)>("SetParamStr")(8192, nullptr), 0);
  EXPECT_EQ(Fn<Number(Number, Number)>("SetParamLong")(4, 1), 0);
  EXPECT_EQ(Fn<BSTR(const char*, Number)>("GetUrlAddress")("UrlCompany", -1), nullptr);
  EXPECT_STREQ(Fn<const char*(const char*, Number)>("WPGetUrlAddress")("UrlCompany", -1), "");
  EXPECT_EQ(Fn<Number()>("QobOpciones")(), 0);
  EXPECT_EQ(Fn<Number(Number)>("WPQobOpciones")(0), 0);
  Fn<void()>("QobEnd")();
  Fn<void(Number)>("WPQobEnd")(0);
  // The clipboard form still says that no direction is open.
  EXPECT_STREQ(Fn<const char*()>("QobTranslateClipBrd$")(), "");
  EXPECT_STREQ(Fn<const char*(Number)>("WPQobTranslateClipBrd$")(0), "");
  // The greater count proves that the clipboard call added a message of its own, rather than
  // back() still being the load-time one.
  ASSERT_GT(ui_.message_box.calls.size(), messages);
  EXPECT_EQ(ui_.message_box.calls.back().text, "Clipboard Error");
  // The shell needs no server: an address still opens, as one argument.
  EXPECT_EQ(Fn<Number(const char*)>("QobShellExecute")("https://example.org/a b"), 1);
}

}  // namespace
