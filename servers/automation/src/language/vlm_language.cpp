/*
 * Answers the IVlmLanguage calls. Init wraps the application and its options in an
 * ApplicationLanguageHost and configures the identifier with a model folder. TextLanguage then
 * runs the identifier, TrdLanguage maps its result to a translation direction, and SelTrdLanguage
 * shows that proposal in the language-pair dialog. Detach drops the host, after which these calls
 * answer -1.
 */
#include "language/vlm_language.h"

#include "options/direction_list.h"
#include "platform/component/bstr.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "support/module.h"

namespace lingoport {
namespace {

using platform::component::BstrToAnsi;
using platform::component::E_FAIL;
using platform::component::E_POINTER;
using platform::component::S_OK;

// The server's own module name, for the folder beside it.
constexpr const char* kServerModule = "Lingoport";

// The source is the low 16 bits and the target the high 16 bits, so 0x00020001 has source 1 and
// target 2. The unsigned shift makes -1 give a target of 0xFFFF rather than -1.
int32_t SourceOf(int32_t trd_lang) { return static_cast<int32_t>(trd_lang & 0xFFFF); }
int32_t TargetOf(int32_t trd_lang) {
  return static_cast<int32_t>((static_cast<uint32_t>(trd_lang) >> 16) & 0xFFFF);
}

}  // namespace

CVlmLanguage::CVlmLanguage(platform::component::ServerModule& module) : Object(module) {}

platform::component::IClassFactory* CVlmLanguage::ClassObject() {
  static platform::component::ClassObject<CVlmLanguage> factory(CLingoportModule::Counts());
  return &factory;
}

HRESULT CVlmLanguage::Init(IVlmApplication* application) {
  if (!application) return E_FAIL;
  IAppOptions* options = nullptr;
  if (platform::component::Failed(application->GetIAppOptions(&options)) || !options) {
    return E_FAIL;
  }
  // Built before the Release below, so the options object keeps a reference throughout.
  auto host = std::make_unique<ApplicationLanguageHost>(application, options);
  options->Release();  // the host holds its own reference
  InitWithHost(std::move(host));
  return S_OK;
}

void CVlmLanguage::InitWithHost(std::unique_ptr<LanguageHost> host) {
  host_ = std::move(host);
  std::string folder = host_->DictPath();
  // With no dictionary folder set, the models are looked for in this server's own folder.
  if (folder.empty()) {
    folder = qob::common::GetLongPath(qob::common::GetModuleFolder(kServerModule));
  }
  identifier_.Configure(std::move(folder), CGetLanguage::kAllLanguages);
}

void CVlmLanguage::Detach() { host_.reset(); }

// Answers -1 with no host, with a web-service address set, when the dictionaries check is not
// confirmed, or when no candidate has both model files. In that last case the download is offered
// first.
int32_t CVlmLanguage::TextLanguage(const std::string& text) {
  if (!host_) return -1;
  if (!host_->WebServiceUrl().empty()) return -1;
  if (!host_->CheckDictionaries()) return -1;
  if (!identifier_.HasModels()) {
    host_->OfferDownload();
    return -1;
  }
  return identifier_.Identify(text);
}

// Tries, in order: the current direction if its source is the language, then its reverse if its
// target is, then the first listed direction from the language. Each needs an existing dictionary.
// Otherwise the current direction comes back unchanged, possibly -1. Example: current 0x00010000
// with language 1 tries the reverse.
int32_t CVlmLanguage::TrdLanguage(const std::string& text) {
  const int32_t language = TextLanguage(text);
  if (language < 0 || !host_) return -1;
  const int32_t current = host_->CurrentDirection();
  if (current != -1) {
    if (SourceOf(current) == language && host_->DictionaryExists(current)) return current;
    const int32_t reversed = MakeTrdLang(TargetOf(current), SourceOf(current));
    if (TargetOf(current) == language && host_->DictionaryExists(reversed)) return reversed;
  }
  for (const int32_t direction : host_->Directions()) {
    if (SourceOf(direction) == language && host_->DictionaryExists(direction)) return direction;
  }
  return current;
}

HRESULT CVlmLanguage::GetTextLanguage(BSTR text, int32_t* txt_lang) {
  if (!txt_lang) return E_POINTER;
  *txt_lang = TextLanguage(BstrToAnsi(text));
  return S_OK;
}

HRESULT CVlmLanguage::GetTrdLanguage(BSTR text, int32_t* trd_lang) {
  if (!trd_lang) return E_POINTER;
  *trd_lang = TrdLanguage(BstrToAnsi(text));
  return S_OK;
}

HRESULT CVlmLanguage::SelTrdLanguage(BSTR text, int32_t* trd_lang) {
  if (!trd_lang) return E_POINTER;
  *trd_lang = -1;
  // Taken and reset before any return, so even a call without a host uses up the choice.
  const int32_t dialog = selection_dialog_;
  selection_dialog_ = kDefaultDialog;  // the choice lasts for one call
  if (!host_) return S_OK;
  int32_t proposed = TrdLanguage(BstrToAnsi(text));
  if (proposed == -1 && host_) proposed = host_->CurrentDirection();
  // Checked again because TrdLanguage makes host calls that may show dialogs.
  if (!host_) return S_OK;
  host_->SetCaption(-1);
  *trd_lang = host_->SelectDirection(dialog, true, proposed);
  return S_OK;
}

HRESULT CVlmLanguage::SetSelLangDialog(int32_t dlg_id) {
  // Any id other than kAlternateDialog falls back to the default.
  selection_dialog_ = dlg_id == kAlternateDialog ? kAlternateDialog : kDefaultDialog;
  return S_OK;
}

}  // namespace lingoport
