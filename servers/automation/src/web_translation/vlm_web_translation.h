// CVlmWebTranslation: the VlmWebTranslation object (IVlmWebTranslation), a
// translator over a translation web service with the methods of the
// component server's Translate object. It keeps the service address, the
// direction and the user's markers; each Translate fills the request
// document (web_request.h), posts it to the address over platform/net and
// reads the translated text from the reply (web_reply.h).
//
// With no address, before Open, or when the exchange fails (no connection,
// a time-out, a status other than 2xx, a reply over the cap or in a
// charset the codec cannot read) the reply counts as empty, and an empty
// result reads as the catalogue's string 124: a failure never becomes a
// translation. The HTTP client pumps the caller's messages while a reply
// comes, so the caller's windows stay alive; calls may nest on the one
// thread and share nothing but the members they read.
//
// The address is handed to the HTTP client only: it may hold credentials,
// so no text of this object repeats it. Created by class identifier or
// ProgID, not aggregatable. Apartment model: no locks.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "lingoport/interfaces.h"
#include "platform/component/object.h"
#include "support/app.h"

namespace lingoport {

class CVlmWebTranslation final : public platform::component::Object<IVlmWebTranslation> {
 public:
  // The bounds of one exchange with the service.
  struct Transport {
    std::chrono::milliseconds connect_timeout{15000};
    std::chrono::milliseconds total_timeout{60000};
    size_t max_reply = size_t{8} << 20;
  };

  // SetInfo codes.
  static constexpr int32_t kInfoNotFoundBegin = 2;
  static constexpr int32_t kInfoNotFoundEnd = 3;
  static constexpr int32_t kInfoNotTranslateBegin = 6;
  static constexpr int32_t kInfoNotTranslateEnd = 7;
  static constexpr int32_t kInfoParseSentence = 15;
  // The catalogue string that stands for an empty reply.
  static constexpr uint32_t kStringNoService = 124;
  // The content type of the request.
  static constexpr const char* kRequestType = "text/xml; charset=UTF-8";

  explicit CVlmWebTranslation(platform::component::ServerModule& module);
  // An object over `transport` whose string 124 comes from `app` (not
  // owned; it outlives the object).
  CVlmWebTranslation(platform::component::ServerModule& module, Transport transport,
                     CLingoportApp& app);

  // The class object that creates these objects.
  static platform::component::IClassFactory* ClassObject();

  HRESULT Init(BSTR web_service_url, platform::component::VARIANT_BOOL* ok) override;
  HRESULT Open(int32_t source_lang, int32_t destin_lang,
               platform::component::VARIANT_BOOL* ok) override;
  HRESULT Close() override;
  HRESULT SetInfo(BSTR info, int32_t param) override;
  HRESULT ClearDict(int32_t dict_num) override;
  HRESULT AddDict(BSTR dict_path, int32_t dict_type,
                  platform::component::VARIANT_BOOL* ok) override;
  HRESULT Translate(BSTR source_text, BSTR* trd_text) override;

  // The request Translate sends for `source` (Windows-1252, before its
  // conversion to UTF-8), the prepared request rebuilt first when the
  // markers changed.
  std::string RequestFor(std::string_view source);
  // The prepared request as last built (the source placeholder in place).
  const std::string& PreparedRequest() const { return prepared_; }
  // True when the next Translate rebuilds the prepared request.
  bool Changed() const { return changed_; }

 private:
  // The result of step 5 for `source`, the request sent when it can be.
  std::string TranslateText(std::string_view source);
  // The reply to `request` as Windows-1252; empty when nothing was sent or
  // the exchange failed.
  std::string Exchange(const std::string& request) const;
  std::string NoServiceText();

  CLingoportApp& module_app_;
  Transport transport_;
  std::string address_;
  int32_t source_ = -1;
  int32_t target_ = -1;
  std::string template_;
  std::string pair_code_;
  std::string prepared_;
  std::string nfw_begin_ = "|";
  std::string nfw_end_ = "|";
  std::string dnt_begin_ = "[";
  std::string dnt_end_ = "]";
  std::string parse_ = "y";
  bool changed_ = true;
};

}  // namespace lingoport
