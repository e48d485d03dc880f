// Words, readings and the word list: defaults, copies and ownership.
#include "qob/word.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "qob/word_list.h"

namespace qob {
namespace {

// A reading with only its speciality and meaning set; every other field keeps its default.
std::unique_ptr<CWordEsp> Reading(const std::string& speciality, const std::string& meaning) {
  auto r = std::make_unique<CWordEsp>();
  r->Speciality = speciality;
  r->Meaning = meaning;
  return r;
}

// A word of the given type whose components are new words, one per text, in order.
std::unique_ptr<CWord> Phrase(const std::string& type, std::initializer_list<const char*> parts) {
  auto p = std::make_unique<CWord>();
  p->Type = type;
  for (const char* t : parts) p->Components.push_back(std::make_unique<CWord>(t));
  return p;
}

TEST(Word, ConstructionDefaults) {
  const CWord w("casa");
  EXPECT_EQ(w.Text, "casa");
  // Start values: case class 3, person 2, -1 for the chosen meaning, reference and ReservedInt3,
  // and a blank pattern.
  EXPECT_EQ(w.CaseClass, 3);
  EXPECT_EQ(w.Person, 2);
  EXPECT_EQ(w.ChosenMeaning, -1);
  EXPECT_EQ(w.Reference, -1);
  EXPECT_EQ(w.ReservedInt3, -1);
  EXPECT_EQ(w.Pattern, ' ');
  EXPECT_FALSE(w.Resolved);
  EXPECT_TRUE(w.Readings.empty());
  EXPECT_TRUE(w.Components.empty());

  // A reading starts with reference -1 and gender 0.
  const CWordEsp r;
  EXPECT_EQ(r.MeaningReference, -1);
  EXPECT_EQ(r.MeaningGender, 0);
}

TEST(Word, ReadingCopyKeepsTextsAndNumbersButNotAlternatives) {
  CWordEsp r;
  r.Speciality = "GG";
  r.Meaning = "house";
  r.Alternatives = {"home"};
  r.MeaningGender = 1;
  r.MeaningNumber = 1;
  r.MeaningReference = 7;
  r.MeaningReflexive = 1;
  // The copy takes texts and numbers but starts with no alternatives.
  const CWordEsp copy(r);
  EXPECT_EQ(copy.Speciality, "GG");
  EXPECT_EQ(copy.Meaning, "house");
  EXPECT_TRUE(copy.Alternatives.empty());
  EXPECT_EQ(copy.MeaningGender, 1);
  EXPECT_EQ(copy.MeaningNumber, 1);
  EXPECT_EQ(copy.MeaningReference, 7);
  EXPECT_EQ(copy.MeaningReflexive, 1);
}

TEST(Word, CopyHasEveryCopiedFieldAndItsOwnReadingsAndComponents) {
  auto original = Phrase("FS", {"buenos", "dias"});
  original->Text = "buenos dias";
  original->SuffixTranslation = "@@s";
  original->Prefix = "re";
  original->Suffix = "s";
  original->Mood = 5;
  original->Article = 1;
  original->Grade = 2;
  original->Agreed = true;
  original->NewPosition = 4;
  original->Pattern = 'B';
  // Set so the copy can be seen to leave it empty.
  original->ReservedText4 = "not copied";
  original->Readings.push_back(Reading("GG", "good morning"));
  // A component of a component, to show the copy goes two levels deep.
  original->Components[0]->Components.push_back(std::make_unique<CWord>("nested"));

  const CWord copy(*original);
  EXPECT_EQ(copy.Text, "buenos dias");
  EXPECT_EQ(copy.SuffixTranslation, "@@s");
  EXPECT_EQ(copy.Prefix, "re");
  EXPECT_EQ(copy.Suffix, "s");
  EXPECT_EQ(copy.Mood, 5);
  EXPECT_EQ(copy.Article, 1);
  EXPECT_EQ(copy.Grade, 2);
  EXPECT_TRUE(copy.Agreed);
  EXPECT_EQ(copy.NewPosition, 4);
  EXPECT_EQ(copy.Pattern, 'B');
  EXPECT_EQ(copy.ReservedText4, "");
  ASSERT_EQ(copy.Readings.size(), 1u);
  // Different pointers with equal content: the copy owns new readings and components.
  EXPECT_NE(copy.Readings[0].get(), original->Readings[0].get());
  EXPECT_EQ(copy.Readings[0]->Meaning, "good morning");
  ASSERT_EQ(copy.Components.size(), 2u);
  EXPECT_NE(copy.Components[0].get(), original->Components[0].get());
  EXPECT_EQ(copy.Components[1]->Text, "dias");
  ASSERT_EQ(copy.Components[0]->Components.size(), 1u);
  EXPECT_EQ(copy.Components[0]->Components[0]->Text, "nested");

  // The copy must not depend on the original (a shared component would be
  // read after free here and freed twice at the end).
  original.reset();
  // The original is gone, so this read passes only if the copy owns its components.
  EXPECT_EQ(copy.Components[0]->Text, "buenos");
}

TEST(Word, AssignReplacesReadingsAndComponents) {
  CWord target("old");
  target.Readings.push_back(Reading("GG", "a"));
  target.Readings.push_back(Reading("GG", "b"));
  target.Components.push_back(std::make_unique<CWord>("x"));
  target.ReservedText4 = "kept";

  CWord source("new");
  source.Readings.push_back(Reading("MED", "c"));
  // Assign takes text, readings and components from the source, leaving none of the old, yet keeps
  // ReservedText4.
  target.Assign(source);
  EXPECT_EQ(target.Text, "new");
  ASSERT_EQ(target.Readings.size(), 1u);
  EXPECT_EQ(target.Readings[0]->Meaning, "c");
  EXPECT_TRUE(target.Components.empty());
  EXPECT_EQ(target.ReservedText4, "kept");

  target.Assign(target);  // assigning itself changes nothing
  EXPECT_EQ(target.Readings.size(), 1u);
}

TEST(Word, AssignFromOwnComponent) {
  auto phrase = Phrase("FS", {"uno", "dos"});
  phrase->Components[0]->Readings.push_back(Reading("GG", "one"));
  // The source belongs to the target's own components, which Assign replaces; the result still
  // holds its text and reading.
  phrase->Assign(*phrase->Components[0]);
  EXPECT_EQ(phrase->Text, "uno");
  EXPECT_TRUE(phrase->Components.empty());
  ASSERT_EQ(phrase->Readings.size(), 1u);
  EXPECT_EQ(phrase->Readings[0]->Meaning, "one");
}

// Lists the texts head to tail, "-" for a node with no word, each followed by a space.
std::string Texts(const WordList& list) {
  std::string out;
  for (const WordNode* n = list.Head(); n; n = n->Next()) {
    out += n->Word() ? n->Word()->Text : "-";
    out += ' ';
  }
  return out;
}

// The same walk from the tail back, to check the Prev links.
std::string TextsBackwards(const WordList& list) {
  std::string out;
  for (const WordNode* n = list.Tail(); n; n = n->Prev()) {
    out += n->Word() ? n->Word()->Text : "-";
    out += ' ';
  }
  return out;
}

TEST(Word, WordsMadeWhereOthersWereFreedStartFresh) {
  // Many words filled in and freed, on this thread and on another (whose
  // blocks go back when it ends), then as many made: each new word has the
  // defaults, and each word is still its own.
  auto fill_and_free = [] {
    std::vector<std::unique_ptr<CWord>> words;
    for (int i = 0; i < 200; ++i) {
      auto w = std::make_unique<CWord>(std::string(40, 'x'));
      w->Type = "NC";
      w->Translation = std::string(64, 't');
      w->CaseClass = 0;
      w->Person = 0;
      w->Deleted = true;
      w->Readings.push_back(Reading("MD", "casa"));
      w->Components.push_back(std::make_unique<CWord>("part"));
      words.push_back(std::move(w));
    }
  };
  fill_and_free();
  // The second round runs on its own thread and is joined before the fresh words are made.
  std::thread(fill_and_free).join();
  std::vector<std::unique_ptr<CWord>> fresh;
  // As many fresh words as each round freed, each with its own text.
  for (int i = 0; i < 200; ++i) fresh.push_back(std::make_unique<CWord>("w" + std::to_string(i)));
  for (int i = 0; i < 200; ++i) {
    const CWord& w = *fresh[static_cast<size_t>(i)];
    EXPECT_EQ(w.Text, "w" + std::to_string(i));
    EXPECT_TRUE(w.Type.empty());
    EXPECT_TRUE(w.Translation.empty());
    EXPECT_EQ(w.CaseClass, 3);
    EXPECT_EQ(w.Person, 2);
    EXPECT_FALSE(w.Deleted);
    EXPECT_TRUE(w.Readings.empty());
    EXPECT_TRUE(w.Components.empty());
  }
  // A word made on one thread may be freed on another.
  auto moved = std::make_unique<CWord>("far");
  // The lambda takes ownership, so the word is destroyed on the other thread.
  std::thread([w = std::move(moved)]() mutable { w.reset(); }).join();
}

TEST(WordList, InsertRemoveAndEmptyNodes) {
  WordList list;
  EXPECT_TRUE(list.IsEmpty());
  WordNode* b = list.AddTail(std::make_unique<CWord>("b"));
  list.AddHead(std::make_unique<CWord>("a"));
  WordNode* d = list.AddTail(std::make_unique<CWord>("d"));
  list.InsertAfter(b, std::make_unique<CWord>("c"));
  // A null word gives a node with no word, listed as "-".
  list.InsertBefore(d, nullptr);
  // b, then a at the head, d at the tail, c after b and an empty node before d give "a b c - d".
  EXPECT_EQ(Texts(list), "a b c - d ");
  EXPECT_EQ(TextsBackwards(list), "d - c b a ");
  EXPECT_EQ(list.Count(), 5u);

  // Remove unlinks the node and hands back its word.
  std::unique_ptr<CWord> taken = list.Remove(b);
  EXPECT_EQ(taken->Text, "b");
  EXPECT_EQ(list.Remove(list.Head())->Text, "a");
  EXPECT_EQ(list.Remove(list.Tail())->Text, "d");
  EXPECT_EQ(Texts(list), "c - ");
  EXPECT_EQ(TextsBackwards(list), "- c ");

  // SetWord returns the word it replaces; TakeWord then leaves the node empty but linked.
  std::unique_ptr<CWord> old = list.Head()->SetWord(std::make_unique<CWord>("e"));
  EXPECT_EQ(old->Text, "c");
  EXPECT_EQ(list.Head()->TakeWord()->Text, "e");
  EXPECT_EQ(Texts(list), "- - ");
  // Clear removes the empty nodes too: head and tail are null.
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.Head(), nullptr);
  EXPECT_EQ(list.Tail(), nullptr);
}

TEST(WordList, DetachedNodesKeepTheirWordsAndLinkAgain) {
  WordList list;
  WordNode* a = list.AddTail(std::make_unique<CWord>("a"));
  list.AddTail(std::make_unique<CWord>("b"));
  WordNode* c = list.AddTail(std::make_unique<CWord>("c"));
  // Detach unlinks the node but leaves its word on it, and its links are cleared.
  std::unique_ptr<WordNode> first = list.Detach(a);
  std::unique_ptr<WordNode> last = list.Detach(c);
  EXPECT_EQ(Texts(list), "b ");
  EXPECT_EQ(list.Count(), 1u);
  EXPECT_EQ(first->Word()->Text, "a");
  EXPECT_EQ(first->Next(), nullptr);
  // Linked at the other ends, each node the same with its word.
  EXPECT_EQ(list.AttachHead(std::move(last)), c);
  EXPECT_EQ(list.AttachTail(std::move(first)), a);
  EXPECT_EQ(Texts(list), "c b a ");
  EXPECT_EQ(TextsBackwards(list), "a b c ");
  EXPECT_EQ(list.Count(), 3u);
}

}  // namespace
}  // namespace qob
