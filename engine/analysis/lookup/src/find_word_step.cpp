// CFindWordSentenceInDict::Step: stage 3 for one word.
//
// The steps of one word run in a fixed order; several of them may skip
// ahead (never back), so each returns the step to go on with.
#include <string>

#include "compound_rule.h"
#include "platform/text/case_table.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/lookup/lookup_stages.h"
#include "qob/translation_user.h"
#include "qob/word.h"

namespace qob {
namespace {

bool IsEmptyOrHasNoSpace(const std::string& text) {
  return text.empty() || text.find(' ') == std::string::npos;
}

bool HasSpace(const std::string& text) { return text.find(' ') != std::string::npos; }

// "^[A-Z][A-Z]+s$": an acronym in capitals with a plural "s" (ABCs).
bool IsPluralCapitals(const std::string& text) {
  if (text.size() < 3 || text.back() != 's') return false;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] < 'A' || text[i] > 'Z') return false;
  }
  return true;
}

// The other spelling of a German word with a sharp s: "ss" for each sharp
// s (the older spelling of "muss", "dass"), else a sharp s for each "ss"
// (the Swiss spelling and capitals: "grosse", "Strasse"). Empty when the
// word has neither.
std::string SharpSRespelling(const std::string& text) {
  constexpr char kSharpS = '\xDF';
  std::string out;
  if (text.find(kSharpS) != std::string::npos) {
    for (const char c : text) {
      if (c == kSharpS) {
        out += "ss";
      } else {
        out += c;
      }
    }
    return out;
  }
  if (text.find("ss") == std::string::npos) return out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == 's' && i + 1 < text.size() && text[i + 1] == 's') {
      out += kSharpS;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The types an ordinal of a noun reading becomes "GW" from.
constexpr const char* kOrdinalNounTypes =
    "XQ,UR,XA,QF,TA,XB,ZB,UO,XH,QO,QN,XJ,QA,SV,YF,XG,ZF,ZJ,ZZ,YG,XK,UA,QB,QC,QD,UZ,UC,UM,UT,UX,UI,"
    "UE,UJ,QJ,QK,QL,QM,SS";

// The template an Italian superlative gets: "very" in front of the base's
// translation, as an expression literal.
constexpr const char* kSuperlativeTemplate = "\"very @@\"";

}  // namespace

class CFindWordSentenceInDict::WordLookup {
 public:
  WordLookup(CFindWordSentenceInDict& stage, WordNode* node, CWord& word)
      : stage_(stage),
        node_(node),
        w_(word),
        german_(stage.Language().IsGerman()),
        first_(stage.Sentence && stage.Sentence->GetFirstWord() == &word) {}

  void Run() {
    if (ListedNameInsideSentence() && !NameWithOwnTranslation()) return KeepText();
    w_.Root = german_ && first_ ? w_.Key : w_.Text;
    found_ = stage_.LookupWord(w_);
    if (found_ && w_.Type == "TT") return KeepText();
    if (CapitalsRuleApplies() && !CapitalsRule()) return;
    Next next = AfterFirstLookup();
    if (next == Next::kConfirm) next = Confirm();
    if (next == Next::kReduce) next = Reduce();
    if (next == Next::kFallbacks) next = Fallbacks();
    if (next == Next::kLastResort) LastResort();
    Finish();
  }

 private:
  enum class Next { kConfirm, kReduce, kFallbacks, kLastResort, kFinish };

  bool AllUpperCase() const { return stage_.Sentence && stage_.Sentence->AllUpperCase == 1; }
  bool NotAllUpperCase() const { return !stage_.Sentence || stage_.Sentence->AllUpperCase == 0; }
  const std::string& NoReductionTypes() const { return stage_.Language().NoReductionTypes; }

  // The word is printed as written, with `type`; its translation is
  // settled.
  void KeepAsWritten(const char* type) {
    w_.Type = type;
    w_.Translation = w_.Text;
    w_.OriginalTranslation = w_.Translation;
    w_.Resolved = true;
  }

  // An entry of type "TT" keeps the word's text as its translation.
  void KeepText() {
    KeepAsWritten("NP");
    w_.LookedUp = true;
  }

  // A capital inside a sentence marks a name in languages that write their
  // common words in small letters (German capitalises every noun, and the
  // first word of a sentence is capitalised whatever it is).
  bool CapitalisedInsideSentence() const {
    return w_.CaseClass == 0 && !first_ && !german_ && NotAllUpperCase();
  }

  // "Will" or "Rosa" written with its capital inside a sentence is the name
  // the language's proper-noun list holds, not the common word.
  bool ListedNameInsideSentence() const {
    CHugeDic* names = stage_.Language().ProperNounDictionary;
    return !w_.NoLookup && CapitalisedInsideSentence() && names && names->ContainsKey(w_.Text);
  }

  // A capitalised word the proper-noun list holds is a name the system
  // knows wherever it stands, the first word of a sentence and a German
  // sentence too ("Tom kommt"): it is kept as written, never reported as
  // a word no dictionary holds.
  bool ListedName() const {
    CHugeDic* names = stage_.Language().ProperNounDictionary;
    return w_.CaseClass == 0 && names && names->ContainsKey(w_.Text);
  }

  // A listed name that the pair's dictionary holds in small letters as a
  // name of its own is translated like any other word ("Roma" is "Rom"
  // wherever it stands); a listed name whose small-letter entry is a common
  // word keeps its text ("Rosa" is not the flower).
  bool NameWithOwnTranslation() const {
    CHugeDic* dictionary = stage_.Language().PairDictionary;
    CWord entry;
    if (!dictionary || w_.Key == w_.Text || !dictionary->Lookup(w_.Key, entry.EntryData)) {
      return false;
    }
    CScanWordsInDictionary::ParseEntryFields(entry);
    return entry.Type == "NP";
  }

  bool CapitalsRuleApplies() const {
    return NotAllUpperCase() && (w_.CaseClass == 1 || IsPluralCapitals(w_.Text)) &&
           w_.Text.size() >= 2 && w_.Text.size() <= 8 && w_.Text == w_.Root;
  }

  // A word in capitals (or capitals with a plural "s") is looked up as it
  // is written; when that misses it stays as written, a proper noun. False
  // when the word is settled.
  bool CapitalsRule() {
    const std::string written = w_.Text;
    if (IsPluralCapitals(w_.Text)) {
      w_.Text.pop_back();
      w_.Number = 1;
      w_.Root = w_.Text;
    }
    found_ = stage_.LookupWord(w_);
    if (found_) return true;
    // A word typed in capitals is the word all the same: its entry in small
    // letters ("DOG" is "dog").
    w_.Root = platform::text::ToLower(w_.Text);
    if (w_.Root != w_.Text) {
      found_ = stage_.LookupWord(w_);
      if (found_) return true;
    }
    // Not found in any form: the word keeps its text as written (ABCs, not
    // the singular tried).
    w_.Text = written;
    w_.Translation = w_.Text;
    w_.Root = w_.Text;
    w_.Type = "NP";
    w_.Resolved = true;
    w_.LookedUp = true;
    return false;
  }

  // Root reduction, then the compound rule.
  bool RootWithCompound() {
    const bool found = stage_.LookupRoot(node_, w_);
    Compound();
    return found;
  }

  Next AfterFirstLookup() {
    if (found_) {
      if (w_.CaseClass == 1) return Next::kFallbacks;
      if (german_ && first_) return Next::kConfirm;
      if (w_.TokenClass == 20) w_.CaseClass = 2;
      if (w_.Root == w_.Key && german_ && w_.CaseClass == 2 && IsEmptyOrHasNoSpace(w_.Root) &&
          !IsTypeInList(NoReductionTypes(), w_.Type)) {
        // The reduction gives the word its features; a word it cannot
        // reduce ("erstes") stays found with its own entry. A phrase the
        // phrase stage joined ("glaubte an" as "glauben an") already holds
        // the features of its words: reducing its key would give the
        // infinitive's, and the past would be lost.
        RootWithCompound();
      }
      w_.Root = w_.Text;
      return found_ ? Next::kConfirm : Next::kReduce;
    }
    if (german_ && IsEmptyOrHasNoSpace(w_.Root)) {
      w_.Root = w_.Text;
      found_ = stage_.LookupRoot(node_, w_);
      if (found_) PreferSmallLetterVerb();
      Compound();
      if (!found_) {
        if (IsEmptyOrHasNoSpace(w_.Root) && AllUpperCase()) {
          w_.Root = w_.Key;
          if (!w_.Root.empty()) {
            w_.Root[0] = static_cast<char>(
                platform::text::ToUpper(static_cast<unsigned char>(w_.Root[0])));
          }
          found_ = RootWithCompound();
        }
        if (!found_) {
          w_.Root = w_.Key;
          found_ = RootWithCompound();
        }
        // A word written with a capital that only its place gives it, after
        // a full stop inside the line ("Und dir?"), is its small-letter
        // entry.
        if (!found_ && w_.Key != w_.Text && IsEmptyOrHasNoSpace(w_.Key)) {
          w_.Root = w_.Key;
          found_ = stage_.LookupWord(w_);
        }
        if (!found_) found_ = RespelledLookup();
      }
      Compound();
      return found_ ? Next::kConfirm : Next::kReduce;
    }
    if (german_) return Next::kReduce;  // the key holds a space
    w_.Root = w_.Key;
    found_ = stage_.LookupWord(w_);
    return found_ ? Next::kConfirm : Next::kReduce;
  }

  // The first word of a sentence has its capital from its place: where its
  // written form only splits into a compound ("Koenntest" as "Koenn" and
  // "Test"), or is a noun before a subject pronoun ("Wuerden Sie ...?"),
  // and its small-letter form is a verb form, the verb is the reading.
  void PreferSmallLetterVerb() {
    if (!first_ || w_.Key == w_.Text || !IsEmptyOrHasNoSpace(w_.Key)) return;
    if (w_.Root.find('|') == std::string::npos && !(w_.Type == "SS" && SubjectPronounNext())) {
      return;
    }
    const CWord compound(w_);
    w_.Root = w_.Key;
    if (stage_.LookupRoot(node_, w_) && w_.Root.find('|') == std::string::npos &&
        IsVerbReading(w_.Type)) {
      return;
    }
    w_.Root = compound.Root;
    w_.EntryData = compound.EntryData;
    w_.Type = compound.Type;
    w_.Gender = compound.Gender;
    w_.Number = compound.Number;
    w_.Person = compound.Person;
    w_.Tense = compound.Tense;
    w_.Mood = compound.Mood;
    w_.PluralMark = compound.PluralMark;
    w_.FeminineMark = compound.FeminineMark;
    w_.Prefix = compound.Prefix;
  }

  bool SubjectPronounNext() const {
    const WordNode* next = node_ ? node_->Next() : nullptr;
    if (!next || !next->Word()) return false;
    const std::string& text = next->Word()->Text;
    for (const char* pronoun : {"ich", "du", "er", "sie", "es", "wir", "ihr", "Sie", "man"}) {
      if (text == pronoun) return true;
    }
    return false;
  }

  static bool IsVerbReading(const std::string& type) {
    for (const char* verb : {"VT", "VI", "VR", "VA", "HT", "HI", "BE", "HA"}) {
      if (type == verb) return true;
    }
    return false;
  }

  // A German word that no look-up found, written with "ss" for a sharp s
  // or with a sharp s for "ss", is its entry in the other spelling: first
  // as written, then in small letters, each as an entry of its own and then
  // reduced. The word keeps its text; when nothing is found, the root is
  // the key again, as the look-ups before left it.
  bool RespelledLookup() {
    for (const std::string* spelling : {&w_.Text, &w_.Key}) {
      if (spelling == &w_.Key && w_.Key == w_.Text) break;
      const std::string respelled = SharpSRespelling(*spelling);
      if (respelled.empty() || !IsEmptyOrHasNoSpace(respelled)) continue;
      w_.Root = respelled;
      if (stage_.LookupWord(w_)) return true;
      w_.Root = respelled;
      if (RootWithCompound()) return true;
    }
    w_.Root = w_.Key;
    return false;
  }

  // A plain two-letter reading of an ordinary word still goes through the
  // reduction, which gives it its features.
  Next Confirm() {
    if (w_.CaseClass != 1 && w_.Type.size() == 2 && !german_ &&
        w_.Root.find('$') == std::string::npos) {
      return Next::kReduce;
    }
    return Next::kFallbacks;
  }

  Next Reduce() {
    const bool try_root =
        IsEmptyOrHasNoSpace(w_.Root) &&
        (!found_ || (!IsTypeInList(NoReductionTypes(), w_.Type) &&
                     (w_.Root == w_.Key || w_.CaseClass == 1 || w_.CaseClass == 2)));
    if (try_root) {
      if (found_) {
        stage_.ReduceFoundWord(w_);  // the word stays found whatever it gives
        return Next::kFallbacks;
      }
      found_ = stage_.LookupRoot(node_, w_);
    }
    if (!found_ &&
        (w_.CaseClass == 3 || w_.Type == "NP" || (HasSpace(w_.Text) && w_.CaseClass == 0))) {
      KeepAsWritten("NP");  // a proper noun
      CountNotFound();
      return Next::kFinish;
    }
    return Next::kFallbacks;
  }

  Next Fallbacks() {
    if (w_.Root.size() == 1) {
      if (!w_.Category.empty()) w_.Category += ';';
      w_.Category += w_.Text == w_.Key ? "LL" : "LU";
      if (!found_) {
        KeepAsWritten("SS");
        w_.LookedUp = true;
        found_ = true;
      }
      return Next::kLastResort;
    }
    if (found_) return Next::kLastResort;
    found_ = stage_.LookupByAlias(w_) || stage_.LookupByLanguageSuffix(w_, node_) ||
             stage_.LookupByLanguagePrefix(w_, node_);
    if (!found_ && w_.CaseClass == 1 && IsEmptyOrHasNoSpace(w_.Root) && w_.Root.size() < 6 &&
        NotAllUpperCase() && !w_.RomanNumeral) {
      KeepAsWritten("NP");  // an acronym keeps its letters
      CountNotFound();
    }
    return Next::kLastResort;
  }

  void LastResort() {
    // Italian superlatives of a word no strategy found: bellissimo is tried
    // as bello, bella and belle.
    if (!found_ && stage_.Language().IsItalian() &&
        (w_.Key.ends_with("issimo") || w_.Key.ends_with("issima"))) {
      const std::string base = w_.Key.substr(0, w_.Key.size() - 6);
      const std::string root = w_.Root;
      for (const char ending : {'o', 'a', 'e'}) {
        w_.Root = base + ending;
        found_ = stage_.LookupWord(w_);
        if (found_) break;
      }
      if (found_) {
        w_.Type = "AA";
        w_.PrefixTranslation = kSuperlativeTemplate;
        w_.LookedUp = true;
        w_.Translation.clear();
      } else {
        w_.Root = root;
      }
    }
    if (found_ || w_.Resolved) return;
    if (w_.RomanNumeral) {
      w_.Translation = w_.Root;
      w_.OriginalTranslation = w_.Translation;
      w_.Type = "NN";
    } else if (w_.CaseClass == 0) {
      w_.Type = "NP";
      w_.Translation = w_.Text;
      w_.OriginalTranslation = w_.Translation;
    } else if (w_.CaseClass == 1) {
      KeepAsWritten("SS");
    } else {
      w_.Type = "SS";
      const CTranslationUser* user = stage_.User;
      w_.Translation = user ? user->BeginNFMark + w_.Text + user->EndNFMark : w_.Text;
      w_.OriginalTranslation = w_.Translation;
    }
    CountNotFound();
    w_.Resolved = true;
  }

  void Finish() {
    if (w_.PluralMark) w_.Number = 1;
    if (w_.FeminineMark) w_.Gender = 1;
    if (w_.Type.empty()) w_.Type = "SS";
    if (w_.Ordinal) {
      if (w_.Type == "NP") {
        w_.Type = "GV";
      } else if (IsTypeInList(kOrdinalNounTypes, w_.Type)) {
        w_.Type = "GW";
      } else if (w_.Text != w_.Root && w_.CaseClass == 0) {
        w_.Type = "GV";
        w_.Translation = w_.Text;
        w_.Resolved = true;
      } else {
        w_.Type = w_.Type == "ST" ? "GB" : "GW";
      }
    }
    w_.LookedUp = true;
  }

  // A capitalised word no dictionary knows, inside a sentence, is a name:
  // it is known for the untranslatable-sentence verdict and for the
  // caller's list of words not found.
  void CountNotFound() {
    if (CapitalisedInsideSentence() || ListedName() || IsCompoundSentinel(w_.Text)) return;
    w_.NotFound = true;
    ++stage_.WordsNotFound;
    if (stage_.User) stage_.User->AddNotFoundWord(w_.Text);
  }

  void Compound() { ApplyCompoundRule(stage_.User, w_); }

  CFindWordSentenceInDict& stage_;
  WordNode* node_;
  CWord& w_;
  const bool german_;
  const bool first_;
  bool found_ = false;
};

CFindWordSentenceInDict::CFindWordSentenceInDict(CTranslationUser* user, COracion* sentence)
    : CScanWordsInDictionary(user, sentence, nullptr) {}

WordNode* CFindWordSentenceInDict::Step(WordNode* node, CWord* word) {
  if (word->NoLookup || word->LookedUp) return node;
  ++WordsSeen;
  if (User) User->AddTranslatedWord(word->Text);
  WordLookup(*this, node, *word).Run();
  return node;
}

}  // namespace qob
