/*
 * Loads the spell library from the engine folder, binds its exports by name into an Exports table,
 * and opens a checker and a homophone handle for one language. With a pair it also loads the
 * engine, opens the pair and a user, and hands the user's word dictionary to the checker. Open
 * either returns a complete session or returns null. When it returns null, the partly built
 * session's destructor closes whatever handles were already opened. Suggestions reads the
 * checker's state left by the last Check.
 */
#include "spellrun/spell_session.h"

#include "orthokit/orthokit.h"
#include "platform/modules/locator.h"
#include "platform/modules/modules.h"
#include "qob/engine_binding.h"
#include "qob/pattern/language_acronyms.h"

namespace spellrun {

// The exports a session calls, found by name in the loaded libraries.
struct SpellSession::Exports {
  // Both modules live as long as the session, so every pointer bound from them stays valid; engine
  // stays unloaded when no pair is given.
  platform::modules::Module orthokit;
  platform::modules::Module engine;
  decltype(&OtOpen) open = nullptr;
  decltype(&OtClose) close = nullptr;
  decltype(&OtOptions) options = nullptr;
  decltype(&OtCheckWord) check = nullptr;
  decltype(&OtGetSuggestionNumber) suggestion_number = nullptr;
  decltype(&OtGetSuggestion) suggestion = nullptr;
  decltype(&SetPtrGenDict) set_general = nullptr;
  decltype(&OtOpenHomof) open_homophones = nullptr;
  decltype(&OtCloseHomof) close_homophones = nullptr;
  decltype(&OtIsHomof) is_homophone = nullptr;
  decltype(&OtGetHomofNumber) homophone_number = nullptr;
  decltype(&OtGetHomof) homophone = nullptr;
  decltype(&OtGetHomofMeaning) meaning = nullptr;
  qob::EngineBinding qob_exports;

  // Stores the export found under `name`, null when absent; only the first absent name is kept in
  // `missing`, so the error names one export.
  template <class F>
  static bool Bind(const platform::modules::Module& module, F& fn, const char* name,
                   std::string& missing) {
    fn = reinterpret_cast<F>(module.Find(name));
    if (!fn && missing.empty()) missing = name;
    return fn != nullptr;
  }

  bool BindSpell(std::string& missing) {
    // Uses &= rather than && so every export is still looked up after a miss, while `missing`
    // keeps the first one.
    bool ok = Bind(orthokit, open, "OtOpen", missing);
    ok &= Bind(orthokit, close, "OtClose", missing);
    ok &= Bind(orthokit, options, "OtOptions", missing);
    ok &= Bind(orthokit, check, "OtCheckWord", missing);
    ok &= Bind(orthokit, suggestion_number, "OtGetSuggestionNumber", missing);
    ok &= Bind(orthokit, suggestion, "OtGetSuggestion", missing);
    ok &= Bind(orthokit, set_general, "SetPtrGenDict", missing);
    ok &= Bind(orthokit, open_homophones, "OtOpenHomof", missing);
    ok &= Bind(orthokit, close_homophones, "OtCloseHomof", missing);
    ok &= Bind(orthokit, is_homophone, "OtIsHomof", missing);
    ok &= Bind(orthokit, homophone_number, "OtGetHomofNumber", missing);
    ok &= Bind(orthokit, homophone, "OtGetHomof", missing);
    ok &= Bind(orthokit, meaning, "OtGetHomofMeaning", missing);
    return ok;
  }

  bool BindEngine(std::string& missing) {
    // Binds the six engine exports by name into qob_exports, reporting a missing one through
    // `missing`.
    return qob::BindEngine(
        engine, &qob_exports,
        {"QobSetDataPath", "QobOpenTranslationByLanguageName", "QobCloseTranslate", "QobOpenUser",
         "QobCloseUser", "QobUserGetWordDict"},
        &missing);
  }
};

namespace {

// Loads the library `name` from `folder` only (never the loader's search).
platform::modules::Module LoadFrom(const std::string& name, const std::string& folder,
                                   std::string& error) {
  // When the library is not beside `folder` the path is empty and the default Module stays
  // unloaded, so that case and a failed load give the same error.
  const std::string path = platform::modules::LocateModuleBeside(name, folder);
  platform::modules::Module module;
  if (!path.empty()) module = platform::modules::Module::LoadFile(path);
  if (!module.IsLoaded()) {
    error = "cannot load " + platform::modules::ModuleFileName(name) + " from " + folder;
  }
  return module;
}

}  // namespace

SpellSession::SpellSession() : exports_(std::make_unique<Exports>()) {}

SpellSession::~SpellSession() {
  // The checker only borrows the user's dictionary: close the spell handle
  // first.
  if (spell_ != 0) exports_->close(spell_);
  // Each handle is closed only when nonzero, so a session that Open abandons partway closes just
  // what it opened.
  if (homophones_ != 0) exports_->close_homophones(homophones_);
  if (user_ != 0) exports_->qob_exports.QobCloseUser(user_);
  // -1 is treated like 0, as Open treats -1 as a pair that did not open.
  if (pair_ != 0 && pair_ != -1) exports_->qob_exports.QobCloseTranslate(pair_);
}

std::unique_ptr<SpellSession> SpellSession::Open(const std::string& engine_folder, int language,
                                                 const std::string& pair, std::string* error) {
  std::string ignored;
  // With a null `error` the reasons land in a local string, so every failure path can assign
  // without a check.
  std::string& why = error ? *error : ignored;
  // Held in a unique_ptr from the start: each early return destroys it, and the destructor closes
  // any handle opened so far.
  std::unique_ptr<SpellSession> session(new SpellSession());
  Exports& e = *session->exports_;
  std::string missing;
  e.orthokit = LoadFrom("Orthokit", engine_folder, why);
  if (!e.orthokit.IsLoaded()) return nullptr;
  if (!e.BindSpell(missing)) {
    why = e.orthokit.Path() + " has no export " + missing;
    return nullptr;
  }
  // The checker takes the language as decimal text, e.g. 1 becomes "1".
  const std::string number = std::to_string(language);
  session->spell_ = e.open(number.c_str(), 0);
  if (session->spell_ == 0) {
    why = "the spell checker has no language " + number + " in this installation";
    return nullptr;
  }
  // Option bit 1 turns on suggestions, the state the header gives a new session.
  e.options(session->spell_, 1);
  // A zero homophone handle is not a failure; Homophones then returns empty lists.
  session->homophones_ = e.open_homophones(number.c_str(), 0);
  // Without a pair the engine library is never loaded and pair_ and user_ stay 0.
  if (pair.empty()) return session;

  e.engine = LoadFrom("Qob", engine_folder, why);
  if (!e.engine.IsLoaded()) return nullptr;
  if (!e.BindEngine(missing)) {
    why = e.engine.Path() + " has no export " + missing;
    return nullptr;
  }
  // Only the length is checked: "En2Es" splits into "En" (characters 0 and 1) and "Es" (3 and 4),
  // and the middle character is not looked at.
  if (pair.size() != 5) {
    why = "not a pair: " + pair + " (En2Es)";
    return nullptr;
  }
  // The engine reads its data from the same folder the libraries were loaded from, set before the
  // pair is opened.
  e.qob_exports.QobSetDataPath(engine_folder.c_str());
  session->pair_ = e.qob_exports.QobOpenTranslationByLanguageName(pair.substr(0, 2).c_str(),
                                                                  pair.substr(3, 2).c_str());
  if (session->pair_ == 0 || session->pair_ == -1) {
    // Reset so the destructor does not close a handle that never opened, -1 included.
    session->pair_ = 0;
    why = "cannot open the pair " + pair;
    return nullptr;
  }
  session->user_ = e.qob_exports.QobOpenUser(session->pair_);
  // A zero user skips the dictionary lookup and fails like a missing dictionary; an opened user is
  // still closed by the destructor.
  void* dictionary =
      session->user_ != 0 ? e.qob_exports.QobUserGetWordDict(session->user_) : nullptr;
  if (dictionary == nullptr) {
    why = "the pair " + pair + " gives no user dictionary";
    return nullptr;
  }
  // The checker borrows this dictionary, so user_ must stay open until spell_ is closed, which the
  // destructor's order keeps.
  e.set_general(session->spell_, dictionary);
  return session;
}

int SpellSession::Check(const std::string& word) {
  // spell_ is nonzero here, since Open returns a session only after the language opened.
  return exports_->check(spell_, word.c_str());
}

std::vector<std::string> SpellSession::Suggestions() {
  std::vector<std::string> list;
  // A null suggestion is skipped, so the list may hold fewer than `count` entries.
  const uint16_t count = exports_->suggestion_number(spell_);
  for (uint16_t i = 0; i < count; ++i) {
    if (const char* text = exports_->suggestion(spell_, i)) list.emplace_back(text);
  }
  return list;
}

void SpellSession::SetOptions(int32_t bits) { exports_->options(spell_, bits); }

std::vector<Homophone> SpellSession::Homophones(const std::string& word) {
  std::vector<Homophone> list;
  // Only an answer of exactly 1 counts as having homophones; any other value gives an empty list.
  if (homophones_ == 0 || exports_->is_homophone(homophones_, word.c_str()) != 1) return list;
  const int32_t count = exports_->homophone_number(homophones_);
  // Starts at 1, leaving out index 0, which the header describes as the word itself; each later
  // index adds one entry, so the tests' two entries for "there" mean a count of 3.
  for (int32_t i = 1; i < count; ++i) {
    Homophone homophone;
    if (const char* text = exports_->homophone(homophones_, i)) homophone.word = text;
    // A missing meaning leaves the optional empty; a missing word leaves an empty string but the
    // entry is still added.
    if (const char* text = exports_->meaning(homophones_, i)) homophone.meaning = text;
    list.push_back(std::move(homophone));
  }
  return list;
}

int ParseLanguage(const std::string& text) {
  // One or two digits are read as a number: "1" gives 1, and a number not below kLanguageCount
  // gives -1; anything else, "123" included, goes to the acronym lookup.
  if (!text.empty() && text.size() <= 2 &&
      text.find_first_not_of("0123456789") == std::string::npos) {
    const int number = std::stoi(text);
    return number < qob::kLanguageCount ? number : -1;
  }
  return qob::LanguageCodeToId(qob::kLanguageCount, text);
}

}  // namespace spellrun
