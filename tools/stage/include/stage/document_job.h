// Documents translated end to end through the component servers, as a
// client of an installed machine does it: "Glosshub.Translate" and
// "Glosshub.TrdParse" created by ProgID from the registry store in effect,
// the pair opened, the document loaded (a DOCX through the Papyrin
// converter), parsed, and every translatable item translated by one fresh
// UserTranslate object.
//
// The process must point at an installation first (stage::UseStage, or the
// test fixture). Objects are used on the creating thread; not thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "glosshub/interfaces.h"
#include "lingoport/interfaces.h"
#include "platform/component/unknown.h"

namespace stage {

// How a document is loaded into the TrdParse object.
enum class DocumentKind {
  kDocx,  // SetTextAndFilter (file, "Papyrin.dll"): the converter's RTF
  kFile,  // SetTextFromFile: plain text, HTML or RTF as its bytes say
};

// One translatable item ("t" or "T") of a translated document.
struct TranslatedItem {
  std::string source;       // Windows-1252
  std::string translation;  // Windows-1252
};

// What a document gave.
struct TranslatedDocument {
  int format = 0;                     // the parser's format: 0 text, 1 RTF, 2 HTML
  std::string source_text;            // the loaded (converted) text
  std::string translated_text;        // the rebuilt translated text (Windows-1252)
  // The translated document as its file is written: a DOCX as the RTF;
  // any other document in the encoding its own file is written in, with
  // every character it holds (platform/text/encoding.h).
  std::string output;
  std::vector<TranslatedItem> items;  // in document order
  // What the converter said of the document it converted: the parts it left
  // out (empty when none, and for every document that needs no converter).
  std::string import_note;
};

// One open translation direction over the servers of the installation.
class DocumentTranslator {
 public:
  DocumentTranslator() = default;
  ~DocumentTranslator();
  DocumentTranslator(const DocumentTranslator&) = delete;
  DocumentTranslator& operator=(const DocumentTranslator&) = delete;

  // Creates "Glosshub.Translate" by ProgID and opens `from` -> `to`
  // (language numbers); false with `error` when the class is not
  // registered, the pair is not installed or does not open.
  bool Open(int from, int to, std::string* error);

  // The data folder the Translate object uses (GetInfoStr 0).
  std::string DataFolder() const;

  // Loads the document at the native path `file` into a new
  // "Glosshub.TrdParse", parses it and translates its items with a fresh
  // UserTranslate; false with `error` when a step fails.
  bool Translate(const std::string& file, DocumentKind kind, TranslatedDocument& out,
                 std::string* error);

 private:
  platform::component::ComPtr<glosshub::ITranslate> translate_;
};

// A text translated through Lingoport's translation object.
struct LingoportResult {
  std::string translation;  // Windows-1252
  int32_t ret_code = 0;     // TranslateText's RetCode: 1 translated, 0 not, -1 cancelled
};

// Lingoport's translation object, set up as a client without a display
// drives it: "Lingoport.VlmApplication" created (the host's UI bundle in
// effect), identified (InitAppType 2), one direction set and progress
// turned off. The pair opens on the first translation and stays open until
// the session ends (CloseTranslate).
class LingoportSession {
 public:
  LingoportSession() = default;
  ~LingoportSession();
  LingoportSession(const LingoportSession&) = delete;
  LingoportSession& operator=(const LingoportSession&) = delete;

  // `from` -> `to` are language numbers. False with `error` when the class
  // is not registered or a call fails.
  bool Open(int from, int to, std::string* error);

  // TranslateText / TranslateSentence of `text` (Windows-1252). False with
  // `error` when the call fails; a text that does not translate is a
  // RetCode of 0, not a failure.
  bool TranslateText(const std::string& text, LingoportResult& out, std::string* error);
  bool TranslateSentence(const std::string& text, LingoportResult& out, std::string* error);

  // The direction Lingoport's language object proposes for `text`
  // (Windows-1252), as the application's GetTrdLanguage gives it: a TrdLang
  // (source in the low 16 bits, target in the high), or -1 when the text's
  // language is not identified. False with `error` when the call fails.
  bool ChooseDirection(const std::string& text, int32_t& trd_lang, std::string* error);

  // The translation object; null before Open.
  lingoport::IVlmTranslation* Translation() const { return translation_.Get(); }
  // The application object; null before Open.
  lingoport::IVlmApplication* Application() const { return app_.Get(); }

 private:
  platform::component::ComPtr<lingoport::IVlmApplication> app_;
  platform::component::ComPtr<lingoport::IVlmTranslation> translation_;
};

// A TrdLang as a pair name ("En2Es"), "none" for -1.
std::string DirectionName(int32_t trd_lang);

// One LingoportSession that translates `text` with TranslateText.
bool TranslateWithLingoport(const std::string& text, int from, int to, LingoportResult& out,
                            std::string* error);

// The library that a ProgID's class resolves to in the registry store in
// effect (its InprocServer32 path), or empty when the ProgID is not
// registered.
std::string ServerLibraryOf(const std::string& prog_id);

}  // namespace stage
