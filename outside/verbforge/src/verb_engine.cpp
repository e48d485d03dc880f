/*
 * Computes verb forms by recursive template evaluation. Form takes a verb's own row, else its
 * model's form reshaped by FromModel, else a paradigm row. Evaluate tries the alternatives, and
 * EvaluateAlternative draws stems from StemOf, joins each to the following literal with Join and
 * calls Form again for form references. budget_ falls on every Form call and depth_ counts
 * nesting, which bounds the recursion; made_up_ holds the verbs invented by Resolve.
 */
#include "verb_engine.h"

#include "text.h"

namespace verbforge {
namespace {

// Counts one level of nesting for the lifetime of a scope.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

}  // namespace

const Verb* VerbEngine::Resolve(std::string_view infinitive) {
  if (infinitive.empty() || infinitive.size() > 64) return nullptr;
  const std::string key(infinitive);
  if (const Verb* v = lang_.FindVerb(key)) return v;
  for (const Verb& v : made_up_) {
    if (v.infinitive == key) return &v;
  }
  for (const Language::Default& d : lang_.defaults) {
    // The first default whose ending fits invents a verb with that default's paradigms and flags.
    // An empty ending fits any name, and a name equal to the ending fits none. After 64 verbs have
    // been invented, no more are made.
    if (d.ending.empty() || (key.ends_with(d.ending) && key.size() > d.ending.size())) {
      if (made_up_.size() >= 64) return nullptr;
      Verb v;
      v.infinitive = key;
      v.paradigms = d.paradigms;
      v.flags = d.flags;
      made_up_.push_back(std::move(v));
      return &made_up_.back();
    }
  }
  return nullptr;
}

int VerbEngine::BaseParadigm(const Verb& verb) const {
  const Verb* v = &verb;
  // Follows the model chain, at most kMaxDepth hops, to the first verb with paradigms; its first
  // paradigm is the base, and -1 when there is none.
  for (int hops = 0; v->paradigms.empty() && v->model >= 0 && hops < kMaxDepth; ++hops) {
    v = &lang_.verbs[static_cast<size_t>(v->model)];
  }
  return v->paradigms.empty() ? -1 : v->paradigms.front();
}

bool VerbEngine::Root(const Verb& verb, std::string& root) const {
  const int p = BaseParadigm(verb);
  if (p < 0) return false;
  // The first ending that matches is cut, so the order of endings decides the root.
  for (const std::string& ending : lang_.paradigms[static_cast<size_t>(p)].endings) {
    if (verb.infinitive.ends_with(ending)) {
      root = verb.infinitive.substr(0, verb.infinitive.size() - ending.size());
      return true;
    }
  }
  return false;
}

bool VerbEngine::StemOf(const Verb& verb, char name, Stem& out) {
  // Stems are sought in a fixed order: the infinitive for "I", the verb's own stems, the root for
  // "R", change rules, then stems derived from forms.
  if (name == 'I') {
    out = Stem{verb.infinitive, false};
    return true;
  }
  if (const auto it = verb.stems.find(name); it != verb.stems.end()) {
    out = Stem{it->second, false};
    return true;
  }
  std::string root;
  const bool has_root = Root(verb, root);
  if (name == 'R') {
    if (!has_root) return false;
    out = Stem{root, true};
    return true;
  }
  const int base = BaseParadigm(verb);
  if (has_root) {
    // Codes are tried in the verb's order and rules in the language's. A rule fits on code, stem
    // letter and any base paradigm it names. An empty "from" appends "to"; otherwise the last
    // "from" is replaced, and a root without it skips the rule.
    for (const std::string& code : verb.changes) {
      for (const ChangeRule& c : lang_.changes) {
        if (c.code != code || c.stem != name || (c.paradigm >= 0 && c.paradigm != base)) continue;
        std::string text = root;
        if (c.from.empty()) {
          text += c.to;
        } else {
          const size_t at = text.rfind(c.from);
          if (at == std::string::npos) continue;
          text.replace(at, c.from.size(), c.to);
        }
        out = Stem{text, !c.fixed};
        return true;
      }
    }
  }
  // Later paradigms are searched first. The first derived stem of that name decides, and a missing
  // form or a wrong ending fails the stem instead of falling through.
  for (auto p = verb.paradigms.rbegin(); p != verb.paradigms.rend(); ++p) {
    for (const DerivedStem& d : lang_.paradigms[static_cast<size_t>(*p)].derived) {
      if (d.name != name) continue;
      const std::string form = Form(verb, d.mood, d.time, d.slot);
      if (form == kNoForm || !form.ends_with(d.strip)) return false;
      out = Stem{form.substr(0, form.size() - d.strip.size()), false};
      return true;
    }
  }
  return false;
}

void VerbEngine::Join(const Verb& verb, int paradigm, char letter, bool derived,
                      std::string& stem, std::string& ending) const {
  if (paradigm < 0) return;
  // Only the first rule that applies acts, and a rule without stem letters applies only to derived
  // stems. With tail "%cy", new tail "%ci" and stem "try", "ry" matches and captures "r", so the
  // last two bytes become "ri". A failed render changes nothing.
  for (const JoinRule& rule : lang_.paradigms[static_cast<size_t>(paradigm)].joins) {
    const bool applies =
        rule.stems.empty() ? derived : rule.stems.find(letter) != std::string::npos;
    if (!applies) continue;
    std::string captured;
    if (!rule.tail.MatchEnd(stem, &captured)) continue;
    if (ending.compare(0, rule.head.size(), rule.head) != 0) continue;
    if (!rule.when.Holds(stem, lang_.phonology, &verb.flags)) continue;
    if (!rule.keep_tail) {
      std::string replaced;
      if (!rule.new_tail.Render(captured, replaced)) return;
      stem.replace(stem.size() - rule.tail.length(), rule.tail.length(), replaced);
    }
    if (rule.double_last && !stem.empty()) stem.push_back(stem.back());
    if (!rule.keep_head) ending = rule.new_head + ending.substr(rule.head.size());
    return;
  }
}

bool VerbEngine::EvaluateAlternative(const Verb& verb, const TemplateAlternative& alt,
                                     int paradigm, int mood, int slot, std::string& out) {
  out.clear();
  const std::vector<TemplatePiece>& pieces = alt.pieces;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const TemplatePiece& piece = pieces[i];
    switch (piece.kind) {
      case TemplatePiece::Kind::kLiteral:
        out += piece.text;
        break;
      case TemplatePiece::Kind::kStem: {
        Stem stem;
        if (!StemOf(verb, piece.stem, stem)) return false;
        if (piece.accent) AccentLastVowel(stem.text, lang_.phonology);
        // A stem followed by literal text is joined to it as its ending, and that literal is
        // consumed here so it is not copied twice.
        if (i + 1 < pieces.size() && pieces[i + 1].kind == TemplatePiece::Kind::kLiteral) {
          std::string ending = pieces[i + 1].text;
          Join(verb, paradigm, piece.stem, stem.derived, stem.text, ending);
          out += stem.text;
          out += ending;
          ++i;
        } else {
          out += stem.text;
        }
        break;
      }
      case TemplatePiece::Kind::kCell: {
        const Verb* target = piece.text.empty() ? &verb : Resolve(piece.text);
        if (target == nullptr) return false;
        int target_slot = 0;
        // When the referenced mood has personal slots, a given person and number give
        // number*3+person ("{@m.t.2.0}" gives 2), and values out of range fail. Otherwise the
        // asking slot is reused if the asking mood is personal too, else slot 0 is used.
        if (SlotCount(piece.mood) == kPersonalSlots) {
          if (piece.person >= 0) {
            if (piece.person > 2 || piece.number > 1) return false;
            target_slot = piece.number * 3 + piece.person;
          } else {
            target_slot = SlotCount(mood) == kPersonalSlots ? slot : 0;
          }
        }
        const std::string form = Form(*target, piece.mood, piece.time, target_slot);
        if (form == kNoForm) return false;
        out += form;
        break;
      }
    }
  }
  return !out.empty();
}

std::string VerbEngine::Evaluate(const Verb& verb, const Template& t, int paradigm, int mood,
                                 int slot) {
  std::string out;
  for (const TemplateAlternative& alt : t.alternatives) {
    // "-" ends the search at once, and once the budget is spent no later alternative is tried.
    if (alt.none) return kNoForm;
    if (EvaluateAlternative(verb, alt, paradigm, mood, slot, out)) return out;
    if (budget_ <= 0) return kNoForm;
  }
  return kNoForm;
}

std::string VerbEngine::FromModel(const Verb& verb, int mood, int time, int slot) {
  const Verb& model = lang_.verbs[static_cast<size_t>(verb.model)];
  const std::string form = Form(model, mood, time, slot);
  if (form == kNoForm) return kNoForm;
  // The model form is split at its last blank: the text up to and including it stays in front, and
  // only the last word is reshaped.
  const size_t blank = form.rfind(' ');
  const std::string before = blank == std::string::npos ? "" : form.substr(0, blank + 1);
  const std::string word = blank == std::string::npos ? form : form.substr(blank + 1);

  size_t accent = std::string::npos;
  // The accent slot is found on the model word, before its head is swapped.
  if (lang_.derive_accent && !verb.new_head.empty()) {
    accent = AccentForPrefixedMonosyllable(word, lang_.phonology);
  }
  size_t cut = 0;
  if (!verb.model_head.empty() && word.compare(0, verb.model_head.size(), verb.model_head) == 0) {
    cut = verb.model_head.size();
  }
  std::string made = verb.new_head + word.substr(cut);
  // Only a prefix that adds a syllable moves the stress off a one-syllable
  // form ("ten" -> "detén", but "rio" -> "frio").
  if (accent != std::string::npos && accent >= cut &&
      Nuclei(made, lang_.phonology).size() > 1) {
    // "ten" with new head "de" has slot 1, and 2 + 1 - 0 = 3 marks "deten" as "detén"; a slot
    // inside the cut head was excluded above.
    const size_t at = verb.new_head.size() + accent - cut;
    made[at] = static_cast<char>(WithAcute(static_cast<unsigned char>(made[at])));
  }
  // The particle goes in front for a one-slot mood or a form with a blank before its word;
  // otherwise it follows a dot, as in "fange.an".
  if (!verb.particle.empty()) {
    if (SlotCount(mood) == 1 || !before.empty()) {
      made = verb.particle + made;
    } else {
      made += '.';
      made += verb.particle;
    }
  }
  return before + made;
}

std::string VerbEngine::Form(const Verb& verb, int mood, int time, int slot) {
  // The budget falls on every call, even a rejected one; moods 0 to 6, times 0 to 3 and slots
  // below the mood's count are accepted.
  if (--budget_ <= 0 || depth_ >= kMaxDepth) return kNoForm;
  if (mood < 0 || mood > 6 || time < 0 || time > 3 || slot < 0 || slot >= SlotCount(mood)) {
    return kNoForm;
  }
  DepthGuard guard(depth_);
  const int key = RowKey(mood, time);
  const size_t s = static_cast<size_t>(slot);
  // An own row counts unless its cell is "=", and it uses the base paradigm's join rules; a verb
  // with a model never reaches its own paradigms.
  if (const auto own = verb.rows.find(key); own != verb.rows.end() && !own->second[s].keep) {
    return Evaluate(verb, own->second[s], BaseParadigm(verb), mood, slot);
  }
  if (verb.model >= 0) return FromModel(verb, mood, time, slot);
  // Paradigms are tried from last to first, so a later paradigm's row overrides an earlier one's.
  for (auto p = verb.paradigms.rbegin(); p != verb.paradigms.rend(); ++p) {
    const Paradigm& paradigm = lang_.paradigms[static_cast<size_t>(*p)];
    if (const auto row = paradigm.rows.find(key); row != paradigm.rows.end()) {
      return Evaluate(verb, row->second[s], *p, mood, slot);
    }
  }
  return kNoForm;
}

}  // namespace verbforge
