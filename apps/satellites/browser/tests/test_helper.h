// The helper object the browser tests register (libbrowser_test_helper.so):
// on receiving a site it asks the browser to show the bar kTestBar.
#pragma once

#include "platform/component/guid.h"

namespace browser_test {

inline constexpr platform::component::CLSID kHelperClsid =
    platform::component::MakeGuid("812A511D-052B-4901-97C0-DCDDF4607231");
inline constexpr const char* kHelperClsidText = "{812A511D-052B-4901-97C0-DCDDF4607231}";
inline constexpr const char* kTestBar = "{3E9F1EDA-E0B3-493A-9A1B-EEA132343B12}";

}  // namespace browser_test
