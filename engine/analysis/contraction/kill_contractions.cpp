#include "qob/analysis/kill_contractions.h"

#include <utility>

#include "qob/analysis/source_language.h"
#include "qob/pattern/sgrep_array.h"
#include "qob/translation_user.h"

namespace qob {

CKillContractionsInSentence::CKillContractionsInSentence(CTranslationUser* user,
                                                         COracion* sentence)
    : CStepInSentence(user, sentence), begin_mark_("["), end_mark_("]") {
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

std::string CKillContractionsInSentence::Rewrite(std::string text) const {
  if (patterns_) patterns_->Apply(text, true);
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

  constexpr size_t npos = std::string::npos;
  const size_t a = begin_mark_.empty() ? npos : text.find(begin_mark_);
  const size_t b = end_mark_.empty() ? npos : text.find(end_mark_);
  if (a == npos || b == 0 || (b != npos && b < a)) {
    // No span; or an end mark first: then there is no span to keep, and
    // the text is rewritten once, whole.
    text = Rewrite(std::move(text));
  } else if (b == npos) {
    text = Rewrite(text.substr(0, a)) + text.substr(a);
  } else {
    // The span keeps the characters from the begin mark through the first
    // character of the end mark.
    text = Rewrite(text.substr(0, a)) + text.substr(a, b - a + 1) + Rewrite(text.substr(b + 1));
  }
}

}  // namespace qob
