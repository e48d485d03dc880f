// Runs word translation and stage 17 over a sentence whose entries, choices
// and client options come from the input:
//   line 1: the client's meanings text; line 2: its specialities;
//   then one word a line: "text<TAB>type<TAB>chosen meaning<TAB>entry".
// Any crash, leak or hang is a finding, and so is a word left untranslated
// that the pass should have settled, a word written with something other
// than blanks whose translation comes out empty (unless an entry of the
// input may set another word's translation), or a boundary word left
// behind. Inputs up to 256 KiB are taken (one word of 100,000 letters is a
// seed).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/ascii.h"
#include "qob/translation/translation_stages.h"
#include "qob/translation_user.h"

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

qob::CTranslationUser& User() {
  // One user for the whole run: making one creates its work dictionaries.
  static auto data = std::make_shared<qob::CTranslationData>("En", "Es", "/nonexistent");
  static qob::CTranslationUser user(data);
  return user;
}

// Statements of the dictionary language that set another word's
// translation, to an empty text as well.
bool MaySetOtherWords(std::string_view input) {
  for (const char* name : {"SL1", "SL2", "SN1", "SN2", "SETW", "SETFW", "NEXT", "ISLNDDSET",
                           "LAST"}) {
    if (input.find(name) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (size_t{1} << 18)) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> lines = Split(input, '\n');
  qob::CTranslationUser& user = User();
  user.Meanings.clear();
  if (!lines[0].empty()) user.SetMeanings(lines[0]);
  user.SetSpecialities(lines.size() > 1 ? lines[1] : std::string_view());
  user.ByStatistics = size % 2 == 1;

  qob::COracion sentence(std::string(input), 0);
  for (size_t i = 2; i < lines.size() && i < 66; ++i) {
    const std::vector<std::string_view> fields = Split(lines[i], '\t');
    auto word = std::make_unique<qob::CWord>(std::string(fields[0]));
    word->Key = word->Text;
    word->Root = word->Text;
    if (fields.size() > 1) word->Type = fields[1];
    if (fields.size() > 2) word->ChosenMeaning = std::atoi(std::string(fields[2]).c_str());
    if (fields.size() > 3) word->EntryData = fields[3];
    sentence.Words.AddTail(std::move(word));
  }
  const size_t count = sentence.Words.Count();
  // The input may hold words that look like boundary words; only those the
  // passes add count as left behind.
  auto boundary_like = [&sentence] {
    size_t n = 0;
    for (qob::WordNode* node = sentence.Words.Head(); node; node = node->Next()) {
      const qob::CWord* w = node->Word();
      if (w && w->Type == "XX" && w->Text == "XXXX") ++n;
    }
    return n;
  };
  const size_t boundary_before = boundary_like();
  {
    qob::CTranslateWordsInSentence pass(&user, &sentence, nullptr, nullptr);
    pass.Run();
  }
  const bool check_visible = !MaySetOtherWords(input);
  for (qob::WordNode* n = sentence.Words.Head(); n; n = n->Next()) {
    const qob::CWord* w = n->Word();
    if (!w) continue;
    if (!w->Resolved) std::abort();
    const bool blank = platform::text::Trim(w->Text, " \t\r").empty();
    if (check_visible && !w->Deleted && !blank && w->Translation.empty()) {
      std::abort();
    }
  }
  qob::CTranslateTwoTranslationVerb estar(&user, &sentence);
  estar.Run();
  // Entries may insert words after their own (INSWAFTER), never take one
  // away; no boundary word stays behind.
  if (sentence.Words.Count() < count) std::abort();
  if (boundary_like() > boundary_before) std::abort();
  return 0;
}
