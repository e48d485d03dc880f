// qob_documents: documents translated through the component servers of a
// staged installation, as the main job shows them.
//
//   qob_documents ROOT OUTPUT DOCUMENT...
//
// Points the registry store and the special folders at the installation
// below ROOT, opens En->Es through "Glosshub.Translate" and translates each
// DOCUMENT (a .docx through the Papyrin converter, anything else by its
// bytes): every source sentence is printed with its translation, and the
// translated text is written to OUTPUT/<name>.Es.<rtf for a DOCX, else the
// document's extension>, in the encoding the document's own file is
// written in (Windows-1252, UTF-8, UTF-16). Then shows that Lingoport is installed:
// "Lingoport.VlmApplication" resolves and its library loads, and
// translates the first plain-text DOCUMENT (.txt, the English sample) once
// more through Lingoport's translation object (TranslateText, silent UI,
// progress off), printed with its RetCode, after the direction Lingoport's
// language identification chooses for it. Exit status 0 on success, 1 on a
// failure, 2 on a wrong command line.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/modules/modules.h"
#include "platform/system/files.h"
#include "platform/text/codec.h"
#include "platform/text/encoding.h"
#include "platform/ui/services.h"
#include "stage/document_job.h"
#include "stage/layout.h"

namespace fs = std::filesystem;

namespace {

constexpr int kEnglish = 1;
constexpr int kSpanish = 0;

// One line for the terminal: UTF-8, line breaks and tabs as blanks.
std::string Printable(const std::string& cp1252) {
  std::string line = platform::text::Cp1252ToUtf8(cp1252);
  for (char& c : line) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  return line;
}

bool TranslateOne(stage::DocumentTranslator& translator, const fs::path& document,
                  const fs::path& output) {
  const bool docx = document.extension() == ".docx";
  stage::TranslatedDocument result;
  std::string error;
  if (!translator.Translate(document.string(),
                            docx ? stage::DocumentKind::kDocx : stage::DocumentKind::kFile, result,
                            &error)) {
    std::fprintf(stderr, "qob_documents: %s\n", error.c_str());
    return false;
  }
  const fs::path written =
      output / (document.stem().string() + ".Es" + (docx ? ".rtf" : document.extension().string()));
  std::string why;
  if (!platform::system::WriteFileAtomic(written.string(), result.output, 0644, &why)) {
    std::fprintf(stderr, "qob_documents: %s: %s\n", written.c_str(), why.c_str());
    return false;
  }
  std::printf("\n== En2Es: %s -> %s\n", document.filename().c_str(), written.c_str());
  if (!result.import_note.empty()) std::printf("(%s)\n", Printable(result.import_note).c_str());
  for (const stage::TranslatedItem& item : result.items) {
    std::printf("%s\n   -> %s\n", Printable(item.source).c_str(),
                Printable(item.translation).c_str());
  }
  return true;
}

// The sample through Lingoport's TranslateText, under its own heading.
bool TranslateThroughLingoport(const fs::path& sample) {
  std::string bytes;
  std::optional<std::string> utf8;
  if (!platform::system::ReadWholeFile(sample.string(), bytes) ||
      !(utf8 = platform::text::DecodeText(bytes, platform::text::DetectTextEncoding(bytes)))) {
    std::fprintf(stderr, "qob_documents: %s cannot be read\n", sample.c_str());
    return false;
  }
  const std::string text = platform::text::Utf8ToCp1252(*utf8);
  // No display here: every dialog answers silently.
  const platform::ui::ServiceHooks silent(platform::ui::SilentServices(), {});
  stage::LingoportResult result;
  std::string error;
  stage::LingoportSession session;
  int32_t chosen = -1;
  if (!session.Open(kEnglish, kSpanish, &error) ||
      !session.ChooseDirection(text, chosen, &error)) {
    std::fprintf(stderr, "qob_documents: %s\n", error.c_str());
    return false;
  }
  // The direction the language models choose for the sample.
  std::printf("\n== Lingoport's direction for %s: %s\n", sample.filename().c_str(),
              stage::DirectionName(chosen).c_str());
  if (!session.TranslateText(text, result, &error)) {
    std::fprintf(stderr, "qob_documents: %s\n", error.c_str());
    return false;
  }
  std::printf("\n== En2Es through Lingoport.VlmApplication's TranslateText: %s (RetCode %d)\n",
              sample.filename().c_str(), result.ret_code);
  std::string translation = platform::text::Cp1252ToUtf8(result.translation);
  if (!translation.empty() && translation.back() != '\n') translation += '\n';
  std::fputs(translation.c_str(), stdout);
  return result.ret_code == 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: qob_documents ROOT OUTPUT DOCUMENT...\n");
    return 2;
  }
  stage::UseStage(fs::absolute(argv[1]).string());
  const fs::path output = argv[2];
  std::error_code ec;
  fs::create_directories(output, ec);

  stage::DocumentTranslator translator;
  std::string error;
  if (!translator.Open(kEnglish, kSpanish, &error)) {
    std::fprintf(stderr, "qob_documents: %s\n", error.c_str());
    return 1;
  }
  std::printf("Glosshub.Translate: %s, data folder %s\n",
              stage::ServerLibraryOf("Glosshub.Translate").c_str(),
              platform::text::Cp1252ToUtf8(translator.DataFolder()).c_str());
  bool ok = true;
  for (int i = 3; i < argc; ++i) ok = TranslateOne(translator, argv[i], output) && ok;

  const std::string lingoport = stage::ServerLibraryOf("Lingoport.VlmApplication");
  std::string why;
  const bool loads =
      !lingoport.empty() && platform::modules::Module::LoadFile(lingoport, &why).IsLoaded();
  std::printf("\nLingoport.VlmApplication: %s (%s)\n",
              lingoport.empty() ? "not registered" : lingoport.c_str(),
              loads ? "its library loads" : ("does not load: " + why).c_str());
  for (int i = 3; i < argc; ++i) {
    if (fs::path(argv[i]).extension() == ".txt") {
      ok = TranslateThroughLingoport(argv[i]) && ok;
      break;
    }
  }
  return ok && loads ? 0 : 1;
}
