// LanguageHost: what the language object needs of its application object
// and of the options object, as one narrow interface.
//
// ApplicationLanguageHost serves it over the application object (no
// reference held: the application owns the language object and detaches it
// before it goes) and the options object (one reference held). Tests serve
// it with a fake, so the language object is tested apart from the
// application. Not shared between threads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lingoport/interfaces.h"

namespace lingoport {

class LanguageHost {
 public:
  virtual ~LanguageHost() = default;
  // The options' dictionary folder (empty when not set).
  virtual std::string DictPath() = 0;
  // The web-service address (empty when none is configured).
  virtual std::string WebServiceUrl() = 0;
  // The dictionaries check of the user interface: true when confirmed.
  virtual bool CheckDictionaries() = 0;
  // Offers the user the download of the models.
  virtual void OfferDownload() = 0;
  // The current translation direction (TrdLang), -1 for none.
  virtual int32_t CurrentDirection() = 0;
  // True when the dictionary of the direction exists.
  virtual bool DictionaryExists(int32_t trd_lang) = 0;
  // The options' directions, in list order.
  virtual std::vector<int32_t> Directions() = 0;
  // The caption of the next dialog (-1: none, the dialog keeps its title).
  virtual void SetCaption(int32_t id_caption) = 0;
  // The language-pair dialog `dialog` proposing `proposed`: the direction
  // the user confirms, -1 when cancelled.
  virtual int32_t SelectDirection(int32_t dialog, bool save, int32_t proposed) = 0;
};

class ApplicationLanguageHost final : public LanguageHost {
 public:
  // The web-service address parameter of the application object.
  static constexpr int32_t kParamWebServiceUrl = static_cast<int32_t>(0x80000000u);

  // Takes one reference on `options`; `application` is not held.
  ApplicationLanguageHost(IVlmApplication* application, IAppOptions* options);
  ~ApplicationLanguageHost() override;
  ApplicationLanguageHost(const ApplicationLanguageHost&) = delete;
  ApplicationLanguageHost& operator=(const ApplicationLanguageHost&) = delete;

  std::string DictPath() override;
  std::string WebServiceUrl() override;
  bool CheckDictionaries() override;
  void OfferDownload() override;
  int32_t CurrentDirection() override;
  bool DictionaryExists(int32_t trd_lang) override;
  std::vector<int32_t> Directions() override;
  void SetCaption(int32_t id_caption) override;
  int32_t SelectDirection(int32_t dialog, bool save, int32_t proposed) override;

 private:
  IVlmApplication* application_;
  IAppOptions* options_;
};

}  // namespace lingoport
