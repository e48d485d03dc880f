// Stage 29: the translated text of a sentence, built from its words.
#include <memory>
#include <string>
#include <string_view>

#include "platform/text/case_table.h"
#include "qob/lookup/nested_translation.h"
#include "qob/output/output_stages.h"

namespace qob {
namespace {

// A type is in a list when its text occurs in it (an empty type is in every
// list).
bool TypeIn(const std::string& type, const std::string& list) {
  return list.find(type) != std::string::npos;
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

// Marks printed with the spacing the source gave them: quotes and brackets
// that are words of their own (token class 1), currency signs (class 36)
// and the hyphen of a compound ("well-known" is not "well- known").
bool SpacedAsWritten(const CWord& w) {
  return w.TokenClass == 1 || w.TokenClass == 36 || w.Text == "-";
}

// A decimal separator between digits ("3,5" cut at its comma) joins the
// number's parts again.
bool IsNumberPart(const CWord& printed, const CWord& next) {
  return (printed.Text == "," || printed.Text == ".") && next.TokenClass == 8;
}

// The Spanish opening marks.
constexpr char kOpeningQuestion = '\xBF';
constexpr char kOpeningExclamation = '\xA1';

}  // namespace

CMakeTranslatedSentence::CMakeTranslatedSentence(CTranslationUser* user, COracion* sentence)
    : CStepInSentence(user, sentence), Language(OutputLanguage::Of(user)) {}

namespace {

// The translation of an enclosed group, a sentence of its own. Past the
// nesting limit the group is printed as written.
std::string TranslateGroup(CTranslationUser* user, const std::string& text) {
  std::unique_ptr<COracion> group = TranslateNestedSentence(user, text);
  return group ? group->TranslatedText : text;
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

WordNode* CMakeTranslatedSentence::NextToPrint(WordNode* next, const CWord& printed,
                                               std::string& out) const {
  // Deleted words print nothing at all here.
  while (next && next->Word() && next->Word()->Deleted) next = next->Next();
  if (!next) return nullptr;
  if (const CWord* next_word = next->Word();
      next_word && (SpacedAsWritten(printed) || SpacedAsWritten(*next_word) ||
                    IsNumberPart(printed, *next_word))) {
    // As the source had it: a blank before the next word when one stood
    // there (the tokenizer keeps it as the word's pending text).
    if (!next_word->PendingText.empty()) AppendSpace(out);
    return next;
  }
  const std::string& next_type = next->Word() ? next->Word()->Type : std::string();
  const bool no_space = TypeIn(next_type, Language.Space1Types) ||
                        TypeIn(printed.Type, Language.Space2Types) ||
                        TypeIn(next_type, Language.Space2Types);
  if (!no_space) AppendSpace(out);
  return next;
}

void CMakeTranslatedSentence::Run() {
  if (!Sentence) return;
  COracion& s = *Sentence;
  std::string& out = s.TranslatedText;
  out.clear();
  // The Spanish opening marks go in front of everything printed before
  // their "?" or "!", the latest in front: collected here in the order met
  // and put in front, reversed, at the end (the same text, without moving
  // it for every mark).
  std::string opening_marks;
  std::string previous;  // the last translation printed
  bool started = false;
  // A line can hold more than one sentence ("It is big. The dog ..."): a
  // word written with a capital right after a full stop, question or
  // exclamation mark starts a sentence of its own and keeps its capital.
  bool after_sentence_end = false;

  if (s.LeadingEnclosedKind > 0) {
    AppendGroup(User, out, s.LeadingEnclosedText, s.LeadingEnclosedKind, false);
  }

  WordNode* node = s.Words.Head();
  while (node) {
    CWord* w = node->Word();
    if (!w) {
      node = node->Next();
      continue;
    }
    out += w->LeadingText;
    WordNode* next = node->Next();
    if (w->Deleted || w->Translation.empty()) {
      out += w->TrailingText;
      // A word without a translation prints nothing of its own, but an
      // enclosed group after it is the reader's text all the same.
      if (w->Deleted || w->AttachedKind <= 0) {
        node = next;
        continue;
      }
      AppendGroup(User, out, w->AttachedText, w->AttachedKind, true);
      previous.clear();
      node = NextToPrint(next, *w, out);
      continue;
    }
    // A first word that the next word marks as an article to drop.
    const CWord* next_word = next ? next->Word() : nullptr;
    if (!started && next_word && next_word->InsertNumber == 1 && next_word->FirstNotArticle) {
      w->Deleted = true;
      out += w->TrailingText;
      AppendSpace(out);
      node = next;
      continue;
    }
    // Two words in a row with the same translation print it once; a group
    // after the second still comes out.
    if (!previous.empty() && w->Translation == previous) {
      if (w->AttachedKind > 0) {
        AppendGroup(User, out, w->AttachedText, w->AttachedKind, true);
        previous.clear();
        node = NextToPrint(next, *w, out);
        continue;
      }
      node = next;
      continue;
    }
    previous = w->Translation;

    if (s.AllUpperCase == 1) {
      w->Translation = platform::text::ToUpper(w->Translation);
    } else {
      if (!started) {
        if (s.FirstCapital == 1) CapitaliseFirst(w->Translation);
        started = true;
      } else if (after_sentence_end && w->CaseClass == 0) {
        CapitaliseFirst(w->Translation);
      }
      // A name printed as written ("iPod", "e.g.") keeps its case.
      const bool name_as_written = w->Type == "NP" && w->Translation == w->Text;
      if (TypeIn(w->Type, Language.CapitalTypes) && w->TokenClass != 39 && w->TokenClass != 43 &&
          !name_as_written && w->Translation.find_first_of(" -") == std::string::npos &&
          !w->Root.empty()) {
        CapitaliseFirst(w->Translation);
      } else if (w->CaseClass == 1 && w->Key.size() > 1 &&
                 w->Key.find(' ') == std::string::npos) {
        w->Translation = platform::text::ToUpper(w->Translation);
      }
    }

    after_sentence_end = w->Translation == "." || w->Translation == "?" || w->Translation == "!";
    if (w->Quoted) out += '"';
    out += w->Translation;
    if (w->Quoted) out += '"';
    if (Language.IsSpanish()) {
      if (w->Translation == "?") opening_marks += kOpeningQuestion;
      if (w->Translation == "!") opening_marks += kOpeningExclamation;
    }
    out += w->TrailingText;
    if (w->AttachedKind > 0) {
      AppendGroup(User, out, w->AttachedText, w->AttachedKind, true);
      // A word after the group is no repetition of the word before it.
      previous.clear();
    }
    node = NextToPrint(next, *w, out);
  }
  out.insert(out.begin(), opening_marks.rbegin(), opening_marks.rend());
}

}  // namespace qob
