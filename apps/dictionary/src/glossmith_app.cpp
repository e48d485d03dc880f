/*
 * Runs the dictionary editor for a host application and serves its help. EditDicTrad holds the
 * host's application object only for the length of the call: it sets the interface language, loads
 * that language's string catalogue, works out the flag icon and status names, runs the dialog and
 * then drops the object. Help calls go through GetApplication, which creates an application object
 * on demand when none is held. The interface language also picks the help file and the string
 * offset shared with the dialog.
 */
#include "glossmith/glossmith_app.h"

#include <filesystem>

#include "client/vlm_win_app.h"
#include "platform/component/bstr.h"
#include "platform/component/activation.h"
#include "platform/modules/locator.h"
#include "platform/text/case_table.h"
#include "platform/ui/desktop.h"

namespace glossmith {
namespace {

using platform::component::Bstr;
using platform::component::BstrToAnsi;

constexpr int32_t kParamIfazLng = 128;
constexpr int32_t kParamAppType = 512;
// Indexed by interface language in LoadBlock, e.g. 2 picks "GlossmithIt.cat".
constexpr std::string_view kAcronyms[] = {"Es", "En", "It", "De", "Fr"};
constexpr std::string_view kFlagPrefix = "IDI_FLAG_";

}  // namespace

// Built on first call and shared by the exports and the help callbacks.
CGlossmithApp& TheApp() {
  static CGlossmithApp app;
  return app;
}

std::string StartWord(const char* word) {
  // A null, empty or "*"-led word starts the list at "a".
  if (!word || !*word || *word == '*') return "a";
  return word;
}

std::string FlagIconFile(std::string_view icon_name) {
  const std::string name = platform::text::ToLower(icon_name);
  const std::string prefix = platform::text::ToLower(kFlagPrefix);
  // Matching ignores case, e.g. "IDI_FLAG_Es" becomes "glossmith_flag_es.png" when "Es" is listed;
  // anything else gives an empty name.
  if (!name.starts_with(prefix)) return {};
  const std::string acronym = name.substr(prefix.size());
  for (std::string_view known : kFlagAcronyms)
    if (platform::text::ToLower(known) == acronym) return "glossmith_flag_" + acronym + ".png";
  return {};
}

std::filesystem::path CGlossmithApp::resource_folder() const {
  if (!resource_folder_.empty()) return resource_folder_;
  // Without a set folder, the folder of the file holding this library's code is used.
  return platform::modules::FolderOfLoadedFile(reinterpret_cast<const void*>(&TheApp));
}

platform::ui::CatalogueRef CGlossmithApp::LoadBlock(int32_t ifaz_lng) const {
  // Only languages 0 to 4 have a catalogue.
  if (ifaz_lng < 0 || ifaz_lng > 4) return nullptr;
  const std::string file = "Glossmith" + std::string(kAcronyms[ifaz_lng]) + ".cat";
  return platform::ui::Catalogue::Load(resource_folder() / file);
}

void CGlossmithApp::EditDicTrad(intptr_t h_qob, const char* word, int32_t trd_lang,
                                int32_t ifaz_lng, platform::component::IUnknown* application,
                                const DialogRunner& run) {
  if (!application) return;
  ComPtr<lingoport::IVlmApplication> app;
  if (application->QueryInterface(lingoport::IVlmApplication::kIid, app.PutVoid()) < 0 || !app)
    return;
  application_ = app;
  application_->SetParamLong(kParamIfazLng, ifaz_lng);
  int32_t type = 0;
  if (application_->GetParamLong(kParamAppType, &type) >= 0) product_type_ = type;
  SetHelpFile(ifaz_lng);
  // Each language reads its strings from its own block of 1000 ids, e.g. language 2 reads the app
  // name at 2000 plus kStrAppName.
  offset_ = ifaz_lng * 1000;
  const platform::ui::CatalogueRef block = LoadBlock(ifaz_lng);
  app_name_ = block ? std::string(block->String(static_cast<uint32_t>(offset_ + kStrAppName)))
                    : std::string();
  std::string source_flag, target_flag;
  GetFlagIconNames(trd_lang, &source_flag, &target_flag);
  intptr_t parent = 0;
  application_->GetParent(&parent);

  // Kept when the options or the formatting fail.
  std::string status = "GlossmithDlgActive";
  ComPtr<lingoport::IAppOptions> options;
  if (application_->GetIAppOptions(options.Put()) >= 0 && options) {
    Bstr formatted;
    if (options->FormatLangCode(Bstr::FromAnsi("GlossmithDlgActive%s2%s").Get(), trd_lang,
                                formatted.Put()) >= 0)
      status = BstrToAnsi(formatted.Get());
  }
  options = nullptr;

  {
    CGlossmithDlg dialog(h_qob, offset_, parent);
    dialog.SetApplication(application_.Get());
    dialog.SetCatalogue(block);
    dialog.SetStatusName(status);
    // The low 16 bits hold the source language and the high 16 the target.
    dialog.SetLanguages(trd_lang & 0xFFFF, (trd_lang >> 16) & 0xFFFF);
    dialog.SetStartWord(StartWord(word));
    dialog.SetFlagIconNames(source_flag, target_flag);
    dialog.SetHelp([this](intptr_t window, std::string_view popup, int32_t topic, int32_t help_type) {
      ShowHelp(window, popup, topic, help_type);
    });
    // A language without a block has no template: nothing opens.
    if (block && block->HasDialog(static_cast<uint32_t>(dialog.template_id())) && run) run(dialog);
  }
  // Dropped after the dialog is destroyed at the end of its scope; later help calls go through
  // GetApplication.
  application_ = nullptr;
}

ComPtr<lingoport::IVlmApplication> CGlossmithApp::GetApplication() {
  if (!application_) CreateApplication();
  return application_;
}

void CGlossmithApp::CreateApplication() {
  if (!client::EnsureProgIdRegistered("Lingoport.VlmApplication", "liblingoport.so"))
    client::CVlmWinApp::FatalExit("COM Object is not registered");
  ComPtr<lingoport::IVlmApplication> created;
  // On failure application_ stays empty and GetApplication returns null.
  if (platform::component::CreateInstance(lingoport::CLSID_VlmApplication, created) < 0 || !created)
    return;
  application_ = std::move(created);
  if (product_type_ == 0)
    client::CVlmWinApp::FatalExit("Product identification failed, Please reinstall the program.");
  int32_t type = 0;
  application_->InitAppType(product_type_, -1, &type);
  product_type_ = type;
}

void CGlossmithApp::ShowHelp(intptr_t window, std::string_view popup_file, int32_t topic,
                             int32_t type) {
  const ComPtr<lingoport::IVlmApplication> app = GetApplication();
  if (!app) return;
  app->ShowHelpTopic(window, Bstr::FromAnsi(help_file_).Get(), Bstr::FromAnsi(popup_file).Get(),
                     topic, type);
}

void CGlossmithApp::CloseHelp() {
  const ComPtr<lingoport::IVlmApplication> app = GetApplication();
  if (app) app->ShowHelpTopic(0, nullptr, nullptr, -1, 0);
}

// Keeps the current help file unless the host names a different one whose help book exists.
void CGlossmithApp::SetHelpFile(int32_t ifaz_lng) {
  if (!application_) return;
  Bstr path;
  if (application_->GetFileFormatPath(Bstr::FromAnsi("Glossmith%s.chm").Get(), ifaz_lng,
                                      Bstr::FromAnsi("Glossmith.dll").Get(),
                                      Bstr::FromAnsi("HelpGlossmith").Get(),
                                      Bstr::FromAnsi(help_file_).Get(), path.Put()) < 0)
    return;
  const std::string found = BstrToAnsi(path.Get());
  if (found != help_file_ && platform::ui::HelpBookExists(found)) help_file_ = found;
}

void CGlossmithApp::GetFlagIconNames(int32_t trd_lang, std::string* source, std::string* target) {
  std::string source_acronym, target_acronym;
  ComPtr<lingoport::IAppOptions> options;
  if (application_ && application_->GetIAppOptions(options.Put()) >= 0 && options) {
    Bstr a, b;
    // A failed lookup leaves an acronym empty, giving the bare prefix as the icon name.
    if (options->GetLangAcronym(trd_lang & 0xFFFF, a.Put()) >= 0) source_acronym = BstrToAnsi(a.Get());
    if (options->GetLangAcronym((trd_lang >> 16) & 0xFFFF, b.Put()) >= 0)
      target_acronym = BstrToAnsi(b.Get());
  }
  *source = std::string(kFlagPrefix) + source_acronym;
  *target = std::string(kFlagPrefix) + target_acronym;
}

}  // namespace glossmith
