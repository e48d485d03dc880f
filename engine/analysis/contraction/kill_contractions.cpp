/*
 * Prepares a sentence's text for analysis. It first moves runs of the edge mark at either end of
 * the text into the sentence's LeadingMarks and TrailingMarks. It then runs the source pattern
 * array over each stretch of text outside the user's untranslated spans, and copies each span as
 * written. If any pattern application reports its limit, the sentence is stopped and keeps the
 * caller's text, or its own text when that is empty. The marks are "[" and "]" unless a user
 * supplies its own, and SetMarks can replace them before Run.
 */
#include "qob/analysis/kill_contractions.h"

#include <utility>

#include "qob/analysis/not_translate_marks.h"
#include "qob/analysis/source_language.h"
#include "qob/pattern/sgrep_array.h"
#include "qob/translation_user.h"

namespace qob {

CKillContractionsInSentence::CKillContractionsInSentence(CTranslationUser* user,
                                                         COracion* sentence)
    : CStepInSentence(user, sentence), begin_mark_("["), end_mark_("]") {
  // With no user, the default marks stay in place.
  if (user) {
    begin_mark_ = user->BeginNTMark;
    end_mark_ = user->EndNTMark;
  }
  patterns_ = SourcePatternArray(user, 0);
}

void CKillContractionsInSentence::SetMarks(std::string begin, std::string end) {
  begin_mark_ = std::move(begin);
  end_mark_ = std::move(end);
}

// `limit` only ever becomes true, so a limit reached on any piece of the sentence is still
// reported after the later pieces are rewritten.
std::string CKillContractionsInSentence::Rewrite(std::string text, bool& limit) const {
  bool reached = false;
  if (patterns_) patterns_->Apply(text, true, reached);
  limit = limit || reached;
  return text;
}

void CKillContractionsInSentence::Run() {
  if (!Sentence) return;
  COracion& sentence = *Sentence;
  std::string& text = sentence.Text;
  size_t first = 0;
  while (first < text.size() && text[first] == kEdgeMark) ++first;
  sentence.LeadingMarks.append(first, kEdgeMark);
  text.erase(0, first);
  size_t last = text.size();
  while (last > 0 && text[last - 1] == kEdgeMark) --last;
  sentence.TrailingMarks.append(text.size() - last, kEdgeMark);
  text.erase(last);

  // Every span the user marked stays as written, marks included, as the
  // tokenizer reads the spans, and so do addresses and paths; the text
  // between them is rewritten.
  std::string out;
  bool limit = false;
  size_t at = 0;
  for (const NotTranslateSpan& span : FindUntranslatedSpans(text, begin_mark_, end_mark_)) {
    out += Rewrite(text.substr(at, span.begin - at), limit);
    // An opened span that is never closed runs to the end of the text. It is copied unchanged, and
    // nothing after it is rewritten.
    if (span.end == std::string::npos) {
      at = text.size();
      out.append(text, span.begin);
      break;
    }
    at = span.After(end_mark_.size());
    out.append(text, span.begin, at - span.begin);
  }
  // With no spans, `at` stays 0 and the whole text is rewritten, even when it is empty. When the
  // last span ends exactly at the end of the text, no rewrite follows it.
  if (at < text.size() || at == 0) out += Rewrite(text.substr(at), limit);
  // On a limit, the text keeps only the stripping of its edge marks. The rewritten `out` is
  // dropped.
  if (limit) {
    sentence.TranslatedText = sentence.CallerText.empty() ? text : sentence.CallerText;
    sentence.Stop = true;
    return;
  }
  text = std::move(out);
}

}  // namespace qob
