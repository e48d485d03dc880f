// CHtmlModify: the HTML link rewriter behind IHtmlModify ("Glosshub.HtmlModify").
//
// While a page is parsed for translation, the text parser hands it every
// tag; it routes links, forms and frames back through the translation
// page, makes resource addresses absolute, adds a BASE tag and the blocks
// of HEAD and BODY, puts a language suffix into image names and applies the
// client's rules (PCRE2 patterns, html_rule.h).
//
// Settings are kept as the client set them; Initialize expands the
// placeholders of the blocks and rule replacements into working copies, so
// every page (the parser calls Initialize at each Parse) gets its own
// addresses. Values taken from a page are escaped for where they land: an
// attribute value (quoted or bare), or a script string or script code in
// an event handler and then its attribute, so a page address or form
// action cannot inject markup or script.
//
// Owns its settings and compiled rules. Apartment-threaded: used on the
// thread that created it; no locks. Aggregation is refused by the class
// object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "glosshub/interfaces.h"
#include "html_rule.h"
#include "platform/component/object.h"

namespace glosshub {

class CHtmlModify final : public platform::component::Object<IHtmlModify> {
 public:
  // The suite's web translation site, the initial aspSite.
  static constexpr const char* kDefaultAspSite = "https://translate.velmora.example/";

  // Option bits.
  static constexpr int32_t kRouteLinks = 0x01;
  static constexpr int32_t kRouteAllSites = 0x02;
  static constexpr int32_t kAbsoluteResources = 0x04;
  static constexpr int32_t kNoBaseNoAnchors = 0x08;
  static constexpr int32_t kImageSuffix = 0x10;
  static constexpr int32_t kTemplateMode = 0x20;

  explicit CHtmlModify(platform::component::ServerModule& module);

  static platform::component::IClassFactory* ClassObject();

  HRESULT SetOptions(int32_t sw) override;
  HRESULT SetInfo(BSTR info, int32_t sw) override;
  HRESULT AddTrdDomain(BSTR domain_url) override;
  HRESULT AddChgBase(BSTR url_web, BSTR url_base) override;
  HRESULT AddRE(BSTR tags, BSTR pattern, BSTR replacement) override;
  HRESULT ClearSetting() override;
  HRESULT Initialize() override;
  HRESULT ModifyTag(BSTR tag_name, BSTR* tag, VARIANT_BOOL tag_end) override;

  // The rewritten tag (ModifyTag without the strings of the interface).
  std::string Modify(const std::string& name, std::string tag, bool tag_end) const;

 private:
  ~CHtmlModify() override = default;

  struct Rule {
    std::string tags;
    std::string pattern;
    std::string replacement;
  };
  struct ActiveRule {
    std::string tags;
    std::unique_ptr<CHtmlRule> rule;
  };

  void Defaults();
  std::string Expand(const std::string& text) const;
  bool IsTrdDomain(std::string_view address) const;
  // The routed form of `address`. With a `script_delimiter` (the quote or
  // comma round the page name in a script of an attribute), the address is
  // escaped for that script and that attribute.
  std::string MakeTrdUrl(std::string_view address, bool with_base, char script_delimiter = 0) const;
  static bool IsExcluded(std::string_view value);
  void RouteAttribute(std::string& tag, std::string_view name) const;
  void RouteFormAction(std::string& tag) const;
  bool RouteScriptUrls(std::string& tag, std::string_view name) const;
  void MakeAbsolute(std::string& tag, std::string_view name) const;
  void AddLangSuffix(std::string& tag) const;

  // Settings, as set.
  int32_t options_ = 0;
  std::string src_url_;
  std::string asp_site_, asp_page_, param_lang_, param_url_, lang1_, lang2_;
  std::string url_template_;
  std::string head_end_block_, body_start_block_, body_end_block_;
  std::vector<std::string> trd_domains_;
  std::vector<std::pair<std::string, std::string>> chg_bases_;
  std::vector<Rule> rules_;

  // Computed by Initialize.
  std::string url_base_, page_, asp_url_, trd_url_;
  std::string head_end_, body_start_, body_end_;  // the blocks expanded
  std::vector<ActiveRule> active_rules_;
};

}  // namespace glosshub
