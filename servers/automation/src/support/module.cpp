/*
 * Defines the server's class table and the definition the component framework serves and registers
 * it from. kClasses lists seven classes in registration-script order, and kServerClasses is sized
 * from it with one entry per row. kDefinition ties that array to the shared counts, the AppID, the
 * two script callbacks, the type library and the empty framework-factory hook. CLingoportModule's
 * static members expose these file-scope objects, so every caller reads the same rows and the same
 * counts.
 */
#include "support/module.h"

#include <array>

#include "application/vlm_application.h"
#include "language/vlm_language.h"
#include "options/app_options.h"
#include "options/app_settings.h"
#include "registration/type_library.h"
#include "translation/vlm_translation.h"
#include "user_interface/user_interface.h"
#include "web_translation/vlm_web_translation.h"

namespace lingoport {
namespace {

using platform::component::Script;
using platform::component::ServerClass;
using platform::component::ServerDefinition;
using platform::component::ServerModule;

// The single object and lock count of the process. The definition and every class object built
// with Counts() share it.
ServerModule g_counts;

// The class table, in the order of the registration scripts. A class's own
// code fills the last column when its object is built.
constexpr LingoportClass kClasses[] = {
    {"AppSettings", CLSID_AppSettings, "IAppSettings", IAppSettings::kIid, "CAppSettings", 1008,
     &CAppSettings::ClassObject},
    {"UserInterface", CLSID_UserInterface, "IUserInterface", IUserInterface::kIid, "CUserInterface",
     1009, &CUserInterface::ClassObject},
    {"AppOptions", CLSID_AppOptions, "IAppOptions", IAppOptions::kIid, "CAppOptions", 1011,
     &CAppOptions::ClassObject},
    {"VlmLanguage", CLSID_VlmLanguage, "IVlmLanguage", IVlmLanguage::kIid, "CVlmLanguage", 1012,
     &CVlmLanguage::ClassObject},
    {"VlmTranslation", CLSID_VlmTranslation, "IVlmTranslation", IVlmTranslation::kIid,
     "CVlmTranslation", 1013, &CVlmTranslation::ClassObject},
    {"VlmApplication", CLSID_VlmApplication, "IVlmApplication", IVlmApplication::kIid,
     "CVlmApplication", 1015, &CVlmApplication::ClassObject},
    {"VlmWebTranslation", CLSID_VlmWebTranslation, "IVlmWebTranslation", IVlmWebTranslation::kIid,
     "CVlmWebTranslation", 1016, &CVlmWebTranslation::ClassObject},
};
constexpr size_t kClassCount = std::size(kClasses);

// One server entry per class row, derived from kClasses so the two tables cannot differ in length.
constexpr std::array<ServerClass, kClassCount> kServerClasses =
    platform::component::ServerClassesOf(kClasses);

// The framework's own class factories: there are none to register.
platform::component::HRESULT FrameworkFactories(platform::component::RegistrarMode) {
  // Succeeds without doing anything, whatever the registrar mode.
  return platform::component::S_OK;
}

// The values are aggregate-initialised in ServerDefinition's field order, so any reordering of its
// fields must be matched here.
const ServerDefinition kDefinition = {
    &g_counts,
    kServerClasses,
    &CLingoportModule::ClassScript,
    CLingoportModule::kAppId,
    &CLingoportModule::AppIdScript,
    &LingoportLib(),
    &FrameworkFactories,
};

}  // namespace

ServerModule& CLingoportModule::Counts() { return g_counts; }

std::span<const LingoportClass> CLingoportModule::Classes() { return kClasses; }

const LingoportClass* CLingoportModule::Find(const CLSID& clsid) {
  // Null for a CLSID that is not in the table.
  return platform::component::FindClassRow(kClasses, clsid);
}

const ServerDefinition& CLingoportModule::Definition() { return kDefinition; }

Script CLingoportModule::AppIdScript() {
  return platform::component::ServerAppIdScript("Lingoport");
}

Script CLingoportModule::ClassScript(size_t row) {
  // A row past the end gives an empty script instead of reading outside kClasses.
  if (row >= kClassCount) return {};
  // Each class script pairs its row with the same server name as the AppID script and with the
  // type library's LIBID.
  return platform::component::ServerClassScript("Lingoport", kClasses[row], LIBID_LingoportLib);
}

}  // namespace lingoport
