/*
 * Turns the five text sources of a language into one data file. ParseStmSource splits a text into
 * trimmed key/data pairs, rejecting oversize input, control characters, missing keys, blanks in
 * keys and duplicate keys. BuildStmDataFile reads the sources in kStmSourceFiles order, parses
 * each one and fills the matching dictionary of a CStmDicRef in a private temporary folder. It
 * then saves the slot to output. The first failure stops the build with an error, and the folder
 * guard removes the temporary files on every return.
 */
#include "stm_source.h"

#include <filesystem>
#include <map>
#include <memory>

#include "platform/system/files.h"
#include "platform/text/ascii.h"
#include "qob/dictionary/huge_dic.h"
#include "stm_dic_ref.h"

namespace stemora {
namespace {

using platform::text::IsBlank;

// Removes the temporary folder and what it holds when it goes out of scope.
class TempFolder {
 public:
  explicit TempFolder(std::string path) : path_(std::move(path)) {}
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

bool ParseStmSource(std::string_view text, std::string_view name, StmSource& source,
                    std::string* error) {
  source.entries.clear();
  // Maps each key to the line where it first appeared, for the duplicate message; duplicates are
  // checked within one text only.
  std::map<std::string, size_t> first_line;
  size_t line_number = 0;
  // The message reads "name:line: why". Entries are cleared so that a failed parse leaves none
  // behind.
  const auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = std::string(name) + ":" + std::to_string(line_number) + ": " + why;
    source.entries.clear();
    return false;
  };
  if (text.size() > kMaxStmSourceBytes) return fail("the file is larger than 64 MiB");
  size_t pos = 0;
  while (pos < text.size()) {
    ++line_number;
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // After a last line without a newline, pos passes the end and the loop stops; a trailing "\n"
    // adds no empty line.
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kMaxStmLineBytes) return fail("the line is longer than 4096 bytes");
    for (char c : line) {
      // Bytes from 0x80 upward pass, since the sources are Windows-1252.
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
        return fail("a control character in the line");
      }
    }
    line = platform::text::Trim(line);
    if (line.empty() || line.front() == '#') continue;
    // The split is at the first " : ". For example, "ed : ,e" gives key "ed" and data ",e", and "s
    // :" (trimmed, so no " : ") falls to the branch below with empty data. data_start is only used
    // once colon is found or replaced.
    size_t colon = line.find(" : ");
    size_t data_start = colon + 3;
    if (colon == std::string_view::npos) {
      if (line.back() != ':') return fail("an entry needs \"key : data\"");
      colon = line.size() - 1;
      data_start = line.size();
    }
    const std::string_view key = platform::text::Trim(line.substr(0, colon));
    const std::string_view data = platform::text::Trim(line.substr(data_start));
    if (key.empty()) return fail("an entry without a key");
    for (char c : key) {
      // A key such as "a b" is refused.
      if (IsBlank(c)) return fail("the key \"" + std::string(key) + "\" holds a blank");
    }
    const auto [it, added] = first_line.emplace(std::string(key), line_number);
    if (!added) {
      return fail("the key \"" + std::string(key) + "\" was given on line " +
                  std::to_string(it->second));
    }
    source.entries.emplace_back(std::string(key), std::string(data));
  }
  return true;
}

bool BuildStmDataFile(const std::string& source_folder, const std::string& output,
                      std::string* error) {
  const auto fail = [error](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  std::string temp_path;
  std::string why;
  if (!platform::system::MakePrivateTempDirectory("stmdata", temp_path, &why)) return fail(why);
  // The guard is declared before slot, so slot is destroyed before its folder is removed.
  TempFolder temp(temp_path);
  {
    CStmDicRef slot;
    // The order must match kStmSourceFiles, as members[i] receives source i.
    qob::CHugeDic* members[] = {&slot.IrregNounDict, &slot.IrregVerbDict, &slot.VerbSuffixDict,
                                &slot.NounSuffixDict, &slot.PreffixDict};
    for (size_t i = 0; i < kStmSourceFiles.size(); ++i) {
      const std::string path = source_folder + "/" + kStmSourceFiles[i];
      std::string text;
      if (!platform::system::ReadWholeFile(path, text, &why, kMaxStmSourceBytes)) return fail(why);
      StmSource source;
      // ParseStmSource writes its own "path:line: why" message into error.
      if (!ParseStmSource(text, path, source, error)) return false;
      qob::CHugeDic& dictionary = *members[i];
      const std::string file = temp.path() + "/" + kStmSourceFiles[i] + ".lxb";
      if (dictionary.Create(file, 0, qob::CHugeDic::kDefaultPartSize) != 1) {
        return fail(file + ": the dictionary could not be created");
      }
      for (const auto& [key, data] : source.entries) {
        if (dictionary.AddEntry(key, data) != 1) {
          return fail(path + ": the entry \"" + key + "\" could not be stored");
        }
      }
    }
    // The error text comes from the slot's LastError.
    if (!slot.SaveArchive(output)) return fail(slot.LastError());
  }
  return true;
}

}  // namespace stemora
