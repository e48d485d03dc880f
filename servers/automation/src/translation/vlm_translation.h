// CVlmTranslation: the VlmTranslation object (IVlmTranslation), the
// translation binding of the server. It opens one direction at a time
// through the component server's Translate object and keeps it until the
// direction changes or CloseTranslate; every TranslateSentence and
// TranslateText takes a fresh engine user (UserTranslate) that receives the
// user's markers, speciality dictionaries and user dictionary, and every
// TranslateText a fresh TrdParse object; neither outlives the call.
//
// The application is a plain pointer (it owns this object and detaches it
// before it goes); the options object and the translator are held by one
// reference each. Calls nest on the one thread (messages pump while the
// engine works): three depth counters keep the direction chooser, the
// progress window and the hand-over to the outermost call, and each
// translation call holds a reference on the object itself, so a nested
// CloseTranslate through the application ends the item loop instead of
// freeing the object under it. Apartment model: no locks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "glosshub/interfaces.h"
#include "lingoport/interfaces.h"
#include "platform/component/object.h"
#include "support/app.h"
#include "translation/engine_binding.h"

namespace lingoport {

class CVlmTranslation final : public platform::component::Object<IVlmTranslation, IAppCompanion> {
 public:
  // The component server's objects; the defaults create them by class
  // identifier in process, tests hand in their own. Null when not creatable.
  struct Factories {
    std::function<platform::component::ComPtr<glosshub::ITranslate>()> translator;
    std::function<platform::component::ComPtr<glosshub::ITrdParse>()> parser;
    // The engine deliverable of the dictionary look-ups.
    std::string engine = "Qob";
  };

  // The sample that chooses a direction ends at this many characters.
  static constexpr size_t kSampleLength = 1024;

  explicit CVlmTranslation(platform::component::ServerModule& module);
  // An object over `factories` whose pair window comes from the services
  // of `app` (not owned; it outlives the object).
  CVlmTranslation(platform::component::ServerModule& module, Factories factories,
                  CLingoportApp& app);
  ~CVlmTranslation() override;

  // The class object that creates these objects.
  static platform::component::IClassFactory* ClassObject();

  HRESULT Init(IVlmApplication* application) override;
  HRESULT InitTranslation(int32_t trd_lang, intptr_t* h_qob) override;
  HRESULT InitTranslationData() override;
  HRESULT CloseTranslate() override;
  HRESULT GetCurITrdTranslate(IUnknown** translate) override;
  HRESULT GetTrdHandle(intptr_t* h_qob) override;
  HRESULT SetTrdAutoProgress(int32_t automatic) override;
  HRESULT SetTrdLanguage(int32_t trd_lang) override;
  HRESULT SetTrdLanguages(int32_t from, int32_t to) override;
  HRESULT GetCurrTrdLang(int32_t* trd_lang) override;
  HRESULT SetTextFormat(int32_t text_format) override;
  HRESULT SetDictPath(BSTR dict_path) override;
  HRESULT TranslateText(BSTR source_text, BSTR* transl_text, int32_t* ret_code) override;
  HRESULT TranslateSentence(BSTR source_text, BSTR* transl_text, int32_t* ret_code) override;
  HRESULT FindWordInDict(BSTR word, BSTR* type, BSTR* trad) override;
  HRESULT InitEditDict() override;
  HRESULT GetPtrGenDict(uint64_t* gen_dict) override;
  void Detach() override;

  // The sample of a parsed text that the direction chooser reads: the
  // translatable items joined by one blank, ended once it holds
  // kSampleLength characters (the item that crosses the limit whole).
  static std::string Sample(glosshub::ITrdParse& parse);

 private:
  bool HandleOpen() const { return handle_ != -1 && handle_ != 0; }
  bool DirectionUnset() const;
  intptr_t Open(int32_t trd_lang);
  void Close();
  void ApplyDirection(int32_t trd_lang);
  // Hands markers and dictionaries to `user`, or to the translator when null.
  void HandOver(glosshub::IUserTranslate* user);
  platform::component::ComPtr<glosshub::IUserTranslate> TakeUser();
  // The direction of the outermost call: chosen from `sample` when a side
  // is unset; false when the chooser was cancelled.
  bool ChooseDirection(const std::string& sample);
  std::string NotTranslateMark(int32_t code);
  int32_t TranslateTextBody(const std::string& source, std::string& translation);
  // Loads the engine library when needed: the installation's folders are
  // this server's, the calling program's and the shared engine folder under
  // the registry's CommonFilesDir (when none is set yet); QobSetDataPath
  // receives the
  // dictionary folder. False without a library.
  bool EnsureEngine();
  std::vector<std::string> SelectedSpecialityPaths();

  CLingoportApp& module_app_;
  Factories factories_;
  EngineBinding engine_;
  IVlmApplication* application_ = nullptr;  // not held
  platform::component::ComPtr<IAppOptions> options_;
  platform::component::ComPtr<glosshub::ITranslate> translator_;
  intptr_t handle_ = -1;
  int32_t direction_ = -1;
  uint16_t source_ = 0xFFFF;
  uint16_t target_ = 0xFFFF;
  int32_t last_saved_ = -1;
  int32_t open_direction_ = -1;
  int32_t text_format_ = -1;
  std::string dict_path_;
  bool own_progress_ = true;
  bool drive_progress_ = true;
  int progress_depth_ = 0;
  int open_depth_ = 0;
  int translation_depth_ = 0;
};

}  // namespace lingoport
