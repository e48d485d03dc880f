// Runs arbitrary sentences through the phrase stages over a phrase
// dictionary taken from the input: the not-translate phrases and words
// (stages 42 and 41), the bracket phrases with their wildcards (stage 4),
// the names of the user's dictionary (stage 9) and the runs of capitalised
// words (stage 11).
//
// Input: lines. The first line is the sentence, words separated by blanks;
// a word "text/TY/CAT" gets the type TY and the category CAT, and its own
// text as its entry (so the wildcard filling evaluates any text). Each
// further line (at most 32) is a key of both the user's dictionary and the
// not-translate list; its data holds the key too, wildcards included. Any
// crash, leak, hang or sanitizer report is a finding, and so is a sentence
// that ends with more words than it started with.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/case_table.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/phrases/bracket_phrases.h"
#include "qob/phrases/not_translate.h"
#include "qob/phrases/proper_nouns.h"
#include "qob/translation_user.h"

namespace {

using namespace qob;

constexpr size_t kMaxInput = 4096;
constexpr size_t kMaxKeys = 32;
constexpr int32_t kPartSize = 1 << 20;  // the store's size limit: ample for 32 keys

struct Pair {
  Pair()
      : data(std::make_shared<CTranslationData>("En", "Es", "/nonexistent")),
        user(std::make_unique<CTranslationUser>(data)) {
    data->Target().SetSetting(LanguageSetting::kWildcardTypes, "SS,AA,NP");
    data->Target().SetSetting(LanguageSetting::kWildcardSemantics, "HU,LL,LU");
  }
  std::shared_ptr<CTranslationData> data;
  std::unique_ptr<CTranslationUser> user;
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::unique_ptr<CWord> MakeWord(const std::string& token) {
  const std::vector<std::string> parts = Split(token, '/');
  auto w = std::make_unique<CWord>(parts[0]);
  w->Key = platform::text::ToLower(parts[0]);
  w->Root = w->Key;
  w->CaseClass = w->Key == w->Text ? 2 : 0;
  w->EntryData = parts[0];
  if (parts.size() > 1) w->Type = parts[1];
  if (parts.size() > 2) w->Category = parts[2];
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > kMaxInput) return 0;
  static Pair* const pair = new Pair();
  CTranslationUser& user = *pair->user;

  const std::vector<std::string> lines =
      Split(std::string(reinterpret_cast<const char*>(data), size), '\n');
  // Fresh dictionaries for every input, in memory and small.
  CHugeDic& dictionary = user.UserDictionary();
  static CHugeDic* const list = new CHugeDic();
  for (auto [d, name] : {std::pair{&dictionary, "PHRASES.DIC"}, std::pair{list, "LIST.DIC"}}) {
    d->Close();
    d->Create(user.Folder().PlannedPathOf(name), CTranslationUser::kTemporaryWorkMode, kPartSize);
  }
  for (size_t i = 1; i < lines.size() && i <= kMaxKeys; ++i) {
    if (lines[i].empty()) continue;
    dictionary.AddEntry(lines[i], "#TSS#E\"" + lines[i] + " [SS1] <HU1>\"");
    list->AddEntry(lines[i], "#TNP#E\"" + lines[i] + "\"");
  }

  COracion sentence(lines[0]);
  for (const std::string& token : Split(lines[0], ' ')) {
    if (!token.empty()) sentence.Words.AddTail(MakeWord(token));
  }
  const size_t words = sentence.Words.Count();
  user.ClearSentenceResults();
  {
    CFindNotTranslationPhraseInSentence phrases(&user, &sentence, list);
    phrases.Run();
  }
  {
    CFindNotTranslationWordInDict marks(&user, &sentence, list);
    marks.Run();
  }
  {
    CFindBracketPhraseInSentence brackets(&user, &sentence, nullptr);
    brackets.Run();
  }
  {
    CFindPhraseInProperNounDictionary names(&user, &sentence, nullptr, false, false);
    names.Run();
  }
  {
    CFindProperNounPhraseInSentence runs(&user, &sentence, nullptr);
    runs.Run();
  }
  if (sentence.Words.Count() > words) std::abort();
  return 0;
}
