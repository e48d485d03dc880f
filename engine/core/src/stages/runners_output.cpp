// Runners of the output and statistics codes: assembly, details, the
// choice among alternative translations, n-gram evaluation and the
// translation by the best grammatical reading.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "qob/insertion/insertion_stages.h"
#include "qob/output/output_stages.h"
#include "qob/output/written_case.h"
#include "qob/stages/simple_stages.h"
#include "qob/stages/stage_rules.h"
#include "qob/stages/step.h"
#include "qob/stages/translation_modes.h"
#include "qob/statistics/alternatives.h"
#include "qob/statistics/ngram_scoring.h"
#include "qob/translation_user.h"
#include "stage_runners.h"

namespace qob {
namespace {

// At most this many pieces of one expansion or candidates of one reading
// are looked at (their counts are 16-bit).
constexpr size_t kMaxPieces = UINT16_MAX;

void PutAccidents(CTranslation& mode) {
  RunPass<CPutGramaticalAccidentInTranslateSentence>(mode);
}

// Every alternative of `text`: expanded at "!!", each piece again at "&&";
// duplicates dropped, the order kept.
std::vector<std::string> CollectAlternatives(CTranslation& mode, const std::string& text) {
  std::vector<std::string> alternatives;
  std::unordered_set<std::string> seen;
  CMakeDiferentTranslationSentences outer(mode.User, mode.Sentence);
  outer.BuildAlternatives(text, "!!");
  const size_t pieces = std::min(outer.Candidates.size(), kMaxPieces);
  for (size_t i = 0; i < pieces; ++i) {
    CMakeDiferentTranslationSentences inner(mode.User, mode.Sentence);
    inner.BuildAlternatives(outer.Candidates[i], "&&");
    const size_t count = std::min(inner.Candidates.size(), kMaxPieces);
    for (size_t j = 0; j < count; ++j) {
      if (seen.insert(inner.Candidates[j]).second) alternatives.push_back(inner.Candidates[j]);
    }
  }
  return alternatives;
}

}  // namespace

// 29: the sentence assembled from its words.
void RunAssembly(CTranslation& mode, StageRunState&) {
  mode.User->AssemblySignature = GetTypeSignature(mode.Sentence);
  RunPass<CMakeTranslatedSentence>(mode);
}

// 30: the finishing details, capitals, and the sentence's accidents.
void RunDetails(CTranslation& mode, StageRunState&) {
  RunPass<CPutDetailsInSentence>(mode);
  if (mode.Sentence->AllUpperCase == 1) {
    ApplyCapitalsFix(mode.Sentence->TranslatedText, CaseKeptTexts(*mode.Sentence));
  }
  PutAccidents(mode);
}

// 31: every alternative translation scored by the n-grams it holds; the
// best (the first of equal scores) becomes the translation.
void RunAlternativeChoice(CTranslation& mode, StageRunState&) {
  COracion* s = mode.Sentence;
  CTranslationUser* user = mode.User;
  const std::vector<std::string> alternatives = CollectAlternatives(mode, s->TranslatedText);
  std::string best;
  int32_t best_score = 0;
  for (const std::string& alternative : alternatives) {
    s->TranslatedText = alternative;
    {
      CPutDetailsInSentence details(user, s);
      details.Run();
    }
    {
      CEvalByNgram eval(user, s);
      eval.EvaluateSentence(nullptr, true);
    }
    const int32_t score = s->NgramMatched;
    if (!user->ScoredAlternatives.empty()) user->ScoredAlternatives += '|';
    user->ScoredAlternatives += std::to_string(score) + ";" + s->TranslatedText;
    if (best.empty() || score > best_score) {
      best = s->TranslatedText;
      best_score = score;
    }
  }
  s->TranslatedText = best;
  if (s->AllUpperCase == 1) ApplyCapitalsFix(s->TranslatedText, CaseKeptTexts(*s));
  PutAccidents(mode);
}

// 32: the n-gram evaluation of the sentence's translation.
void RunNgramEvaluation(CTranslation& mode, StageRunState&) {
  CEvalByNgram eval(mode.User, mode.Sentence);
  eval.EvaluateSentence(nullptr, true);
}

// 33: the sentence translated once per grammatical reading, on copies; the
// best-scored copy (candidate 0's unless a later one scores higher) takes
// the sentence's place.
void RunBestReading(CTranslation& mode, StageRunState&) {
  COracion* s = mode.Sentence;
  CMakeSimpleTypeSentences readings(mode.User, s);
  readings.Run();
  auto kept = std::make_unique<COracion>(*s);
  const size_t count = std::min(readings.Candidates.size(), kMaxPieces);
  for (size_t i = 0; i < count; ++i) {
    const std::string& candidate = readings.Candidates[i];
    if (candidate.size() <= 1) continue;
    auto copy = std::make_unique<COracion>(*s);
    {
      CPutSimpleGramaticalFunctionFromArray functions(mode.User, copy.get(),
                                                      "XX " + candidate + " XX", false);
      functions.Run();
    }
    {
      CTranslateEvalSentence eval(mode.User, copy.get(), nullptr);
      eval.Translate();
    }
    if (i == 0 || copy->Score > kept->Score) kept = std::move(copy);
  }
  // Assign replaces the sentence's words with the kept copy's.
  s->Assign(*kept);
}

}  // namespace qob
