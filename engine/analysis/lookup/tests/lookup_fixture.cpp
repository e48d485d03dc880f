/*
 * Implements the look-up test helpers: a root search answered from a table, dictionary import
 * through a text file written into the user's folder, a small pair whose dictionaries are filled
 * from inline text, and builders and readers for sentences of ordinary words. SentenceOf makes
 * each node from OrdinaryWord, and WordAt and TextsOf walk the node list from its head.
 */
#include "lookup_fixture.h"

#include <fstream>

#include "platform/text/case_table.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/word.h"

namespace qob::testing {

// A hit sets Root, Number and both pronouns, but Type and EntryData only when the table's values
// are non-empty. It then returns the entry's found flag, so a hit with found false still changes
// the word. Every call is counted, misses included.
bool FakeRootSearch::FindRoots(CTranslationUser*, CWord& word, RootPronouns& pronouns) {
  ++calls;
  auto it = table.find(word.Root);
  if (it == table.end()) return false;
  const FakeRoot& r = it->second;
  word.Root = r.root;
  if (!r.type.empty()) word.Type = r.type;
  if (!r.entry.empty()) word.EntryData = r.entry;
  word.Number = r.number;
  pronouns.Direct = r.direct;
  pronouns.Indirect = r.indirect;
  return r.found;
}

void ImportDictionary(CTranslationUser& user, CHugeDic& dictionary, const std::string& name,
                      std::string_view text) {
  const std::string source = user.Folder().PathOf(name + ".txt");
  {
    std::ofstream out(source, std::ios::binary | std::ios::trunc);
    out << text;
  }
  dictionary.Create(user.Folder().PathOf(name + ".DIC"), 2, CHugeDic::kDefaultPartSize);
  dictionary.ImportText(source);
}

SmallPair::SmallPair(const std::string& source, const std::string& target)
    : data(std::make_shared<CTranslationData>(source, target, "/nonexistent")),
      user(std::make_unique<CTranslationUser>(data)) {}

void SmallPair::SetPairDictionary(std::string_view text) {
  ImportDictionary(*user, user->UserDictionary(), "PAIR", text);
}

void SmallPair::SetSourceDictionary(int index, std::string_view text) {
  ImportDictionary(*user, *data->SourceDictionary(index), "SOURCE" + std::to_string(index),
                   text);
}

void SmallPair::SetPairDictionary(int index, std::string_view text) {
  ImportDictionary(*user, *data->PairDictionary(index), "PAIR" + std::to_string(index), text);
}

std::unique_ptr<CWord> OrdinaryWord(const std::string& text) {
  auto w = std::make_unique<CWord>(text);
  w->Key = platform::text::ToLower(text);
  w->Root = w->Key;
  w->TokenClass = 24;
  const std::string upper = platform::text::ToUpper(text);
  // Examples: "house" gives 2, "HOUSE" gives 1, "House" gives 0 and "hoUse" gives 3. A text with
  // no letters, such as "12", equals its key and gets 2.
  if (w->Key == text) {
    w->CaseClass = 2;
  } else if (upper == text) {
    w->CaseClass = 1;
  } else if (!text.empty() && upper[0] == text[0] && w->Key.substr(1) == text.substr(1)) {
    w->CaseClass = 0;
  } else {
    w->CaseClass = 3;
  }
  // "mix" gives true and "six" false; an empty key also gives true.
  w->RomanNumeral = w->Key.find_first_not_of("ivxlcdm") == std::string::npos;
  return w;
}

std::unique_ptr<COracion> SentenceOf(std::string_view text) {
  auto sentence = std::make_unique<COracion>(std::string(text), 0);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    // Runs of blanks yield empty tokens that are skipped, so "a  b" makes two words.
    if (end > start) {
      sentence->Words.AddTail(OrdinaryWord(std::string(text.substr(start, end - start))));
    }
    start = end + 1;
  }
  return sentence;
}

CWord* WordAt(const COracion& sentence, size_t index) {
  WordNode* node = sentence.Words.Head();
  // An index past the last node ends the walk at null.
  for (size_t i = 0; node && i < index; ++i) node = node->Next();
  return node ? node->Word() : nullptr;
}

std::string TextsOf(const COracion& sentence) {
  std::string out;
  for (WordNode* n = sentence.Words.Head(); n; n = n->Next()) {
    if (!out.empty()) out += ' ';
    // A node whose word was taken shows as "-".
    out += n->Word() ? n->Word()->Text : "-";
  }
  return out;
}

}  // namespace qob::testing
