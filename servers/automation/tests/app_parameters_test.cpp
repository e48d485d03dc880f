// The application object's parameter codes: its own tables, the codes it
// passes to the options object, the task time and the 64-bit codes.
#include <cstring>

#include "app_fixture.h"

namespace lingoport {
namespace {

using namespace lingoport::testing;
using platform::component::E_FAIL;
using platform::component::S_OK;

using AppParametersTest = AppFixture;

TEST_F(AppParametersTest, TextAndNumberCodesRouteToTheObjectOrTheOptions) {
  Install("En");
  WriteSettings("[Options]\r\nTrdSize = 0\r\n");
  Log().option_texts[1] = "MacroStatus";
  Log().option_numbers[2] = 22;
  auto app = NewApp();
  Touch("custom.ini", "[Definitions]\r\nAppType = 5\r\nHKeyRoot = -2147483646\r\n");
  int32_t app_type = 0;
  ASSERT_EQ(app->InitAppCustom(Text(Path("custom.ini")).Get(), 1, &app_type), S_OK);
  ASSERT_EQ(app->SetAppName(Text("Named").Get()), S_OK);

  const struct {
    uint32_t code;
    const char* text;
  } texts[] = {
      {0x1000, "Named"},  // no product name: the application name
      {0xF0000001u, "MacroStatus"},  // options code 1 through the top bits
      {1, "MacroStatus"},            // 1 is no text code of the object
      {0xF0000400u, "VELMORA"},
      {0xF0000401u, "4.5"},
      {0x80000004u, "<ribbon En/>"},  // the catalogue's ribbon template
      {0x30, ""},  // unknown to both: the options object's failure is not passed on
  };
  for (const auto& t : texts) EXPECT_EQ(Str(app, t.code), t.text) << std::hex << t.code;

  const struct {
    uint32_t code;
    int32_t start;
    int32_t value;
  } numbers[] = {
      {1, 0, static_cast<int32_t>(0x80000002u)},
      {0x200, 0, 5},
      {0x82, 0, 65535},  // no direction anywhere
      {4, 77, 77},       // "TrdSize" of 0 leaves the caller's variable
      {2, 0, 22},        // options code 2
      {0xF0000200u, 77, 77},  // an options code the fake does not know: nothing written
      {0x401, 9, 0},
  };
  for (const auto& n : numbers) EXPECT_EQ(Long(app, n.code, n.start), n.value) << std::hex << n.code;

  Log().options_trd_lang = 0x00020001;
  EXPECT_EQ(Long(app, 0x82), 2);

  // Stores go to the object's state or, for other codes, to the options.
  EXPECT_EQ(app->SetParamLong(2, 9), S_OK);
  EXPECT_EQ(app->SetParamStr(static_cast<int32_t>(0xF0000003u), Text("x").Get()), S_OK);
  EXPECT_EQ(app->SetParamLong(0x401, 12), S_OK);
  EXPECT_EQ(app->SetParamStr(0x1000, Text("Product").Get()), S_OK);
  EXPECT_EQ(Log().calls, (std::vector<std::string>{"Options.SetParamLong 2 9",
                                                   "Options.SetParamStr 3 x"}));
  EXPECT_EQ(Long(app, 0x401), 12);
  EXPECT_EQ(Str(app, 0x1000), "Product");

  WriteSettings("[Options]\r\nTrdSize = 12\r\nProdReseller = Shop\r\n");
  EXPECT_EQ(Long(app, 4, 77), 12);
  EXPECT_EQ(Str(app, 0xF0000400u), "Shop");
}

TEST_F(AppParametersTest, SettingTheLanguageLoadsTheSavedOne) {
  Install("En");
  Install("It");
  WriteSettings("[Options]\r\nUser_Language = 2\r\n");
  auto app = NewApp();
  EXPECT_EQ(app->SetParamLong(0x80, 9), S_OK);
  EXPECT_EQ(Long(app, 0x80), 2);
  EXPECT_EQ(app->SetParamLong(0x80, 1), S_OK);
  EXPECT_EQ(Long(app, 0x80), 1);
  // No catalogue at all: -1.
  fs::remove_all(Path("server"));
  fs::create_directories(Path("server"));
  EXPECT_EQ(app->SetParamLong(0x80, 3), S_OK);
  EXPECT_EQ(Long(app, 0x80), -1);
}

TEST_F(AppParametersTest, TaskTimeIsStoredOnceAndNeverCopiedPastSixteenBytes) {
  auto app = NewApp();
  services_.clock.local = {2026, 12, 0, 13, 21, 5, 9, 750};
  const uint8_t expected[16] = {0xEA, 0x07, 12, 0, 0, 0, 13, 0, 21, 0, 5, 0, 9, 0, 0, 0};
  uint8_t buffer[64];
  std::memset(buffer, 0xEE, sizeof buffer);
  ASSERT_EQ(app->GetParamBin(0x40000, 16, buffer), S_OK);
  EXPECT_EQ(std::memcmp(buffer, expected, 16), 0);
  EXPECT_EQ(buffer[16], 0xEE);

  // Stored: a later call gives the same bytes whatever the clock says.
  services_.clock.local = {2030, 1, 2, 3, 4, 5, 6, 7};
  std::memset(buffer, 0xEE, sizeof buffer);
  ASSERT_EQ(app->GetParamBin(0x40000, 16, buffer), S_OK);
  EXPECT_EQ(std::memcmp(buffer, expected, 16), 0);

  // Without a stored time, a longer request still gets 16 bytes only; a
  // negative one gets none.
  std::remove(SettingsFile().c_str());
  ASSERT_EQ(app->ReloadSettingsFile(), platform::component::E_FAIL);
  std::memset(buffer, 0xEE, sizeof buffer);
  ASSERT_EQ(app->GetParamBin(0x40000, 64, buffer), S_OK);
  EXPECT_EQ(buffer[0], 2030 % 256);
  for (size_t i = 16; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], 0xEE) << i;
  std::memset(buffer, 0xEE, sizeof buffer);
  EXPECT_EQ(app->GetParamBin(0x40000, -1, buffer), S_OK);
  EXPECT_EQ(buffer[0], 0xEE);
  EXPECT_EQ(app->GetParamBin(0x40001, 16, buffer), E_FAIL);
  EXPECT_EQ(app->SetParamBin(0x40001, 16, buffer), E_FAIL);
  EXPECT_EQ(app->SetParamBin(0x40000, 2, expected), S_OK);
}

TEST_F(AppParametersTest, SixtyFourBitCodesHoldNothing) {
  auto app = NewApp();
  uint64_t value = 77;
  EXPECT_EQ(app->GetParamInt64(0, &value), S_OK);
  EXPECT_EQ(value, 0u);
  value = 77;
  EXPECT_EQ(app->GetParamInt64(1, &value), E_FAIL);
  EXPECT_EQ(value, 0u);
  EXPECT_EQ(app->SetParamInt64(0, 5), S_OK);
  EXPECT_EQ(app->SetParamInt64(1, 5), E_FAIL);
}

}  // namespace
}  // namespace lingoport
