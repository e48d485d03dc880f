/*
 * Resolves web addresses by key. A fixed table pairs URL keys with paths under kSuiteWebSite, and
 * one mail key maps to kSuiteMailAddress. GetUrlAddress tries the settings file and then the
 * find-key options before falling back to that built-in table.
 */
#include "support/service_addresses.h"

#include <algorithm>

#include "platform/text/case_table.h"
#include "qob/common/system_info.h"

namespace lingoport {

namespace {

struct UrlDefault {
  std::string_view key;
  std::string_view path;  // below kSuiteWebSite
};

constexpr UrlDefault kUrlDefaults[] = {
    {"UrlCompany", "/Default.aspx"},        {"UrlVerbforges", "/ServiceConj.aspx"},
    {"UrlDictionary", "/ServiceDict.aspx"}, {"UrlHumanTrd", "/Default.aspx"},
    {"UrlPUpdate", "/ProdUpdate.asp"},      {"UrlHalvernDict", "/down_halvern.asp"},
};
constexpr std::string_view kMailKey = "EMailCompany";

}  // namespace

std::string DefaultUrlAddress(std::string_view key) {
  if (platform::text::EqualsNoCase(key, kMailKey)) return std::string(kSuiteMailAddress);
  for (const UrlDefault& entry : kUrlDefaults) {
    if (platform::text::EqualsNoCase(key, entry.key))
      return std::string(kSuiteWebSite) + std::string(entry.path);
  }
  return {};
}

std::string GetUrlAddress(const AppContext& context, std::string_view prefix, int32_t ifaz_lng) {
  // Only -1 means the context's language; other negative values go to the acronym look-up as they
  // stand.
  if (ifaz_lng == -1) ifaz_lng = context.ifaz_lng;
  // For prefix "UrlDictionary" and acronym X, the keys are "UrlDictionaryX" and then
  // "UrlDictionary".
  const std::string keys[] = {std::string(prefix) + qob::common::GetLangAcronymString(ifaz_lng),
                              std::string(prefix)};
  std::string url;
  for (const std::string& key : keys) {
    if (url.empty()) url = context.settings->ReadSettingsFileDataStr("Url", key);
  }
  for (const std::string& key : keys) {
    if (url.empty()) context.settings->GetRegistryOptionStr(key, url);
  }
  // The default is looked up by the bare prefix, never by the language-specific key.
  if (url.empty()) url = DefaultUrlAddress(prefix);
  std::replace(url.begin(), url.end(), '\\', '/');
  return url;
}

}  // namespace lingoport
