// Stage 29: the translated text of a sentence, built from its words.
#include <memory>
#include <string>
#include <string_view>

#include "platform/text/case_table.h"
#include "qob/lookup/nested_translation.h"
#include "qob/output/output_stages.h"
#include "qob/output/written_case.h"
#include "marks.h"
#include "qob/word.h"

namespace qob {
namespace {

bool HasLetterOrDigit(std::string_view text);

// Whether a word's type is in a settings list (spacing, capitals). A word
// without a type that prints letters or digits is one a rule inserted and
// no dictionary holds: it is a word of the text, in no list, so that it is
// spaced and cased like its neighbours rather than glued to them.
bool WordIn(const CWord& w, const std::string& list) {
  if (w.Type.empty() && HasLetterOrDigit(w.Translation)) return false;
  return IsTypeInList(list, w.Type);
}

void CapitaliseFirst(std::string& text) {
  if (!text.empty()) {
    text[0] = static_cast<char>(platform::text::ToUpper(static_cast<unsigned char>(text[0])));
  }
}

// A space, unless the text is empty or ends with one.
void AppendSpace(std::string& out) {
  if (!out.empty() && out.back() != ' ') out += ' ';
}

// The marks printed around an enclosed group, by its kind.
struct GroupMarks {
  const char* opening;        // when the group opens the sentence
  const char* after_word;     // when it follows a word
  const char* closing;
};

GroupMarks MarksOf(int32_t kind) {
  switch (kind) {
    case 1:
      return {"(", " (", ")"};
    case 2:
      return {"\"", " \"", "\""};
    case 3:
      return {"'", " '", "'"};
    case 4:
      return {"[", " [", "]"};
    default:
      return {"", "", ""};
  }
}

bool HasLetterOrDigit(std::string_view text) {
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (platform::text::IsLetter(b) || platform::text::IsDigit(b)) return true;
  }
  return false;
}

// Marks printed with the spacing the source gave them: marks of token
// class 1 that neither open nor close, signs (class 7: "*big*", "1 + 2"),
// currency signs (class 36), signs no class fits ("~", "**") and the
// hyphen of a compound ("well-known" is not "well- known").
bool SpacedAsWritten(const CWord& w) {
  return w.TokenClass == 1 || w.TokenClass == 7 || w.TokenClass == 36 || w.Text == "-" ||
         (w.TokenClass == 43 && !HasLetterOrDigit(w.Translation));
}

// A decimal separator between digits ("3,5" cut at its comma) joins the
// number's parts again.
bool IsNumberPart(const CWord& printed, const CWord& next) {
  return (printed.Text == "," || printed.Text == ".") && next.TokenClass == 8;
}

bool HasLetter(std::string_view text) {
  for (const char c : text) {
    if (platform::text::IsLetter(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

// The word as the source wrote it, in small letters: what tells a
// repetition the translation made from one the source made.
std::string SourceForm(const CWord& w) {
  return platform::text::ToLower(w.Text.empty() ? w.OriginalTranslation : w.Text);
}

// A French object pronoun that spells its subject ("nous nous levons",
// "vous vous mariez") is the reflexive of a pronoun the translation put in,
// not a repetition of it.
bool ReflexiveAfterItsSubject(const CWord& w) {
  if (w.Type != "OD" && w.Type != "OI") return false;
  const std::string t = platform::text::ToLower(w.Translation);
  return t == "nous" || t == "vous";
}

// Marks that end a clause: a separable verb's particle goes before them.
bool EndsClause(const std::string& translation) {
  return translation.size() == 1 &&
         std::string_view(",.?!;:").find(translation[0]) != std::string_view::npos;
}

// Conjunctions after which a German clause puts its finite verb last,
// where a particle joins the verb ("weil der Zug abfährt").
bool OpensVerbLastClause(std::string_view translation) {
  const std::string first = platform::text::ToLower(
      std::string(translation.substr(0, translation.find(' '))));
  for (const std::string_view c : {"weil", "dass", "wenn", "ob", "als", "obwohl", "während",
                                   "bevor", "nachdem", "damit", "sobald", "bis", "falls",
                                   "seit", "seitdem", "solange", "da"}) {
    if (first == c) return true;
  }
  return false;
}

// `particle` in front of the last word of `translation` (the finite verb
// of a verb-last clause).
// A particle that is a word of its own (the infinitive of a future) keeps
// a blank before the verb ("weil ich kommen werde").
void JoinBeforeLastWord(std::string& translation, const std::string& particle, bool word) {
  const size_t blank = translation.rfind(' ');
  translation.insert(blank == std::string::npos ? 0 : blank + 1, word ? particle + ' ' : particle);
}

}  // namespace

CMakeTranslatedSentence::CMakeTranslatedSentence(CTranslationUser* user, COracion* sentence)
    : CStepInSentence(user, sentence), Language(OutputLanguage::Of(user)) {}

namespace {

// The translation of an enclosed group, a sentence of its own; at the
// nesting limit its inner groups are translated in one loop rather than as
// deeper sentences (nested_translation.h).
std::string TranslateGroup(CTranslationUser* user, const std::string& text) {
  return TranslateNestedText(user, text);
}

void AppendGroup(CTranslationUser* user, std::string& out, const std::string& text, int32_t kind,
                 bool after_word) {
  const GroupMarks marks = MarksOf(kind);
  const std::string translation = TranslateGroup(user, text);
  std::string_view opening = after_word ? marks.after_word : marks.opening;
  // After a space already printed (a group that follows a word without a
  // translation of its own) the group's leading space is not doubled.
  if (!opening.empty() && opening.front() == ' ' && (out.empty() || out.back() == ' ')) {
    opening.remove_prefix(1);
  }
  out += opening;
  out += translation;
  out += marks.closing;
}

}  // namespace

namespace {

// The state of one run of stage 29.
class SentencePrinter {
 public:
  SentencePrinter(CTranslationUser* user, COracion& s, const OutputLanguage& language)
      : user_(user), s_(s), language_(language), out_(s.TranslatedText) {}

  void Print();

 private:
  // Appends `text`, after the blank owed before it.
  void Append(std::string_view text) {
    if (text.empty()) return;
    Flush();
    out_ += text;
  }
  void Flush() {
    if (!tab_gap_.empty() && !out_.empty()) {
      // A gap of the source that holds a tab is its layout (a label and
      // its value, columns): printed as written, in place of the blank.
      out_ += tab_gap_;
    } else if (blank_owed_) {
      AppendSpace(out_);
    }
    blank_owed_ = false;
    tab_gap_.clear();
  }
  void Group(const CWord& w) {
    Flush();
    AppendGroup(user_, out_, w.AttachedText, w.AttachedKind, true);
  }
  // Whether a blank goes between `printed` (of role `role`) and `next`.
  bool BlankBetween(const CWord& printed, output::MarkRole role, const CWord& next) const;
  // The node to print after `printed` (deleted words passed over), with the
  // blank owed before it; null at the end of the sentence.
  WordNode* Advance(WordNode* next, const CWord& printed, output::MarkRole role);
  // The target's letter case on `w`'s translation.
  void ApplyCase(CWord& w);
  // A separable verb's particle no rule placed: joined to the verb when
  // the verb ends a verb-last clause, else kept for the clause's end.
  void PlaceParticle(CWord& w, const WordNode* next);
  // Writes the particles kept for the end of the clause.
  void WriteParticles() {
    if (particles_.empty()) return;
    AppendSpace(out_);
    out_ += particles_;
    particles_.clear();
  }

  CTranslationUser* user_;
  COracion& s_;
  const OutputLanguage& language_;
  std::string& out_;
  bool blank_owed_ = false;
  // The source's gap before the word being printed when it holds a tab;
  // the next Flush prints it.
  std::string tab_gap_;
  std::string previous_;         // the last translation printed
  std::string previous_source_;  // the source word that gave it
  const CWord* last_printed_ = nullptr;
  output::MarkRole last_role_ = output::MarkRole::kNone;
  // The first word with letters takes the sentence's first capital.
  bool started_ = false;
  // A line can hold more than one sentence ("It is big. The dog ..."): a
  // word written with a capital after a full stop, question or exclamation
  // mark, or an opening quote, starts a sentence of its own and keeps its
  // capital.
  bool after_sentence_end_ = false;
  output::QuoteRoles quotes_;
  output::OpeningMarks opening_marks_;
  std::string particles_;        // particles owed to the clause's end
  bool clause_open_ = true;      // no word of the clause printed yet
  bool verb_last_clause_ = false;
};

bool SentencePrinter::BlankBetween(const CWord& printed, output::MarkRole role,
                                   const CWord& next) const {
  using output::MarkRole;
  // Quotation marks and brackets hug what they enclose; on their outer
  // side the blank is where the source had one (the tokenizer keeps it as
  // the next word's pending text), never before punctuation.
  const MarkRole next_role = quotes_.RoleOf(next.Translation);
  if (next_role == MarkRole::kClosing || role == MarkRole::kOpening) return false;
  if (next_role == MarkRole::kOpening) return !next.PendingText.empty();
  const bool no_space = WordIn(next, language_.Space1Types) ||
                        WordIn(printed, language_.Space2Types) ||
                        WordIn(next, language_.Space2Types);
  if (role == MarkRole::kClosing) return !no_space && !next.PendingText.empty();
  if (SpacedAsWritten(printed) || SpacedAsWritten(next) || IsNumberPart(printed, next)) {
    return !next.PendingText.empty();
  }
  return !no_space;
}

WordNode* SentencePrinter::Advance(WordNode* next, const CWord& printed, output::MarkRole role) {
  // Deleted words print nothing at all here.
  while (next && next->Word() && next->Word()->Deleted) next = next->Next();
  if (!next) return nullptr;
  // A node without a word has the empty type, which is in every list.
  blank_owed_ = next->Word() && BlankBetween(printed, role, *next->Word());
  return next;
}

namespace {

// A word written in capitals keeps them in its translation, stressed
// ("The DOG is big") or an abbreviation ("NATO", "UN" as "ONU"), unless it
// is an abbreviation that a longer word of its own translates: "TV" (no
// vowel) is "télé", "OK" "d'accord" (an apostrophe), in small letters.
bool KeepsCapitals(const CWord& w) {
  if (w.Translation.size() <= w.Key.size() + 1) return true;
  const bool no_vowel = w.Key.find_first_of("aeiouy") == std::string::npos;
  return !no_vowel && w.Translation.find('\'') == std::string::npos;
}

}  // namespace

void SentencePrinter::ApplyCase(CWord& w) {
  const bool letters = HasLetter(w.Translation);
  // A not-translate word (a user's span), an address or a path is printed
  // as written, in a sentence of any case.
  if (KeepsWrittenCase(w)) {
    started_ = started_ || letters;
  } else if (s_.AllUpperCase == 1) {
    w.Translation = platform::text::ToUpper(w.Translation);
  } else {
    if (!started_ && letters) {
      if (s_.FirstCapital == 1) CapitaliseFirst(w.Translation);
      started_ = true;
    } else if (after_sentence_end_ && letters && w.CaseClass == 0) {
      CapitaliseFirst(w.Translation);
    }
    // A name printed as written ("iPod", "e.g.") keeps its case.
    const bool name_as_written = w.Type == "NP" && w.Translation == w.Text;
    // A word no dictionary knows is not the target's noun: it keeps the
    // case it was written in.
    if (WordIn(w, language_.CapitalTypes) && w.TokenClass != 43 && !name_as_written &&
        !w.NotFound &&
        w.Translation.find_first_of(" -") == std::string::npos && !w.Root.empty()) {
      CapitaliseFirst(w.Translation);
    } else if (w.CaseClass == 1 && w.Key.size() > 1 && w.Key.find(' ') == std::string::npos &&
               KeepsCapitals(w)) {
      w.Translation = platform::text::ToUpper(w.Translation);
    }
  }
  if (letters) after_sentence_end_ = false;
  if (w.Translation == "." || w.Translation == "?" || w.Translation == "!") {
    after_sentence_end_ = true;
  }
}

void SentencePrinter::PlaceParticle(CWord& w, const WordNode* next) {
  if (w.Particle.empty()) return;
  while (next && (!next->Word() || next->Word()->Deleted || next->Word()->Translation.empty())) {
    next = next->Next();
  }
  const bool last = !next || EndsClause(next->Word()->Translation);
  if (last && verb_last_clause_) {
    JoinBeforeLastWord(w.Translation, w.Particle, w.ParticleIsWord);
  } else if (last) {
    w.Translation += ' ' + w.Particle;
  } else {
    if (!particles_.empty()) particles_ += ' ';
    particles_ += w.Particle;
  }
}

void SentencePrinter::Print() {
  using output::MarkRole;
  out_.clear();
  WordNode* node = s_.Words.Head();
  if (s_.LeadingEnclosedKind > 0) {
    AppendGroup(user_, out_, s_.LeadingEnclosedText, s_.LeadingEnclosedKind, false);
    // The blank after the group is the source's.
    while (node && node->Word() && node->Word()->Deleted) node = node->Next();
    blank_owed_ = node && node->Word() && !node->Word()->PendingText.empty();
  }
  while (node) {
    CWord* w = node->Word();
    if (!w) {
      node = node->Next();
      continue;
    }
    if (w->PendingText.find('\t') != std::string::npos) tab_gap_ = w->PendingText;
    Append(w->LeadingText);
    WordNode* next = node->Next();
    if (w->Deleted || w->Translation.empty()) {
      Append(w->TrailingText);
      // A word without a translation prints nothing of its own, but an
      // enclosed group after it is the reader's text all the same.
      if (w->Deleted || w->AttachedKind <= 0) {
        node = next;
        continue;
      }
      Group(*w);
      previous_.clear();
      node = Advance(next, *w, MarkRole::kNone);
      continue;
    }
    // A first word that the next word marks as an article to drop.
    const CWord* next_word = next ? next->Word() : nullptr;
    if (!started_ && next_word && next_word->InsertNumber == 1 && next_word->FirstNotArticle) {
      w->Deleted = true;
      Append(w->TrailingText);
      blank_owed_ = true;
      node = next;
      continue;
    }
    // Two source words that the translation made one (a phrase split in
    // two nodes, "tomorrow morning" as "mañana") print it once. A word the
    // source repeats, and numbers and signs, are the reader's text.
    if (!previous_.empty() && w->Translation == previous_ && HasLetter(previous_) &&
        SourceForm(*w) != previous_source_ && !ReflexiveAfterItsSubject(*w)) {
      Append(w->TrailingText);
      if (w->AttachedKind > 0) {
        Group(*w);
        previous_.clear();
        node = Advance(next, *w, MarkRole::kNone);
      } else {
        node = Advance(next, *last_printed_, last_role_);
      }
      continue;
    }
    // A conjunction may be translated with the comma before it (", weil"):
    // after the source's own comma that comma is not written again.
    if (w->Translation.rfind(", ", 0) == 0) {
      const size_t end = out_.find_last_not_of(' ');
      if (end != std::string::npos && out_[end] == ',') w->Translation.erase(0, 2);
    }
    // Such a conjunction opens a clause all the same.
    const bool comma_first = w->Translation.rfind(", ", 0) == 0;
    if (EndsClause(w->Translation) || comma_first) {
      WriteParticles();
      clause_open_ = true;
      verb_last_clause_ = false;
    }
    if (HasLetter(w->Translation)) {
      if (clause_open_) {
        verb_last_clause_ =
            OpensVerbLastClause(std::string_view(w->Translation).substr(comma_first ? 2 : 0));
      }
      clause_open_ = false;
      PlaceParticle(*w, next);
    }
    previous_ = w->Translation;
    previous_source_ = SourceForm(*w);
    const MarkRole role = quotes_.RoleOf(w->Translation);
    ApplyCase(*w);
    // A quotation opens with a capital where the source gave it one.
    if (role == MarkRole::kOpening) after_sentence_end_ = true;

    Flush();
    if (language_.IsSpanish()) {
      opening_marks_.BeforeWord(out_.size(),
                                role == MarkRole::kOpening || HasLetter(w->Translation));
    }
    if (w->Quoted) out_ += w->QuoteMark;
    out_ += w->Translation;
    out_ += w->OrdinalEndingIn(language_.Code);
    if (w->Quoted) out_ += w->QuoteMark;
    quotes_.Printed(w->Translation);
    if (language_.IsSpanish()) opening_marks_.AfterWord(w->Translation, role, out_.size());
    Append(w->TrailingText);
    if (w->AttachedKind > 0) {
      Group(*w);
      // A word after the group is no repetition of the word before it.
      previous_.clear();
    }
    last_printed_ = w;
    last_role_ = role;
    node = Advance(next, *w, role);
  }
  WriteParticles();
  out_ = opening_marks_.Apply(std::move(out_));
}

}  // namespace

void CMakeTranslatedSentence::Run() {
  if (!Sentence) return;
  SentencePrinter(User, *Sentence, Language).Print();
}

}  // namespace qob
