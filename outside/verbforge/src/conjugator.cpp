#include "conjugator.h"

#include "concord.h"
#include "negation.h"
#include "text.h"
#include "verb_engine.h"
#include "verbforge/codes.h"

namespace verbforge {
namespace {

// Longest infinitive text accepted (phrasal verbs included).
constexpr size_t kMaxInfinitiveBytes = 128;

std::string Compound(VerbEngine& engine, const Language& lang, const Verb& verb, int mood,
                     int time, int slot) {
  const std::string& aux_name = verb.auxiliary.empty() ? lang.auxiliary : verb.auxiliary;
  const Verb* aux = aux_name.empty() ? nullptr : engine.Resolve(aux_name);
  if (aux == nullptr) return kNoForm;
  const std::string aux_form = engine.Form(*aux, mood, time, slot);
  const std::string participle = engine.Form(verb, VF_MOOD_PARTICIPLE, 0, 0);
  if (aux_form == kNoForm || participle == kNoForm) return kNoForm;
  // After an auxiliary marked "agree" (essere, être) the participle takes
  // the number of the subject ("sono andati"); the gender is the caller's
  // to add, as the form is asked without one.
  const bool plural = SlotCount(mood) == kPersonalSlots && slot >= 3;
  const std::string agreed =
      plural && aux->HasFlag(kFlagAgree) ? Concord(lang, participle, 0, 1, 0).front() : participle;
  const size_t last = aux_form.rfind(' ');
  if (lang.participle_before_last && last != std::string::npos) {
    return aux_form.substr(0, last) + " " + agreed + aux_form.substr(last);
  }
  return aux_form + " " + agreed;
}

}  // namespace

std::string Conjugate(const Language& lang, std::string_view infinitive, int mood, int time,
                      int person, int number, int negation, int feature) {
  mood = VfFirstMoodOfGroup(mood);
  if (mood < 0 || time < 0 || time >= VF_TIME_COUNT) return kNoForm;
  if (negation != VF_NEGATION_NONE && negation != VF_NEGATION_NEGATED) return kNoForm;
  if (feature != VF_FEATURE_SIMPLE && feature != VF_FEATURE_COMPOUND) return kNoForm;
  // Moods with one simple tense give it for any time: form matching asks
  // the non-personal forms with the time of its last tense row.
  if (VfIsNonPersonalMood(mood) || mood == VF_MOOD_IMPERATIVE || mood == VF_MOOD_CONDITIONAL) {
    time = VF_TIME_PRESENT;
  }
  int slot = 0;
  if (!VfIsNonPersonalMood(mood)) {
    if (person < VF_PERSON_FIRST || person > VF_PERSON_THIRD || number < VF_NUMBER_SINGULAR ||
        number > VF_NUMBER_PLURAL) {
      return kNoForm;
    }
    slot = number * 3 + person;
  }
  if (infinitive.empty() || infinitive.size() > kMaxInfinitiveBytes) return kNoForm;

  const CaseShape shape = ShapeOf(infinitive);
  const bool reshape = shape == CaseShape::kCapitalised || shape == CaseShape::kUpper;
  const std::string text = reshape ? Lowered(infinitive) : std::string(infinitive);

  // A text of several words that the lexicon does not hold is a phrasal
  // verb: its first word is conjugated and the rest follows ("give up").
  VerbEngine engine(lang);
  const Verb* verb = lang.FindVerb(text);
  std::string rest;
  if (verb == nullptr) {
    const size_t blank = text.find(' ');
    if (blank == 0) return kNoForm;
    verb = engine.Resolve(text.substr(0, blank));
    if (verb == nullptr) return kNoForm;
    if (blank != std::string::npos) rest = text.substr(blank);
  }

  const bool compound = feature == VF_FEATURE_COMPOUND && mood != VF_MOOD_IMPERATIVE &&
                        mood != VF_MOOD_PARTICIPLE;
  std::string form = compound ? Compound(engine, lang, *verb, mood, time, slot)
                              : engine.Form(*verb, mood, time, slot);
  if (form == kNoForm) return kNoForm;
  if (negation == VF_NEGATION_NEGATED) {
    form = Negate(engine, lang, *verb, mood, time, slot, form, compound);
    if (form == kNoForm) return kNoForm;
  }
  if (engine.exhausted()) return kNoForm;
  form += rest;
  return reshape ? WithShape(form, shape) : form;
}

}  // namespace verbforge
