// CTranslationUser: one client's working context on an open language pair
// (what a user handle names).
//
// Ownership. The user owns its current sentence, every result text the
// exports hand out (valid until the next call that rewrites it), its own
// open copy of the pair dictionary (UserDictionary), its work dictionaries,
// the term databases and translation memories it loaded, and the private
// folder that holds its work-dictionary files (removed when the user is
// destroyed; the work dictionaries live in memory and put a file there only
// when flushed). Dictionaries handed out stay the user's. It shares the pair's
// data with the pair and the pair's other users (a shared reference), so it
// stays usable after its pair is closed.
//
// Re-entrancy. While a translation mode runs for the user, IsBusy() is true
// (the mode pumps the caller's messages between its stages). The operations
// that would replace the sentence the mode works on, or destroy an object it
// may hold (re-created work dictionaries, loaded term databases), refuse to
// act then and give their failure value; the handle registry refuses to
// close a busy user.
//
// Threads: a user belongs to one thread at a time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qob/dictionary/huge_dic.h"
#include "qob/sentence.h"
#include "qob/term_database.h"
#include "qob/translation_data.h"
#include "qob/work_folder.h"

namespace qob {

class CTranslationUser {
 public:
  // The fixed names of the work-dictionary files inside the user's folder.
  static constexpr const char* kScanListFile = "SCAN$$$$.DCC";
  static constexpr const char* kScanFoundListFile = "SCANUFD$$.DCC";
  static constexpr const char* kSemanticScanListFile = "SCANUVS$$.DCC";
  static constexpr const char* kTypeScanListFile = "SCANUTG$$.DCC";
  static constexpr const char* kPhraseScanListFile = "SCANFS$$.DCC";
  static constexpr const char* kStatisticsListFile = "STATISTICAL$$.DCC";
  static constexpr const char* kNotTranslateListFile = "NOTRASNLATE$$.DCC";
  static constexpr const char* kMainTmtListFile = "MAINTMT$$.DCC";
  static constexpr int kNgramDictionaryCount = 8;  // files "NGRAM1$$.DCC" .. "NGRAM8$$.DCC"
  static constexpr int32_t kWorkDictionaryMode = 2;
  // The work dictionaries are temporary stores: in memory, no file unless
  // a flush asks for one, never synced. A user that only translates writes
  // nothing to disk.
  static constexpr int32_t kTemporaryWorkMode = kWorkDictionaryMode | LB_MODE_TEMPORARY;

  // Builds the user on the pair's data (never null): its folder and work
  // dictionaries, UserDictionary opened on the pair dictionary's file (a
  // failed open leaves it empty, silently), the marks "[" "]".
  explicit CTranslationUser(std::shared_ptr<CTranslationData> pair_data);
  CTranslationUser(const CTranslationUser&) = delete;
  CTranslationUser& operator=(const CTranslationUser&) = delete;
  // Frees the sentence, the work dictionaries and the loaded term objects,
  // closes UserDictionary, then removes the folder.
  ~CTranslationUser();

  // The pair's data; never null.
  CTranslationData& PairData() const { return *pair_data_; }
  const std::shared_ptr<CTranslationData>& SharedPairData() const { return pair_data_; }

  // ---- the busy guard ----

  bool IsBusy() const { return busy_; }
  // Marks the user busy for its lifetime; nests.
  class BusyScope {
   public:
    explicit BusyScope(CTranslationUser& user) : user_(user), was_busy_(user.busy_) {
      user.busy_ = true;
    }
    ~BusyScope() { user_.busy_ = was_busy_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

   private:
    CTranslationUser& user_;
    bool was_busy_;
  };

  // ---- the sentence ----

  // The current sentence, or null before the first SetUserSentence.
  COracion* Sentence() const { return sentence_.get(); }
  // Makes `sentence` current (freeing the previous one).
  void SetSentence(std::unique_ptr<COracion> sentence) { sentence_ = std::move(sentence); }
  void DeleteSentence() { sentence_.reset(); }
  // Replaces the current sentence by a new one of `text` and empties the
  // per-sentence results (Meanings included). false, changing nothing,
  // while the user is busy.
  bool SetUserSentence(std::string_view text);
  // The current sentence's number; false (nothing set) without a sentence.
  bool SetSentenceNumber(int32_t n);
  // 0 without a sentence.
  int32_t GetSentenceNumber() const;

  // ---- results ----

  // Empties the per-sentence results and zeroes their counters.
  void ClearSentenceResults();
  // ClearSentenceResults, and the document lists and byte count as well.
  void ClearUserData();

  void AddTranslatedWord(std::string_view text);
  void AddNotFoundWord(std::string_view text);
  // Takes back the last report of `text` from NotFoundWords: a word the
  // lookup did not know that a dictionary phrase then translated ("tandis"
  // of "tandis que") is no word left untranslated.
  void WithdrawNotFoundWord(std::string_view text);
  void AddTranslatedPhrase(std::string_view text);
  // TranslatedWords without the trailing ";" + TranslatedPhrases, when the
  // phrase list is not empty and occurs there; the stored list is shortened.
  const std::string& GetTranslatedWordList();
  // Appends the sentence's three lists to the document lists (each after a
  // ";" when the document list is not empty) and adds the current
  // sentence's Text length to DocTranslatedByteCount.
  void AppendSentenceResultsToDocument();

  // Meanings := ";" + text + ";".
  void SetMeanings(std::string_view text);

  // Number of non-empty items of DocTranslatedWords.
  int32_t DocTranslatedWordCount() const;

  // The result text of an output kind: 0 and 7 the translation (null
  // without a sentence), 1-3 the type signatures, 4 the translated-word list,
  // 5 the phrases, 6 the not-found words, 8 the scored alternatives; null for
  // any other kind.
  const std::string* Output(uint32_t kind);

  // ---- specialities ----

  // Specialities := the non-empty pieces of `text` between ",", ";" and ":".
  void SetSpecialities(std::string_view text);
  size_t GetSpecialityCount() const { return Specialities.size(); }
  // The speciality at `index`; null when the index is not below the count.
  const std::string* GetSpeciality(size_t index) const;

  // ---- dictionaries ----

  CHugeDic& UserDictionary() { return user_dictionary_; }
  // True when the user's copy of the pair dictionary is open.
  bool HasPairDictionary() const { return user_dictionary_.MainHandle != 0; }
  // The work dictionaries; each null when it could not be made.
  CHugeDic* ScanList() const { return scan_list_.get(); }
  CHugeDic* ScanFoundList() const { return scan_found_list_.get(); }
  CHugeDic* ProperNounScanList() const { return proper_noun_scan_list_.get(); }
  CHugeDic* SemanticScanList() const { return semantic_scan_list_.get(); }
  CHugeDic* TypeScanList() const { return type_scan_list_.get(); }
  CHugeDic* PhraseScanList() const { return phrase_scan_list_.get(); }
  CHugeDic* StatisticsList() const { return statistics_list_.get(); }
  CHugeDic* NotTranslateList() const { return not_translate_list_.get(); }
  CHugeDic* MainTmtList() const { return main_tmt_list_.get(); }
  // N-gram dictionary `n` (1 to 8); null for other numbers or when missing.
  CHugeDic* NgramDictionary(int n) const;
  // A DictionarySelector (100 to 109); null for any other value.
  CHugeDic* DictionaryBySelector(uint16_t selector);

  // The not-translate dictionary the stages consult (not owned).
  void SetNotTranslateDictionary(CHugeDic* dictionary) { not_translate_dictionary_ = dictionary; }
  CHugeDic* GetNotTranslateDictionary() const { return not_translate_dictionary_; }
  // Adds `word` to NotTranslateList as its own key with the data
  // "#TNP#E\"word\"". false without the list, for an empty word, for a word
  // holding "#" or a double quote (which would break the entry's fields),
  // or when the add fails.
  bool AddWordToNotTranslateList(std::string_view word);
  // Replace NotTranslateList (registering the new one) or ScanList by a new
  // empty dictionary on the same file. false, changing nothing, while busy.
  bool RecreateNotTranslateList();
  bool RecreateScanList();

  // The scan list's entry at `index` (key and data). false without a scan
  // list or when the index is not below its count.
  bool ReadScanEntry(uint32_t index, std::string* key, std::string* data) const;
  // Entries of the scan list; 0 without one.
  uint32_t ScanCount() const;
  // True when the scan list holds `word`.
  bool IsWordInScanList(const std::string& word) const;

  // The folder of the work-dictionary files.
  const WorkFolder& Folder() const { return folder_; }

  // ---- term databases and translation memories ----

  // Each adds a file name to its list unless the list holds it already
  // (exact bytes); a new name sets the list's changed flag and destroys the
  // objects loaded from it (AddTmtToList also detaches every part of
  // MainTmtList). Each Clear empties the list and its loaded objects and
  // clears the flag. Nothing happens while the user is busy.
  void AddTermDataBaseToList(std::string_view file);
  void AddFrecTermDataBaseToList(std::string_view file);
  void AddTmtToList(std::string_view file);
  void ClearTermDataBaseList();
  void ClearFrecTermDataBaseList();
  void ClearTmtList();

  // The loaders: when the list's changed flag is set, the objects loaded
  // before are destroyed, then each non-empty name of the list is loaded in
  // order; the first file that fails to load stops the loop (later files
  // stay unloaded). The flag is cleared in any case. The last memory
  // loaded lends its data dictionary to MainTmtList as its user part.
  void LoadTermDataBases();
  void LoadFrecTermDataBases();
  void LoadTranslationMemories();
  // The frequency term databases, loaded first when their list changed.
  const std::vector<std::unique_ptr<CTermDataBase>>& GetFrecTermDataBases();

  // Empties TmtSources and TmtTargets; unless `text` holds one of "[", "<",
  // "]" or ">", makes it the sentence and runs the rule generation over it,
  // the mode carrying `name` as its text. Nothing while busy.
  void GenerateComodinInTMT(std::string_view text, std::string_view name);
  // Builds the phrase dictionary of the term databases and discards it.
  void GenerateEBTDictionary();
  // What GenerateEBTDictionary builds: the in-memory dictionary
  // "dicFrase0000" of the phrases that open at a preposition or a like word
  // in the source texts of the term databases' units, each with the places
  // "database;entry" (";"-joined) where it occurs. Null while busy or when
  // no dictionary could be made. Replaces the user's sentence.
  std::unique_ptr<CHugeDic> BuildPhraseDictionary();

  // Writes the n-gram dictionaries as text files in the current folder
  // (each also sorted by frequency and by key, through sort dictionaries in
  // the user's folder), then the term candidates; 1 when every file was
  // written, else 0 (the others are still written).
  int SaveNgramDictionaries();
  // Puts the multi-word terms that the 4- to 8-grams show into
  // ScanFoundList.
  void ExtractTermCandidates();

  // ---- fields ----

  std::vector<std::string> TermDataBaseFiles;          // the chosen term databases
  std::vector<std::unique_ptr<CTermDataBase>> TermDataBases;  // loaded from them
  bool TermDataBasesChanged = false;                   // the loaded ones are out of date
  std::vector<std::string> TmtFiles;                   // the chosen translation memories
  std::vector<std::unique_ptr<CTransMemoryTool>> TranslationMemories;
  std::vector<std::string> FrecTermDataBaseFiles;      // the chosen frequency term databases
  std::vector<std::unique_ptr<CTermDataBase>> FrecTermDataBases;
  bool FrecTermDataBasesChanged = false;
  bool TmtChanged = false;
  std::vector<std::string> Specialities;  // the client's speciality codes

  std::string BeginNFMark;             // put before a word no dictionary holds
  std::string EndNFMark;               // put after it
  std::string BeginNTMark = "[";       // opens input that stays untranslated
  std::string EndNTMark = "]";         // closes it
  std::string NotFoundWords;           // this sentence's not-found words, ";"-separated
  std::string TranslatedWords;         // this sentence's translated words
  std::string TranslatedPhrases;       // this sentence's translated phrases
  std::string DocNotFoundWords;        // the same, over every sentence since the last clear
  std::string DocTranslatedWords;
  std::string DocTranslatedPhrases;
  int32_t TranslatedWordCount = 0;     // words added to TranslatedWords
  int32_t TranslatedPhraseCount = 0;   // phrases added to TranslatedPhrases
  int32_t DocTranslatedByteCount = 0;  // source bytes of the sentences translated
  bool InformalPronoun = false;        // translate with the informal form of address
  bool ByStatistics = false;           // set while the statistical list runs
  int32_t NgramTotal = 0;              // n-grams of the current sentence
  int32_t NgramMatched = 0;            // of those, found
  std::string LookupSignature;         // type signature after the look-up
  std::string TypeChoiceSignature;     // before the types are chosen
  std::string AssemblySignature;       // before the sentence is assembled
  std::string ScoredAlternatives;      // alternative translations with scores
  std::string Meanings;                // ";" + the client's meanings + ";"
  std::string ReturnText;              // last text of the entry and root exports
  std::vector<std::string> TmtSources; // texts of the translation-memory tools
  std::vector<std::string> TmtTargets;

 private:
  // A new work dictionary on `file_name` in the folder; null when it cannot
  // be allocated; an empty object when the file cannot be created.
  std::unique_ptr<CHugeDic> MakeWorkDictionary(const char* file_name) const;
  void CreateWorkDictionaries();
  // Destroys the loaded memories; when there are any, MainTmtList's parts
  // (their data dictionaries among them) are detached first.
  void ReleaseTranslationMemories();

  std::shared_ptr<CTranslationData> pair_data_;
  // Declared before every dictionary, so it is removed after they closed.
  WorkFolder folder_;
  CHugeDic user_dictionary_;
  std::unique_ptr<COracion> sentence_;
  std::array<std::unique_ptr<CHugeDic>, kNgramDictionaryCount> ngram_dictionaries_;
  std::unique_ptr<CHugeDic> scan_list_;
  std::unique_ptr<CHugeDic> scan_found_list_;
  std::unique_ptr<CHugeDic> proper_noun_scan_list_;
  std::unique_ptr<CHugeDic> semantic_scan_list_;
  std::unique_ptr<CHugeDic> type_scan_list_;
  std::unique_ptr<CHugeDic> phrase_scan_list_;
  std::unique_ptr<CHugeDic> statistics_list_;
  std::unique_ptr<CHugeDic> not_translate_list_;
  std::unique_ptr<CHugeDic> main_tmt_list_;
  CHugeDic* not_translate_dictionary_ = nullptr;
  bool busy_ = false;
};

}  // namespace qob
