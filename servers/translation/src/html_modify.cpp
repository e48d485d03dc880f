#include "html_modify.h"

#include <cstdlib>

#include "conventions.h"
#include "html_address.h"
#include "module.h"
#include "platform/text/ascii.h"

namespace glosshub {

using platform::component::S_FALSE;
using platform::component::S_OK;

namespace {

// SetInfo codes.
enum InfoCode : int32_t {
  kAspSite = 1,
  kAspPage = 2,
  kParamLang = 3,
  kParamUrl = 4,
  kHeadEndBlock = 5,
  kBodyStartBlock = 6,
  kBodyEndBlock = 7,
  kLang1 = 8,
  kLang2 = 9,
  kSrcUrl = 10,
  kBothLangs = 11,
  kUrlTemplate = 12,
};

// The image suffixes of the language numbers 0 to 4.
constexpr const char* kLangSuffixes[] = {"_ES", "_EN", "_IT", "_DE", "_FR"};

constexpr char kHex[] = "0123456789ABCDEF";

void AppendAddressEscape(std::string& out, char c) {
  out += '%';
  out += kHex[static_cast<unsigned char>(c) >> 4];
  out += kHex[static_cast<unsigned char>(c) & 15];
}

// A byte that ends an attribute value standing without quotes, for some
// reader: the HTML blanks and ">", and the quotes and "<" that readers
// take for markup.
bool EndsBareValue(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == '>' || c == '"' ||
         c == '\'' || c == '`' || c == '<';
}

// An address about to stand as the whole value of an attribute between
// `delimiter`s (a space: no quotes): the bytes that would end the value or
// the tag are written as address escapes, so the addresses put in front of
// a page's value cannot end the attribute or the tag.
std::string ForAttribute(std::string_view value, char delimiter) {
  std::string out;
  out.reserve(value.size());
  for (const char c : value) {
    if (c == delimiter || c == '>' || (delimiter == ' ' && EndsBareValue(c))) {
      AppendAddressEscape(out, c);
    } else {
      out += c;
    }
  }
  return out;
}

// An address about to stand in a script inside an attribute value, where
// the page had a page name between two `delimiter`s: a quote (a script
// string) or a comma (script code). For the script, every byte that could
// end the string, start an escape or stand for code is written as an
// address escape (in code only letters, digits and "-._~:/?#%=@&" stay);
// then, for the attribute, "&" is written "&amp;", so that no character
// reference turns into a quote once the attribute is read.
std::string ForScriptInAttribute(std::string_view address, char delimiter) {
  static constexpr std::string_view kCodeSafe = "-._~:/?#%=@&";
  std::string out;
  out.reserve(address.size());
  for (const char c : address) {
    const auto u = static_cast<unsigned char>(c);
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (c == '&') {
      out += "&amp;";
    } else if (u <= 0x20 || u == 0x7F || c == delimiter || EndsBareValue(c) || c == '\\' ||
               (delimiter == ',' && !alnum && kCodeSafe.find(c) == std::string_view::npos)) {
      AppendAddressEscape(out, c);
    } else {
      out += c;
    }
  }
  return out;
}

void SetValue(std::string& tag, const html::AttributeValue& at, std::string_view value) {
  tag.replace(at.begin, at.end - at.begin, ForAttribute(value, at.delimiter));
}

std::string_view ValueOf(const std::string& tag, const html::AttributeValue& at) {
  return std::string_view(tag).substr(at.begin, at.end - at.begin);
}

}  // namespace

platform::component::IClassFactory* CHtmlModify::ClassObject() {
  static platform::component::ClassObject<CHtmlModify> factory(CGlosshubModule::Counts());
  return &factory;
}

CHtmlModify::CHtmlModify(platform::component::ServerModule& module) : Object(module) {
  Defaults();
}

void CHtmlModify::Defaults() {
  options_ = 0;
  asp_site_ = kDefaultAspSite;
  asp_page_ = "Translate.asp";
  param_lang_ = "ITrdLang";
  param_url_ = "ITrdUrl";
  lang1_ = "1";
  lang2_ = "0";
  url_template_.clear();
  head_end_block_.clear();
  body_start_block_.clear();
  body_end_block_.clear();
  trd_domains_.clear();
  chg_bases_.clear();
  rules_.clear();
}

HRESULT CHtmlModify::SetOptions(int32_t sw) {
  options_ = sw;
  return S_OK;
}

HRESULT CHtmlModify::SetInfo(BSTR info, int32_t sw) {
  return Guarded([&]() -> HRESULT {
    std::string text = InText(info);
    switch (sw) {
      case kAspSite: asp_site_ = std::move(text); break;
      case kAspPage: asp_page_ = std::move(text); break;
      case kParamLang: param_lang_ = std::move(text); break;
      case kParamUrl: param_url_ = std::move(text); break;
      case kHeadEndBlock: head_end_block_ = std::move(text); break;
      case kBodyStartBlock: body_start_block_ = std::move(text); break;
      case kBodyEndBlock: body_end_block_ = std::move(text); break;
      case kLang1: lang1_ = std::move(text); break;
      case kLang2: lang2_ = std::move(text); break;
      case kSrcUrl: src_url_ = std::move(text); break;
      case kBothLangs:
        if (text.size() == 2) {
          lang1_ = text.substr(0, 1);
          lang2_ = text.substr(1, 1);
        }
        break;
      case kUrlTemplate: url_template_ = std::move(text); break;
      default: return S_FALSE;
    }
    return S_OK;
  });
}

HRESULT CHtmlModify::AddTrdDomain(BSTR domain_url) {
  return Guarded([&] {
    trd_domains_.push_back(InText(domain_url));
    return S_OK;
  });
}

HRESULT CHtmlModify::AddChgBase(BSTR url_web, BSTR url_base) {
  return Guarded([&] {
    chg_bases_.emplace_back(InText(url_web), InText(url_base));
    return S_OK;
  });
}

HRESULT CHtmlModify::AddRE(BSTR tags, BSTR pattern, BSTR replacement) {
  return Guarded([&] {
    rules_.push_back({InText(tags), InText(pattern), InText(replacement)});
    return S_OK;
  });
}

HRESULT CHtmlModify::ClearSetting() {
  return Guarded([&] {
    Defaults();
    // The addresses of the last Initialize stay until the next one; the
    // blocks and the compiled rules go with their settings.
    head_end_.clear();
    body_start_.clear();
    body_end_.clear();
    active_rules_.clear();
    return S_OK;
  });
}

std::string CHtmlModify::Expand(const std::string& text) const {
  const std::pair<const char*, const std::string*> fields[] = {
      {"|srcUrl|", &src_url_},     {"|aspSite|", &asp_site_},   {"|aspPage|", &asp_page_},
      {"|aspUrl|", &asp_url_},     {"|paramLang|", &param_lang_}, {"|paramUrl|", &param_url_},
      {"|UrlBase|", &url_base_},   {"|Lang1|", &lang1_},        {"|Lang2|", &lang2_},
      {"|Page|", &page_},          {"|trdUrl|", &trd_url_},
  };
  std::string out = text;
  for (const auto& [name, value] : fields) {
    if (out.find(name) != std::string::npos) out = html::ReplaceAll(out, name, *value);
  }
  return out;
}

HRESULT CHtmlModify::Initialize() {
  return Guarded([&] {
    html::PageBase base = html::ComputeBase(src_url_);
    page_ = std::move(base.page);
    url_base_ = std::move(base.url_base);
    for (const auto& [prefix, replacement] : chg_bases_) {
      if (platform::text::StartsWithNoCase(src_url_, prefix)) {
        url_base_ = replacement;
        break;
      }
    }
    asp_url_ = asp_site_ + asp_page_;
    trd_url_ = asp_url_ + "?" + param_lang_ + "=" + lang1_ + lang2_ + "&" + param_url_ + "=";
    head_end_ = Expand(head_end_block_);
    body_start_ = Expand(body_start_block_);
    body_end_ = Expand(body_end_block_);
    active_rules_.clear();
    for (const Rule& rule : rules_) {
      active_rules_.push_back(
          {rule.tags, std::make_unique<CHtmlRule>(rule.pattern, Expand(rule.replacement))});
    }
    return S_OK;
  });
}

bool CHtmlModify::IsTrdDomain(std::string_view address) const {
  if (options_ & kRouteAllSites) return true;
  for (const std::string& domain : trd_domains_) {
    if (platform::text::StartsWithNoCase(address, domain)) return true;
  }
  return false;
}

std::string CHtmlModify::MakeTrdUrl(std::string_view address, bool with_base,
                                    char script_delimiter) const {
  std::string t = with_base ? url_base_ + std::string(address) : std::string(address);
  const bool template_mode = (options_ & kTemplateMode) != 0;
  if (!template_mode) {
    for (char& c : t) {
      if (c == '?') c = '&';
    }
  }
  // The address comes from the page; the client's prefix or template is
  // written as the client gave it.
  if (script_delimiter) t = ForScriptInAttribute(t, script_delimiter);
  if (template_mode) return html::ReplaceAll(url_template_, "%URL", t);
  return trd_url_ + t;
}

bool CHtmlModify::IsExcluded(std::string_view value) {
  if (value.empty()) return true;
  for (const char* scheme : {"mailto:", "JavaScript:", "JScript:", "VBScript:"}) {
    if (platform::text::StartsWithNoCase(value, scheme)) return true;
  }
  return false;
}

void CHtmlModify::RouteAttribute(std::string& tag, std::string_view name) const {
  const auto at = html::FindAttribute(tag, name);
  if (!at) return;
  const std::string_view v = ValueOf(tag, *at);
  if (IsExcluded(v)) return;
  std::string target;
  if (v[0] == '#') {
    if (options_ & kNoBaseNoAnchors) return;
    target = url_base_ + page_ + std::string(v);
  } else if (html::IsAbsoluteUrl(v)) {
    if (!IsTrdDomain(v)) return;
    target = std::string(v);
  } else {
    target = url_base_ + std::string(html::DropFirstSlash(v));
  }
  SetValue(tag, *at, MakeTrdUrl(target, false));
}

void CHtmlModify::RouteFormAction(std::string& tag) const {
  const auto at = html::FindAttribute(tag, "action");
  if (!at) return;
  const std::string_view v = ValueOf(tag, *at);
  if (IsExcluded(v)) return;
  std::string target;
  if (html::IsAbsoluteUrl(v)) {
    if (!IsTrdDomain(v)) return;
    target = std::string(v);
  } else {
    target = url_base_ + std::string(html::DropFirstSlash(v));
  }
  if (options_ & kTemplateMode) return;
  SetValue(tag, *at, asp_url_);
  // The fields' values come from the page: escaped, they stay values.
  tag += "<input name=\"" + param_lang_ + "\" type=\"hidden\" value=\"" +
         html::EscapeAttribute(lang1_ + lang2_) + "\">";
  tag += "<input name=\"" + param_url_ + "\" type=\"hidden\" value=\"" +
         html::EscapeAttribute(target) + "\">";
}

bool CHtmlModify::RouteScriptUrls(std::string& tag, std::string_view name) const {
  // Each rewrite copies the value once: a bound on their number keeps a
  // long handler linear.
  constexpr int kMaxRewrites = 256;
  const auto at = html::FindAttribute(tag, name);
  if (!at) return false;
  std::string h(ValueOf(tag, *at));
  size_t p = 0;
  bool changed = false;
  for (int rewrites = 0; rewrites < kMaxRewrites;) {
    const auto range = html::FindPageUrl(h, p);
    if (!range) break;
    const std::string_view g = std::string_view(h).substr(range->begin, range->end - range->begin);
    const bool absolute = html::IsAbsoluteUrl(g);
    if (absolute && !IsTrdDomain(g)) {
      p = range->end;
      continue;
    }
    // The range ends at its closing delimiter.
    const char delimiter = h[range->end];
    const std::string f = absolute ? MakeTrdUrl(g, false, delimiter)
                                   : MakeTrdUrl(html::DropFirstSlash(g), true, delimiter);
    h = h.substr(0, range->begin) + f + h.substr(range->end);
    p = range->begin + f.size();
    changed = true;
    ++rewrites;
  }
  // The page's own script text holds neither the attribute's delimiter nor
  // ">" (its value ended there), and each address put in is escaped for
  // where it stands: the value goes in as it is.
  if (changed) tag.replace(at->begin, at->end - at->begin, h);
  return changed;
}

void CHtmlModify::MakeAbsolute(std::string& tag, std::string_view name) const {
  const auto at = html::FindAttribute(tag, name);
  if (!at) return;
  const std::string_view v = ValueOf(tag, *at);
  if (html::IsAbsoluteUrl(v)) return;
  SetValue(tag, *at, url_base_ + std::string(html::DropFirstSlash(v)));
}

void CHtmlModify::AddLangSuffix(std::string& tag) const {
  const auto at = html::FindAttribute(tag, "src");
  if (!at) return;
  const std::string_view v = ValueOf(tag, *at);
  const std::ptrdiff_t e = html::FindFileDot(v);
  if (e < 0) return;
  const long lang = std::strtol(lang2_.c_str(), nullptr, 10);
  if (lang < 0 || lang >= static_cast<long>(std::size(kLangSuffixes))) return;
  std::string value(v);
  value.insert(static_cast<size_t>(e), kLangSuffixes[lang]);
  SetValue(tag, *at, value);
}

std::string CHtmlModify::Modify(const std::string& name, std::string tag, bool tag_end) const {
  if (tag_end) {
    if (name == "HEAD") return head_end_ + tag;
    if (name == "BODY") return body_end_ + tag;
    return tag;
  }
  const std::string key = "<" + name + ">";
  for (const ActiveRule& active : active_rules_) {
    if (active.tags.find(key) == std::string::npos) continue;
    // A rule that fails (a bound reached) leaves the tag as it was.
    if (std::optional<std::string> replaced = active.rule->Replace(tag)) tag = std::move(*replaced);
  }
  if (name == "HEAD" && !(options_ & kNoBaseNoAnchors)) {
    tag += "\n<BASE HREF=\"" + html::EscapeAttribute(url_base_) + "\">\n";
  }
  if (name == "BODY") tag += body_start_;
  if (options_ & kRouteLinks) {
    if (name == "FORM") {
      RouteFormAction(tag);
    } else if (name == "FRAME" || name == "IFRAME" || name == "LAYER" || name == "ILAYER") {
      RouteAttribute(tag, "src");
    } else if (name == "A") {
      if (!RouteScriptUrls(tag, "onClick")) RouteAttribute(tag, "hRef");
    } else if (name == "AREA") {
      RouteAttribute(tag, "hRef");
    }
  }
  if ((options_ & kImageSuffix) && name == "IMG") AddLangSuffix(tag);
  if (options_ & kAbsoluteResources) {
    static constexpr std::string_view kResources = ",APPLET,EMBED,IMG,XML,SCRIPT,INPUT,LINK,";
    const size_t found = kResources.find("," + name + ",");
    if (found != std::string_view::npos) MakeAbsolute(tag, found <= 30 ? "src" : "href");
  }
  return tag;
}

HRESULT CHtmlModify::ModifyTag(BSTR tag_name, BSTR* tag, VARIANT_BOOL tag_end) {
  return Guarded([&] {
    if (!tag) return platform::component::E_POINTER;
    std::string rewritten = Modify(InText(tag_name), InText(*tag), tag_end != 0);
    platform::component::BstrFree(*tag);
    *tag = nullptr;
    return OutText(rewritten, tag);
  });
}

}  // namespace glosshub
