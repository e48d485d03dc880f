// CVlmApplication: the parameter codes. A code of the method's own table is
// answered here (compared as a signed number); any other goes to the options
// object with its top four bits cleared, whose result is not passed on.
#include <algorithm>
#include <cstring>
#include <string>

#include "application/parameter_codes.h"
#include "application/vlm_application.h"
#include "options/stored_number.h"
#include "platform/component/conventions.h"
#include "platform/system/clock.h"
#include "support/call_values.h"

namespace lingoport {

using platform::component::Bstr;
using platform::component::E_FAIL;
using platform::component::E_POINTER;
using platform::component::Guarded;
using platform::component::InText;
using platform::component::OutText;
using platform::component::S_OK;

namespace {

// Clears the top four bits of a code before it goes to the options object; for example 0x10000005
// is sent on as 0x00000005, and a negative code becomes non-negative.
constexpr int32_t kOptionsMask = 0x0FFFFFFF;

// The ribbon template of the interface-language catalogue.
constexpr unsigned kRibbonTemplateId = 1009;
// A SYSTEMTIME: eight little-endian 16-bit fields.
constexpr size_t kSystemTimeBytes = 16;

// The local time as a SYSTEMTIME (year, month, day of week, day, hour,
// minute, second, milliseconds 0).
void SystemTimeBytes(uint8_t (&out)[kSystemTimeBytes]) {
  // All fields come from one reading of the local clock, so they agree with each other.
  const platform::system::LocalTime now = platform::system::GetLocalTime();
  const int fields[8] = {now.year, now.month,  now.day_of_week, now.day,
                         now.hour, now.minute, now.second,      0};
  // Each field is stored low byte first: month 12 becomes bytes 0x0C, 0x00 at offsets 2 and 3. The
  // eighth field, milliseconds, is 0.
  for (size_t i = 0; i < 8; ++i) {
    out[2 * i] = static_cast<uint8_t>(fields[i] & 0xFF);
    out[2 * i + 1] = static_cast<uint8_t>((fields[i] >> 8) & 0xFF);
  }
}

}  // namespace

// Prefers the translation object's current language over the options object's. Neither object is
// created here, and -1 remains when neither exists or the call leaves the value as it was.
int32_t CVlmApplication::CurrentTrdLang() {
  int32_t trd_lang = -1;
  if (translation_) {
    translation_->GetCurrTrdLang(&trd_lang);
  } else if (options_) {
    options_->GetCurrTrdLang(&trd_lang);
  }
  return trd_lang;
}

HRESULT CVlmApplication::GetParamStr(int32_t param, BSTR* ret) {
  return Guarded([&] {
    // A null ret fails before any value is read or written.
    if (!ret) return E_POINTER;
    std::string text;
    switch (param) {
      case kParamAppReg:
        text = app_reg_;
        break;
      case kParamCompanyReg:
        text = company_reg_;
        break;
      case kParamUserName:
        text = user_name_;
        break;
      case kParamUserCompany:
        text = user_company_;
        break;
      case kParamCompanyName:
        text = company_name_;
        break;
      case kParamProductName:
        // An empty product name falls back to the application name.
        text = product_name_.empty() ? app_name_ : product_name_;
        break;
      case kParamAppName:
        text = app_name_;
        break;
      case kParamProductAppCaption:
        // Read from the registry under app_reg_ with context_'s root key on every call, so a
        // change to either is seen at once.
        text = settings_access_.ReadRegKeyStr(context_.hkey_root, app_reg_, "ProductAppCaption");
        break;
      case kParamHelpFile:
        text = help_file_;
        break;
      case kParamServerFolder:
        text = context_.server_folder;
        break;
      case kParamProgramFolder:
        text = context_.program_folder;
        break;
      case kParamTaskName:
        text = SettingText("ProductUpdate", "TaskName");
        break;
      case kParamProgramFilesDir:
        text = context_.program_files_dir;
        break;
      case kParamCommonFilesDir:
        text = context_.common_files_dir;
        break;
      case kParamSettingsFolder:
        text = settings_folder_;
        break;
      case kParamSettingsFile:
        text = settings_file_;
        break;
      case kParamCompanyRegPart:
        text = company_reg_part_;
        break;
      case kParamProductTitle:
        text = product_title_;
        break;
      case kParamWebServiceUrl:
        text = web_service_url_;
        break;
      case kParamRibbonTemplate:
        // With no catalogue the template text stays empty.
        if (const auto catalogue = module_app_.Catalogue())
          text =
              std::string(catalogue->Text(platform::ui::CatalogueKind::kRibbon, kRibbonTemplateId));
        break;
      case kParamProdReseller:
        text = SettingText("Options", "ProdReseller");
        // An empty or missing setting gives a fixed default, as the next code does too.
        if (text.empty()) text = "VELMORA";
        break;
      case kParamAboutVersion:
        text = SettingText("Options", "MsgAboutVersion");
        if (text.empty()) text = "4.5";
        break;
      default: {
        Bstr forwarded;
        // Any code not in the table goes to the options object with its top bits cleared. That
        // call's code is dropped, so the result reflects only the text write; with no options
        // object forwarded is never filled.
        if (options_) options_->GetParamStr(param & kOptionsMask, forwarded.Put());
        text = InText(forwarded.Get());
      }
    }
    return OutText(text, ret);
  });
}

HRESULT CVlmApplication::SetParamStr(int32_t param, BSTR content) {
  return Guarded([&] {
    // content is converted once up front, even for the help-file code, which passes the raw BSTR
    // on instead.
    const std::string text = InText(content);
    switch (param) {
      case kParamAppReg:
        app_reg_ = text;
        break;
      case kParamCompanyReg:
        company_reg_ = text;
        break;
      case kParamUserName:
        user_name_ = text;
        break;
      case kParamUserCompany:
        user_company_ = text;
        break;
      case kParamCompanyName:
        company_name_ = text;
        break;
      case kParamProductName:
        product_name_ = text;
        break;
      case kParamAppName:
        // The name goes through ApplyAppName rather than being assigned to app_name_ here.
        ApplyAppName(text);
        break;
      case kParamHelpFile:
        SetAppHelp(content);
        break;
      case kParamServerFolder:
        context_.server_folder = text;
        break;
      case kParamProgramFolder:
        context_.program_folder = text;
        break;
      case kParamTaskName:
        // The task name lives in the settings file, not in a field; GetParamStr reads it back from
        // the same section and key.
        SaveSetting("ProductUpdate", "TaskName", text);
        break;
      case kParamProgramFilesDir:
        context_.program_files_dir = text;
        break;
      case kParamCommonFilesDir:
        context_.common_files_dir = text;
        break;
      case kParamSettingsFolder:
        settings_folder_ = text;
        break;
      // The settings object keeps the file it opened.
      case kParamSettingsFile:
        settings_file_ = text;
        break;
      case kParamCompanyRegPart:
        company_reg_part_ = text;
        break;
      case kParamProductTitle:
        product_title_ = text;
        break;
      default:
        // Unknown codes go to options masked; S_OK is returned whether or not options_ exists.
        if (options_) options_->SetParamStr(param & kOptionsMask, content);
    }
    return S_OK;
  });
}

HRESULT CVlmApplication::GetParamLong(int32_t param, int32_t* ret) {
  return Guarded([&] {
    if (!ret) return E_POINTER;
    switch (param) {
      case kParamHKeyRoot:
        *ret = static_cast<int32_t>(context_.hkey_root);
        break;
      case kParamTrdSize: {
        // Only a usable value is written; the caller's stays otherwise.
        const std::string text = SettingText("Options", "TrdSize");
        // The same text is parsed twice. Empty text or a value of 0 leaves *ret as the caller set
        // it, so callers must preset a default.
        if (!text.empty() && StoredNumber(text) != 0) *ret = StoredNumber(text);
        break;
      }
      case kParamIfazLng:
        *ret = context_.ifaz_lng;
        break;
      case kParamTargetLang:
        *ret = static_cast<int32_t>(static_cast<uint32_t>(CurrentTrdLang()) >> 16);
        break;
      case kParamProductCompany:
        *ret = product_company_;
        break;
      case kParamAppType:
        *ret = app_type_;
        break;
      case kParamAppFlags:
        *ret = app_flags_;
        break;
      case kParamAuxLong:
        *ret = aux_long_;
        break;
      case kParamTaskExecute:
        *ret = StoredNumber(SettingText("ProductUpdate", "TaskExecute"));
        break;
      case kParamOptionTabs:
        *ret = option_tabs_;
        break;
      default:
        // With no options object *ret is not written for an unknown code, yet the call returns
        // S_OK.
        if (options_) options_->GetParamLong(param & kOptionsMask, ret);
    }
    return S_OK;
  });
}

HRESULT CVlmApplication::SetParamLong(int32_t param, int32_t value) {
  return Guarded([&] {
    switch (param) {
      case kParamHKeyRoot:
        // The integer is turned back into a root key handle, the reverse of GetParamLong's
        // narrowing.
        context_.hkey_root = static_cast<HKEY>(value);
        break;
      case kParamIfazLng:
        // ValidateIfazLng decides what is stored, so the value read back may differ from value.
        context_.ifaz_lng = ValidateIfazLng(value);
        break;
      case kParamProductCompany:
        product_company_ = value;
        break;
      case kParamAppType:
        app_type_ = value;
        break;
      case kParamAppFlags:
        app_flags_ = value;
        break;
      case kParamAuxLong:
        aux_long_ = value;
        break;
      case kParamTaskExecute:
        SaveSetting("ProductUpdate", "TaskExecute", std::to_string(value));
        break;
      case kParamOptionTabs:
        option_tabs_ = value;
        break;
      default:
        if (options_) options_->SetParamLong(param & kOptionsMask, value);
    }
    return S_OK;
  });
}

HRESULT CVlmApplication::GetParamBin(int32_t param, int32_t len_value, uint8_t* ret) {
  return Guarded([&] {
    // Only the task-time code has binary data; any other code fails before the buffer is touched.
    if (param != kParamTaskTime) return E_FAIL;
    if (len_value <= 0) return S_OK;  // nothing asked, nothing written
    if (!ret) return E_POINTER;
    // A stored time is used only when the read returns exactly S_OK; any other code falls through
    // to the current time.
    if (settings_ &&
        settings_->ReadSettingsFileDataBin(B("ProductUpdate").Get(), B("TaskTime").Get(), len_value,
                                           ret, len_value) == S_OK)
      return S_OK;
    // No stored time: now, saved for the next call. The time holds 16 bytes;
    // a larger buffer keeps the rest of its bytes.
    uint8_t now[kSystemTimeBytes];
    SystemTimeBytes(now);
    // At most 16 bytes are copied: with len_value 8, only year, month, day of week and day reach
    // ret.
    std::memcpy(ret, now, std::min(static_cast<size_t>(len_value), kSystemTimeBytes));
    // The full 16 bytes are saved whatever len_value was, so the next call finds a stored time.
    if (settings_)
      settings_->SaveSettingsFileDataBin(B("ProductUpdate").Get(), B("TaskTime").Get(),
                                         static_cast<int32_t>(kSystemTimeBytes), now);
    return S_OK;
  });
}

HRESULT CVlmApplication::SetParamBin(int32_t param, int32_t len_value, const uint8_t* value) {
  return Guarded([&] {
    if (param != kParamTaskTime) return E_FAIL;
    // len_value bytes are saved as given; the call returns S_OK even with no settings object, when
    // nothing is saved.
    if (settings_)
      settings_->SaveSettingsFileDataBin(B("ProductUpdate").Get(), B("TaskTime").Get(), len_value,
                                         value);
    return S_OK;
  });
}

HRESULT CVlmApplication::GetParamInt64(int32_t param, uint64_t* ret) {
  if (!ret) return E_POINTER;
  *ret = 0;
  return param == 0 ? S_OK : E_FAIL;
}

HRESULT CVlmApplication::SetParamInt64(int32_t param, uint64_t) {
  // The value is never stored; only code 0 reports success.
  return param == 0 ? S_OK : E_FAIL;
}

}  // namespace lingoport
