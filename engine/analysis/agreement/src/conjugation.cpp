// Stage 25: conjugation of the translated verbs (CConjugateVerbsInSentence).
//
// The verb to conjugate is the text between the first "<" and the first
// ">" of a word's translation, or the whole translation when it is one
// word. Each pass conjugates one marked verb; a translation that marks
// several verbs takes one pass each, up to kMaxPasses.
#include <string>
#include <string_view>

#include "inflection.h"
#include "qob/pattern/text_utils.h"
#include "qob/agreement/agreement_stages.h"
#include "qob/langdata/language_data.h"
#include "qob/translation_user.h"
#include "verbforge/codes.h"

namespace qob {
namespace {

constexpr std::string_view kMiddleDot = "\xB7";

// The pieces of one pass: the text before the verb, the verb, the text
// after it.
struct MarkedVerb {
  std::string prefix, verb, suffix;
};

// Splits `t` around its first marked verb at or after `from`. False when `t`
// holds no marker and more than one word: then there is nothing to
// conjugate.
bool SplitVerb(const std::string& t, size_t from, MarkedVerb& out) {
  const size_t a = t.find('<', from);
  if (a == std::string::npos) {
    if (t.find(' ') != std::string::npos) return false;
    out = {"", t, ""};
    return true;
  }
  // The ">" that closes this "<": one before it (written by an earlier
  // form) would make the text before the verb and the text after it
  // overlap, and each pass would copy the translation again.
  const size_t b = t.find('>', a + 1);
  if (b == std::string::npos) {
    out = {"", t, ""};
  } else {
    out.prefix = t.substr(0, a);
    out.verb = t.substr(a + 1, b - a - 1);
    out.suffix = t.substr(b + 1);
  }
  return true;
}

// German verbs whose past names a state rather than an event: Italian
// gives them the imperfect. `root` is the source word's infinitive.
bool GermanPastIsState(std::string_view root) {
  // A verb read with its preposition ("glauben an", "denken an") is the
  // state its verb is.
  root = root.substr(0, root.find(' '));
  for (const std::string_view v :
       {"sein",   "haben",     "wissen",   "k\xF6nnen", "m\xFCssen",  "d\xFCrfen", "sollen",
        "wollen", "m\xF6gen",  "kennen",   "glauben",   "denken",     "hoffen",    "wohnen",
        "leben",  "hei\337en", "scheinen", "lieben",    "geh\xF6ren", "brauchen"}) {
    if (root == v) return true;
  }
  return false;
}

// The tense asked of the conjugation library: a few pairs express the
// source's past in another tense. May set the word's Complex.
int TenseToAsk(CWord& word, std::string_view source, std::string_view target) {
  if (target == "Fr" && VfFirstMoodOfGroup(word.Mood) == VF_MOOD_SUBJUNCTIVE &&
      (word.Tense == VF_TIME_PAST || word.Tense == VF_TIME_IMPERFECT)) {
    // Everyday French has left the imperfect subjunctive ("vinsses") to
    // books: after a past it says the present subjunctive ("viennes").
    return VF_TIME_PRESENT;
  }
  if (word.Tense != VF_TIME_PAST || word.Mood != VF_MOOD_INDICATIVE) return word.Tense;
  if (target == "Fr") {
    // The passÃ© composÃ©, except for "have", whose past is the imperfect.
    if (word.Root != "have" && !word.Complex) {
      word.Complex = true;
      return VF_TIME_PRESENT;
    }
    return VF_TIME_IMPERFECT;
  }
  if (source == "En" && (target == "It" || target == "Es") &&
      (word.Type == "BE" || word.Reflexive)) {
    return VF_TIME_IMPERFECT;
  }
  if (source == "De" && target == "It") {
    // The German Präteritum is the written past of every verb; everyday
    // Italian tells the event in the passato prossimo ("er kam" is "è
    // venuto") and the state of "sein", "haben", "wissen", the modals and the
    // verbs of believing, living and needing in the imperfect ("ich wusste"
    // is "sapevo", "ich wollte" "volevo", "ich dachte" "pensavo").
    // The passive's "venire" ("wurde geöffnet" is "venne aperta") keeps
    // its simple past: its compound would need "essere stato" instead.
    if (word.Root == "werden" && word.Translation == "venire") return word.Tense;
    if (!GermanPastIsState(word.Root) && !word.Complex) {
      word.Complex = true;
      return VF_TIME_PRESENT;
    }
    return VF_TIME_IMPERFECT;
  }
  if ((source == "En" || source == "Es") && target == "It") {
    // Everyday Italian tells a past event in the passato prossimo ("ho
    // visto"), not the literary passato remoto; the English "have", "know"
    // and "want" name a state, the imperfect ("avevo", "sapevo", "voleva"),
    // as does a past that is already compound ("avevo visto").
    const bool state =
        source == "En" && (word.Root == "have" || word.Root == "know" || word.Root == "want");
    if (!state && !word.Complex) {
      word.Complex = true;
      return VF_TIME_PRESENT;
    }
    return VF_TIME_IMPERFECT;
  }
  return word.Tense;
}

// German verbs whose conditional is their Konjunktiv II, not "würde" and
// the infinitive ("ich könnte", "es wäre", "du solltest").
bool HasOwnConditional(std::string_view verb) {
  for (const std::string_view v : {"sein", "haben", "werden", "k\xF6nnen", "m\xFCssen",
                                   "d\xFCrfen", "sollen", "m\xF6gen", "wissen"}) {
    if (verb == v) return true;
  }
  return false;
}

// A German future or conditional of a translation that is the verb alone
// (no text around it to keep in order) whose form is an auxiliary and an
// infinitive.
bool SplitsOffInfinitive(std::string_view target, const CWord& word, int tense,
                         const MarkedVerb& parts) {
  if (target != "De" || !parts.prefix.empty() || !parts.suffix.empty()) return false;
  return word.Mood == VF_MOOD_CONDITIONAL ||
         (word.Mood == VF_MOOD_INDICATIVE && tense == VF_TIME_FUTURE);
}

// An imperative of the third person singular: the Italian one of "Lei"
// ("prenda", "controlli"), German's polite imperative ("nehmen Sie") and
// French's of "vous" ("prenez"), which have no imperative of that person.
bool PoliteImperative(std::string_view target, const CWord& word) {
  return (target == "De" || target == "Fr") && word.Mood == VF_MOOD_IMPERATIVE &&
         word.Person == 2 && word.Number == 0;
}

// A German participle whose meaning is the verb and words after it, none
// before it and no other verb: the participle goes last.
bool ParticipleCloses(std::string_view target, const CWord& word, const MarkedVerb& parts) {
  return target == "De" && word.Mood == VF_MOOD_PARTICIPLE && parts.prefix.empty() &&
         parts.suffix.find_first_not_of(' ') != std::string::npos &&
         parts.suffix.find('<') == std::string::npos;
}

// A Spanish or Italian reflexive verb may be named by its infinitive with
// its pronoun ("levantarse", "alzarsi", "porsi"), which the conjugation
// library does not know. Its forms are those of the plain infinitive
// ("levantar", "alzare", "porre"), and the reflexive stage gives it its
// pronoun ("se levanta", "si alza"). Returns the plain infinitive's form,
// or no form.
std::string ConjugateReflexiveInfinitive(const CLanguageData& target, std::string_view language,
                                         const std::string& verb, int mood, int tense,
                                         const CWord& word) {
  std::string form;
  const bool italian = language == "It";
  const std::string_view suffix = italian ? "rsi" : "rse";
  if ((!italian && language != "Es") || verb.size() < 6 ||
      verb.compare(verb.size() - suffix.size(), suffix.size(), suffix) != 0 ||
      verb.find(' ') != std::string::npos) {
    return form;
  }
  const std::string stem = verb.substr(0, verb.size() - 2);  // "levantar", "alzar", "por"
  // Italian "-rsi" is "-re" less its vowel ("alzar", "por"); Spanish "-rse"
  // is the infinitive whole.
  static constexpr const char* kItalianEndings[] = {"e", "re", nullptr};
  static constexpr const char* kSpanishEndings[] = {"", nullptr};
  for (const char* const* ending = italian ? kItalianEndings : kSpanishEndings; *ending; ++ending) {
    target.ConjugateVerb(form, stem + *ending, mood, tense, word.Person, word.Number,
                         word.Negative ? 1 : 0, word.Complex ? 1 : 0);
    if (!agreement::IsNoForm(form)) return form;
  }
  return std::string();
}

}  // namespace

CConjugateVerbsInSentence::CConjugateVerbsInSentence(CTranslationUser* user, COracion* sentence,
                                                     WordNode* first, WordNode* end)
    : CStepInSentence(user, sentence, first, end) {}

WordNode* CConjugateVerbsInSentence::Step(WordNode* node, CWord* word) {
  const std::string& t = word->Translation;
  // A word no dictionary holds is printed between the user's not-found
  // marks; marks such as "<" and ">" are not a verb to conjugate, and
  // neither is a word printed as written.
  if (agreement::WrittenAsIs(word->TokenClass)) return node;
  if (User && !(User->BeginNFMark.empty() && User->EndNFMark.empty()) &&
      t == User->BeginNFMark + word->Text + User->EndNFMark) {
    return node;
  }
  const bool marked = t.find('<') != std::string::npos && t.find('>') != std::string::npos;
  const CLanguageData* source = agreement::SourceOf(User);
  if ((word->Mood == VF_MOOD_INFINITIVE && marked) ||
      (source != nullptr && agreement::InList(source->GetVerbTypes(), word->Type))) {
    ConjugateWord(*word);
  } else if (marked) {
    // A verb's translation on a word the analysis no longer reads as a verb
    // ("y medio" after a number): the verb stays in its infinitive, and the
    // marks, which only say where the verb is, are never printed.
    RemoveChars(word->Translation, "<>");
  }
  return node;
}

void CConjugateVerbsInSentence::ConjugateWord(CWord& word) {
  const CLanguageData* target = agreement::TargetOf(User);
  const CLanguageData* source = agreement::SourceOf(User);
  const std::string target_name = target ? target->GetName() : std::string();
  const std::string source_name = source ? source->GetName() : std::string();
  // One tense for every verb of the translation (asking it again for a
  // second verb would see the Complex the first one set).
  int tense = -1;
  // Where the next pass looks for a marker: after the form just written, so
  // a marker inside a form the library gave is never taken for a verb of
  // the translation (each pass would then copy the form again).
  size_t from = 0;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    MarkedVerb parts;
    if (!SplitVerb(word.Translation, from, parts)) return;
    if (tense < 0) tense = TenseToAsk(word, source_name, target_name);
    RemoveChars(parts.verb, kMiddleDot);

    std::string form;
    const bool polite = PoliteImperative(target_name, word);
    if (target != nullptr) {
      int mood = word.Mood;
      int asked = tense;
      int person = word.Person;
      int number = word.Number;
      if (target_name == "De" && mood == VF_MOOD_CONDITIONAL && HasOwnConditional(parts.verb)) {
        mood = VF_MOOD_SUBJUNCTIVE;
        asked = VF_TIME_IMPERFECT;
      }
      if (polite && target_name == "Fr") {
        person = 1;  // the imperative of "vous"
        number = 1;
      } else if (polite) {
        // The German polite imperative is the third plural of the present
        // ("rufen Sie ... an"), "seien" of "sein".
        mood = VF_MOOD_INDICATIVE;
        asked = VF_TIME_PRESENT;
        number = 1;
      }
      target->ConjugateVerb(form, parts.verb, mood, asked, person, number, word.Negative ? 1 : 0,
                            word.Complex ? 1 : 0);
      if (polite && parts.verb == "sein") form = "seien";
      if (agreement::IsNoForm(form)) {
        form = ConjugateReflexiveInfinitive(*target, target_name, parts.verb, mood, asked, word);
        if (!agreement::IsNoForm(form)) word.Reflexive = true;
      }
    }
    // Without a form the bare verb stands in its place; the text around it
    // stays.
    const bool found = !agreement::IsNoForm(form);
    if (!found) {
      form = parts.verb;
    } else if (const size_t dot = form.find(VF_PARTICLE_SEPARATOR); dot != std::string::npos) {
      word.Particle = form.substr(dot + 1);
      form.erase(dot);
    } else if (const size_t blank = form.find(' ');
               blank != std::string::npos && SplitsOffInfinitive(target_name, word, tense, parts)) {
      // German builds its future and its conditional with "werden" and the
      // infinitive, which closes the clause as a particle does ("wir werden
      // ein Auto mieten"): the infinitive goes to Particle, a word of its own.
      word.Particle = form.substr(blank + 1);
      word.ParticleIsWord = true;
      form.erase(blank);
    }
    if (polite && found && target_name == "De") form += " Sie";
    if (ParticipleCloses(target_name, word, parts)) {
      // "<werden> ohnmächtig" in a compound tense is "ohnmächtig geworden":
      // the German participle closes the clause after its meaning's other
      // words.
      const size_t first = parts.suffix.find_first_not_of(' ');
      parts.prefix = parts.suffix.substr(first) + ' ';
      parts.suffix.clear();
    }
    std::string r = parts.prefix + form;
    if (target_name != "En" && word.Mood == VF_MOOD_PARTICIPLE) r += '*';  // agrees at stage 26
    from = r.size();
    r += parts.suffix;
    // One more pass when another verb is marked after this one; the markers
    // of a seventh stay.
    const bool more = parts.suffix.find('<') != std::string::npos;
    if (!more) {
      RemoveChars(r, "<>");
    }
    word.Translation = std::move(r);
    if (!more) return;
  }
}

}  // namespace qob
