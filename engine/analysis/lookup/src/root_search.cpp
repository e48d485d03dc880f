// The engine's root search: the word reduction library, bound once per
// process where the engine finds it (LoadStemoraModule), and the root-list tables of each data folder, read once.
#include "qob/lookup/root_search.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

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
  const RootTables* tables =
      resources.TablesAt(source.BuildPath(kRootTablesName, false, false, ".txt"));
  if (!tables) return false;

  // The root lists work on a copy of the fields they read and write.
  RootWord fields;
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

  CFindRootWordInDic finder(functions, *tables, &user->UserDictionary(), slot, fields);
  const bool found = finder.FindRoots();
  if (found && slot == kGermanSlot) JoinSeparableParticle(user->UserDictionary(), word, fields);
  if (found && !fields.Prefix.empty() && !PairTranslatesPrefix(user, fields.Prefix)) return false;
  pronouns.Direct = finder.DirectPronoun;
  pronouns.Indirect = finder.IndirectPronoun;

  // Copied back whatever the result: a failed choice may already have set
  // the features, and a compound leaves its parts in Root.
  word.Root = std::move(fields.Root);
  word.EntryData = std::move(fields.EntryData);
  word.Type = std::move(fields.Type);
  word.Gender = fields.Gender;
  word.Number = fields.Number;
  word.Person = fields.Person;
  word.Tense = fields.Tense;
  word.Mood = fields.Mood;
  word.PluralMark = fields.PluralMark;
  if (fields.FeminineMark) word.FeminineMark = true;
  // The prefix goes to the prefix translation: the root's translation
  // alone would drop it.
  if (found && !fields.Prefix.empty()) word.Prefix = std::move(fields.Prefix);
  return found;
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
