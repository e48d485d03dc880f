/*
 * Implements the component object that translates through a web service. Init stores the address.
 * Open stores the direction and its pair code and loads the template. SetInfo replaces the
 * markers. Open and SetInfo set changed_, so the next RequestFor rebuilds the prepared request
 * once and reuses it afterwards. Translate runs RequestFor, then Exchange (an HTTP post whose
 * reply is decoded to Windows-1252), then ReadTranslatedText. An empty result is replaced by the
 * catalogue's no-service string. Before Init and Open, Exchange sends nothing.
 */
#include "web_translation/vlm_web_translation.h"

#include "platform/component/conventions.h"
#include "platform/net/http_client.h"
#include "platform/text/codec.h"
#include "qob/common/system_info.h"
#include "support/module.h"
#include "web_translation/web_reply.h"
#include "web_translation/web_request.h"

namespace lingoport {
namespace {

using platform::component::Guarded;
using platform::component::InText;
using platform::component::OutBool;
using platform::component::OutText;
using platform::component::S_OK;

constexpr const char* kAgent = "Lingoport";

}  // namespace

// Uses the default Transport bounds: 15 s to connect, 60 s in total and an 8 MiB reply.
CVlmWebTranslation::CVlmWebTranslation(platform::component::ServerModule& module)
    : CVlmWebTranslation(module, Transport{}, CLingoportApp::Instance()) {}

CVlmWebTranslation::CVlmWebTranslation(platform::component::ServerModule& module,
                                       Transport transport, CLingoportApp& app)
    : Object(module), module_app_(app), transport_(transport) {}

platform::component::IClassFactory* CVlmWebTranslation::ClassObject() {
  // A function-local static, so every call returns the one factory, built on the first call.
  static platform::component::ClassObject<CVlmWebTranslation> factory(CLingoportModule::Counts());
  return &factory;
}

HRESULT CVlmWebTranslation::Init(BSTR web_service_url, platform::component::VARIANT_BOOL* ok) {
  return Guarded([&] {
    // The address is stored without any check, and ok is set to true. An unusable address only
    // shows later, as an empty result from Exchange.
    address_ = InText(web_service_url);
    return OutBool(true, ok);
  });
}

HRESULT CVlmWebTranslation::Open(int32_t source_lang, int32_t destin_lang,
                                 platform::component::VARIANT_BOOL* ok) {
  return Guarded([&] {
    source_ = source_lang;
    target_ = destin_lang;
    // The pair code is the two language acronyms joined by "-", source first.
    pair_code_ = qob::common::GetLangAcronymString(source_lang) + "-" +
                 qob::common::GetLangAcronymString(destin_lang);
    // template_ is only set here, so it stays empty until the first Open. While it is empty,
    // Exchange sends nothing.
    template_ = kWebRequestTemplate;
    // A request prepared before (for another direction, or from the empty
    // template before any Open) must not be sent again.
    changed_ = true;
    return OutBool(true, ok);
  });
}

HRESULT CVlmWebTranslation::Close() { return S_OK; }

HRESULT CVlmWebTranslation::SetInfo(BSTR info, int32_t param) {
  return Guarded([&] {
    std::string text = InText(info);
    if (text.empty()) return S_OK;
    switch (param) {
      case kInfoNotFoundBegin:
        nfw_begin_ = std::move(text);
        break;
      case kInfoNotFoundEnd:
        nfw_end_ = std::move(text);
        break;
      case kInfoNotTranslateBegin:
        dnt_begin_ = std::move(text);
        break;
      case kInfoNotTranslateEnd:
        dnt_end_ = std::move(text);
        break;
      case kInfoParseSentence:
        parse_ = std::move(text);
        break;
      default:
        break;
    }
    changed_ = true;
    return S_OK;
  });
}

HRESULT CVlmWebTranslation::ClearDict(int32_t) { return S_OK; }

HRESULT CVlmWebTranslation::AddDict(BSTR, int32_t, platform::component::VARIANT_BOOL*) {
  return S_OK;  // `ok` is left as the caller set it
}

std::string CVlmWebTranslation::RequestFor(std::string_view source) {
  if (changed_) {
    // The braces follow WebRequestFields' member order: DNT begin and end, NFW begin and end, pair
    // code, parse switch. Swapping them would swap the attributes in the request.
    prepared_ =
        FillWebRequest(template_, {dnt_begin_, dnt_end_, nfw_begin_, nfw_end_, pair_code_, parse_});
    changed_ = false;
  }
  return InsertSourceText(prepared_, source);
}

std::string CVlmWebTranslation::Exchange(const std::string& request) const {
  if (address_.empty() || template_.empty()) return {};
  platform::net::HttpRequest http;
  http.url = address_;
  http.content_type = kRequestType;
  // The request is built in Windows-1252. It goes out as UTF-8 to agree with the template's
  // declaration and kRequestType.
  http.body = platform::text::Cp1252ToUtf8(request);
  http.user_agent = kAgent;
  // The proxy is taken from the environment, not from this object.
  http.proxy.mode = platform::net::ProxyMode::kEnvironment;
  http.connect_timeout = transport_.connect_timeout;
  http.total_timeout = transport_.total_timeout;
  http.max_body = transport_.max_reply;
  const platform::net::HttpResponse response = platform::net::Fetch(http);
  // An error page is no translation.
  if (!response.ok() || response.status < 200 || response.status > 299) return {};
  // A reply the codec cannot read yields nullopt, which turns into an empty string, the same
  // result as a failed exchange.
  return DecodeWebReply(response.body, response.content_type).value_or(std::string());
}

std::string CVlmWebTranslation::TranslateText(std::string_view source) {
  const std::string request = RequestFor(source);
  // An empty reply gives an empty text, because ReadTranslatedText returns a reply without the
  // element as it stands.
  return ReadTranslatedText(Exchange(request));
}

std::string CVlmWebTranslation::NoServiceText() {
  // The catalogue is loaded on first need, in the interface language. If it still cannot be had,
  // the result is an empty string.
  if (!module_app_.Catalogue()) module_app_.LoadResourceModule(qob::common::GetInterfaceLanguage());
  const auto catalogue = module_app_.Catalogue();
  return catalogue ? std::string(catalogue->String(kStringNoService)) : std::string();
}

HRESULT CVlmWebTranslation::Translate(BSTR source_text, BSTR* trd_text) {
  return Guarded([&] {
    const std::string source = InText(source_text);
    // An empty source is answered with an empty text and sends no request.
    if (source.empty()) return OutText("", trd_text);
    // The caller's windows run while the reply comes and may release this
    // object: the call keeps it alive.
    const platform::component::ComPtr<CVlmWebTranslation> self(this);
    const std::string result = TranslateText(source);
    return OutText(result.empty() ? NoServiceText() : result, trd_text);
  });
}

}  // namespace lingoport
