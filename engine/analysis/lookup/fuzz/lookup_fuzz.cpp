// Runs arbitrary words through the dictionary look-up (stage 3), the word
// scan (stages 34 and 35), MergeNodes and the assembly of the translated
// text (stages 29 and 30), over a
// small pair with pair, alias, suffix and prefix dictionaries and a root
// search that splits pronouns and compounds off some words.
//
// Input: the first byte chooses the source language (Es, It, De), the
// sentence's capitals flags and the merge span; the rest is the sentence,
// words separated by blanks. A word whose first byte is below 0x20 takes
// it as flags (roman numeral, ordinal, quoted, token class, article drop,
// attached group). Any crash, leak, hang or sanitizer report is a finding,
// and so is a word list that grows beyond the pronoun words the search adds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "qob/dictionary/huge_dic.h"
#include "qob/lookup/lookup_stages.h"
#include "qob/lookup/merge_nodes.h"
#include "qob/output/output_stages.h"
#include "qob/translation_user.h"

namespace {

using namespace qob;

constexpr size_t kMaxInput = 4096;

// Pronouns after words ending in "lo", compounds for words holding "z".
class SplittingRootSearch : public RootSearch {
 public:
  bool FindRoots(CTranslationUser*, CWord& word, RootPronouns& pronouns) override {
    const std::string& root = word.Root;
    if (root.size() > 3 && root.compare(root.size() - 2, 2, "lo") == 0) {
      word.Root = root.substr(0, root.size() - 2);
      word.Type = "VT";
      pronouns.Direct = "lo";
      if (root.size() > 5) pronouns.Indirect = "me";
      return true;
    }
    const size_t z = root.find('z');
    if (z != std::string::npos && z > 0 && z + 1 < root.size()) {
      word.Root = root.substr(0, z) + "|" + root.substr(z + 1);
      word.Type = "SS";
      return true;
    }
    return false;
  }
};

struct Pair {
  explicit Pair(const char* source)
      : data(std::make_shared<CTranslationData>(source, "Es", "/nonexistent")),
        user(std::make_unique<CTranslationUser>(data)) {
    Import(user->UserDictionary(), "PAIR",
           "casa\n#TSS#E\"house\"\nbello\n#TAA#E\"nice\"\na\n#TRI#E\"a\"\n"
           "tt\n#TTT\nlo\n#TOD#E\"it\"\nme\n#TOI#E\"me\"\ndar\n#TVT#E\"give\"\n"
           "x\n#E\n$\n#T$$#E\"(\"\n");
    Import(*data->SourceDictionary(4), "ALIAS", "colour\n#E\"color\"\ny\n#E\"\n");
    Import(*data->SourceDictionary(3), "SUFFIX",
           "s\n#ESETKEYSUF(\"s\",\"\")\nes\n#ESETKEYSUF(\"es\",\",,e,a\")\n"
           "ies\n#TSP#ESETKEYSUF(\"ies\",\"y\")\n");
    Import(*data->SourceDictionary(2), "PREFIX",
           "re\n#ESETKEYPREF(\"re\",\"\")\nun\n#TAN#ESETKEYPREF(\"un\",\"\")\n");
    data->Source().SetSetting(LanguageSetting::kNoReduction, "NP,PP");
    data->Target().SetSetting(LanguageSetting::kSpace1, "GS,GZ");
    data->Target().SetSetting(LanguageSetting::kCapital, "NP");
    user->BeginNFMark = "[";
    user->EndNFMark = "]";
  }

  void Import(CHugeDic& dictionary, const std::string& name, const std::string& text) {
    const std::string source = user->Folder().PathOf(name + ".txt");
    std::ofstream(source, std::ios::binary | std::ios::trunc) << text;
    dictionary.Create(user->Folder().PathOf(name + ".DIC"), 2, CHugeDic::kDefaultPartSize);
    dictionary.ImportText(source);
  }

  std::shared_ptr<CTranslationData> data;
  std::unique_ptr<CTranslationUser> user;
};

std::unique_ptr<CWord> MakeWord(std::string token) {
  uint8_t flags = 0;
  if (!token.empty() && static_cast<uint8_t>(token[0]) < 0x20) {
    flags = static_cast<uint8_t>(token[0]);
    token.erase(0, 1);
  }
  auto w = std::make_unique<CWord>(token);
  w->Key = token;
  for (char& c : w->Key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  w->Root = w->Key;
  w->Translation = flags & 0x10 ? token : std::string();
  w->TokenClass = flags & 0x08 ? 20 : 24;
  w->CaseClass = flags & 0x03;
  w->RomanNumeral = flags & 0x04;
  w->Ordinal = (flags & 0x11) == 0x11;
  w->Quoted = (flags & 0x12) == 0x12;
  w->InsertNumber = (flags & 0x14) == 0x14 ? 1 : 0;
  w->FirstNotArticle = w->InsertNumber == 1;
  if ((flags & 0x18) == 0x18) {
    w->AttachedKind = 1 + (flags & 0x03);
    w->AttachedText = "casa";
  }
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > kMaxInput) return 0;
  static SplittingRootSearch search;
  static Pair* const pairs[] = {new Pair("Es"), new Pair("It"), new Pair("De")};
  SetCurrentRootSearch(&search);
  const uint8_t head = data[0];
  Pair& pair = *pairs[(head & 3) % 3];

  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  COracion sentence(text);
  sentence.AllUpperCase = (head & 4) ? 1 : 0;
  sentence.FirstCapital = (head & 8) ? 1 : 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) sentence.Words.AddTail(MakeWord(text.substr(start, end - start)));
    start = end + 1;
  }
  const size_t words = sentence.Words.Count();

  pair.user->ClearSentenceResults();
  {
    CFindWordSentenceInDict lookup(pair.user.get(), &sentence);
    lookup.Run();
  }
  // At most two pronoun words per word.
  if (sentence.Words.Count() > 3 * words) std::abort();

  {
    CScanWordsInDictionary scan(pair.user.get(), &sentence, pair.user->ScanList());
    scan.CollectFound = head & 4;
    scan.CountInDictionary = (head & 0x40) != 0;  // writes to a file: only sometimes
    scan.Run();
  }

  // A span chosen by the head byte, in either order.
  WordNode* first = sentence.Words.Head();
  for (int i = 0; first && i < (head >> 4 & 3); ++i) first = first->Next();
  WordNode* last = sentence.Words.Head();
  for (int i = 0; last && i < (head >> 6); ++i) last = last->Next();
  auto phrase = std::make_unique<CWord>("phrase");
  phrase->Translation = "phrase";
  MergeNodes(sentence, phrase, first, last);

  {
    CMakeTranslatedSentence assemble(pair.user.get(), &sentence);
    assemble.Run();
  }
  {
    CPutDetailsInSentence details(pair.user.get(), &sentence);
    details.Run();
  }
  SetCurrentRootSearch(nullptr);
  return 0;
}
