/*
 * Test helpers for a small translation pair and for hand-built sentences. TestPair makes the user
 * on pair data whose folder does not exist. Import writes each dictionary's text to a file in the
 * user's folder, then recreates the dictionary and imports that file. The sentence helpers walk
 * the word list from its head.
 */
#include "insertion_fixture.h"

#include <fstream>

#include "qob/dictionary/huge_dic.h"
#include "stage_test_util.h"

namespace qob::testing {

// The user is built on `data`, so `data` must be declared before `user`, as it is in the header.
TestPair::TestPair(const std::string& source, const std::string& target)
    : data(std::make_shared<CTranslationData>(source, target, "/nonexistent")),
      user(std::make_unique<CTranslationUser>(data)) {}

void TestPair::Import(CHugeDic& dictionary, const std::string& name, std::string_view text) {
  const std::string path = user->Folder().PathOf(name + ".txt");
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
  }
  dictionary.Create(user->Folder().PathOf(name + ".DIC"), 2, CHugeDic::kDefaultPartSize);
  dictionary.ImportText(path);
}

void TestPair::SetUserDictionary(std::string_view text) {
  Import(user->UserDictionary(), "USER", text);
}

void TestPair::SetSourceDictionary(int index, std::string_view text) {
  Import(*data->SourceDictionary(index), "SOURCE" + std::to_string(index), text);
}

void TestPair::SetPairDictionary(int index, std::string_view text) {
  Import(*data->PairDictionary(index), "PAIR" + std::to_string(index), text);
}

std::unique_ptr<COracion> SentenceOf(std::string_view tokens) {
  auto sentence = std::make_unique<COracion>(std::string(tokens), 0);
  AddWords(*sentence, tokens);
  return sentence;
}

WordNode* NodeAt(const COracion& sentence, size_t index) {
  WordNode* node = sentence.Words.Head();
  // The walk stops at a null node, so an index past the end returns null; for example, index 5 on
  // a two-word sentence.
  for (size_t i = 0; node && i < index; ++i) node = node->Next();
  return node;
}

CWord* WordAt(const COracion& sentence, size_t index) {
  WordNode* node = NodeAt(sentence, index);
  return node ? node->Word() : nullptr;
}

std::string TextsOf(const COracion& sentence) { return WordsOf(sentence); }

std::string TypedTextsOf(const COracion& sentence) {
  std::string out;
  for (WordNode* n = sentence.Words.Head(); n; n = n->Next()) {
    if (!out.empty()) out += ' ';
    // A node without a word prints as "-".
    out += n->Word() ? n->Word()->Text + "/" + n->Word()->Type : "-";
  }
  return out;
}

}  // namespace qob::testing
