/*
 * Implements the translation object. It keeps a direction, with the source language in the low 16
 * bits and the target in the high 16, opens a translator object for that direction, and translates
 * single sentences or whole parsed texts through it. Init fetches the application's options, which
 * supply the dictionary folder, the marks and the dictionaries handed to the translator or its
 * per-call user object. Open and Close keep translator_, handle_ and the direction fields
 * consistent, and depth counters govern calls that nest inside an Open, a translation or a
 * progress dialog. Dictionary look-ups go through the engine library, using the same handle.
 */
#include "translation/vlm_translation.h"

#include "platform/component/activation.h"
#include "platform/component/conventions.h"
#include "progress/progress_dlg.h"
#include "qob/common/path_text.h"
#include "support/installation_folders.h"
#include "support/module.h"

namespace lingoport {
namespace {

using platform::component::Bstr;
using platform::component::BstrToAnsi;
using platform::component::ComPtr;
using platform::component::E_FAIL;
using platform::component::E_POINTER;
using platform::component::Guarded;
using platform::component::InText;
using platform::component::Out;
using platform::component::OutText;
using platform::component::S_OK;
using platform::component::Succeeded;

// Option codes of the not-translate marks.
constexpr int32_t kOptNTBeginMark = 256;
constexpr int32_t kOptNTEndMark = 512;
// Dictionary lists and mark codes of the component server's objects.
constexpr int32_t kDictSpeciality = 1;
constexpr int32_t kDictUser = 2;
constexpr int32_t kInfoNotFoundBegin = 2;
constexpr int32_t kInfoNotFoundEnd = 3;
constexpr int32_t kInfoNotTranslateBegin = 6;
constexpr int32_t kInfoNotTranslateEnd = 7;
constexpr int32_t kInfoDataFolder = 0;

template <class I>
ComPtr<I> CreateInProcess(const platform::component::CLSID& clsid) {
  ComPtr<I> object;
  // Any result other than S_OK, including other success codes, gives a null pointer.
  if (platform::component::CreateInstance(clsid, object) != S_OK) return {};
  return object;
}

CVlmTranslation::Factories DefaultFactories() {
  return {[] { return CreateInProcess<glosshub::ITranslate>(glosshub::CLSID_Translate); },
          [] { return CreateInProcess<glosshub::ITrdParse>(glosshub::CLSID_TrdParse); }};
}

std::string TakeText(HRESULT hr, Bstr& text) {
  // A failed call yields empty text even when the BSTR was filled.
  return Succeeded(hr) ? BstrToAnsi(text.Get()) : std::string();
}

}  // namespace

CVlmTranslation::CVlmTranslation(platform::component::ServerModule& module)
    : CVlmTranslation(module, DefaultFactories(), CLingoportApp::Instance()) {}

CVlmTranslation::CVlmTranslation(platform::component::ServerModule& module, Factories factories,
                                 CLingoportApp& app)
    : Object(module),
      module_app_(app),
      factories_(std::move(factories)),
      engine_(factories_.engine) {}

// Closing here releases the translator and unloads the engine library even when no client called
// CloseTranslate.
CVlmTranslation::~CVlmTranslation() { Close(); }

platform::component::IClassFactory* CVlmTranslation::ClassObject() {
  // One class object per process, counted against the module's shared counts.
  static platform::component::ClassObject<CVlmTranslation> factory(CLingoportModule::Counts());
  return &factory;
}

void CVlmTranslation::Detach() {
  Close();
  application_ = nullptr;
  options_.Reset();
}

HRESULT CVlmTranslation::Init(IVlmApplication* application) {
  return Guarded([&]() -> HRESULT {
    // application_ is stored before the null check, so a null argument also clears it.
    application_ = application;
    if (!application) return E_FAIL;
    options_.Reset();
    // A call that succeeds but returns no options still fails Init.
    if (!Succeeded(application->GetIAppOptions(options_.Put())) || !options_) return E_FAIL;
    Bstr path;
    dict_path_ = TakeText(options_->GetDictPath(path.Put()), path);
    int32_t current = -1;
    // Recording the stored direction as already saved keeps ApplyDirection from writing it back
    // unchanged.
    if (Succeeded(options_->GetCurrTrdLang(&current))) last_saved_ = current;
    return S_OK;
  });
}

// ---- direction ----

bool CVlmTranslation::DirectionUnset() const { return source_ == 0xFFFF || target_ == 0xFFFF; }

void CVlmTranslation::ApplyDirection(int32_t trd_lang) {
  direction_ = trd_lang;
  // For 0x00020001 the source is 1 and the target 2; -1 gives 0xFFFF for both, the unset marker.
  source_ = static_cast<uint16_t>(trd_lang & 0xFFFF);
  target_ = static_cast<uint16_t>((static_cast<uint32_t>(trd_lang) >> 16) & 0xFFFF);
  // One save per change of direction.
  if (direction_ != -1 && direction_ != last_saved_ && application_) {
    // The cleared direction -1 is never saved, and without an application nothing is saved or
    // recorded.
    application_->SetCurrTrdLang(direction_);
    last_saved_ = direction_;
  }
}

HRESULT CVlmTranslation::SetTrdLanguage(int32_t trd_lang) {
  return Guarded([&] {
    ApplyDirection(trd_lang);
    return S_OK;
  });
}

HRESULT CVlmTranslation::SetTrdLanguages(int32_t from, int32_t to) {
  return Guarded([&] {
    // From 1 and to 2 combine into 0x00020001; only the low 16 bits of each are kept.
    ApplyDirection(static_cast<int32_t>((static_cast<uint32_t>(from) & 0xFFFF) |
                                        ((static_cast<uint32_t>(to) & 0xFFFF) << 16)));
    return S_OK;
  });
}

HRESULT CVlmTranslation::GetCurrTrdLang(int32_t* trd_lang) {
  return Guarded([&]() -> HRESULT {
    if (!trd_lang) return E_POINTER;
    // An unset direction falls back to the application's stored one. With no application, -1 is
    // left in place.
    if (direction_ != -1) {
      *trd_lang = direction_;
      return S_OK;
    }
    *trd_lang = -1;
    return application_ ? application_->GetCurrTrdLang(trd_lang) : S_OK;
  });
}

HRESULT CVlmTranslation::SetTrdAutoProgress(int32_t automatic) {
  // 1 means this object shows its own progress dialog. Any nonzero value means it moves a progress
  // bar, so 2 drives a bar without opening a dialog.
  own_progress_ = automatic == 1;
  drive_progress_ = automatic != 0;
  return S_OK;
}

HRESULT CVlmTranslation::SetTextFormat(int32_t text_format) {
  text_format_ = text_format;
  return S_OK;
}

HRESULT CVlmTranslation::SetDictPath(BSTR dict_path) {
  return Guarded([&] {
    dict_path_ = InText(dict_path);
    return S_OK;
  });
}

// ---- opening and closing ----

intptr_t CVlmTranslation::Open(int32_t trd_lang) {
  struct Depth {
    int& n;
    // Counts nested Open calls for the length of this call. InitTranslationData reads the count so
    // that it hands settings over instead of reopening.
    explicit Depth(int& d) : n(++d) {}
    ~Depth() { --n; }
  } depth(open_depth_);
  // An open translator for the same direction is reused, and its handle is returned without
  // reopening.
  if (trd_lang == open_direction_ && HandleOpen()) return handle_;
  // A pair open for another direction is closed first. Close also resets the direction and unloads
  // the engine library.
  if (translator_ && open_direction_ != -1) Close();
  const auto create = [&] {
    if (!translator_ && factories_.translator) {
      translator_ = factories_.translator();
      if (translator_) translator_->SetInfo(Bstr::FromAnsi(dict_path_).Get(), kInfoDataFolder);
    }
    return static_cast<bool>(translator_);
  };
  if (!create()) {
    Close();
    return -1;
  }
  // Marked not open until the pair has opened, so a failure below leaves no stale open direction.
  open_direction_ = -1;
  ApplyDirection(trd_lang);
  // The pair window (dialog 102) is up only while the pair opens, which is
  // slow: the engine loads the pair's data. It is a window of its own, with
  // its own texts and no Cancel: the progress dialog's Cancel would do
  // nothing here, and a client's progress dialog may already be open.
  const platform::ui::UiServices& services = module_app_.Services();
  intptr_t parent = 0;
  if (application_) application_->GetParent(&parent);
  // Without a parent from the application, the foreground window owns the pair window.
  if (parent == 0 && services.windows) parent = services.windows->Foreground();
  std::unique_ptr<CProgressDlg> pair_window =
      services.progress ? CProgressDlg::PairWindow(*services.progress, parent) : nullptr;
  int16_t opened = 0;
  const bool ok =
      create() && Succeeded(translator_->Open(source_, target_, &opened)) && opened != 0;
  // The pair window goes before the result is checked, so it never stays up after a failure.
  pair_window.reset();
  if (!ok) {
    Close();
    return -1;
  }
  intptr_t handle = -1;
  translator_->GetTrdHandle(&handle);
  handle_ = handle;
  // This runs while open_depth_ is above 0, so it hands the settings to the translator rather than
  // reopening.
  InitTranslationData();
  open_direction_ = direction_;
  return handle_;
}

void CVlmTranslation::Close() {
  // The translator is told to close only when a pair was opened; one that was created but never
  // opened is just released.
  if (translator_ && open_direction_ != -1) translator_->Close();
  translator_.Reset();
  engine_.Unload();
  open_direction_ = -1;
  direction_ = -1;
  // 0xFFFF for both languages marks the direction unset for DirectionUnset and ChooseDirection.
  source_ = target_ = 0xFFFF;
  handle_ = -1;
}

HRESULT CVlmTranslation::InitTranslation(int32_t trd_lang, intptr_t* h_qob) {
  return Guarded([&]() -> HRESULT {
    if (!h_qob) return E_POINTER;
    *h_qob = Open(trd_lang);
    return S_OK;
  });
}

HRESULT CVlmTranslation::CloseTranslate() {
  Close();
  return S_OK;
}

HRESULT CVlmTranslation::InitTranslationData() {
  return Guarded([&] {
    if (!HandleOpen() || !translator_ || !options_) return S_OK;
    int32_t current = -1;
    options_->GetCurrTrdLang(&current);
    // When the application's stored direction matches, or the call is nested in Open, the settings
    // are handed to the translator. Otherwise the translator is reopened for the stored direction.
    if (current == direction_ || open_depth_ > 0) {
      HandOver(nullptr);
    } else {
      Open(current);
    }
    return S_OK;
  });
}

HRESULT CVlmTranslation::GetCurITrdTranslate(IUnknown** translate) {
  if (!translate) return E_POINTER;
  *translate = translator_.Get();
  if (*translate) (*translate)->AddRef();
  return S_OK;
}

HRESULT CVlmTranslation::GetTrdHandle(intptr_t* h_qob) { return Out(handle_, h_qob); }

// ---- hand-over ----

std::string CVlmTranslation::NotTranslateMark(int32_t code) {
  Bstr mark;
  // The mark is the options' string parameter `code`; empty text when that call fails.
  return TakeText(options_->GetParamStr(code, mark.Put()), mark);
}

void CVlmTranslation::HandOver(glosshub::IUserTranslate* user) {
  // The target is the per-call user object when one is given, else the translator. Nothing is done
  // without options.
  if ((!user && !translator_) || !options_) return;
  // The calls are the same on both objects.
  const auto set_info = [&](const std::string& text, int32_t code) {
    const Bstr b = Bstr::FromAnsi(text);
    user ? user->SetInfo(b.Get(), code) : translator_->SetInfo(b.Get(), code);
  };
  const auto add_dict = [&](const std::string& path, int32_t list) {
    const Bstr b = Bstr::FromAnsi(path);
    int32_t index = -1;
    user ? user->AddDict(b.Get(), list, &index) : translator_->AddDict(b.Get(), list, &index);
  };
  Bstr begin, end;
  const bool markers = Succeeded(options_->GetMarkers(begin.Put(), end.Put()));
  // When GetMarkers fails, both not-found marks are set to empty text rather than left as they
  // were.
  set_info(markers ? BstrToAnsi(begin.Get()) : std::string(), kInfoNotFoundBegin);
  set_info(markers ? BstrToAnsi(end.Get()) : std::string(), kInfoNotFoundEnd);
  set_info(NotTranslateMark(kOptNTBeginMark), kInfoNotTranslateBegin);
  set_info(NotTranslateMark(kOptNTEndMark), kInfoNotTranslateEnd);
  // The speciality list is cleared before the selected dictionaries are added, so repeated
  // hand-overs do not pile them up.
  user ? user->ClearDict(kDictSpeciality) : translator_->ClearDict(kDictSpeciality);
  for (const std::string& path : SelectedSpecialityPaths()) add_dict(path, kDictSpeciality);
  Bstr user_dict;
  // The user dictionary belongs to the current direction; an empty path is passed when the options
  // give none.
  add_dict(TakeText(options_->GetUserDict(direction_, user_dict.Put()), user_dict), kDictUser);
}

ComPtr<glosshub::IUserTranslate> CVlmTranslation::TakeUser() {
  ComPtr<glosshub::IUserTranslate> user;
  // With no translator, or when the request fails, user is null and the settings go to the
  // translator itself.
  if (translator_ && !Succeeded(translator_->GetUserTranslate(user.Put()))) user.Reset();
  HandOver(user.Get());
  return user;
}

namespace {

// Closes and lets go of a call's engine user.
void ReleaseUser(ComPtr<glosshub::IUserTranslate>& user) {
  if (user) user->CloseUser();
  user.Reset();
}

}  // namespace

bool CVlmTranslation::ChooseDirection(const std::string& sample) {
  // Only the outermost translation with an unset direction asks the user. Nested calls and set
  // directions go ahead unchanged.
  if (!DirectionUnset() || translation_depth_ != 1) return true;
  int32_t chosen = -1;
  if (application_) application_->SelTrdLanguage(Bstr::FromAnsi(sample).Get(), &chosen);
  // -1, also the result when there is no application, means no direction was chosen; the caller
  // then reports -1.
  if (chosen == -1) return false;
  ApplyDirection(chosen);
  return true;
}

// ---- translation ----

HRESULT CVlmTranslation::TranslateSentence(BSTR source_text, BSTR* transl_text, int32_t* ret_code) {
  return Guarded([&]() -> HRESULT {
    if (!transl_text || !ret_code) return E_POINTER;
    *ret_code = 0;
    *transl_text = nullptr;
    const std::string source = InText(source_text);
    std::string translation;
    if (!source.empty()) {
      // Kept alive for the call: a nested CloseTranslate may drop the
      // application's reference.
      const ComPtr<CVlmTranslation> self(this);
      ++translation_depth_;
      const bool chosen = ChooseDirection(source);
      if (!chosen) *ret_code = -1;
      if (chosen) Open(direction_);
      if (chosen && HandleOpen()) {
        ComPtr<glosshub::IUserTranslate> user = TakeUser();
        Bstr out;
        const Bstr in = Bstr::FromAnsi(source);
        if (user) {
          user->Translate(in.Get(), out.Put());
        } else if (translator_) {
          translator_->Translate(in.Get(), out.Put());
        }
        // ret_code becomes 1 whenever the pair is open, even if the translate call left no text.
        translation = BstrToAnsi(out.Get());
        *ret_code = 1;
        ReleaseUser(user);
      }
      --translation_depth_;
    }
    return OutText(translation, transl_text);
  });
}

std::string CVlmTranslation::Sample(glosshub::ITrdParse& parse) {
  std::string sample;
  int32_t index = 0;
  // Item texts are joined with single blanks until at least kSampleLength characters are gathered,
  // so the last item can carry the sample past that length.
  while (sample.size() < kSampleLength) {
    int32_t item = -1;
    if (!Succeeded(parse.FindNextTrdItem(index, &item)) || item < 0) break;
    Bstr text;
    parse.GetItemText(item, text.Put());
    if (!sample.empty() && sample.back() != ' ') sample.push_back(' ');
    sample += BstrToAnsi(text.Get());
    // The search resumes after the item just found, so each item is taken once.
    index = item + 1;
  }
  return sample;
}

int32_t CVlmTranslation::TranslateTextBody(const std::string& source, std::string& translation) {
  // Without a parser the text counts as not translated, and 0 is returned.
  ComPtr<glosshub::ITrdParse> parse = factories_.parser ? factories_.parser() : nullptr;
  if (!parse) return 0;
  parse->SetNTMarks(Bstr::FromAnsi(NotTranslateMark(kOptNTBeginMark)).Get(),
                    Bstr::FromAnsi(NotTranslateMark(kOptNTEndMark)).Get());
  intptr_t parent = 0;
  application_->GetParent(&parent);
  // Only the outermost call with its own progress opens the dialog, and that dialog's window then
  // becomes the parent.
  if (own_progress_ && progress_depth_ == 0) {
    application_->ShowDlgProgress();
    intptr_t progress = 0;
    if (Succeeded(application_->GetProgressHWnd(&progress))) parent = progress;
  }
  ++progress_depth_;
  application_->SetParent(parent);
  ComPtr<glosshub::IUserTranslate> user;
  const auto position = [&](int32_t pos) {
    if (drive_progress_) application_->SetProgressPos(pos);
  };
  int32_t ret = 0;
  // An immediately invoked lambda lets each failure return early while the release, progress and
  // parent clean-up below still runs.
  [&] {
    // The first range has four steps: parse, choose a direction, open, then start on the items.
    if (drive_progress_) application_->SetProgressRange(4);
    position(1);
    parse->SetText(Bstr::FromAnsi(source).Get());
    parse->put_TextFormat(text_format_);
    platform::component::VARIANT_BOOL parsed = 0;
    if (!Succeeded(parse->Parse(&parsed)) || !parsed) return;
    position(2);
    // A direction is sampled from the parsed items only when none is set and this is the outermost
    // translation.
    if (DirectionUnset() && translation_depth_ == 1) {
      if (!ChooseDirection(Sample(*parse.Get()))) {
        ret = -1;
        return;
      }
    }
    position(3);
    Open(direction_);
    if (!HandleOpen()) return;
    user = TakeUser();
    if (drive_progress_) {
      application_->SetProgressPos(4);
      int32_t items = 0;
      parse->GetNumItems(&items);
      application_->SetProgressRange(items);
    }
    for (int32_t index = 0;;) {
      // The loop ends when no item is left (index -1) or the pair has been closed. Either way the
      // text assembled so far is taken from the parser and 1 is returned.
      if (index == -1 || !HandleOpen()) {
        Bstr text;
        parse->GetTrdText(text.Put());
        translation = BstrToAnsi(text.Get());
        ret = 1;
        return;
      }
      position(index);
      int32_t item = -1;
      parse->FindNextTrdItem(index, &item);
      if (item >= 0) {
        Bstr text, out;
        parse->GetItemText(item, text.Put());
        if (user) {
          user->Translate(text.Get(), out.Put());
        } else if (translator_) {
          translator_->Translate(text.Get(), out.Put());
        }
        // Each translation is written back into the parser, which assembles the full text for
        // GetTrdText.
        parse->SetItemTrd(item, out.Get());
        index = item + 1;
      } else {
        index = -1;
      }
      int32_t cancelled = 0;
      // Cancelling is checked only while a progress bar is driven. A cancel returns -1, and
      // TranslateText then discards the text.
      if (drive_progress_ && Succeeded(application_->IsCancelled(&cancelled)) && cancelled) {
        ret = -1;
        return;
      }
    }
  }();
  ReleaseUser(user);
  if (progress_depth_ > 0) --progress_depth_;
  // The dialog closes only when the outermost body ends.
  if (own_progress_ && progress_depth_ == 0) application_->EndDlgProgress();
  application_->RestoreParent();
  return ret;
}

HRESULT CVlmTranslation::TranslateText(BSTR source_text, BSTR* transl_text, int32_t* ret_code) {
  return Guarded([&]() -> HRESULT {
    if (!transl_text || !ret_code) return E_POINTER;
    *ret_code = 0;
    *transl_text = nullptr;
    const std::string source = InText(source_text);
    std::string translation;
    // Without an application the text is not translated, and ret_code stays 0.
    if (!source.empty() && application_) {
      const ComPtr<CVlmTranslation> self(this);  // see TranslateSentence
      ++translation_depth_;
      *ret_code = TranslateTextBody(source, translation);
      --translation_depth_;
      // Only a result of 1 returns text; 0 and -1 return empty text.
      if (*ret_code != 1) translation.clear();
    }
    return OutText(translation, transl_text);
  });
}

// ---- dictionary look-up through the engine library ----

bool CVlmTranslation::EnsureEngine() {
  if (engine_.IsLoaded()) return true;
  // The installation folders are ensured first, because the module locator searches them for the
  // library.
  EnsureInstallationFolders(application_);
  if (!engine_.Ensure()) return false;
  // The dictionary folder is passed to the engine once per load.
  if (engine_.Entry().QobSetDataPath) engine_.Entry().QobSetDataPath(dict_path_.c_str());
  return true;
}

std::vector<std::string> CVlmTranslation::SelectedSpecialityPaths() {
  std::vector<std::string> paths;
  int32_t count = 0;
  // No paths are returned without options or when the count call fails.
  if (!options_ || !Succeeded(options_->GetSelSpecCount(direction_, &count))) return paths;
  for (int32_t i = 0; i < count; ++i) {
    Bstr name, file;
    if (Succeeded(options_->GetSelSpecData(i, name.Put(), file.Put())))
      paths.push_back(qob::common::MakePath(dict_path_, BstrToAnsi(file.Get())));
  }
  return paths;
}

HRESULT CVlmTranslation::FindWordInDict(BSTR word, BSTR* type, BSTR* trad) {
  return Guarded([&]() -> HRESULT {
    if (!type || !trad) return E_POINTER;
    std::string found_type, found_trans;
    // Look-ups need an open pair, because the engine calls take its handle.
    if (HandleOpen() && EnsureEngine()) {
      const EngineEntryPoints& e = engine_.Entry();
      if (e.QobDicFind && e.QobDicGetType && e.QobDicGetTrans &&
          e.QobDicFind(handle_, InText(word).c_str())) {
        if (const char* t = e.QobDicGetType(handle_)) found_type = t;
        if (const char* t = e.QobDicGetTrans(handle_)) found_trans = t;
      }
    }
    // type is written first, and if that fails, trad is not touched.
    if (const HRESULT hr = OutText(found_type, type); !Succeeded(hr)) return hr;
    return OutText(found_trans, trad);
  });
}

HRESULT CVlmTranslation::InitEditDict() {
  return Guarded([&] {
    if (!HandleOpen() || !options_ || !EnsureEngine()) return S_OK;
    const EngineEntryPoints& e = engine_.Entry();
    Bstr begin, end;
    if (Succeeded(options_->GetMarkers(begin.Put(), end.Put()))) {
      if (e.QobSetBeginNFMark) e.QobSetBeginNFMark(handle_, BstrToAnsi(begin.Get()).c_str());
      if (e.QobSetEndNFMark) e.QobSetEndNFMark(handle_, BstrToAnsi(end.Get()).c_str());
    }
    // The per-pair not-translate marks are set only when a library exports them.
    if (e.set_begin_nt_mark)
      e.set_begin_nt_mark(handle_, NotTranslateMark(kOptNTBeginMark).c_str());
    if (e.set_end_nt_mark) e.set_end_nt_mark(handle_, NotTranslateMark(kOptNTEndMark).c_str());
    if (e.QobDicClearEsps) e.QobDicClearEsps(handle_);
    for (const std::string& path : SelectedSpecialityPaths()) {
      // Without the add export the loop stops at once.
      if (!e.QobDicAddEsp) break;
      e.QobDicAddEsp(handle_, path.c_str());
    }
    if (e.QobDicSetUser) {
      Bstr user_dict;
      const std::string file =
          TakeText(options_->GetUserDict(direction_, user_dict.Put()), user_dict);
      e.QobDicSetUser(handle_, file.c_str());
    }
    return S_OK;
  });
}

HRESULT CVlmTranslation::GetPtrGenDict(uint64_t* gen_dict) {
  return Guarded([&]() -> HRESULT {
    if (!gen_dict) return E_POINTER;
    *gen_dict = 0;
    // Zero is returned when no pair is open, the library cannot load or it lacks the export.
    if (HandleOpen() && EnsureEngine() && engine_.Entry().QobGetWordDict) {
      // The address as a number (sign-extended on 32-bit hosts); valid until
      // the direction changes or CloseTranslate.
      *gen_dict = static_cast<uint64_t>(static_cast<int64_t>(
          reinterpret_cast<intptr_t>(engine_.Entry().QobGetWordDict(handle_))));
    }
    return S_OK;
  });
}

}  // namespace lingoport
