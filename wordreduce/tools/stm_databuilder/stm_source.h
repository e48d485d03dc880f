// The text sources of the word reduction data and the writing of a slot's
// data file from them.
//
// A language's sources are five files in one folder, one per dictionary of
// the slot:
//
//   irregular_nouns.txt  -> IrregNounDict
//   irregular_verbs.txt  -> IrregVerbDict
//   verb_suffixes.txt    -> VerbSuffixDict
//   noun_suffixes.txt    -> NounSuffixDict
//   prefixes.txt         -> PreffixDict
//
// Each is Windows-1252 text with one entry a line, "key : data": the key
// runs up to the first " : " (or ":" at the end of the line), the data is
// the rest; both are trimmed of blanks, the data may be empty. Lines whose
// first non-blank character is "#" and blank lines are ignored. A key is
// given once per file, holds no blank, and no line holds a control
// character other than a tab. Errors name the file and the line.
//
// Pure functions apart from the file reading and writing; thread-compatible.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stemora {

// One source file read: its entries in file order.
struct StmSource {
  std::vector<std::pair<std::string, std::string>> entries;
};

// The five source file names, in the slot's member order.
inline constexpr std::array<const char*, 5> kStmSourceFiles = {
    "irregular_nouns.txt", "irregular_verbs.txt", "verb_suffixes.txt", "noun_suffixes.txt",
    "prefixes.txt"};

// Bounds of a source file.
inline constexpr size_t kMaxStmSourceBytes = size_t{64} << 20;
inline constexpr size_t kMaxStmLineBytes = 4096;

// Reads the entries of `text`; `name` names it in errors ("name:line: why").
bool ParseStmSource(std::string_view text, std::string_view name, StmSource& source,
                    std::string* error);

// Builds the data file `output` (a native path, replaced atomically) from the
// five sources in `source_folder` (a native path). Dictionaries are made in
// a private temporary folder, which is removed afterwards. False with an
// error naming the file (and line) at fault.
bool BuildStmDataFile(const std::string& source_folder, const std::string& output,
                      std::string* error);

}  // namespace stemora
