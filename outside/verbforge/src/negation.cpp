/*
 * Builds the negated form of one verb form. A simple form first takes the verb's own negated row
 * for its mood and time, then the language's, each evaluated through the VerbEngine. A compound
 * form, or a form with no such row for it, gets the language's negation word placed as
 * negation_place says. NegationBefore shortens that word before a matching letter.
 */
#include "negation.h"

#include "verbforge/codes.h"

namespace verbforge {
namespace {

// The negation word as written before `next` ("ne " or "n'").
std::string NegationBefore(const Language& lang, const Verb& verb, const std::string& next,
                           bool compound) {
  const Elision& e = lang.elision;
  // The no-elision flag is consulted only for simple forms; a compound form elides whenever the
  // next word's first letter is listed.
  const bool elides = !e.word.empty() && e.word == lang.negation_word && !next.empty() &&
                      e.letters.find(next.front()) != std::string::npos &&
                      (compound || !verb.HasFlag(kFlagNoElision));
  return elides ? e.elided : lang.negation_word + " ";
}

}  // namespace

std::string Negate(VerbEngine& engine, const Language& lang, const Verb& verb, int mood, int time,
                   int slot, const std::string& form, bool compound) {
  const int key = RowKey(mood, time);
  const size_t s = static_cast<size_t>(slot);
  if (!compound) {
    if (const auto own = verb.negative_rows.find(key);
        own != verb.negative_rows.end() && !own->second[s].keep) {
      return engine.Evaluate(verb, own->second[s], engine.BaseParadigm(verb), mood, slot);
    }
    if (const auto row = lang.negative_rows.find(key); row != lang.negative_rows.end()) {
      if (row->second.all_verbs || !verb.HasFlag(kFlagNegDirect)) {
        return engine.Evaluate(verb, row->second.cells[s], engine.BaseParadigm(verb), mood, slot);
      }
    }
  }
  if (lang.negation_word.empty()) return form;
  // first is the form up to its first blank, and rest is the remainder with that blank: "ai parlé"
  // gives "ai" and " parlé", which kAroundFirst turns into "n'ai pas parlé" when the elision
  // applies.
  const size_t blank = form.find(' ');
  const std::string first = form.substr(0, blank);
  const std::string rest = blank == std::string::npos ? std::string() : form.substr(blank);
  switch (lang.negation_place) {
    case NegationPlace::kBefore:
      return lang.negation_word + " " + form;
    case NegationPlace::kAfterFirst: {
      if (VfIsNonPersonalMood(mood)) return lang.negation_word + " " + form;
      // A separable verb's particle stays last: "fängt nicht.an".
      const size_t dot = first.find(VF_PARTICLE_SEPARATOR);
      if (dot != std::string::npos) {
        return first.substr(0, dot) + " " + lang.negation_word + first.substr(dot) + rest;
      }
      return first + " " + lang.negation_word + rest;
    }
    case NegationPlace::kAroundFirst:
      // The infinitive and the participle take both words before them
      // ("ne pas parler", "ne pas avoir parlé").
      if (mood == VF_MOOD_INFINITIVE || mood == VF_MOOD_PARTICIPLE) {
        return lang.negation_word + " " + lang.negation_second + " " + form;
      }
      return NegationBefore(lang, verb, first, compound) + first + " " + lang.negation_second +
             rest;
  }
  return form;
}

}  // namespace verbforge
