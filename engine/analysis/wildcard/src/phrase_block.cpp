// The PHRASE block: the matched words collapse into one new word whose
// translation comes from theirs (in NEWPOS order) or from the rule's
// "$n"/"!n" template, and a rule may teach the user's work dictionary the
// new phrase.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "qob/langdata/language_codes.h"
#include "qob/lookup/lookup_stages.h"
#include "qob/translation/translation_stages.h"
#include "qob/translation_user.h"
#include "qob/wildcard/comodin.h"
#include "word_forms.h"

namespace qob {
namespace {

// The types a "$n" marker conjugates when they name a verb.
constexpr std::string_view kVerbTypes = "VV,VT,VI,VG,GT,GI,BE,HA,PT,PI,VP,HT,HI,VS,VA,JT,JI,DO,VR";

bool Has(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }
bool Has(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Whether a comma-separated list of types ("SS,AA,RD") names `type`.
bool HasType(std::string_view list, std::string_view type) {
  size_t from = 0;
  while (from <= list.size()) {
    const size_t comma = std::min(list.find(',', from), list.size());
    if (list.substr(from, comma - from) == type) return true;
    from = comma + 1;
  }
  return false;
}

// Replaces every `marker` in `text` by `by`, left to right (the inserted
// texts are not searched again).
void ReplaceEvery(std::string& text, const std::string& marker, const std::string& by) {
  std::string out;
  size_t from = 0;
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, from)) {
    out.append(text, from, at - from).append(by);
    from = at + marker.size();
  }
  if (from == 0) return;
  out.append(text, from, std::string::npos);
  text = std::move(out);
}

}  // namespace

bool CComodin::ApplyPhraseBlock() {
  if (!Rule || Rule->PhraseActions.empty() || Stop) return false;
  EndOfSpan();
  // Trim the span at words that may not join a phrase: leading ones are
  // left out, and the span ends before the first one after them.
  int32_t skipped = 0;
  WordNode* node = SpanFirst;
  while (node && skipped < SpanCount && node->Word() && node->Word()->NotToPhrase) {
    node = node->Next();
    ++skipped;
  }
  SpanFirst = node;
  int32_t count = skipped;
  WordNode* stopper = node;
  while (stopper && count < SpanCount && !(stopper->Word() && stopper->Word()->NotToPhrase)) {
    stopper = stopper->Next();
    ++count;
  }
  SpanCount = count - skipped;
  if (stopper) SpanLast = stopper->Prev();
  if (!SpanFirst) {
    Stop = true;
    return true;
  }

  // Look the words up and translate the span (nothing when it is empty).
  // The look-up reaches as far as the translation's type change: words a
  // rule sent back to the dictionary further away are looked up by a later
  // phrase near them or by the next look-up stage, so a long sentence costs
  // one span, not the whole sentence, per phrase.
  if (User && Sentence) {
    WordNode* end = SpanCount > 0 && SpanLast ? SpanLast->Next() : SpanFirst;
    {
      CFindWordSentenceInDict lookup(User, Sentence);
      constexpr size_t kContext = CTranslateWordsInSentence::kSpanContextWords;
      lookup.FirstNode = NodeBefore(SpanFirst, kContext);
      lookup.EndNode = NodeAfter(end, kContext);
      lookup.Run();
    }
    CTranslateWordsInSentence translate(User, Sentence, SpanFirst, end);
    translate.Run();
  }

  CWord* kept = SpanFirst->Word();
  GatherSpan();
  CComodinItemData data(Composite, RuleTable);
  if (!data.ApplyList(Rule->PhraseActions)) Stop = true;

  // Without a template (no TRANSLATION on the composite) the components
  // give the translation, agreed; with one, the markers are filled.
  const bool templated = !Composite->Translation.empty();
  const std::string template_text = Composite->Translation;
  PrepareComponents(!templated);
  std::string built;
  BuildFromComponents(built);
  if (!templated) {
    Composite->Translation = built;
  } else {
    SubstituteTranslations(Composite->Translation);
    SubstituteSuffixes(Composite->Translation);
  }
  CarryUnplacedParticles(template_text);
  LearnEntry();
  // Only the first hyphen between blanks loses them.
  if (size_t dash = Composite->Translation.find(" - "); dash != std::string::npos) {
    Composite->Translation.replace(dash, 3, "-");
  }

  Composite->LookedUp = true;
  Composite->ByRule = true;
  Composite->Resolved = true;
  Composite->TokenClass = 24;
  Composite->Components.clear();

  auto word = std::make_unique<CWord>(Composite->Text);
  word->Assign(*Composite);
  if (Gathered()) {
    ReplaceComposite(std::move(word));
  } else {
    // Nothing was gathered (a one-word span): the new word takes the
    // matched word's place and keeps the texts around it.
    if (SpanCount == 0 && kept) {
      word->LeadingText = kept->LeadingText;
      word->TrailingText = kept->TrailingText;
    }
    SpanFirst->SetWord(std::move(word));
  }
  return true;
}

void CComodin::PrepareComponents(bool agree) {
  const std::string verbs = User ? User->PairData().Target().GetVerbTypes() : std::string();
  for (const auto& component : Composite->Components) {
    if (!component) continue;
    CWord& c = *component;
    if (c.Type == "NC") {
      c.Type = "PT";
      if (c.Mood == 6 && Has(verbs, "PT")) wildcard_internal::ConjugateWord(User, c);
      c.Type = "NC";
      if (c.Translation.empty() || (!Has(c.Translation, ' ') && !Has(c.Translation, '*'))) {
        c.Translation += '*';
      }
    } else if (c.Type == "NG") {
      if (!Has(c.Translation, '<') && !Has(c.Translation, ' ')) {
        c.Translation = "<" + c.Translation + ">";
      }
    }
    if (agree && c.Type != "NC" && c.Type != "XX") wildcard_internal::AgreeWord(User, c);
  }
}

namespace {

// A component's translation with the quotes the source put around it: the
// phrase's one translation is all the output prints of it.
std::string QuotedAsWritten(const CWord& c, const std::string& translation) {
  if (!c.Quoted) return translation;
  return c.QuoteMark + translation + c.QuoteMark;
}

}  // namespace

void CComodin::BuildFromComponents(std::string& text) {
  text.clear();
  const std::string target =
      User ? CanonicalDataName(User->PairData().Target().GetName()) : std::string();
  // An adjective is marked to agree with the phrase only where the target
  // inflects adjectives: in English the mark would pluralize "red" into the
  // noun "reds".
  bool adjectives_agree = true;
  if (User) {
    const CLanguageData& language = User->PairData().Target();
    adjectives_agree =
        HasType(language.GetFeminineTypes(), "AA") || HasType(language.GetPluralTypes(), "AA");
  }
  const auto& components = Composite->Components;
  const size_t n = components.size();
  for (size_t position = 1; position <= n; ++position) {
    CWord* taken = nullptr;
    for (const auto& c : components) {
      if (c && c->NewPosition == static_cast<int32_t>(position)) {
        taken = c.get();
        break;
      }
    }
    if (!taken || taken->Deleted) continue;
    // An adjective the components already inflected into the phrase's own
    // gender and number takes no mark: inflecting the inflected form again
    // would make a plural of a plural (Italian "strane" into "strani"). One
    // still in its plain form keeps the mark, for the phrase's gender and
    // number that agreement may give it later.
    const bool inflected = taken->Gender != 0 || taken->Number != 0;
    const bool agreed_alike = taken->Agreed && inflected && taken->Gender == Composite->Gender &&
                              taken->Number == Composite->Number;
    if (taken->Type == "AA" && adjectives_agree && !agreed_alike &&
        (taken->Translation.empty() || !Has(taken->Translation, ' '))) {
      taken->Translation += '*';
    } else if (taken->Type == "VP" &&
               (taken->Translation.empty() || !Has(taken->Translation, '<'))) {
      taken->Translation = "<" + taken->Translation + ">";
    }
    // An ordinal's ending is the number's: the phrase's one text carries it.
    text += QuotedAsWritten(*taken, taken->Translation + taken->OrdinalEndingIn(target));
    if (position < n) text += ' ';
  }
}

void CComodin::SubstituteTranslations(std::string& text) {
  if (text.empty() || !Has(text, '$')) return;
  std::string verbs;
  std::string agreeing;
  if (User) {
    const CLanguageData& target = User->PairData().Target();
    verbs = target.GetVerbTypes();
    agreeing = target.GetFeminineTypes() + target.GetPluralTypes();
  }
  // From the last component down, so "$12" is filled before "$1".
  for (size_t i = Composite->Components.size(); i >= 1; --i) {
    const std::string marker = "$" + std::to_string(i);
    CWord* c = Component(i);
    if (!c || !Has(text, marker)) continue;
    if (Has(kVerbTypes, c->Type)) {
      const bool marked = c->Mood == 0 && Has(c->Translation, '<') && Has(c->Translation, '>');
      if (marked || Has(verbs, c->Type)) {
        wildcard_internal::ConjugateWord(User, *c);
        wildcard_internal::ReflexiveWord(User, *c);
      }
    }
    if (c->Type != "NC") {
      const bool tilde = !c->Translation.empty() && c->Translation.front() == '~';
      const bool marks = Has(c->Translation, '*') || Has(c->Translation, '^');
      if (Has(agreeing, c->Type) || marks || !tilde) {
        if (!(tilde && !marks)) c->Agreed = false;
        wildcard_internal::AgreeWord(User, *c);
      }
    }
    c->Translation = c->LeadingText + QuotedAsWritten(*c, c->Translation) + c->TrailingText;
    ReplaceEvery(text, marker, c->Translation);
  }
  Composite->Resolved = true;
  Composite->LookedUp = true;
}

void CComodin::SubstituteSuffixes(std::string& text) const {
  if (text.empty()) return;
  // From the last component down, as the translations: "!12" is not "!1"
  // followed by a 2. A component without a particle leaves no blank behind
  // ("kommt morgen!1" is "kommt morgen" when the verb does not part).
  for (size_t i = Composite->Components.size(); i >= 1; --i) {
    const CWord* c = Component(i);
    if (c)
      ReplaceEvery(text, "!" + std::to_string(i), c->Particle.empty() ? "" : " " + c->Particle);
  }
}

void CComodin::CarryUnplacedParticles(const std::string& text) {
  std::string carried;
  bool word = false;  // one of them is an infinitive, which joins no verb
  for (size_t i = 1; i <= Composite->Components.size(); ++i) {
    const CWord* c = Component(i);
    if (!c || c->Particle.empty()) continue;
    // "!1" is no marker of component 1 when it is the start of "!12".
    const std::string marker = "!" + std::to_string(i);
    bool placed = false;
    for (size_t at = text.find(marker); at != std::string::npos && !placed;
         at = text.find(marker, at + 1)) {
      const size_t after = at + marker.size();
      placed = after >= text.size() || !std::isdigit(static_cast<unsigned char>(text[after]));
    }
    if (placed) continue;
    if (!carried.empty()) carried += ' ';
    carried += c->Particle;
    word = word || c->ParticleIsWord;
  }
  // The phrase may be a copy of a word that had a particle of its own.
  Composite->Particle = std::move(carried);
  Composite->ParticleIsWord = word;
}

void CComodin::SubstituteRoots(std::string& text) const {
  if (!Has(text, '$')) return;
  for (size_t i = Composite->Components.size(); i >= 1; --i) {
    const CWord* c = Component(i);
    if (c) ReplaceEvery(text, "$" + std::to_string(i), c->Root);
  }
}

void CComodin::LearnEntry() {
  if (Composite->AddKey.empty() || Composite->AddData.empty()) return;
  SubstituteRoots(Composite->AddKey);
  SubstituteTranslations(Composite->AddData);
  const std::string& added = Composite->AddData;
  std::string type = "SS";
  std::string meaning = added;
  if (size_t separator = added.find("//"); separator != std::string::npos) {
    type = added.substr(0, separator);
    meaning = added.substr(separator + 2);
  }
  std::string data = "#T" + type + "#E\"" + meaning + "\"";
  if (Composite->Gender == 1) {
    data += '*';
  } else if (Composite->Gender == 2) {
    data += '-';
  }
  if (Composite->Number == 1) data += '$';
  CHugeDic* list = User ? User->ScanFoundList() : nullptr;
  if (!list || Composite->AddKey.empty()) return;
  std::string existing;
  if (!list->Lookup(Composite->AddKey, existing)) list->AddEntry(Composite->AddKey, data);
}

}  // namespace qob
