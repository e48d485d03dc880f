// Sentences: construction, copies, boundary words and phrase expansion.
#include "qob/sentence.h"

#include <gtest/gtest.h>

#include <functional>

namespace qob {
namespace {

// The key equals the text, and the type defaults to "SS".
std::unique_ptr<CWord> Word(const std::string& text, const std::string& type = "SS") {
  auto w = std::make_unique<CWord>(text);
  w->Key = text;
  w->Type = type;
  return w;
}

// A phrase of type "FS". Its own text, "phrase", never appears once expansion replaces it with its
// components.
std::unique_ptr<CWord> Phrase(std::vector<std::unique_ptr<CWord>> parts) {
  auto p = std::make_unique<CWord>("phrase");
  p->Type = "FS";
  p->Components = std::move(parts);
  return p;
}

// The fold expression pushes the words in argument order.
template <class... W>
std::vector<std::unique_ptr<CWord>> Words(W... texts) {
  std::vector<std::unique_ptr<CWord>> out;
  (out.push_back(Word(texts)), ...);
  return out;
}

// Each word's text is followed by a space, and a null node prints as "-". A list holding "a" and a
// null node therefore gives "a - ".
std::string Texts(const COracion& s) {
  std::string out;
  for (const WordNode* n = s.Words.Head(); n; n = n->Next()) {
    out += n->Word() ? n->Word()->Text : "-";
    out += ' ';
  }
  return out;
}

// The two-argument constructor sets LeadingEnclosedKind to -1, while the default constructor
// leaves it 0. Both start ReservedInt1 at 3.
TEST(Sentence, ConstructionDefaults) {
  const COracion s("Hola mundo", 0);
  EXPECT_EQ(s.Text, "Hola mundo");
  EXPECT_EQ(s.LeadingEnclosedKind, -1);
  EXPECT_EQ(s.ReservedInt1, 3);
  EXPECT_EQ(s.AccidentPerson, 2);
  EXPECT_EQ(s.AccidentMood, 0);
  EXPECT_FALSE(s.Stop);
  EXPECT_TRUE(s.Words.IsEmpty());

  const COracion empty;
  EXPECT_EQ(empty.LeadingEnclosedKind, 0);
  EXPECT_EQ(empty.ReservedInt1, 3);
}

TEST(Sentence, AssignReplacesWhatTheSentenceHeld) {
  COracion source("uno dos");
  source.WordTexts = {"uno", "dos"};
  source.WordKeys = {"uno", "dos"};
  source.WordTranslationTypes = {"NN", "NN"};
  source.Words.AddTail(Word("uno"));
  source.Words.AddTail(Word("dos"));
  source.Stop = true;
  source.Score = 40;
  source.SetNumber(9);

  // A sentence that already has words and word lists, as the live sentence
  // has when it takes over the best alternative.
  COracion live("tres");
  live.WordTexts = {"tres"};
  live.Words.AddTail(Word("tres"));
  // The live sentence's word "tres" and its word list must be replaced, not extended.
  live.Assign(source);
  EXPECT_EQ(Texts(live), "uno dos ");
  EXPECT_EQ(live.WordTexts, source.WordTexts);
  EXPECT_EQ(live.WordKeys.size(), 2u);
  EXPECT_EQ(live.WordTranslationTypes.size(), 2u);
  EXPECT_TRUE(live.Stop);
  EXPECT_EQ(live.Score, 40);
  EXPECT_EQ(live.GetNumber(), 9);

  live.Assign(source);  // twice gives the same, not twice the words
  EXPECT_EQ(Texts(live), "uno dos ");
  EXPECT_EQ(live.WordTexts.size(), 2u);
  // Assigning a sentence to itself leaves its words in place.
  live.Assign(live);
  EXPECT_EQ(Texts(live), "uno dos ");
}

TEST(Sentence, CopyOwnsItsWordsAndComponents) {
  auto original = std::make_unique<COracion>("buenos dias amigo");
  original->Words.AddTail(Phrase(Words("buenos", "dias")));
  original->Words.AddTail(Word("amigo"));

  // The copy must be deep: it gets its own words and its own phrase components.
  COracion copy(*original);
  ASSERT_EQ(copy.Words.Count(), 2u);
  const CWord* phrase = copy.Words.Head()->Word();
  ASSERT_EQ(phrase->Components.size(), 2u);
  // The component pointers differ, so each sentence frees only its own components.
  EXPECT_NE(phrase->Components[0].get(), original->Words.Head()->Word()->Components[0].get());

  // Expanding the original hands its components to its list; the copy keeps
  // its own (a shared component would be freed twice).
  original->ExpandPhrases();
  original.reset();
  copy.ExpandPhrases();
  EXPECT_EQ(Texts(copy), "buenos dias amigo ");
}

TEST(Sentence, ExpandPhrasesPutsComponentsInPlace) {
  struct Case {
    const char* name;
    std::function<void(COracion&)> build;
    const char* expected;
  };
  // In every case, expansion must also leave no word in the list holding components.
  const Case cases[] = {
      {"three components in the middle",
       [](COracion& s) {
         s.Words.AddTail(Word("a"));
         s.Words.AddTail(Phrase(Words("b", "c", "d")));
         s.Words.AddTail(Word("e"));
       },
       "a b c d e "},
      {"phrase at the head and at the tail",
       [](COracion& s) {
         s.Words.AddTail(Phrase(Words("a", "b")));
         s.Words.AddTail(Word("c"));
         s.Words.AddTail(Phrase(Words("d", "e")));
       },
       "a b c d e "},
      {"nested phrase as the first component of the head",
       [](COracion& s) {
         std::vector<std::unique_ptr<CWord>> outer;
         outer.push_back(Phrase(Words("a", "b")));
         outer.push_back(Word("c"));
         s.Words.AddTail(Phrase(std::move(outer)));
       },
       "a b c "},
      {"nested phrase further in",
       [](COracion& s) {
         std::vector<std::unique_ptr<CWord>> outer;
         outer.push_back(Word("b"));
         outer.push_back(Phrase(Words("c", "d")));
         s.Words.AddTail(Word("a"));
         s.Words.AddTail(Phrase(std::move(outer)));
       },
       "a b c d "},
      {"single component and an empty node",
       [](COracion& s) {
         // A phrase of one component becomes that word, and the null node stays where it is.
         s.Words.AddTail(Phrase(Words("a")));
         s.Words.AddTail(nullptr);
       },
       "a - "},
  };
  for (const Case& c : cases) {
    COracion s("x");
    c.build(s);
    s.ExpandPhrases();
    EXPECT_EQ(Texts(s), c.expected) << c.name;
    for (const WordNode* n = s.Words.Head(); n; n = n->Next()) {
      if (n->Word()) {
        EXPECT_TRUE(n->Word()->Components.empty()) << c.name;
      }
    }
  }
}

// Bracketing adds a word with text "XXXX", key "xxxx" and type "XX" at each end. Removing takes
// off one pair per call.
TEST(Sentence, BoundaryWordsComeAndGo) {
  COracion s("a b");
  s.Words.AddTail(Word("a"));
  s.Words.AddTail(Word("b"));
  ASSERT_TRUE(s.AddBoundaryWords());
  EXPECT_EQ(Texts(s), "XXXX a b XXXX ");
  const CWord* head = s.Words.Head()->Word();
  EXPECT_EQ(head->Key, "xxxx");
  EXPECT_EQ(head->Root, "xxxx");
  EXPECT_EQ(head->Type, "XX");
  EXPECT_TRUE(head->NoLookup && head->LookedUp && head->Resolved);
  // GetFirstWord skips the boundary word at the head.
  EXPECT_EQ(s.GetFirstWord()->Text, "a");

  ASSERT_TRUE(s.AddBoundaryWords());  // a second bracketing nests
  EXPECT_EQ(Texts(s), "XXXX XXXX a b XXXX XXXX ");
  s.RemoveBoundaryWords();
  s.RemoveBoundaryWords();
  EXPECT_EQ(Texts(s), "a b ");
  s.RemoveBoundaryWords();  // nothing of the sentence goes
  EXPECT_EQ(Texts(s), "a b ");
}

// Boundary words come back as new at the next bracketing, whatever a pass
// changed in the ones it removed.
TEST(Sentence, BoundaryWordsComeBackNew) {
  struct Case {
    const char* name;
    std::function<void(CWord&)> change;
    std::function<bool(const CWord&)> is_new;
  };
  // After a boundary word is removed and bracketing runs again, the new word has the defaults:
  // Person 2, CaseClass 3, ChosenMeaning -1 and QuoteMark '"'. Nothing carries over from the
  // changed word.
  const Case cases[] = {
      {"translation", [](CWord& w) { w.Translation = "y"; },
       [](const CWord& w) { return w.Translation.empty(); }},
      {"long entry", [](CWord& w) { w.EntryData.assign(200, 'e'); },
       [](const CWord& w) { return w.EntryData.empty(); }},
      {"text", [](CWord& w) { w.Text = "XXXY"; }, [](const CWord& w) { return w.Text == "XXXX"; }},
      {"flags",
       [](CWord& w) {
         w.Deleted = w.NotToPhrase = true;
         w.Resolved = false;
       },
       [](const CWord& w) { return !w.Deleted && !w.NotToPhrase && w.Resolved; }},
      {"features",
       [](CWord& w) {
         w.Person = 0;
         w.CaseClass = 1;
         w.ChosenMeaning = 4;
       },
       [](const CWord& w) { return w.Person == 2 && w.CaseClass == 3 && w.ChosenMeaning == -1; }},
      {"scalars from first to last",
       [](CWord& w) {
         w.Mood = 6;
         w.QuoteMark = '\'';
         w.NewPosition = 3;
         w.ReservedShort4 = 9;
       },
       [](const CWord& w) {
         return w.Mood == 0 && w.QuoteMark == '"' && w.NewPosition == 0 && w.ReservedShort4 == 0;
       }},
      {"readings", [](CWord& w) { w.Readings.push_back(std::make_unique<CWordEsp>()); },
       [](const CWord& w) { return w.Readings.empty(); }},
      {"components", [](CWord& w) { w.Components.push_back(Word("c")); },
       [](const CWord& w) { return w.Components.empty(); }},
  };
  for (const Case& c : cases) {
    COracion s("a");
    s.Words.AddTail(Word("a"));
    ASSERT_TRUE(s.AddBoundaryWords());
    // Both ends are changed, so a leftover from either end would show up.
    c.change(*s.Words.Head()->Word());
    c.change(*s.Words.Tail()->Word());
    s.RemoveBoundaryWords();
    EXPECT_EQ(Texts(s), "a ") << c.name;
    ASSERT_TRUE(s.AddBoundaryWords());
    EXPECT_TRUE(c.is_new(*s.Words.Head()->Word())) << c.name;
    EXPECT_TRUE(c.is_new(*s.Words.Tail()->Word())) << c.name;
    s.RemoveBoundaryWords();
  }
}

TEST(Sentence, OnlyRealBoundaryWordsAreRemoved) {
  COracion s("x");
  // Removal looks at the ends of the list. This head has type XX, but neither its text nor its key
  // matches, so it stays.
  s.Words.AddTail(Word("YY", "XX"));  // type XX, but neither text nor key match
  s.Words.AddTail(Word("b"));
  auto key_only = Word("other", "XX");
  key_only->Key = "xxxx";
  // This tail has text "other" but the key "xxxx" and type XX, and the expected result shows that
  // it is removed.
  s.Words.AddTail(std::move(key_only));
  s.RemoveBoundaryWords();
  EXPECT_EQ(Texts(s), "YY b ");

  COracion empty("");
  empty.RemoveBoundaryWords();  // an empty list is left alone
  EXPECT_TRUE(empty.Words.IsEmpty());
  EXPECT_EQ(empty.GetFirstWord(), nullptr);

  COracion single("x");
  ASSERT_TRUE(single.AddBoundaryWords());
  // With no words, bracketing gives just two boundary words. Dropping the tail leaves only the
  // head, so the removal below must cope with a list that empties once the head goes.
  single.Words.Remove(single.Words.Tail());
  single.RemoveBoundaryWords();  // the list empties after the head goes
  EXPECT_TRUE(single.Words.IsEmpty());
}

}  // namespace
}  // namespace qob
