// The loaded data of one language.
//
// Built once by the loader (loader.h) from the language's text files, then
// never changed: every engine (verb_engine.h, concord.h) only reads it, so
// one Language is shared by any number of threads. Indices between the
// tables are checked by the loader; the engines may rely on them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <memory_resource>
#include <string>
#include <unordered_map>
#include <vector>

#include "form_index.h"
#include "pattern.h"
#include "small_list.h"
#include "template.h"
#include "text.h"

namespace verbforge {

// Personal rows have six forms (1s 2s 3s 1p 2p 3p), the others one.
inline constexpr int kPersonalSlots = 6;
inline int SlotCount(int mood) { return (mood == 0 || mood == 5 || mood == 6) ? 1 : kPersonalSlots; }
inline int RowKey(int mood, int time) { return mood * 8 + time; }

using Row = std::vector<Template>;  // SlotCount(mood) templates

// A junction rule: how a stem's end and an ending's start change when they
// meet ("busc" + "é" -> "busqu" + "é").
struct JoinRule {
  Pattern tail;               // end of the stem
  std::string head;           // start of the ending
  bool keep_tail = false;     // "=": the stem's end stays
  Pattern new_tail;           // else: replaces the matched end
  bool keep_head = false;     // "=": the ending's start stays
  std::string new_head;       // else: replaces `head`
  bool double_last = false;   // repeat the stem's last letter ("stop" -> "stopp")
  Conditions when;            // conditions on the stem (syllables, verb flag)
  std::string stems;          // letters of the stems it joins; empty: stems taken from the root
};

// A stem taken from one of the verb's own forms ("hablaron" minus "ron").
struct DerivedStem {
  char name = 0;
  int mood = 0;
  int time = 0;
  int slot = 0;
  std::string strip;
};

// A conjugation class: endings of the infinitive and the rows of forms.
struct Paradigm {
  std::string name;
  std::vector<std::string> endings;  // infinitive endings; "" matches any infinitive
  std::map<int, Row> rows;           // by RowKey
  std::vector<JoinRule> joins;
  std::vector<DerivedStem> derived;
};

// A stem change named by a code on verb lines ("ie": e -> ie in stem S).
struct ChangeRule {
  std::string code;
  int paradigm = -1;   // -1: any paradigm
  char stem = 0;
  std::string from;    // empty: append `to`
  std::string to;
  bool fixed = false;  // the stem takes no junction rules
};

struct Verb {
  std::string infinitive;
  std::vector<int> paradigms;                  // base first, then mix-ins
  std::map<char, std::string> stems;           // given stems (fixed)
  std::vector<std::string> changes;            // change codes
  std::vector<std::string> flags;
  std::string auxiliary;                       // empty: the language's
  std::map<int, Row> rows;                     // the verb's own rows
  std::map<int, Row> negative_rows;            // its own negated rows
  // A verb made from another one ("obtener" from "tener").
  int model = -1;
  std::string model_head;                      // replaced at the start of the model's forms
  std::string new_head;
  std::string particle;                        // separable particle

  bool HasFlag(const std::string& f) const {
    for (const std::string& x : flags) {
      if (x == f) return true;
    }
    return false;
  }
};

struct TenseRow {
  int mood = 0;
  int time = 0;
  int flag = 0;
};

// A negated row of the language ("no" + subjunctive for the imperative).
struct NegativeRow {
  bool all_verbs = true;  // false: not for verbs with the flag "neg-direct"
  Row cells;
};

// Where the negation word goes in a personal form: before it ("no hablo"),
// after its first word ("will not walk"), or around its first word with a
// second word after it ("ne parle pas").
enum class NegationPlace { kBefore, kAfterFirst, kAroundFirst };

// A word written shorter before certain letters ("ne" -> "n'" before a
// vowel). Empty `word`: the language has none.
struct Elision {
  std::string word;
  std::string elided;
  std::string letters;  // first letters of the next word that call for it
};

// The spelling rules of agreement, tried in order; the first that holds wins.
// kAdjectiveStem: the stem an adjective takes before a declension ending
// ("dunkel" -> "dunkl-e").
enum RuleKind {
  kPlural = 0,
  kFeminine,
  kNeuter,
  kComparative,
  kSuperlative,
  kAdjectiveStem,
  kRuleKinds
};

struct SuffixRule {
  Conditions when;
  std::string strip;            // removed from the end (it must be there)
  bool invariable = false;      // "-": the word stays as it is
  std::string result;           // with "{}" for the word without `strip`
  bool double_last = false;
  bool accent_penult = false;
  bool unaccent_last = false;
};

// The variants of one cell of a listed word ("Banken", "Baenke").
using FormCell = SmallList<std::string>;

// A word with listed forms: cells by gender and number (number-major), each
// with its variants; a comparative or superlative links to its positive.
//
// A German language lists some ten thousand nouns, two cells each: their
// cells lie in the language's cell storage (FormEntry(storage)), not in a
// heap block per entry.
struct FormEntry {
  using Cells = std::pmr::vector<FormCell>;

  FormEntry() = default;
  explicit FormEntry(std::pmr::memory_resource* storage) : cells(storage) {}

  Cells cells;
  int positive = -1;                       // for a degree form: its positive's entry
  int degree = 0;                          // 0 positive, 1 comparative, 2 superlative
  std::array<int, 3> degree_entry{{-1, -1, -1}};  // for a positive: its degree forms
  bool noun = false;                       // from a noun line: number only
  int gender = -1;                         // noun: 0-2 when the data names it
  int declension = -1;                     // noun: its declension class, -1 none
};

// The case endings of one declension class: per number (0, 1) and case
// (1-4, index 0-3) spelling rules tried in order, applied to the singular
// or to the plural form. A case without rules keeps the form.
struct DeclensionClass {
  std::string name;
  std::array<std::array<std::vector<SuffixRule>, 4>, 2> rules;
};

// Cases in the tables below.
inline constexpr int kCases = 4;

// Declension endings of adjectives: [kind 0-2][gender 0-2][number 0-1][case].
using AdjectiveEndings =
    std::array<std::array<std::array<std::array<std::string, kCases>, 2>, 3>, 3>;

// A determiner declined from a full table ("der", "ein", "dieser"): cells
// gender-major (m, f, n) by case, then the plural by case; "-" where there
// is no form.
inline constexpr int kDeterminerCells = 4 * kCases;
using DeterminerTable = std::array<std::string, kDeterminerCells>;



struct Language {
  int id = 0;
  std::string code;
  Phonology phonology;
  ClassTable classes;
  int genders = 1;
  std::string auxiliary;
  std::string negation_word;
  NegationPlace negation_place = NegationPlace::kBefore;
  std::string negation_second;  // kAroundFirst: the word after the first one
  Elision elision;
  bool derive_accent = false;
  // A compound form whose auxiliary has several words takes the participle
  // before the auxiliary's last word ("wird gemacht haben").
  bool participle_before_last = false;
  std::string comparative_word;
  std::string superlative_word;

  std::vector<TenseRow> tenses;
  // Infinitive ending -> the paradigms (base first, then mix-ins) and flags
  // of a verb missing from the lexicon.
  struct Default {
    std::string ending;
    std::vector<int> paradigms;
    std::vector<std::string> flags;
  };
  std::vector<Default> defaults;
  std::vector<Paradigm> paradigms;
  std::unordered_map<std::string, int> paradigm_index;
  std::vector<ChangeRule> changes;
  std::vector<Verb> verbs;
  std::unordered_map<std::string, int> verb_index;
  std::map<int, NegativeRow> negative_rows;

  std::array<std::vector<SuffixRule>, kRuleKinds> rules;
  // Where the cells of listed nouns lie (null until a file lists some);
  // freed after the entries.
  std::unique_ptr<std::pmr::monotonic_buffer_resource> cell_storage;
  std::vector<FormEntry> entries;
  FormIndex form_index;

  // Declension (languages with cases).
  std::vector<DeclensionClass> declensions;
  bool has_adjective_endings = false;
  AdjectiveEndings adjective_endings;
  std::vector<DeterminerTable> determiners;
  std::unordered_map<std::string, int> determiner_index;  // every form -> table

  const Verb* FindVerb(const std::string& infinitive) const {
    const auto it = verb_index.find(infinitive);
    return it == verb_index.end() ? nullptr : &verbs[static_cast<size_t>(it->second)];
  }
};

}  // namespace verbforge
