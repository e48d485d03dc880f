// The spelling step of the data builder: the spell checker's dictionary of
// one language and its change table, rules and alphabet.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "databuilder/data_builder.h"
#include "member_sources.h"
#include "platform/system/files.h"
#include "platform/text/case_table.h"
#include "qob/langdata/language_codes.h"
#include "scratch_folder.h"
#include "spell_forms.h"

namespace databuilder {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSpellFolder = "spell";
// The checker keeps at most 99 letters of its alphabet.
constexpr size_t kMaxAlphabetChars = 99;

// The "#T" field of an entry text up to the next field: a pair entry's type
// code, a homophone entry's list of members.
std::string EntryType(std::string_view data) {
  const size_t start = data.find("#T");
  if (start == std::string_view::npos) return std::string();
  const size_t end = data.find('#', start + 2);
  return std::string(data.substr(start + 2, end == std::string_view::npos ? end : end - start - 2));
}

// The one-word keys of the dictionary text `path`, in small letters (phrases
// are of no use to a checker of single words), and each as spelled with its
// type into `typed`, for its inflected forms. The pair's own build reports
// faults of the file; here a faulty file adds nothing.
void AddHeadwords(const std::string& path, std::map<std::string, std::string>& entries,
                  std::set<std::pair<std::string, std::string>>& typed,
                  std::vector<SourceError>& errors) {
  std::string bytes;
  if (!ReadSource(path, bytes, errors)) return;
  std::vector<SourceError> ignored;
  std::vector<SourceEntry> read;
  CheckDictionaryText(path, bytes, DataKind::kEntryText, ignored, &read);
  for (const SourceEntry& entry : read) {
    if (entry.key.find_first_of(" \t'") != std::string::npos) continue;
    entries.emplace(platform::text::ToLower(entry.key), std::string());
    typed.emplace(entry.key, EntryType(entry.data));
  }
}

// The "#T" members of an entry text, split at ",", ";" and ":".
std::vector<std::string> HomophoneMembers(std::string_view data) {
  std::vector<std::string> members;
  const std::string text = EntryType(data);
  const std::string_view list = text;
  size_t from = 0;
  while (from <= list.size()) {
    const size_t cut = list.find_first_of(",;:", from);
    const std::string_view member = list.substr(from, cut - from);
    if (!member.empty()) members.emplace_back(member);
    if (cut == std::string_view::npos) break;
    from = cut + 1;
  }
  return members;
}

// Reads and checks an optional copied source; true when it exists and is
// sound ("" in `bytes` when it does not exist).
bool ReadOptional(const std::string& path, std::string& bytes, std::vector<SourceError>& errors,
                  void (*check)(std::string_view, std::string_view, std::vector<SourceError>&)) {
  bytes.clear();
  if (!platform::system::PathExists(path)) return false;
  if (!ReadSource(path, bytes, errors)) return false;
  const size_t before = errors.size();
  check(path, bytes, errors);
  return errors.size() == before;
}

void CheckAlphabet(std::string_view file, std::string_view bytes,
                   std::vector<SourceError>& errors) {
  CheckNotUtf8(file, bytes, errors);
  const std::vector<std::string_view> lines = SplitLines(bytes);
  if (lines.size() != 1 || lines[0].empty()) {
    errors.push_back(SourceError{std::string(file), 0, "not one line of letters"});
  } else if (lines[0].size() > kMaxAlphabetChars) {
    errors.push_back(SourceError{std::string(file), 1, "more than 99 letters"});
  }
}

}  // namespace

bool DataBuilder::BuildSpell(std::string_view name) {
  const int id = qob::LanguageCodeToId(qob::kPairLanguageCount, name);
  if (id < 0) {
    errors_.push_back(SourceError{std::string(name), 0, "not a language of the pairs"});
    return false;
  }
  const std::string code = qob::LanguageIdToCode(id);
  const std::string folder = platform::text::ToLower(code);
  const std::string source = source_folder_ + "/" + kSpellFolder + "/" + folder;
  const size_t before = errors_.size();

  std::map<std::string, std::string> entries;  // key -> entry text; sorted, so stable output
  std::string bytes;
  const std::string words = source + "/words.txt";
  if (ReadSource(words, bytes, errors_)) {
    std::vector<std::string> list;
    CheckWordList(words, bytes, errors_, &list);
    for (std::string& word : list) entries.emplace(std::move(word), std::string());
  }
  std::vector<std::string> pairs;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(source_folder_, error)) {
    const std::string pair = entry.path().filename().string();
    if (entry.is_directory() && pair.size() == 5 && pair.starts_with(folder + "2")) {
      pairs.push_back(pair);
    }
  }
  std::sort(pairs.begin(), pairs.end());
  std::set<std::pair<std::string, std::string>> typed;  // (headword, type), once each
  for (const std::string& pair : pairs) {
    const std::string dictionary = SourcePath(pair, "dictionary.txt");
    if (platform::system::PathExists(dictionary)) AddHeadwords(dictionary, entries, typed, errors_);
  }
  std::vector<TypedHeadword> headwords;
  headwords.reserve(typed.size());
  for (const auto& [word, type] : typed) headwords.push_back(TypedHeadword{word, type});
  AddInflectedForms(source_folder_, id, headwords, entries, errors_);
  const std::string homophones = source + "/homophones.txt";
  if (platform::system::PathExists(homophones) && ReadSource(homophones, bytes, errors_)) {
    std::vector<SourceEntry> read;
    CheckDictionaryText(homophones, bytes, DataKind::kEntryText, errors_, &read);
    std::map<std::string, int> keys;
    for (const SourceEntry& entry : read) keys.emplace(entry.key, entry.line);
    for (const SourceEntry& entry : read) {
      for (const std::string& member : HomophoneMembers(entry.data)) {
        if (!keys.contains(platform::text::ToLower(member))) {
          errors_.push_back(SourceError{homophones, entry.line + 1,
                                        "homophone \"" + member + "\" has no entry of its own"});
        }
      }
      entries[platform::text::ToLower(entry.key)] = entry.data;
    }
  }
  std::string table, rules, alphabet;
  ReadOptional(source + "/ctable.txt", table, errors_, CheckChangeTable);
  ReadOptional(source + "/rules.txt", rules, errors_, CheckSpellRules);
  ReadOptional(source + "/alphabet.txt", alphabet, errors_, CheckAlphabet);
  if (errors_.size() != before) return false;

  ScratchFolder scratch;
  if (!scratch.ok()) {
    errors_.push_back(SourceError{code, 0, "no scratch folder for the build"});
    return false;
  }
  std::string text;
  for (const auto& [key, data] : entries) text += key + "\n" + data + "\n";
  std::string why;
  const std::string text_file = scratch.File("spell.txt");
  if (!platform::system::WriteFileAtomic(text_file, text, 0600, &why)) {
    errors_.push_back(SourceError{text_file, 0, "cannot be written: " + why});
    return false;
  }
  qob::CHugeDic dictionary;
  const bool imported =
      ImportDictionary(text_file, DataKind::kAny, scratch.File("spell.DIC"), dictionary, errors_);
  dictionary.Close();
  if (!imported || !PrepareOutput()) return false;

  const std::string output = output_folder_ + "/" + kSpellFolder;
  if (!platform::system::MakeDirectories(output, 0777, &why)) {
    errors_.push_back(SourceError{output, 0, "cannot be created: " + why});
    return false;
  }
  const std::string base = output + "/Spell" + code;
  bool ok = PublishFile(scratch.File("spell.DIC"), base + ".dic", errors_);
  const std::pair<const std::string*, const char*> copies[] = {
      {&table, ".tbl"}, {&rules, ".rul"}, {&alphabet, ".abc"}};
  for (const auto& [content, extension] : copies) {
    if (content->empty()) continue;
    if (!platform::system::WriteFileAtomic(base + extension, *content, 0644, &why)) {
      errors_.push_back(SourceError{base + extension, 0, "cannot be written: " + why});
      ok = false;
    }
  }
  return ok;
}

}  // namespace databuilder
