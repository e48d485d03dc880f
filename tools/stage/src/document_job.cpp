/*
 * Drives the installed component servers as their clients do, each object created by ProgID
 * through the registry store in effect. DocumentTranslator::Open creates the Translate object and
 * opens one pair, which stays open until the next Open or the destructor. Each Translate call then
 * creates its own TrdParse, loads and parses the document, and has a fresh UserTranslate fill it.
 * It reads back the texts, the file's output bytes and the translatable items. LingoportSession
 * follows the same shape: Open builds the application and translation objects and sets the
 * direction, and its translation calls share CallTranslation.
 */
#include "stage/document_job.h"

#include <iterator>

#include "failure.h"
#include "platform/component/activation.h"
#include "platform/component/bstr.h"
#include "platform/component/guid.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/registry.h"
#include "platform/text/codec.h"
#include "platform/text/encoding.h"

namespace stage {
namespace {

namespace component = platform::component;
using component::Bstr;
using component::ComPtr;
using component::HRESULT;

// The interface language Lingoport is identified with: English.
constexpr int32_t kEnglishInterface = 1;

// The converter TrdParse loads for DOCX packages, by the name its clients give.
constexpr const char* kDocxFilter = "Papyrin.dll";

// Resolving and creating are reported apart: a ProgID missing from the store is "not registered",
// while a registered class that fails to instantiate reports the HRESULT as a number. A null
// object is refused even when the call returns S_OK.
template <class T>
bool CreateByProgId(const char* prog_id, ComPtr<T>& out, std::string* error) {
  component::CLSID clsid{};
  if (component::ClsidFromProgId(prog_id, clsid) != component::S_OK) {
    return Fail(error, std::string(prog_id) + " is not registered");
  }
  const component::HRESULT hr = component::CreateInstance(clsid, out);
  if (hr != component::S_OK || !out) {
    return Fail(error, std::string(prog_id) + " cannot be created (" + std::to_string(hr) + ")");
  }
  return true;
}

// One accessor serves both sides of an item; `translation` picks GetItemTrd over GetItemText. The
// BSTR is converted to an ANSI string, which the header gives as Windows-1252.
std::string ItemText(glosshub::ITrdParse* parse, int32_t index, bool translation) {
  Bstr text;
  if (translation) {
    parse->GetItemTrd(index, text.Put());
  } else {
    parse->GetItemText(index, text.Put());
  }
  return text.ToAnsi();
}

using TranslationCall = HRESULT (lingoport::IVlmTranslation::*)(component::BSTR, component::BSTR*,
                                                                int32_t*);

// Takes a member-function pointer so TranslateText and TranslateSentence share one path. `out` is
// reset first, so a failure leaves an empty translation and RetCode 0. Only a non-S_OK HRESULT
// fails; a RetCode of 0 comes back as success.
bool CallTranslation(lingoport::IVlmTranslation* translation, TranslationCall call,
                     const char* name, const std::string& text, LingoportResult& out,
                     std::string* error) {
  out = LingoportResult{};
  if (!translation) return Fail(error, "Lingoport: no session is open");
  Bstr translated;
  const HRESULT hr =
      (translation->*call)(Bstr::FromAnsi(text).Get(), translated.Put(), &out.ret_code);
  if (hr != component::S_OK) {
    return Fail(error, std::string("Lingoport ") + name + " failed (" + std::to_string(hr) + ")");
  }
  out.translation = translated.ToAnsi();
  return true;
}

}  // namespace

DocumentTranslator::~DocumentTranslator() {
  if (translate_) translate_->Close();
}

bool DocumentTranslator::Open(int from, int to, std::string* error) {
  // Closing before Reset means a second Open does not leave the earlier pair open inside the
  // released object.
  if (translate_) translate_->Close();
  translate_.Reset();
  if (!CreateByProgId("Glosshub.Translate", translate_, error)) return false;
  int16_t opened = 0;
  translate_->Open(from, to, &opened);
  // Open reports success as -1 (true). Any other value, including an untouched 0, is a failure,
  // and the message names the data folder the object reads.
  if (opened != -1) {
    return Fail(error, "the pair " + std::to_string(from) + "->" + std::to_string(to) +
                           " does not open in " + DataFolder());
  }
  return true;
}

std::string DocumentTranslator::DataFolder() const {
  if (!translate_) return {};
  Bstr folder;
  translate_->GetInfoStr(0, 0, folder.Put());
  return folder.ToAnsi();
}

bool DocumentTranslator::Translate(const std::string& file, DocumentKind kind,
                                   TranslatedDocument& out, std::string* error) {
  // The result is reset first so that an early return leaves nothing from an earlier document in
  // `out`.
  out = TranslatedDocument{};
  if (!translate_) return Fail(error, "no pair is open");
  ComPtr<glosshub::ITrdParse> parse;
  // Each document gets its own TrdParse, released when this call returns.
  if (!CreateByProgId("Glosshub.TrdParse", parse, error)) return false;
  const Bstr path = Bstr::FromAnsi(platform::system::FromNativePath(file));
  component::VARIANT_BOOL loaded = 0;
  if (kind == DocumentKind::kDocx) {
    parse->SetTextAndFilter(path.Get(), Bstr::FromAnsi(kDocxFilter).Get(), &loaded);
  } else {
    parse->SetTextFromFile(path.Get(), &loaded);
  }
  // The converter's own words, when the server passes them on: why a
  // document was refused, or what of it was left out.
  ComPtr<glosshub::ITrdParseImport> import;
  // The import interface is optional; a server without it leaves import_note empty. It is queried
  // before the load check so that a refusal can quote the converter's note.
  if (parse->QueryInterface(glosshub::ITrdParseImport::kIid, import.PutVoid()) == component::S_OK) {
    Bstr note;
    import->GetImportNote(note.Put());
    out.import_note = note.ToAnsi();
  }
  if (loaded != -1) {
    const std::string why = out.import_note.empty() ? "" : " (" + out.import_note + ")";
    return Fail(error, file + ": the document does not load" + why);
  }
  component::VARIANT_BOOL parsed = 0;
  parse->Parse(&parsed);

  ComPtr<glosshub::IUserTranslate> user;
  // A fresh UserTranslate is taken from the open pair for this document and closed once its text
  // is translated.
  translate_->GetUserTranslate(user.Put());
  if (!user) return Fail(error, "no UserTranslate for the open pair");
  int32_t translated = 0;
  user->TranslateText(parse.Get(), &translated);
  user->CloseUser();

  parse->get_TextFormat(&out.format);
  Bstr text;
  parse->GetSrcText(text.Put());
  out.source_text = text.ToAnsi();
  // `text` is reused: from here on it holds the translated UTF-16 text, which the non-DOCX branch
  // re-encodes.
  parse->GetTrdText(text.Put());
  out.translated_text = text.ToAnsi();
  // A DOCX comes back as the converter's RTF, so its output is the translated RTF unchanged.
  if (kind == DocumentKind::kDocx) {
    out.output = out.translated_text;
  } else {
    // Written back as the file was: its encoding, its characters.
    std::string bytes;
    // The original file is read again only so its encoding can be detected. Format 2 (HTML) is
    // passed on as the html flag.
    if (!platform::system::ReadWholeFile(file, bytes)) return Fail(error, file + " cannot be read");
    const bool html = out.format == 2;
    out.output = platform::text::EncodeText(platform::text::Utf16ToUtf8(text.View()),
                                            platform::text::DetectTextEncoding(bytes), html);
  }
  int32_t count = 0;
  parse->GetNumItems(&count);
  // Items are walked by index, which is document order. Only types 't' and 'T' are kept, and each
  // kept item's source and translation are read separately.
  for (int32_t i = 0; i < count; ++i) {
    uint8_t type = 0;
    parse->GetItemType(i, &type);
    if (type != 't' && type != 'T') continue;
    out.items.push_back({ItemText(parse.Get(), i, false), ItemText(parse.Get(), i, true)});
  }
  return true;
}

LingoportSession::~LingoportSession() {
  if (translation_) translation_->CloseTranslate();
}

bool LingoportSession::Open(int from, int to, std::string* error) {
  if (translation_) translation_->CloseTranslate();
  translation_.Reset();
  app_.Reset();
  if (!CreateByProgId("Lingoport.VlmApplication", app_, error)) return false;
  int32_t app_type = 0;
  // The product must be identified before any other call. An app_type of 0 means InitAppType 2 did
  // not name a product.
  if (app_->InitAppType(2, kEnglishInterface, &app_type) != component::S_OK || app_type == 0) {
    return Fail(error, "Lingoport.VlmApplication: InitAppType 2 does not identify a product");
  }
  app_->GetIVlmTranslation(translation_.Put());
  if (!translation_) return Fail(error, "Lingoport.VlmApplication: no translation object");
  // The direction and progress first: an unset direction would ask the
  // user, a progress view would need a window.
  if (translation_->SetTrdLanguages(from, to) != component::S_OK ||
      translation_->SetTrdAutoProgress(0) != component::S_OK) {
    return Fail(error, "Lingoport.VlmApplication: the direction cannot be set");
  }
  return true;
}

bool LingoportSession::TranslateText(const std::string& text, LingoportResult& out,
                                     std::string* error) {
  return CallTranslation(translation_.Get(), &lingoport::IVlmTranslation::TranslateText,
                         "TranslateText", text, out, error);
}

bool LingoportSession::TranslateSentence(const std::string& text, LingoportResult& out,
                                         std::string* error) {
  return CallTranslation(translation_.Get(), &lingoport::IVlmTranslation::TranslateSentence,
                         "TranslateSentence", text, out, error);
}

bool LingoportSession::ChooseDirection(const std::string& text, int32_t& trd_lang,
                                       std::string* error) {
  // -1 is set before any check, so a failure leaves "not identified" in `trd_lang`.
  trd_lang = -1;
  if (!app_) return Fail(error, "Lingoport.VlmApplication: not open");
  const component::Bstr sample = component::Bstr::FromAnsi(text);
  if (app_->GetTrdLanguage(sample.Get(), &trd_lang) != component::S_OK) {
    return Fail(error, "Lingoport.VlmApplication: GetTrdLanguage fails");
  }
  return true;
}

// The low 16 bits give the source and the high 16 bits the target, each indexing the acronym
// table, with "Xx" past its end. For example, 0x00010000 gives low 0 "Es" and high 1 "En", so
// "Es2En". Any negative value other than -1, such as -2, gives "Xx2Xx".
std::string DirectionName(int32_t trd_lang) {
  if (trd_lang == -1) return "none";
  static const char* const kAcronyms[] = {"Es", "En", "It", "De", "Fr", "Pt"};
  const auto name = [](uint32_t language) {
    return language < std::size(kAcronyms) ? std::string(kAcronyms[language]) : "Xx";
  };
  const auto bits = static_cast<uint32_t>(trd_lang);
  return name(bits & 0xFFFF) + "2" + name(bits >> 16);
}

// The session is a local, so the pair opens for this one text and closes when the session's
// destructor runs at return.
bool TranslateWithLingoport(const std::string& text, int from, int to, LingoportResult& out,
                            std::string* error) {
  out = LingoportResult{};
  LingoportSession session;
  return session.Open(from, to, error) && session.TranslateText(text, out, error);
}

// Reads the default value of CLSID\{guid}\InprocServer32 under the classes root and converts it to
// a native path. A missing ProgID, an unreadable value or a failed conversion each yield an empty
// string.
std::string ServerLibraryOf(const std::string& prog_id) {
  component::CLSID clsid{};
  if (component::ClsidFromProgId(prog_id, clsid) != component::S_OK) return {};
  std::string path;
  namespace reg = platform::system::registry;
  if (reg::ReadString(platform::system::Hive::kClassesRoot,
                      "CLSID\\" + component::GuidToString(clsid) + "\\InprocServer32", "",
                      path) != platform::system::ERROR_SUCCESS) {
    return {};
  }
  std::string native;
  return platform::system::ToNativePath(path, native) ? native : std::string();
}

}  // namespace stage
