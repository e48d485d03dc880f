/*
 * Declares the translation server's seven component classes in one table, each row giving a name,
 * class id, interface name and id, implementing class, a number and the factory entry that class
 * supplies. From that table it builds, at compile time, the server's class list and a definition.
 * The definition ties the list to a shared module count, the per-row and application-id script
 * builders, the type library and a framework-factory hook that registers nothing. The accessors
 * below only expose these constants, look a row up by class id or render a script, so nothing here
 * changes after static initialisation.
 */
#include "module.h"

#include <array>

#include "html_modify.h"
#include "list_dicts.h"
#include "single_dict.h"
#include "translate.h"
#include "trd_parse.h"
#include "type_library.h"
#include "user_translate.h"
#include "vlm_dict_data.h"

namespace glosshub {
namespace {

using platform::component::IClassFactory;
using platform::component::Script;
using platform::component::ServerClass;
using platform::component::ServerDefinition;
using platform::component::ServerModule;

// The single ServerModule object: Counts() returns it and the definition points at it, so both
// reach the same instance.
ServerModule g_counts;

// The class table. A class's own code fills the last column.
constexpr GlosshubClass kClasses[] = {
    {"Translate", CLSID_Translate, "ITranslate", ITranslate::kIid, "CTranslate", 1008,
     &CTranslate::ClassObject},
    {"UserTranslate", CLSID_UserTranslate, "IUserTranslate", IUserTranslate::kIid,
     "CUserTranslate", 1015, &CUserTranslate::ClassObject},
    {"TrdParse", CLSID_TrdParse, "ITrdParse", ITrdParse::kIid, "CTrdParse", 1010,
     &CTrdParse::ClassObject},
    {"HtmlModify", CLSID_HtmlModify, "IHtmlModify", IHtmlModify::kIid, "CHtmlModify", 1012,
     &CHtmlModify::ClassObject},
    {"VlmDict", CLSID_VlmDict, "IVlmDict", IVlmDict::kIid, "CCSingleDict", 1013,
     &CCSingleDict::ClassObject},
    {"VlmListDicts", CLSID_VlmListDicts, "IVlmListDicts", IVlmListDicts::kIid, "CCListDicts",
     1014, &CCListDicts::ClassObject},
    {"VlmDictData", CLSID_VlmDictData, "IVlmDictData", IVlmDictData::kIid, "CVlmDictData", 1016,
     &CVlmDictData::ClassObject},
};
constexpr size_t kClassCount = std::size(kClasses);

constexpr std::array<ServerClass, kClassCount> kServerClasses =
    platform::component::ServerClassesOf(kClasses);

// The framework's own class factories: there are none to register.
platform::component::HRESULT FrameworkFactories(platform::component::RegistrarMode) {
  return platform::component::S_OK;
}

const ServerDefinition kDefinition = {
    &g_counts,
    kServerClasses,
    &CGlosshubModule::ClassScript,
    CGlosshubModule::kAppId,
    &CGlosshubModule::AppIdScript,
    &GlosshubLib(),
    &FrameworkFactories,
};

}  // namespace

ServerModule& CGlosshubModule::Counts() { return g_counts; }

std::span<const GlosshubClass> CGlosshubModule::Classes() { return kClasses; }

const GlosshubClass* CGlosshubModule::Find(const CLSID& clsid) {
  return platform::component::FindClassRow(kClasses, clsid);
}

const ServerDefinition& CGlosshubModule::Definition() { return kDefinition; }

Script CGlosshubModule::AppIdScript() { return platform::component::ServerAppIdScript("Glosshub"); }

Script CGlosshubModule::ClassScript(size_t row) {
  // A row past the table yields an empty Script, e.g. row 7 when the seven rows run 0 to 6.
  if (row >= kClassCount) return {};
  return platform::component::ServerClassScript("Glosshub", kClasses[row], LIBID_GlosshubLib);
}

}  // namespace glosshub
