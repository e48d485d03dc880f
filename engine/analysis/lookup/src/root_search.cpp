// The engine's root search: the word reduction library, bound once per
// process where the engine finds it (LoadStemoraModule), and the root-list tables of each data folder, read once.
#include "qob/lookup/root_search.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "lexibase/lexibase.h"
#include "platform/modules/modules.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/langdata/outside_libraries.h"
#include "qob/pattern/entry_field.h"
#include "qob/roots/list_of_roots.h"
#include "qob/translation_user.h"
#include "qob/word.h"

namespace qob {
namespace {

// The name of the tables' file in a data folder.
constexpr const char* kRootTablesName = "RootTables";

// The library and the tables. Never destroyed: a language released while
// the process exits may still reach them.
class RootResources {
 public:
  static RootResources& Instance() {
    static auto* resources = new RootResources();
    return *resources;
  }

  // The library's functions; an incomplete table without the library.
  const StemoraFunctions& Functions() {
    std::call_once(bind_once_, [this] {
      module_ = LoadStemoraModule();
      if (module_.IsLoaded()) functions_ = StemoraFunctions::FromModule(module_);
    });
    return functions_;
  }

  // The tables read from `path`; null when the file does not load (tried
  // once per path).
  const RootTables* TablesAt(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = tables_.find(path);
    if (it == tables_.end()) {
      auto tables = std::make_unique<RootTables>();
      std::string error;
      if (!tables->LoadFile(path, &error)) tables.reset();
      it = tables_.emplace(path, std::move(tables)).first;
    }
    return it->second.get();
  }

  // The tables of `source`'s data folder, from the same file for every
  // language. Asked for every word looked up: the path is built and found
  // under the lock only when the folder is not the one this thread asked
  // for last (tables are never dropped, so the answer kept stays good).
  const RootTables* TablesFor(const CLanguageData& source) {
    struct Last {
      std::string folder;
      const RootTables* tables = nullptr;
      bool asked = false;
    };
    thread_local Last last;
    const std::string& folder = source.GetRootFolder();
    if (!last.asked || last.folder != folder) {
      last.tables = TablesAt(source.BuildPath(kRootTablesName, false, false, ".txt"));
      last.folder = folder;
      last.asked = true;
    }
    return last.tables;
  }

 private:
  RootResources() = default;

  std::once_flag bind_once_;
  platform::modules::Module module_;
  StemoraFunctions functions_;
  std::mutex mutex_;
  std::map<std::string, std::unique_ptr<RootTables>> tables_;
};

// The language number text as a slot number; -1 when it is none.
int SlotOf(const std::string& number) {
  int slot = -1;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), slot);
  if (error != std::errc() || end != number.data() + number.size()) return -1;
  return slot;
}

RootSearch* g_current = nullptr;

// The word reduction's slot of German, whose separable verbs join their
// particle to the verb in a clause that ends with it ("weil er morgen
// ankommt").
constexpr int kGermanSlot = 3;

// The longest particle tried ("heraus", "zusammen").
constexpr size_t kMaxParticle = 8;

bool IsVerbType(const std::string& type) {
  for (const char* verb : {"VT", "VI", "VR", "VA", "HT", "HI", "BE", "HA"}) {
    if (type == verb) return true;
  }
  return false;
}

// A German verb read with its particle still joined ("ankommt",
// "abholt") reduces to the bare verb (kommen, holen), whose meaning is
// another: when the pair holds the particle and the bare verb as one verb
// (ankommen, abholen), that verb is the root, its particle no prefix to
// translate. The particle is the prefix the reduction split off, else the
// beginning of the written word before the bare verb's analysis; each
// candidate is one look-up, at most one per letter of the word.
void JoinSeparableParticle(CHugeDic& dictionary, const CWord& word, RootWord& fields) {
  if (!IsVerbType(fields.Type) || fields.Root.empty() ||
      fields.Root.find('|') != std::string::npos) {
    return;
  }
  std::vector<std::string> particles;
  if (!fields.Prefix.empty()) {
    particles.push_back(fields.Prefix);
  } else {
    // Longest first: "zurückkommt" is zurückkommen, not zukommen, and
    // "herauskommt" herauskommen, not herkommen.
    const std::string& text = word.Key.empty() ? word.Text : word.Key;
    for (size_t length = std::min(kMaxParticle, text.size() < 3 ? 0 : text.size() - 3);
         length >= 2; --length) {
      particles.push_back(text.substr(0, length));
    }
  }
  for (const std::string& particle : particles) {
    const std::string verb = particle + fields.Root;
    std::string data;
    std::string type;
    if (dictionary.Lookup(verb, data) != 1 || !GetEntryField(type, data, 'T') ||
        type.size() < 2 || !IsVerbType(type.substr(0, 2))) {
      continue;
    }
    std::string meaning;
    GetEntryField(meaning, data, 'E');
    fields.Root = verb;
    fields.EntryData = meaning;
    fields.Prefix.clear();
    return;
  }
}

// What one search did: the result, and whether the word took the fields
// and the pronouns the search left (a prefix the pair cannot translate
// leaves both untouched).
struct RootOutcome {
  bool found = false;
  bool applied = false;
  RootWord fields;
  RootPronouns pronouns;
};

// Everything a search reads besides the word: a search of the same word in
// an equal context gives the same outcome. Dictionaries are told apart by
// their parts (attaching and removing parts changes no stored entry) and
// their entries by Lexibase's change count.
struct SearchContext {
  int64_t changes = -1;
  const CHugeDic* dictionary = nullptr;
  std::array<LbHandle, CHugeDic::kMaxParts> parts{};
  int32_t part_count = 0;
  const CHugeDic* affixes = nullptr;
  std::array<LbHandle, CHugeDic::kMaxParts> affix_parts{};
  int32_t affix_part_count = 0;
  const RootTables* tables = nullptr;
  int slot = -1;

  bool operator==(const SearchContext&) const = default;
};

SearchContext ContextOf(CTranslationUser& user, const RootTables* tables, int slot) {
  SearchContext context;
  // Read first: a change made while the search runs leaves a later count,
  // so what the search saw of it is never taken for the new contents.
  context.changes = LbChangeCount();
  const CHugeDic& dictionary = user.UserDictionary();
  context.dictionary = &dictionary;
  context.parts = dictionary.Parts;
  context.part_count = dictionary.PartCount;
  if (const CHugeDic* affixes = user.PairData().PairDictionary(3)) {
    context.affixes = affixes;
    context.affix_parts = affixes->Parts;
    context.affix_part_count = affixes->PartCount;
  }
  context.tables = tables;
  context.slot = slot;
  return context;
}

// The outcomes of the searches one thread made in one context, by the
// word's fields that a search reads. Words of a text come back again and
// again, and a reduction costs tens of thousands of instructions; a
// different context (another user or pair, a changed dictionary) starts
// afresh. Bounded: when kMaxKept are kept, the next one kept starts afresh.
class KeptOutcomes {
 public:
  static constexpr size_t kMaxKept = 8192;

  // The outcome kept for `key` in `context`, or null (forgetting every
  // outcome when the context is another).
  const RootOutcome* Find(const SearchContext& context, const std::string& key) {
    if (!(context == context_)) {
      outcomes_.clear();
      context_ = context;
      return nullptr;
    }
    const auto it = outcomes_.find(key);
    return it == outcomes_.end() ? nullptr : &it->second;
  }
  void Keep(std::string key, const RootOutcome& outcome) {
    if (outcomes_.size() >= kMaxKept) outcomes_.clear();
    outcomes_.emplace(std::move(key), outcome);
  }

 private:
  SearchContext context_;
  std::unordered_map<std::string, RootOutcome> outcomes_;
};

// The word's fields a search reads, each text behind its length.
std::string OutcomeKey(const CWord& word) {
  std::string key;
  auto add_text = [&key](const std::string& text) {
    key += std::to_string(text.size());
    key += ':';
    key += text;
  };
  add_text(word.Text);
  add_text(word.Key);
  add_text(word.Root);
  add_text(word.EntryData);
  add_text(word.Type);
  for (int32_t number : {word.Gender, word.Number, word.Person, word.Tense, word.Mood,
                         static_cast<int32_t>(word.PluralMark)}) {
    key += std::to_string(number);
    key += ',';
  }
  return key;
}

RootOutcome Search(CTranslationUser& user, const StemoraFunctions& functions,
                   const RootTables& tables, int slot, const CWord& word) {
  RootOutcome outcome;
  // The root lists work on a copy of the fields they read and write.
  RootWord& fields = outcome.fields;
  fields.Text = word.Text;
  fields.Key = word.Key;
  fields.Root = word.Root;
  fields.EntryData = word.EntryData;
  fields.Type = word.Type;
  fields.Gender = word.Gender;
  fields.Number = word.Number;
  fields.Person = word.Person;
  fields.Tense = word.Tense;
  fields.Mood = word.Mood;
  fields.PluralMark = word.PluralMark;

  CFindRootWordInDic finder(functions, tables, &user.UserDictionary(), slot, fields);
  outcome.found = finder.FindRoots();
  if (outcome.found && slot == kGermanSlot) {
    JoinSeparableParticle(user.UserDictionary(), word, fields);
  }
  if (outcome.found && !fields.Prefix.empty() && !PairTranslatesPrefix(&user, fields.Prefix)) {
    outcome.found = false;
    return outcome;
  }
  outcome.applied = true;
  outcome.pronouns.Direct = finder.DirectPronoun;
  outcome.pronouns.Indirect = finder.IndirectPronoun;
  return outcome;
}

bool Apply(const RootOutcome& outcome, CWord& word, RootPronouns& pronouns) {
  if (!outcome.applied) return false;
  const RootWord& fields = outcome.fields;
  pronouns = outcome.pronouns;
  // Copied back whatever the result: a failed choice may already have set
  // the features, and a compound leaves its parts in Root.
  word.Root = fields.Root;
  word.EntryData = fields.EntryData;
  word.Type = fields.Type;
  word.Gender = fields.Gender;
  word.Number = fields.Number;
  word.Person = fields.Person;
  word.Tense = fields.Tense;
  word.Mood = fields.Mood;
  word.PluralMark = fields.PluralMark;
  if (fields.FeminineMark) word.FeminineMark = true;
  // The prefix goes to the prefix translation: the root's translation
  // alone would drop it.
  if (outcome.found && !fields.Prefix.empty()) word.Prefix = fields.Prefix;
  return outcome.found;
}

}  // namespace

RootSearch::~RootSearch() = default;

bool StemoraRootSearch::FindRoots(CTranslationUser* user, CWord& word, RootPronouns& pronouns) {
  if (!user) return false;
  CLanguageData& source = user->PairData().Source();
  const int slot = SlotOf(source.LanguageNumber());
  if (slot < 0) return false;
  RootResources& resources = RootResources::Instance();
  const StemoraFunctions& functions = resources.Functions();
  if (!functions.IsComplete()) return false;
  const RootTables* tables = resources.TablesFor(source);
  if (!tables) return false;
  if (!keep_outcomes_) return Apply(Search(*user, functions, *tables, slot, word), word, pronouns);

  // A user belongs to one thread at a time, and a thread's outcomes are
  // those of the context it last searched in.
  thread_local KeptOutcomes kept;
  const SearchContext context = ContextOf(*user, tables, slot);
  std::string key = OutcomeKey(word);
  if (const RootOutcome* outcome = kept.Find(context, key)) return Apply(*outcome, word, pronouns);
  const RootOutcome outcome = Search(*user, functions, *tables, slot, word);
  kept.Keep(std::move(key), outcome);
  return Apply(outcome, word, pronouns);
}

bool PairTranslatesPrefix(CTranslationUser* user, const std::string& prefix) {
  CHugeDic* affixes = user ? user->PairData().PairDictionary(3) : nullptr;
  std::string data;
  return affixes && !prefix.empty() && affixes->Lookup("$" + prefix + "$", data) == 1 &&
         data.find("SETPREFIJO") != std::string::npos;
}

RootSearch& CurrentRootSearch() {
  static StemoraRootSearch engine_search;
  return g_current ? *g_current : engine_search;
}

RootSearch* SetCurrentRootSearch(RootSearch* search) {
  RootSearch* previous = g_current;
  g_current = search;
  return previous;
}

}  // namespace qob
