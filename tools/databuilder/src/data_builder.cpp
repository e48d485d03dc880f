/*
 * Turns a language's or a pair's source folder into its data files. Compiled rules, imported
 * dictionaries and loaded pattern arrays go into one data object, while the large dictionaries and
 * statistics are first written into a scratch folder. Each build notes the fault count at its
 * start and writes nothing unless no new fault was added, so a folder with any fault leaves the
 * output untouched. Once a build is clean, the data object's archive is saved first and each
 * scratch file is then copied into the output folder. BuildAll finds the folders by the shape of
 * their names and builds languages, then pairs, then spelling folders, each group in sorted order.
 */
#include "databuilder/data_builder.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "frequency_models.h"
#include "ngram_statistics.h"
#include "member_sources.h"
#include "scratch_folder.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/case_table.h"
#include "qob/langdata/language_codes.h"
#include "qob/langdata/language_data.h"
#include "qob/langdata/translation_data.h"

namespace databuilder {
namespace {

namespace fs = std::filesystem;

// Maps a dictionary text of a source folder to the dictionary slot `index` of the data object.
struct DictionarySource {
  int index;
  const char* file;
};
// A pattern file and its pattern array slot; `replacing` and `numbered` choose the record layout
// that the file is both checked and loaded with.
struct PatternSource {
  int index;
  const char* file;
  bool replacing;
  bool numbered;
};
// A rule source, compiled into rule dictionary `index`.
struct RuleSource {
  int index;
  const char* file;
};

// Slot 0 (type changes) is imported as programs and the others as any text, as chosen in
// BuildLanguage.
constexpr std::array<DictionarySource, 6> kLanguageDictionaries = {{
    {0, "typechange.txt"},
    {1, "wordtype.txt"},
    {2, "prefix.txt"},
    {3, "suffix.txt"},
    {4, "alias.txt"},
    {5, "twoverb.txt"},
}};
// Both files are required: BuildLanguage records a fault when either is absent, but it still
// checks the rest of the folder.
constexpr const char* kSettingsFile = "settings.txt";
constexpr const char* kProperNounFile = "pnoun.txt";
// Slot 2 has no named constant. The token-class file is the only numbered layout here and the only
// one that does not replace.
constexpr std::array<PatternSource, 4> kLanguagePatterns = {{
    {qob::CLanguageData::kContractionPatterns, "contraction.re", true, false},
    {qob::CLanguageData::kDetailPatterns, "details.re", true, false},
    {2, "patterns2.re", true, false},
    {qob::CLanguageData::kTokenClassPatterns, "tokenclass.re", false, true},
}};
constexpr std::array<RuleSource, 4> kLanguageRules = {{
    {0, "qcommand.cmd"},
    {1, "icommand.cmd"},
    {2, "command.cmd"},
    {3, "propernoun.cmd"},
}};

// Required for every pair. It is imported as entry texts into its own dictionary file, not into
// the archive.
constexpr const char* kPairDictionaryFile = "dictionary.txt";
// speciality-<Name>.txt of a pair folder becomes the speciality dictionary
// Sp<Pair><Name>.dic (SpEn2EsMedic.dic), named as the options object lists them.
constexpr std::string_view kSpecialityPrefix = "speciality-";
constexpr std::string_view kSpecialitySuffix = ".txt";
// Pair dictionary slots start at 1; no source listed here fills slot 0.
constexpr std::array<DictionarySource, 4> kPairDictionaries = {{
    {1, "interchange.txt"},
    {2, "prefix.txt"},
    {3, "suffix.txt"},
    {4, "insert.txt"},
}};
// Seven rule sources, indices 0 to 6 in file order.
constexpr std::array<RuleSource, 7> kPairRules = {{
    {0, "translation.cmd"},
    {1, "translation-q.cmd"},
    {2, "translation-i.cmd"},
    {3, "translation-f.cmd"},
    {4, "translation-v.cmd"},
    {5, "commandphrase.cmd"},
    {6, "agreement.cmd"},
}};

bool Exists(const std::string& path) { return platform::system::PathExists(path); }

// The <Name> of every speciality-<Name>.txt in `folder`, in name order.
std::vector<std::string> SpecialityNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // When the folder cannot be read, `error` is set and the loop sees no entries, so the result is
  // an empty list.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string file = entry.path().filename().string();
    // Skips anything that is not a file, and the bare "speciality-.txt", whose name would be
    // empty. For example, "speciality-Medic.txt" (20 characters) gives the substring at offset 11
    // of length 20 - 11 - 4 = 5, which is "Medic".
    if (!entry.is_regular_file() || !file.starts_with(kSpecialityPrefix) ||
        !file.ends_with(kSpecialitySuffix) ||
        file.size() == kSpecialityPrefix.size() + kSpecialitySuffix.size()) {
      continue;
    }
    names.push_back(file.substr(kSpecialityPrefix.size(),
                                file.size() - kSpecialityPrefix.size() - kSpecialitySuffix.size()));
  }
  // Directory order is unspecified, so sorting keeps the list, and with it the build, the same
  // from run to run.
  std::sort(names.begin(), names.end());
  return names;
}

// The canonical code of a language name ("es" -> "Es"), or empty.
std::string LanguageCode(std::string_view name) {
  // An unknown name gives a negative id and so an empty code, which every caller treats as "not a
  // language".
  const int id = qob::LanguageCodeToId(qob::kPairLanguageCount, name);
  return id < 0 ? std::string() : qob::LanguageIdToCode(id);
}

std::string NativeOf(const std::string& system_path) {
  std::string native;
  platform::system::ToNativePath(system_path, native);
  return native;
}

}  // namespace

bool PublishFile(const std::string& from, const std::string& to, std::vector<SourceError>& errors) {
  std::string bytes, why;
  if (!platform::system::ReadWholeFile(from, bytes, &why) ||
      !platform::system::WriteFileAtomic(to, bytes, 0644, &why)) {
    errors.push_back(SourceError{to, 0, "cannot be written: " + why});
    return false;
  }
  return true;
}

DataBuilder::DataBuilder(std::string source_folder, std::string output_folder)
    : source_folder_(std::move(source_folder)), output_folder_(std::move(output_folder)) {}

// Plain concatenation. Callers pass `folder` already in small letters.
std::string DataBuilder::SourcePath(std::string_view folder, std::string_view file) const {
  return source_folder_ + "/" + std::string(folder) + "/" + std::string(file);
}

// Called only after a build found no fault, because of the short-circuit at each call, so a
// failing build never creates the output folder.
bool DataBuilder::PrepareOutput() {
  std::string why;
  if (!platform::system::MakeDirectories(output_folder_, 0777, &why)) {
    errors_.push_back(SourceError{output_folder_, 0, "cannot be created: " + why});
    return false;
  }
  return true;
}

// The name is first mapped to its canonical code ("es" or "ES" to "Es"), and the small-letter form
// of that code names the source folder.
bool DataBuilder::BuildLanguage(std::string_view name) {
  const std::string code = LanguageCode(name);
  if (code.empty()) {
    errors_.push_back(SourceError{std::string(name), 0, "not a language of the pairs"});
    return false;
  }
  const std::string folder = platform::text::ToLower(code);
  // Only faults counted from here decide whether this build writes; faults left by earlier builds
  // do not block it.
  const size_t before = errors_.size();
  ScratchFolder scratch;
  if (!scratch.ok()) {
    errors_.push_back(SourceError{code, 0, "no scratch folder for the build"});
    return false;
  }
  // The data object gets the output folder in system form, and its BuildPath later names the
  // archive and the dictionary files.
  qob::CLanguageData language(code, platform::system::FromNativePath(output_folder_));

  // An absent optional source leaves its slot as the data object made it.
  for (const RuleSource& r : kLanguageRules) {
    const std::string source = SourcePath(folder, r.file);
    if (Exists(source)) CompileRules(source, *language.RuleDictionary(r.index), errors_);
  }
  for (const DictionarySource& d : kLanguageDictionaries) {
    const std::string source = SourcePath(folder, d.file);
    if (!Exists(source)) continue;
    // The type changes are programs; the other lists are plain data.
    const DataKind kind = d.index == 0 ? DataKind::kProgram : DataKind::kAny;
    ImportDictionary(source, kind, scratch.File(std::to_string(d.index) + ".DIC"),
                     *language.Dictionary(d.index), errors_);
  }
  // A missing settings file is a fault, but checking goes on so that one run reports every fault
  // of the folder.
  const std::string settings = SourcePath(folder, kSettingsFile);
  if (!Exists(settings)) {
    errors_.push_back(SourceError{settings, 0, "missing (every language has its settings)"});
  } else {
    ImportDictionary(settings, DataKind::kSettings, scratch.File("settings.DIC"),
                     *language.Dictionary(qob::CLanguageData::kSettingsDictionary), errors_);
  }
  for (const PatternSource& p : kLanguagePatterns) {
    const std::string source = SourcePath(folder, p.file);
    // Every slot gets an array, an empty one when the file is absent, so all four slots are set
    // before saving.
    auto patterns =
        std::make_unique<qob::CSGrepArray>(std::vector<std::string>(), p.replacing, p.numbered);
    if (Exists(source)) LoadPatterns(source, p.replacing, p.numbered, patterns, errors_);
    language.SetPatternArray(p.index, std::move(patterns));
  }
  const std::string proper_nouns = SourcePath(folder, kProperNounFile);
  // Built outside the archive in the scratch folder, and closed before its scratch file is
  // published at the end.
  qob::CHugeDic proper_noun_dictionary;
  if (!Exists(proper_nouns)) {
    errors_.push_back(
        SourceError{proper_nouns, 0, "missing (every language has its proper nouns)"});
  } else {
    ImportDictionary(proper_nouns, DataKind::kEntryText, scratch.File("pnoun.DIC"),
                     proper_noun_dictionary, errors_);
  }
  proper_noun_dictionary.Close();
  const std::string word_list = SourcePath(folder, kWordListFile);
  // These presence flags are kept so that only files actually built are published after the
  // archive.
  const bool has_models = Exists(word_list);
  if (has_models) {
    BuildFrequencyModels(word_list, scratch.File("fword.dic"), scratch.File("fsyll.txt"),
                         scratch.File("fsyll.dic"), errors_);
  }
  const std::string ngram_text = SourcePath(folder, kNgramTextFile);
  const bool has_ngrams = Exists(ngram_text);
  if (has_ngrams) {
    BuildWordStatistics(ngram_text, scratch.File("stwords.txt"), scratch.File("stwords.DIC"),
                        scratch.File("stngram.txt"), scratch.File("stngram.DIC"), errors_);
  }
  const std::string type_text = SourcePath(folder, kTypeNgramTextFile);
  const bool has_type_ngrams = Exists(type_text);
  if (has_type_ngrams) {
    BuildTypeStatistics(type_text, scratch.File("sttypes.txt"), scratch.File("sttypes.DIC"),
                        errors_);
  }
  // Stops on any new fault before the output folder is even created.
  if (errors_.size() != before || !PrepareOutput()) return false;

  const std::string data_file = language.BuildPath("Data", true, false, ".dat");
  // The archive is written first; a failure here is reported with the data object's own message,
  // and no other file is published.
  if (!language.SaveArchive(data_file)) {
    errors_.push_back(SourceError{NativeOf(data_file), 0, language.LastError()});
    return false;
  }
  // The frequency models are published as FWord<Code>.dic and FSyll<Code>.dic, for example
  // FWordEs.dic for "Es".
  if (has_models &&
      (!PublishFile(scratch.File("fword.dic"), output_folder_ + "/FWord" + code + ".dic",
                    errors_) ||
       !PublishFile(scratch.File("fsyll.dic"), output_folder_ + "/FSyll" + code + ".dic",
                    errors_))) {
    return false;
  }
  // Looks up the file name for statistics `index` in the data object's table and publishes the
  // scratch file under it. An index missing from the table gives false without recording a fault.
  const auto publish_statistics = [&](const char* scratch_name, int index) {
    for (const auto& file : qob::CLanguageData::kStatisticsFiles) {
      if (file.index != index) continue;
      return PublishFile(scratch.File(scratch_name),
                         NativeOf(language.BuildPath(file.name, true, false, ".DIC")), errors_);
    }
    return false;
  };
  // Statistics 8 and 9 come from the word n-gram source, and 13 from the type n-gram source.
  if (has_ngrams && (!publish_statistics("stwords.DIC", 8) || !publish_statistics("stngram.DIC", 9))) {
    return false;
  }
  if (has_type_ngrams && !publish_statistics("sttypes.DIC", 13)) return false;
  // Published last, so if it fails, the archive and any statistics are already in the output
  // folder.
  return PublishFile(scratch.File("pnoun.DIC"),
                     NativeOf(language.BuildPath("PNoun", true, false, ".DIC")), errors_);
}

bool DataBuilder::BuildPair(std::string_view name) {
  // Only a five-character name with "2" at index 2 is split. "Es2En" gives "Es" and "En"; any
  // other shape or an unknown language gives an empty code and this fault.
  const std::string source_code =
      name.size() == 5 && name[2] == '2' ? LanguageCode(name.substr(0, 2)) : "";
  const std::string target_code = name.size() == 5 ? LanguageCode(name.substr(3, 2)) : "";
  if (source_code.empty() || target_code.empty()) {
    errors_.push_back(SourceError{std::string(name), 0, "not a pair of two languages (Es2En)"});
    return false;
  }
  // The source folder is the canonical pair name in small letters, for example "es2en".
  const std::string folder = platform::text::ToLower(qob::PairName(source_code, target_code));
  const size_t before = errors_.size();
  ScratchFolder scratch;
  if (!scratch.ok()) {
    errors_.push_back(SourceError{std::string(name), 0, "no scratch folder for the build"});
    return false;
  }
  qob::CTranslationData pair(source_code, target_code,
                             platform::system::FromNativePath(output_folder_));

  for (const RuleSource& r : kPairRules) {
    const std::string source = SourcePath(folder, r.file);
    if (Exists(source)) CompileRules(source, *pair.RuleDictionary(r.index), errors_);
  }
  for (const DictionarySource& d : kPairDictionaries) {
    const std::string source = SourcePath(folder, d.file);
    if (!Exists(source)) continue;
    ImportDictionary(source, DataKind::kAny, scratch.File(std::to_string(d.index) + ".DIC"),
                     *pair.PairDictionary(d.index), errors_);
  }
  const std::string dictionary_source = SourcePath(folder, kPairDictionaryFile);
  qob::CHugeDic pair_dictionary;
  if (!Exists(dictionary_source)) {
    errors_.push_back(SourceError{dictionary_source, 0, "missing (every pair has its dictionary)"});
  } else {
    ImportDictionary(dictionary_source, DataKind::kEntryText, scratch.File("pair.DIC"),
                     pair_dictionary, errors_);
  }
  pair_dictionary.Close();
  // Specialities are found by listing the pair folder itself. Each one is imported into its own
  // dictionary and its own scratch file "Sp<Name>".
  const std::vector<std::string> specialities = SpecialityNames(source_folder_ + "/" + folder);
  for (const std::string& speciality : specialities) {
    qob::CHugeDic dictionary;
    ImportDictionary(SourcePath(folder, std::string(kSpecialityPrefix) + speciality +
                                            std::string(kSpecialitySuffix)),
                     DataKind::kEntryText, scratch.File("Sp" + speciality), dictionary, errors_);
    dictionary.Close();
  }
  // As with languages, any new fault stops the build before anything is written.
  if (errors_.size() != before || !PrepareOutput()) return false;

  const std::string data_file = pair.BuildPath("", true, false, ".dat");
  if (!pair.SaveArchive(data_file)) {
    errors_.push_back(SourceError{NativeOf(data_file), 0, pair.LastError()});
    return false;
  }
  // From here on, each file is tried even after a failure; `ok` ends false if any copy failed.
  bool ok = PublishFile(scratch.File("pair.DIC"),
                        NativeOf(pair.BuildPath(".DIC", true, false, ".DIC")), errors_);
  const std::string pair_name = qob::PairName(source_code, target_code);
  for (const std::string& speciality : specialities) {
    // The file is named Sp<Pair><Name>.dic, for example SpEs2EnMedic.dic.
    ok = PublishFile(scratch.File("Sp" + speciality),
                     output_folder_ + "/Sp" + pair_name + speciality + ".dic", errors_) && ok;
  }
  return ok;
}

bool DataBuilder::BuildAll() {
  std::vector<std::string> languages, pairs;
  std::error_code error;
  // Keeps only two-letter folders that name a known language and five-letter folders shaped like a
  // pair. For example, "spell" has five letters, but its index 2 is "e", so it is skipped here.
  for (const auto& entry : fs::directory_iterator(source_folder_, error)) {
    if (!entry.is_directory()) continue;
    const std::string name = entry.path().filename().string();
    if (name.size() == 2 && !LanguageCode(name).empty()) {
      languages.push_back(name);
    } else if (name.size() == 5 && name[2] == '2' && !LanguageCode(name.substr(0, 2)).empty() &&
               !LanguageCode(name.substr(3, 2)).empty()) {
      pairs.push_back(name);
    }
  }
  // A source folder that cannot be listed stops BuildAll before any build.
  if (error) {
    errors_.push_back(SourceError{source_folder_, 0, "cannot be listed: " + error.message()});
    return false;
  }
  std::sort(languages.begin(), languages.end());
  std::sort(pairs.begin(), pairs.end());
  bool ok = true;
  // The call comes before `&& ok`, so every folder is built even after an earlier one failed.
  for (const std::string& language : languages) ok = BuildLanguage(language) && ok;
  for (const std::string& pair : pairs) ok = BuildPair(pair) && ok;
  std::vector<std::string> spellings;
  // A missing or unreadable spell folder gives no entries, so no spelling build runs.
  for (const auto& entry : fs::directory_iterator(source_folder_ + "/spell", error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && name.size() == 2 && !LanguageCode(name).empty()) {
      spellings.push_back(name);
    }
  }
  std::sort(spellings.begin(), spellings.end());
  // Spelling folders are built after all pairs, in name order; each failure makes the result
  // false.
  for (const std::string& language : spellings) ok = BuildSpell(language) && ok;
  return ok;
}

}  // namespace databuilder
