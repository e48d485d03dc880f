// The codes of the application's parameters (CVlmApplication's
// GetParam/SetParam and their kin), shared by the server's objects and the
// dialogs that read them.
#pragma once

#include <cstdint>

namespace lingoport {

// Text codes.
constexpr int32_t kParamAppReg = 2;
constexpr int32_t kParamCompanyReg = 0x20;  // the key path of the company's settings
constexpr int32_t kParamUserName = 0x500;
constexpr int32_t kParamUserCompany = 0x600;
constexpr int32_t kParamCompanyName = 0x800;
constexpr int32_t kParamProductName = 0x1000;
constexpr int32_t kParamAppName = 0x2000;
constexpr int32_t kParamProductAppCaption = 0x2001;
constexpr int32_t kParamHelpFile = 0x4000;  // the framework's help path
constexpr int32_t kParamServerFolder = 0x8000;
constexpr int32_t kParamProgramFolder = 0x10000;
constexpr int32_t kParamTaskName = 0x80000;
constexpr int32_t kParamProgramFilesDir = 0x200000;
constexpr int32_t kParamCommonFilesDir = 0x400000;
constexpr int32_t kParamSettingsFolder = 0x4000000;
constexpr int32_t kParamSettingsFile = 0x8000000;
constexpr int32_t kParamCompanyRegPart = 0x10000000;
constexpr int32_t kParamProductTitle = 0x20000000;
constexpr int32_t kParamWebServiceUrl = static_cast<int32_t>(0x80000000u);
constexpr int32_t kParamRibbonTemplate = static_cast<int32_t>(0x80000004u);
constexpr int32_t kParamProdReseller = static_cast<int32_t>(0xF0000400u);
constexpr int32_t kParamAboutVersion = static_cast<int32_t>(0xF0000401u);

// Number codes.
constexpr int32_t kParamHKeyRoot = 1;
constexpr int32_t kParamTrdSize = 4;
constexpr int32_t kParamIfazLng = 0x80;
constexpr int32_t kParamTargetLang = 0x82;
constexpr int32_t kParamProductCompany = 0x100;
constexpr int32_t kParamAppType = 0x200;
constexpr int32_t kParamAppFlags = 0x400;
constexpr int32_t kParamAuxLong = 0x401;
constexpr int32_t kParamTaskExecute = 0x20000;
constexpr int32_t kParamOptionTabs = 0x1000000;

// The binary code.
constexpr int32_t kParamTaskTime = 0x40000;

}  // namespace lingoport
