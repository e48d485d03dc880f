// CVlmLanguage: the VlmLanguage object (IVlmLanguage). It tells the
// language of a text, proposes a translation direction for it and lets the
// user confirm one in the language-pair dialog.
//
// The application object creates it on first use and calls Init; it keeps
// a plain pointer to the application (through its LanguageHost) and one
// reference on the options object. When the application goes it calls
// Detach, after which every call answers as an object that was never
// initialised (-1), so a client that keeps this object longer never reaches
// a freed application. The identifier's configuration (model folder,
// candidates) lasts for the object's life; the models are opened and
// closed within each identification. Apartment model: one thread.
#pragma once

#include <memory>

#include "language/language_host.h"
#include "lingoport/get_language.h"
#include "lingoport/interfaces.h"
#include "platform/component/object.h"

namespace lingoport {

class CVlmLanguage final : public platform::component::Object<IVlmLanguage, IAppCompanion> {
 public:
  // The language-pair dialog templates: the default and the one on request.
  static constexpr int32_t kDefaultDialog = 1403;
  static constexpr int32_t kAlternateDialog = 105;

  explicit CVlmLanguage(platform::component::ServerModule& module);

  // The class object that creates these objects.
  static platform::component::IClassFactory* ClassObject();

  HRESULT Init(IVlmApplication* application) override;
  HRESULT GetTextLanguage(BSTR text, int32_t* txt_lang) override;
  HRESULT GetTrdLanguage(BSTR text, int32_t* trd_lang) override;
  HRESULT SelTrdLanguage(BSTR text, int32_t* trd_lang) override;
  HRESULT SetSelLangDialog(int32_t dlg_id) override;
  void Detach() override;

  // Init over any host (the application's, or a test's): the model folder
  // is the host's dictionary folder, else the folder of this server.
  void InitWithHost(std::unique_ptr<LanguageHost> host);
  // The identifier, as Init configured it.
  const CGetLanguage& Identifier() const { return identifier_; }

 private:
  int32_t TextLanguage(const std::string& text);
  int32_t TrdLanguage(const std::string& text);

  // The application and options, null before Init and after Detach.
  std::unique_ptr<LanguageHost> host_;
  CGetLanguage identifier_;
  // The dialog of the next SelTrdLanguage.
  int32_t selection_dialog_ = kDefaultDialog;
};

}  // namespace lingoport
