// The simple forms of verbs, computed from a language's paradigms.
//
// A form is found in this order: the verb's own row (a `form` line), the
// model verb's form for a verb made with `like`, then the last of the verb's
// paradigms that has the row. Templates (template.h) name stems and other
// forms; a stem taken from the infinitive's root meets the ending through
// the paradigm's junction rules. A verb missing from the lexicon takes the
// paradigm of its infinitive's ending (`default` lines).
//
// One VerbEngine serves one request: it owns the verbs it makes up for
// unknown infinitives and counts the work done, so that data with
// references in a circle, or too deep, gives "-" instead of running on.
// Not thread-safe; make one per request (it is cheap).
#pragma once

#include <list>
#include <string>
#include <string_view>

#include "model.h"

namespace verbforge {

inline constexpr char kNoForm[] = "-";
// The flag of verbs negated by the negation word alone ("is not").
inline constexpr char kFlagNegDirect[] = "neg-direct";
// The flag of auxiliaries after which a compound form's participle agrees
// in number with the subject ("sono andati", "sont allés").
inline constexpr char kFlagAgree[] = "agree";

class VerbEngine {
 public:
  explicit VerbEngine(const Language& language) : lang_(language) {}

  // The verb of an infinitive: the lexicon's, else one made up from the
  // default paradigms; null when neither applies.
  const Verb* Resolve(std::string_view infinitive);

  // The simple form in a row and slot (0-5, or 0 for a non-personal mood);
  // "-" when it does not exist.
  std::string Form(const Verb& verb, int mood, int time, int slot);

  // A template evaluated for the verb (used for negative rows); `paradigm`
  // gives the junction rules.
  std::string Evaluate(const Verb& verb, const Template& t, int paradigm, int mood, int slot);

  // The base paradigm of a verb (for a derived verb, its model's).
  int BaseParadigm(const Verb& verb) const;

  bool exhausted() const { return budget_ <= 0; }

 private:
  struct Stem {
    std::string text;
    bool derived = false;  // taken from the root: junction rules apply
  };

  bool StemOf(const Verb& verb, char name, Stem& out);
  bool Root(const Verb& verb, std::string& root) const;
  std::string FromModel(const Verb& verb, int mood, int time, int slot);
  bool EvaluateAlternative(const Verb& verb, const TemplateAlternative& alt, int paradigm,
                           int mood, int slot, std::string& out);
  // Applies the first junction rule of the paradigm that holds between stem
  // `letter` and the ending; a rule with `stems=` joins the stems it names,
  // the others only stems taken from the root (`derived`).
  void Join(const Verb& verb, int paradigm, char letter, bool derived, std::string& stem,
            std::string& ending) const;

  static constexpr int kMaxDepth = 12;
  static constexpr int kBudget = 4000;

  const Language& lang_;
  // A list, not a deque: it stays stable for the pointers Resolve hands out
  // and allocates nothing until a verb is made up (most requests make none,
  // and one engine is built per request).
  std::list<Verb> made_up_;
  int depth_ = 0;
  int budget_ = kBudget;
};

}  // namespace verbforge
