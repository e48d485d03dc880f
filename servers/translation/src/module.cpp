#include "module.h"

#include <array>

#include "list_dicts.h"
#include "single_dict.h"
#include "type_library.h"

namespace glosshub {
namespace {

using platform::component::ClassRegistration;
using platform::component::IClassFactory;
using platform::component::KeyRule;
using platform::component::Script;
using platform::component::ScriptKey;
using platform::component::ServerClass;
using platform::component::ServerDefinition;
using platform::component::ServerModule;

ServerModule g_counts;

// The class table. A class's own code fills the last column.
constexpr GlosshubClass kClasses[] = {
    {"Translate", CLSID_Translate, "ITranslate", ITranslate::kIid, "CTranslate", 1008, nullptr},
    {"UserTranslate", CLSID_UserTranslate, "IUserTranslate", IUserTranslate::kIid,
     "CUserTranslate", 1015, nullptr},
    {"TrdParse", CLSID_TrdParse, "ITrdParse", ITrdParse::kIid, "CTrdParse", 1010, nullptr},
    {"HtmlModify", CLSID_HtmlModify, "IHtmlModify", IHtmlModify::kIid, "CHtmlModify", 1012,
     nullptr},
    {"VlmDict", CLSID_VlmDict, "IVlmDict", IVlmDict::kIid, "CCSingleDict", 1013,
     &CCSingleDict::ClassObject},
    {"VlmListDicts", CLSID_VlmListDicts, "IVlmListDicts", IVlmListDicts::kIid, "CCListDicts",
     1014, &CCListDicts::ClassObject},
    {"VlmDictData", CLSID_VlmDictData, "IVlmDictData", IVlmDictData::kIid, "CVlmDictData", 1016,
     nullptr},
};
constexpr size_t kClassCount = std::size(kClasses);

constexpr std::array<ServerClass, kClassCount> ServerClasses() {
  std::array<ServerClass, kClassCount> rows{};
  for (size_t i = 0; i < kClassCount; ++i) rows[i] = {kClasses[i].clsid, kClasses[i].class_object};
  return rows;
}
constexpr std::array<ServerClass, kClassCount> kServerClasses = ServerClasses();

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
  for (const GlosshubClass& c : kClasses) {
    if (c.clsid == clsid) return &c;
  }
  return nullptr;
}

const ServerDefinition& CGlosshubModule::Definition() { return kDefinition; }

Script CGlosshubModule::AppIdScript() {
  return {ScriptKey::Key("AppID", KeyRule::kNeverRemove)
              .Sub(ScriptKey::Key("%APPID%").Default("Glosshub"))
              .Sub(ScriptKey::Key("Glosshub.DLL").Value("AppID", "%APPID%"))};
}

Script CGlosshubModule::ClassScript(size_t row) {
  if (row >= kClassCount) return {};
  const GlosshubClass& c = kClasses[row];
  const std::string name(c.name);
  ClassRegistration reg;
  reg.clsid = platform::component::GuidToString(c.clsid);
  reg.description = name + " Class";
  reg.prog_id = "Glosshub." + name + ".1";
  reg.independent_prog_id = "Glosshub." + name;
  reg.threading_model = "Apartment";
  reg.app_id = "%APPID%";
  reg.type_library = platform::component::GuidToString(LIBID_GlosshubLib);
  return platform::component::ClassScript(reg);
}

}  // namespace glosshub
