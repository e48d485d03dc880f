/*
 * Reads source files under a size cap and fills the system's objects from them: a dictionary, a
 * pattern array or a compiled rule set. Each filler first runs the matching check from
 * source_check and stops if that added a fault, so the system's readers only see sources that
 * passed. Faults go to the shared `errors` vector, and each function judges success by whether the
 * vector grew since it started. Paths passed to the system's readers go through SystemPath.
 */
#include "member_sources.h"

#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/codec.h"

namespace databuilder {
namespace {

// 64 << 20 is 67,108,864 bytes.
constexpr size_t kMaxSourceBytes = size_t{64} << 20;

// The system's path text of a native path.
std::string SystemPath(const std::string& native) {
  return platform::system::FromNativePath(native);
}

}  // namespace

bool ReadSource(const std::string& path, std::string& bytes, std::vector<SourceError>& errors) {
  std::string why;
  if (!platform::system::ReadWholeFile(path, bytes, &why, kMaxSourceBytes)) {
    errors.push_back(SourceError{path, 0, "cannot be read: " + why});
    return false;
  }
  return true;
}

bool ImportDictionary(const std::string& source, DataKind kind, const std::string& file,
                      qob::CHugeDic& dictionary, std::vector<SourceError>& errors) {
  std::string bytes;
  if (!ReadSource(source, bytes, errors)) return false;
  const size_t before = errors.size();
  CheckDictionaryText(source, bytes, kind, errors);
  if (errors.size() != before) return false;
  // The object is closed before its Name is set, so the import below starts from a closed
  // dictionary whatever it held before.
  dictionary.Close();
  dictionary.Name = SystemPath(file);
  // Both the import and the flush must return 1; when the import fails, && skips the flush.
  if (dictionary.ImportText(SystemPath(source)) != 1 || dictionary.Flush() != 1) {
    errors.push_back(SourceError{source, 0, "the dictionary import failed"});
    return false;
  }
  return true;
}

bool LoadPatterns(const std::string& source, bool replacing, bool numbered,
                  std::unique_ptr<qob::CSGrepArray>& patterns, std::vector<SourceError>& errors) {
  std::string bytes;
  if (!ReadSource(source, bytes, errors)) return false;
  const size_t before = errors.size();
  CheckPatternFile(source, bytes, replacing, numbered, errors);
  if (errors.size() != before) return false;
  auto loaded = std::make_unique<qob::CSGrepArray>(SystemPath(source), replacing, numbered);
  if (loaded->Error()) {
    errors.push_back(SourceError{source, 0, loaded->ErrorText()});
    return false;
  }
  // Every pattern is tried, so all patterns that fail to compile are reported, each on its own
  // source line through PatternLine.
  for (size_t i = 0; i < loaded->GetSize(); ++i) {
    const qob::CSGrep* grep = loaded->GetAt(i);
    if (!grep->HasProgram()) {
      errors.push_back(SourceError{source, PatternLine(i, replacing, numbered),
                                   "the pattern does not compile: " + grep->CompileError()});
    }
  }
  if (errors.size() != before) return false;
  // On failure `patterns` keeps whatever it held; it is replaced only by a fully compiled array.
  patterns = std::move(loaded);
  return true;
}

bool CompileRules(const std::string& source, qob::CDccComodin& rules,
                  std::vector<SourceError>& errors) {
  const bool compiled = rules.CompileFile(SystemPath(source));
  for (const qob::Diagnostic& d : rules.GetDiagnostics()) {
    // The compiler's texts are Windows-1252 and are converted to UTF-8; a diagnostic without a
    // file of its own is placed on the rule file.
    std::string file = d.source.empty() ? source : platform::text::Cp1252ToUtf8(d.source);
    errors.push_back(SourceError{std::move(file), d.line, platform::text::Cp1252ToUtf8(d.message)});
  }
  // Any diagnostic at all makes the result false, even when CompileFile itself reported success.
  if (compiled && rules.GetDiagnostics().empty()) return true;
  // A failed compile with no diagnostics still leaves one fault, so a false result never comes
  // with an unchanged `errors`.
  if (rules.GetDiagnostics().empty()) {
    errors.push_back(SourceError{source, 0, "the rule file did not compile"});
  }
  return false;
}

}  // namespace databuilder
