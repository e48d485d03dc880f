/*
 * Reads a language's files and feeds them to a Builder, which parses them into one Language.
 * LoadLanguageFolder reads language.txt, then each file the builder lists as included, in that
 * order, then calls Finish and checks the declared language number. LoadLanguageText runs Read
 * then Finish on a single text. The first failure stops the load and returns a null language with
 * the reader's or the builder's message.
 */
#include "loader.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "builder.h"

namespace verbforge {
namespace {

// Reads a whole file, refusing anything that is not a regular file or is
// larger than the bound.
bool ReadFile(const std::string& path, const std::string& shown, std::string& text,
              std::string& error) {
  struct stat st {};
  // A missing path and anything that is not a regular file, such as a folder or a pipe, get the
  // same message as a failed fopen.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    error = shown + ": cannot open the file";
    return false;
  }
  if (static_cast<unsigned long long>(st.st_size) > kMaxFileBytes) {
    error = Concat({shown, ": file larger than ", std::to_string(kMaxFileBytes), " bytes"});
    return false;
  }
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) {
    error = shown + ": cannot open the file";
    return false;
  }
  text.clear();
  // The whole file at once: a German noun file grown by doubling was
  // copied over and over.
  text.reserve(static_cast<size_t>(st.st_size));
  char buffer[16384];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof(buffer), f.get())) > 0) {
    text.append(buffer, n);
    // Checked again as bytes arrive, because the file may grow between stat and the read.
    if (text.size() > kMaxFileBytes) {
      error = Concat({shown, ": file larger than ", std::to_string(kMaxFileBytes), " bytes"});
      return false;
    }
  }
  // fread returns 0 both at the end and on an error; ferror tells the two apart.
  if (std::ferror(f.get())) {
    error = shown + ": read error";
    return false;
  }
  return true;
}

}  // namespace

LoadResult LoadLanguageFolder(const std::string& folder, int expected_id) {
  LoadResult result;
  Builder builder;
  // A slash is added only when missing: "data/es" and "data/es/" both give "data/es/language.txt".
  const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  std::string text;
  if (!ReadFile(base + "language.txt", "language.txt", text, result.error)) return result;
  if (!builder.Read(text, "language.txt", true)) {
    result.error = builder.error();
    return result;
  }
  // Includes are plain names checked by the builder, read from the same folder.
  const std::vector<std::string> includes = builder.includes();
  for (const std::string& name : includes) {
    if (!ReadFile(base + name, name, text, result.error)) return result;
    if (!builder.Read(text, name, false)) {
      result.error = builder.error();
      return result;
    }
  }
  if (!builder.Finish()) {
    result.error = builder.error();
    return result;
  }
  // A negative expected_id skips this check.
  if (expected_id >= 0 && builder.language()->id != expected_id) {
    result.error = Concat({"language.txt: declares language ",
                           std::to_string(builder.language()->id), ", expected ",
                           std::to_string(expected_id)});
    return result;
  }
  result.language = builder.language();
  return result;
}

LoadResult LoadLanguageText(std::string_view text, const std::string& name) {
  LoadResult result;
  Builder builder;
  if (!builder.Read(text, name, false) || !builder.Finish()) {
    result.error = builder.error();
    return result;
  }
  result.language = builder.language();
  return result;
}

}  // namespace verbforge
