// CVlmApplication: construction and destruction, the companions,
// identification, the interface language, the application name and help.
#include "application/vlm_application.h"

#include <new>
#include <string>

#include "application/product_identification.h"
#include "options/stored_number.h"
#include "platform/component/activation.h"
#include "platform/component/conventions.h"
#include "platform/ui/desktop.h"
#include "qob/common/file_helpers.h"
#include "qob/common/ini_file.h"
#include "qob/common/parse_vars.h"
#include "qob/common/path_text.h"
#include "qob/common/system_info.h"
#include "qob/common/windows_values.h"
#include "support/call_values.h"
#include "support/locations.h"
#include "support/module.h"

namespace lingoport {

namespace common = qob::common;
using platform::component::Bstr;
using platform::component::E_FAIL;
using platform::component::E_POINTER;
using platform::component::Guarded;
using platform::component::InText;
using platform::component::Out;
using platform::component::S_OK;

// ---- SettingsBridge ----

bool SettingsBridge::ExistRegKey(HKEY root, std::string_view key_path) {
  // True only when there is a settings object, the call returns S_OK and it reports exactly 1. A
  // failed call or any other reported value reads as absent.
  int32_t exist = 0;
  return settings_ && settings_->ExistRegKey(RootValue(root), B(key_path).Get(), &exist) == S_OK &&
         exist == 1;
}

// Same rule as ExistRegKey: a missing settings object, a failed call or a report other than 1 all
// read as absent.
bool SettingsBridge::ExistRegVar(HKEY root, std::string_view key_path, std::string_view name) {
  int32_t exist = 0;
  return settings_ &&
         settings_->ExistRegVar(RootValue(root), B(key_path).Get(), B(name).Get(), &exist) ==
             S_OK &&
         exist == 1;
}

// The call's result code is not checked. The answer is whatever text the call put into the Bstr,
// and with no settings object the Bstr is never filled.
std::string SettingsBridge::ReadRegKeyStr(HKEY root, std::string_view key_path,
                                          std::string_view name) {
  Bstr text;
  if (settings_)
    settings_->ReadRegKeyStr(RootValue(root), B(key_path).Get(), B(name).Get(), text.Put());
  return InText(text.Get());
}

// On false, `data` is left as the caller passed it. It is overwritten only after an S_OK.
bool SettingsBridge::GetRegistryOptionStr(std::string_view name, std::string& data) {
  Bstr text;
  if (!settings_ || settings_->GetRegistryOptionStr(B(name).Get(), text.Put()) != S_OK)
    return false;
  data = InText(text.Get());
  return true;
}

std::string SettingsBridge::FindRegistryVar(std::string_view name, std::string_view suffix) {
  Bstr key;
  if (settings_) settings_->FindRegistryVar(B(name).Get(), B(suffix).Get(), key.Put());
  return InText(key.Get());
}

std::string SettingsBridge::ReadSettingsFileDataStr(std::string_view section,
                                                    std::string_view name) {
  Bstr text;
  if (settings_) settings_->ReadSettingsFileDataStr(B(section).Get(), B(name).Get(), text.Put());
  return InText(text.Get());
}

// ---- construction, companions, destruction ----

CVlmApplication::CVlmApplication(platform::component::ServerModule& module)
    : CVlmApplication(module, CLingoportApp::Instance()) {}

// settings_access_ holds a reference to settings_, so the bridge sees the companion assigned
// below. context_.settings lets the identification rules read through it.
CVlmApplication::CVlmApplication(platform::component::ServerModule& module, CLingoportApp& app)
    : Object(module), module_app_(app) {
  context_.settings = &settings_access_;
  context_.hkey_root = HKEY_LOCAL_MACHINE;
  context_.ifaz_lng = -1;  // nothing loaded by this object yet
  context_.server_folder = module_app_.OwnFolder();
  context_.program_folder = common::GetModuleFolder("");
  // Either companion may be null when creation fails. The Init methods then return S_OK with app
  // type 0, and the Get methods try to create it again.
  settings_ = MakeCompanion<IAppSettings>(CLSID_AppSettings);
  options_ = MakeCompanion<IAppOptions>(CLSID_AppOptions);
  // The settings file path is fixed here, before settings_ is told of it, and its folder is
  // derived from it.
  settings_file_ = GetSettingsFilePath();
  settings_folder_ = common::GetParentFolder(settings_file_);
  // The registry root is set before the settings file, and both only when the settings object
  // exists.
  if (settings_) {
    settings_->Init(RootValue(context_.hkey_root));
    settings_->InitSettingsFile(B(settings_file_).Get());
  }
  // Tabs from the context before identification. CommonInit or InitAppCustom replace them.
  option_tabs_ = DefaultOptionTabs(context_);
}

platform::component::IClassFactory* CVlmApplication::ClassObject() {
  // A function-local static: one class object, built on the first call and shared by every later
  // call.
  static platform::component::ClassObject<CVlmApplication> factory(CLingoportModule::Counts());
  return &factory;
}

CVlmApplication::~CVlmApplication() {
  // Index 0 restores the oldest saved path and empties the stack. The module's help path goes back
  // to what it was before the first SetAppHelp.
  RestoreAppHelp(0);
  // No companion may reach this object once it is gone, whoever holds them.
  for (const ComPtr<IAppCompanion>& companion : made_) companion->Detach();
  made_.clear();
  user_interface_.Reset();
  language_.Reset();
  translation_.Reset();
  options_.Reset();
  settings_.Reset();
}

template <class I>
ComPtr<I> CVlmApplication::MakeCompanion(const CLSID& clsid) {
  ComPtr<I> companion;
  if (platform::component::CreateInstance(clsid, companion) != S_OK) return {};
  // Companions that nobody but this object holds any more need no Detach:
  // let them go, so a client that closes translations again and again does
  // not make the list grow.
  std::erase_if(made_, [](const ComPtr<IAppCompanion>& held) {
    // Release returns the new count, so after a balanced AddRef/Release a result of 1 means made_
    // holds the last reference. Example: once translation_ is reset, its companion counts 1 here
    // and is dropped. While translation_ holds it, it counts 2 and is kept.
    held->AddRef();
    return held->Release() == 1;
  });
  ComPtr<IAppCompanion> detachable;
  // Only companions that answer IAppCompanion are recorded; any other is returned but never
  // detached.
  if (companion->QueryInterface(IAppCompanion::kIid, detachable.PutVoid()) == S_OK) {
    // A companion that could not be recorded for Detach is not kept.
    try {
      made_.push_back(std::move(detachable));
    } catch (const std::bad_alloc&) {
      return {};
    }
  }
  return companion;
}

bool CVlmApplication::EnsureUserInterface() {
  // Init(this) runs only on the call that creates the companion. A failed creation leaves the
  // member null, and the next call tries again.
  if (!user_interface_ && (user_interface_ = MakeCompanion<IUserInterface>(CLSID_UserInterface)))
    user_interface_->Init(this);
  return static_cast<bool>(user_interface_);
}

bool CVlmApplication::EnsureLanguage() {
  if (!language_ && (language_ = MakeCompanion<IVlmLanguage>(CLSID_VlmLanguage)))
    language_->Init(this);
  return static_cast<bool>(language_);
}

bool CVlmApplication::EnsureTranslation() {
  if (!translation_ && (translation_ = MakeCompanion<IVlmTranslation>(CLSID_VlmTranslation)))
    translation_->Init(this);
  return static_cast<bool>(translation_);
}

template <class I>
HRESULT CVlmApplication::HandOut(const ComPtr<I>& companion, I** out) {
  if (!out) return E_POINTER;
  *out = companion.Get();
  if (!*out) return E_FAIL;
  (*out)->AddRef();
  return S_OK;
}

HRESULT CVlmApplication::GetIAppSettings(IAppSettings** out) {
  return Guarded([&] {
    // Created again when construction failed, so a later request may still succeed.
    if (!settings_) settings_ = MakeCompanion<IAppSettings>(CLSID_AppSettings);
    return HandOut(settings_, out);
  });
}

HRESULT CVlmApplication::GetIAppOptions(IAppOptions** out) {
  return Guarded([&] {
    if (!options_) options_ = MakeCompanion<IAppOptions>(CLSID_AppOptions);
    return HandOut(options_, out);
  });
}

HRESULT CVlmApplication::GetIUserInterface(IUserInterface** out) {
  return Guarded([&] {
    // Cleared first so that every early return of the Ensure step leaves no stale pointer.
    if (out) *out = nullptr;
    EnsureUserInterface();
    return HandOut(user_interface_, out);
  });
}

HRESULT CVlmApplication::GetIVlmLanguage(IVlmLanguage** out) {
  return Guarded([&] {
    if (out) *out = nullptr;
    EnsureLanguage();
    return HandOut(language_, out);
  });
}

HRESULT CVlmApplication::GetIVlmTranslation(IVlmTranslation** out) {
  return Guarded([&] {
    if (out) *out = nullptr;
    EnsureTranslation();
    return HandOut(translation_, out);
  });
}

// ---- settings through the settings object ----

std::string CVlmApplication::SettingText(std::string_view section, std::string_view name) {
  // Empty when there is no settings object, since the bridge skips the call.
  return settings_access_.ReadSettingsFileDataStr(section, name);
}

bool CVlmApplication::SaveSetting(std::string_view section, std::string_view name,
                                  std::string_view value) {
  // False without a settings object or when the save does not return S_OK.
  return settings_ && settings_->SaveSettingsFileDataStr(B(section).Get(), B(name).Get(),
                                                         B(value).Get()) == S_OK;
}

// ---- identification ----

HRESULT CVlmApplication::InitAppExecPath(BSTR app_exec_path, int32_t ifaz_lng, int32_t* app_type) {
  return Guarded([&] {
    if (!app_type) return E_POINTER;
    *app_type = 0;
    // Without both base companions, identification is skipped: S_OK with app type 0 and no state
    // changed.
    if (!settings_ || !options_) return S_OK;
    app_type_ = IdentifyProductFromPath(InText(app_exec_path));
    // The root is reset to HKEY_LOCAL_MACHINE before the product key is looked up, whatever an
    // earlier Init set.
    context_.hkey_root = HKEY_LOCAL_MACHINE;
    app_reg_ = GetProductRegKey(context_, app_type_);
    // Stored unchecked; CommonInit validates it and loads the resource module.
    context_.ifaz_lng = ifaz_lng;
    CommonInit();
    *app_type = app_type_;
    return S_OK;
  });
}

HRESULT CVlmApplication::InitAppType(int32_t set_type, int32_t ifaz_lng, int32_t* app_type) {
  return Guarded([&] {
    if (!app_type) return E_POINTER;
    *app_type = 0;
    if (!settings_ || !options_) return S_OK;
    // The type is taken as given, without checking it against the product table.
    app_type_ = set_type;
    context_.hkey_root = HKEY_LOCAL_MACHINE;
    app_reg_ = GetProductRegKey(context_, app_type_);
    context_.ifaz_lng = ifaz_lng;
    CommonInit();
    *app_type = app_type_;
    return S_OK;
  });
}

HRESULT CVlmApplication::Init(int32_t hkey, BSTR app_reg, int32_t ifaz_lng, int32_t* app_type) {
  return Guarded([&] {
    if (!app_type) return E_POINTER;
    *app_type = 0;
    if (!settings_ || !options_) return S_OK;
    // The key is looked for under the root in force before this call.
    const std::string key = FindKeyWithValue(context_, InText(app_reg), "ProductName");
    // The type comes from the key found, not from `app_reg` as passed.
    app_type_ = IdentifyProductFromPath(key);
    // The caller's root takes effect only after the lookup. Later reads in CommonInit use it.
    context_.hkey_root = static_cast<HKEY>(hkey);
    app_reg_ = key;
    context_.ifaz_lng = ifaz_lng;
    CommonInit();
    *app_type = app_type_;
    return S_OK;
  });
}

HRESULT CVlmApplication::InitAppCustom(BSTR ini_file, int32_t ifaz_lng, int32_t* app_type) {
  return Guarded([&] {
    if (!app_type) return E_POINTER;
    *app_type = 0;
    const std::string path = InText(ini_file);
    // A missing or unloadable definitions file returns S_OK with app type 0 and leaves every
    // member untouched.
    if (!settings_ || !options_ || !common::FileExists(path)) return S_OK;
    // A definitions file is a settings script: conditions and %variables%.
    common::CParseVars pool;
    common::CIniFile definitions(&pool);
    if (!definitions.Load(path)) return S_OK;
    const auto text = [&](std::string_view key) { return definitions.ReadKey("Definitions", key); };
    // Numbers pass through StoredNumber, so a missing key yields whatever StoredNumber makes of
    // empty text.
    const auto number = [&](std::string_view key) { return StoredNumber(text(key)); };
    app_type_ = number("AppType");
    context_.hkey_root = static_cast<HKEY>(number("HKeyRoot"));
    app_reg_ = text("AppReg");
    product_company_ = number("ProductCompany");
    company_reg_part_ = text("CompanyRegPart");
    company_reg_ = text("CompanyReg");
    app_flags_ = number("AppFlags");
    option_tabs_ = number("OptionTabs");
    context_.program_files_dir = text("ProgramFilesDir");
    context_.common_files_dir = text("CommonFilesDir");
    web_service_url_ = text("WebServiceUrl");
    user_name_ = text("UserName");
    user_company_ = text("UserCompany");
    company_name_ = text("CompanyName");
    product_name_ = text("ProductName");
    // As in CommonInit, the product key is given three times and the company key once.
    settings_->InitFindKeys(B(app_reg_).Get(), B(company_reg_).Get(), B(app_reg_).Get(),
                            B(app_reg_).Get());
    // Validated here because CommonInit, which otherwise does it, is not run on this path.
    context_.ifaz_lng = ValidateIfazLng(ifaz_lng);
    ApplyAppName(product_name_);
    options_->Init(this);
    *app_type = app_type_;
    return S_OK;
  });
}

// Type 0 means no product was identified, and every member keeps its value. The order matters:
// company_reg_ must be set before ValidateIfazLng, whose SavedIfazLng reads InstallLanguage under
// it. LocateProductFolders runs before the folder-based reads that follow.
void CVlmApplication::CommonInit() {
  if (app_type_ == 0) return;
  product_company_ = lingoport::GetProductCompany(context_, app_type_);
  company_reg_ = GetCompanyKey(app_reg_);
  company_reg_part_ = GetCompanyRegPart(app_type_);
  product_title_ = GetProductTitle(context_, app_type_);
  settings_->InitFindKeys(B(app_reg_).Get(), B(company_reg_).Get(), B(app_reg_).Get(),
                          B(app_reg_).Get());
  app_flags_ = GetProductFlags(context_, app_type_);
  option_tabs_ = DefaultOptionTabs(context_);
  LocateProductFolders(context_);
  web_service_url_ = SettingText("Options", "WebServiceUrl");
  context_.ifaz_lng = ValidateIfazLng(context_.ifaz_lng);
  user_name_ = SettingText("Options", "UserName");
  // An empty stored name falls back to the system's registered owner, and the company likewise.
  if (user_name_.empty()) user_name_ = common::GetWindowsValue("RegisteredOwner");
  user_company_ = SettingText("Options", "UserCompany");
  if (user_company_.empty()) user_company_ = common::GetWindowsValue("RegisteredOrganization");
  company_name_ = GetCompanyName(product_company_);
  product_name_ = GetProductDisplayName(context_);
  ApplyAppName(product_name_);
  options_->Init(this);
}

// ---- interface language ----

int32_t CVlmApplication::ValidateIfazLng(int32_t ifaz_lng) {
  // Out-of-range values, including the -1 set at construction, give way to the saved language. The
  // result is what LoadResourceModule returns, which may differ from the value asked for.
  if (ifaz_lng < 0 || ifaz_lng > common::GetMaxLanguageIndex()) ifaz_lng = SavedIfazLng();
  return module_app_.LoadResourceModule(ifaz_lng);
}

int32_t CVlmApplication::SavedIfazLng() {
  // Without a settings object the answer is 1, the same default as the registry fallbacks below.
  if (!settings_) return 1;
  const std::string saved = SettingText("Options", "User_Language");
  if (!saved.empty()) return StoredNumber(saved);
  // The installed language counts only where it was written: a missing
  // value would read as 0 (Spanish) while CallUrl shows English.
  if (!settings_access_.ExistRegVar(context_.hkey_root, company_reg_, "InstallLanguage")) return 1;
  // Kept at 1 unless the read succeeds.
  int32_t installed = 1;
  if (settings_->ReadRegKeyLong(RootValue(context_.hkey_root), B(company_reg_).Get(),
                                B("InstallLanguage").Get(), &installed) != S_OK)
    return 1;
  return installed;
}

HRESULT CVlmApplication::ReadIfazLng(int32_t* ifaz_lng) {
  return Guarded([&] { return Out(SavedIfazLng(), ifaz_lng); });
}

HRESULT CVlmApplication::SaveIfazLng(int32_t ifaz_lng) {
  return Guarded([&] {
    // The save's result is ignored, so the caller always gets S_OK.
    SaveSetting("Options", "User_Language", std::to_string(ifaz_lng));
    return S_OK;
  });
}

// ---- name and help ----

void CVlmApplication::ApplyAppName(const std::string& name) {
  app_name_ = name;
  // The module's name changes only for a non-empty name that differs from it.
  if (!name.empty() && name != module_app_.AppName()) module_app_.SetAppName(name);
}

HRESULT CVlmApplication::SetAppName(BSTR app_name) {
  return Guarded([&] {
    ApplyAppName(InText(app_name));
    return S_OK;
  });
}

HRESULT CVlmApplication::SetAppHelp(BSTR help_prefix) {
  return Guarded([&] {
    const std::string prefix = InText(help_prefix);
    help_file_ = prefix;
    // When the prefix is not a help book itself, the language acronym is added. For example,
    // prefix "Tolvane" with acronym "En" gives "TolvaneEn.chm". Then a located book for that name
    // is looked for first, and then one for the prefix plus ".chm".
    if (!platform::ui::HelpBookExists(prefix)) {
      // Found by its book; kept under the name formed here.
      help_file_ = prefix + common::GetLangAcronymString(context_.ifaz_lng) + ".chm";
      std::string found;
      if (lingoport::LocateFilePath(context_, platform::ui::HelpBookPath(help_file_), found) ||
          lingoport::LocateFilePath(context_, platform::ui::HelpBookPath(prefix + ".chm"), found))
        help_file_ = common::ChangeExtension(found, ".chm");
    }
    // The module's previous path is pushed before it is replaced, so RestoreAppHelp can return to
    // it.
    help_stack_.push_back(module_app_.HelpPath());
    module_app_.SetHelpPath(help_file_);
    return S_OK;
  });
}

HRESULT CVlmApplication::RestoreAppHelp(int32_t index) {
  return Guarded([&] {
    if (help_stack_.empty()) return S_OK;
    const int32_t top = static_cast<int32_t>(help_stack_.size()) - 1;
    // An index outside the stack means the most recent entry. Example: stack [A,B,C] with index 1
    // restores B and leaves [A]; index 7 restores C and leaves [A,B].
    if (index < 0 || index > top) index = top;
    help_file_ = help_stack_[static_cast<size_t>(index)];
    help_stack_.resize(static_cast<size_t>(index));
    module_app_.SetHelpPath(help_file_);
    return S_OK;
  });
}

HRESULT CVlmApplication::ShowHelpTopic(intptr_t hwnd, BSTR help_file, BSTR popup_topic_file,
                                       int32_t topic_id, int32_t help_type) {
  return Guarded([&] {
    platform::ui::HelpService* help = module_app_.Services().help;
    if (!help) return S_OK;
    // Topic -1 closes every help window and shows nothing.
    if (topic_id == -1) {
      help->CloseAll();
      return S_OK;
    }
    platform::ui::WindowService* windows = module_app_.Services().windows;
    platform::ui::WindowId owner = 0;
    // The given window owns the help when it is a window, else the foreground window. Without a
    // window service the owner is 0.
    if (windows) owner = windows->IsWindow(hwnd) ? hwnd : windows->Foreground();

    const std::string given = InText(help_file);
    // The topic keeps its "::" prefix. Example: "book.chm::/page.htm" gives file "book.chm" and
    // topic "::/page.htm". Without "::" the whole text is the file and the topic is empty.
    const size_t split = given.find("::");
    std::string file = given.substr(0, split);
    const std::string topic = split == std::string::npos ? std::string() : given.substr(split);
    // A missing book falls back to the module's current help path. When neither exists, nothing is
    // shown and the call still returns S_OK.
    if (!platform::ui::HelpBookExists(file)) file = module_app_.HelpPath();
    if (!platform::ui::HelpBookExists(file)) return S_OK;  // nothing to show

    // Type 15 shows the topic id in context with file and topic joined. Any other type shows a
    // popup from popup_topic_file, and the split-off topic is not used.
    if (help_type == 15) {
      help->ShowContext(owner, file + topic, topic_id);
    } else {
      help->ShowPopup(owner, file, InText(popup_topic_file), topic_id);
    }
    return S_OK;
  });
}

}  // namespace lingoport
