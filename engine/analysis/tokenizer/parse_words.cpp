#include "qob/analysis/parse_words.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/system/pump.h"
#include "qob/analysis/source_language.h"
#include "qob/pattern/sgrep_array.h"
#include "qob/pattern/text_utils.h"
#include "qob/translation_user.h"
#include "token_list.h"

namespace qob {
namespace {

// Token classes with a meaning of their own in the word pass.
constexpr int kPendingSecond = 0;
constexpr int kParentheses = 44;
constexpr int kDoubleQuotes = 46;
constexpr int kApostrophes = 47;
constexpr int kPendingLeading = 49;
constexpr int kHyphenated = 50;
constexpr int kNotTranslated = 39;  // the class of a not-translate word
constexpr int kUnclassified = 43;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The token classes this thread found (one look-up of the thread's storage
// per call).
[[gnu::noinline]] FirstMatchMemo& KnownClasses() {
  thread_local FirstMatchMemo memo;
  return memo;
}

// The state of the word pass.
class WordMaker {
 public:
  WordMaker(COracion& sentence, const CSGrepArray* classes) : sentence_(sentence), classes_(classes) {}

  int ClassOf(const std::string& text) const {
    return classes_ ? KnownClasses().FindFirstMatch(*classes_, text) : -1;
  }

  // A new word of `text` filled by its class, with the pending texts.
  std::unique_ptr<CWord> Make(const std::string& text, int class_id) {
    auto word = std::make_unique<CWord>(text);
    CParseWordsInSentence::SetWordByTokenClass(class_id < 0 ? kUnclassified : class_id, *word);
    if (!pending_leading_.empty()) word->LeadingText = std::exchange(pending_leading_, {});
    if (!pending_second_.empty()) word->PendingText = std::exchange(pending_second_, {});
    return word;
  }

  void Append(std::unique_ptr<CWord> word) {
    last_ = word.get();
    sentence_.Words.AddTail(std::move(word));
  }

  // An enclosed group: after the last word made, or before the first. A
  // place that holds a group already keeps it: the new group goes to a word
  // of its own that prints nothing but the group (so "the (house) (dog)"
  // loses neither).
  void Enclosed(const std::string& text, int class_id, int kind) {
    std::string inner = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
    if (last_ ? last_->AttachedKind > 0 : sentence_.LeadingEnclosedKind > 0) {
      auto carrier = std::make_unique<CWord>(text);
      carrier->TokenClass = class_id;
      carrier->Type = "GG";
      carrier->CaseClass = 2;
      carrier->NoLookup = true;
      carrier->LookedUp = true;
      carrier->Resolved = true;
      Append(std::move(carrier));
    }
    if (last_) {
      last_->AttachedText = std::move(inner);
      last_->AttachedKind = kind;
    } else {
      sentence_.LeadingEnclosedText = std::move(inner);
      sentence_.LeadingEnclosedKind = kind;
    }
  }

  void Finish() {
    if (last_ && !pending_leading_.empty()) last_->TrailingText += pending_leading_;
  }

  std::string pending_leading_;
  std::string pending_second_;

 private:
  COracion& sentence_;
  const CSGrepArray* classes_;
  CWord* last_ = nullptr;  // the last word made; owned by the sentence
};

}  // namespace

CParseWordsInSentence::CParseWordsInSentence(CTranslationUser* user, COracion* sentence,
                                             int32_t flag)
    : CStepInSentence(user, sentence), flag_(flag), begin_mark_("["), end_mark_("]") {
  if (user) {
    begin_mark_ = user->BeginNTMark;
    end_mark_ = user->EndNTMark;
  }
  classes_ = SourcePatternArray(user, 3);
}

void CParseWordsInSentence::SetMarks(std::string begin, std::string end) {
  begin_mark_ = std::move(begin);
  end_mark_ = std::move(end);
}

void CParseWordsInSentence::Run() {
  if (!Sentence) return;
  COracion& sentence = *Sentence;
  if (flag_ == 0) ReplaceAll(sentence.Text, "\\tab ", "\t");

  tokenizer::TokenList tokens =
      tokenizer::CutText(sentence.Text, begin_mark_, end_mark_, kSeparators);
  tokenizer::SplitColonsAndControlWords(tokens);
  tokenizer::Recorded recorded;
  tokenizer::JoinGroupsAndSpans(tokens, recorded, kSeparators);

  WordMaker maker(sentence, classes_);
  // Both records are in ascending token order.
  size_t next_span = 0;
  size_t next_markup = 0;
  // Whether the token before was a gap (class 0): a gap of mixed blanks
  // and tabs comes in one token per run of one character, and is one gap.
  bool after_gap = false;
  for (size_t i = 0; i < tokens.size(); ++i) {
    platform::system::PumpMessages();
    const std::string& text = tokens[i].text;
    const bool not_translated =
        next_span < recorded.not_translate.size() && recorded.not_translate[next_span] == i;
    if (not_translated) ++next_span;
    int class_id = maker.ClassOf(text);
    const bool continues_gap = std::exchange(after_gap, class_id == kPendingSecond && !not_translated);

    if (flag_ != 0) {
      if (class_id > 0) maker.Append(maker.Make(text, class_id));
      continue;
    }
    // A span the user marked is one word as written, whatever its text
    // looks like to the patterns.
    if (not_translated) class_id = kNotTranslated;

    switch (class_id) {
      case kPendingSecond:
        // The gap before the next word; the output prints one that holds a
        // tab as written ("Name:<tab>John").
        if (continues_gap) {
          maker.pending_second_ += text;
        } else {
          maker.pending_second_ = text;
        }
        continue;
      case kParentheses:
      case kDoubleQuotes:
      case kApostrophes:
        maker.Enclosed(text, class_id, class_id == kParentheses ? 1 : class_id == kDoubleQuotes ? 2 : 3);
        continue;
      case kPendingLeading:
        maker.pending_leading_ = text;
        continue;
      case kHyphenated: {
        std::vector<std::string> pieces;
        TokenizeText(text, pieces, "-");
        for (const std::string& piece : pieces) maker.Append(maker.Make(piece, maker.ClassOf(piece)));
        continue;
      }
      default:
        break;
    }
    std::unique_ptr<CWord> word = maker.Make(text, class_id);
    while (next_markup < recorded.markups.size() && recorded.markups[next_markup].position < i) {
      ++next_markup;
    }
    if (next_markup < recorded.markups.size()) {
      const tokenizer::Markup& markup = recorded.markups[next_markup];
      if (markup.position == i && markup.word == word->Text) word->ChosenMeaning = markup.meaning;
    }
    if (not_translated) {
      word->Translation = text;
      word->Text.clear();
      word->Key.clear();
      word->Root.clear();
      word->Type = "NP";
      word->NoLookup = true;
      word->LookedUp = true;
      word->Resolved = true;
    }
    if (word->Text == "--") word->Type = "GZ";
    maker.Append(std::move(word));
  }
  if (flag_ == 0) maker.Finish();
}

}  // namespace qob
