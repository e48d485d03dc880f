// The stage framework: the walk, boundary-word bracketing, RecordWord and
// the small generic stages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qob/dictionary/huge_dic.h"
#include "qob/pattern/entry_field.h"
#include "qob/stages/simple_stages.h"
#include "qob/stages/step.h"
#include "qob/stages/translation.h"
#include "qob/work_folder.h"
#include "stage_test_util.h"

namespace qob {
namespace {

using testing::AddWords;
using testing::WordsOf;

// Records the texts it steps over; stops at "stop" and skips the word
// after "skip".
class Collect : public CStepInSentence {
 public:
  using CStepInSentence::CStepInSentence;
  WordNode* Step(WordNode* node, CWord* word) override {
    seen.push_back(word->Text);
    if (word->Text == "stop") return nullptr;
    if (word->Text == "skip") return node->Next();
    return node;
  }
  std::vector<std::string> seen;
};

std::string Join(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& s : v) out += (out.empty() ? "" : " ") + s;
  return out;
}

TEST(Walk, FollowsWhatStepReturnsAndStopsAtTheEndNode) {
  COracion s("x");
  AddWords(s, "a skip b c stop d");
  {
    Collect all(nullptr, &s);
    all.Run();
    EXPECT_EQ(Join(all.seen), "a skip c stop");  // b skipped, d never reached
  }
  WordNode* second = s.Words.Head()->Next();
  {
    Collect none(nullptr, &s, second, second);  // EndNode == FirstNode
    none.Run();
    EXPECT_TRUE(none.seen.empty());
  }
  {
    Collect tail(nullptr, &s, second->Next(), nullptr);  // from b to the end
    tail.Run();
    EXPECT_EQ(Join(tail.seen), "b c stop");
  }
  // An empty node is passed over; an empty sentence walks nothing.
  s.Words.InsertAfter(s.Words.Head(), nullptr);
  Collect with_empty(nullptr, &s);
  with_empty.Run();
  EXPECT_EQ(Join(with_empty.seen), "a skip c stop");
  COracion empty("");
  Collect nothing(nullptr, &empty);
  nothing.Run();
  EXPECT_TRUE(nothing.seen.empty());
}

TEST(Bracketing, BoundaryWordsNestAndLeaveWithTheirObject) {
  COracion s("x");
  AddWords(s, "a b");
  {
    CStepInSentenceWithXX outer(nullptr, &s);
    EXPECT_EQ(WordsOf(s), "XXXX a b XXXX");
    EXPECT_EQ(outer.FirstNode, s.Words.Head());
    {
      CStepInSentenceWithXX inner(nullptr, &s);
      EXPECT_EQ(s.Words.Count(), 6u);
      EXPECT_EQ(s.Words.Head()->Word()->Type, "XX");
    }
    EXPECT_EQ(WordsOf(s), "XXXX a b XXXX");
  }
  EXPECT_EQ(WordsOf(s), "a b");
  // On an empty sentence the boundary words are the only nodes, and go.
  COracion empty("");
  {
    CStepInSentenceWithXX only(nullptr, &empty);
    EXPECT_EQ(empty.Words.Count(), 2u);
  }
  EXPECT_TRUE(empty.Words.IsEmpty());
}

TEST(Bracketing, ListVariantsGivesTextKeyAndRootOnceEach) {
  COracion s("x");
  CStepInSentenceWithXX step(nullptr, &s);
  std::vector<std::string> v{"old"};
  CWord w("Casas");
  w.Key = "casas";
  w.Root = "casa";
  step.ListVariants(v, w);
  EXPECT_EQ(Join(v), "Casas casas casa");
  w.Key = "Casas";
  w.Root = "Casas";
  step.ListVariants(v, w);
  EXPECT_EQ(Join(v), "Casas");
  w.Root = "casa";
  step.ListVariants(v, w);
  EXPECT_EQ(Join(v), "Casas casa");
}

// A stage that records into a dictionary of its own.
class Recorder : public CStepInSentence {
 public:
  Recorder(COracion* s, CHugeDic* d) : CStepInSentence(nullptr, s), dictionary_(d) {}
  CHugeDic* RecordDictionary() const override { return dictionary_; }

 private:
  CHugeDic* dictionary_;
};

int FieldF(CHugeDic& d, const std::string& key) {
  std::string data, field;
  if (!d.Lookup(key, data) || !GetEntryField(field, data, 'F')) return -1;
  return std::stoi(field);
}

TEST(RecordWord, CountsInFieldFAndAppendsToTheTranslation) {
  WorkFolder folder;
  ASSERT_TRUE(folder.Ok());
  CHugeDic d(folder.PathOf("REC.DCC"), 2, CHugeDic::kDefaultPartSize);
  COracion s("x");
  Recorder r(&s, &d);

  r.RecordWord("casa", false, false, true);
  r.RecordWord("casa", false, false, true);
  EXPECT_EQ(FieldF(d, "casa"), 2);

  // With the lower flag two spellings count together.
  r.RecordWord("Perro", true, false, true);
  r.RecordWord("PERRO", true, false, true);
  EXPECT_EQ(FieldF(d, "perro"), 2);
  EXPECT_EQ(FieldF(d, "Perro"), -1);

  // Other fields of the entry stay; F goes last.
  d.AddEntry("gato", "#F9#TSS");
  r.RecordWord("gato", false, false, true);
  std::string data;
  d.Lookup("gato", data);
  EXPECT_EQ(data, "#TSS#F10");

  // Without the count flag nothing is counted; append writes the text.
  r.RecordWord("casa", false, true, false);
  r.RecordWord("", false, true, true);  // empty: nothing at all
  r.RecordWord("Sol", true, true, false);
  EXPECT_EQ(FieldF(d, "casa"), 2);
  EXPECT_EQ(s.TranslatedText, "casa;sol");
  EXPECT_EQ(d.GetCount(), 3);

  // A stage without a dictionary records only into the translation.
  CStepInSentence plain(nullptr, &s);
  plain.RecordWord("luna", false, true, true);
  EXPECT_EQ(s.TranslatedText, "casa;sol;luna");
}

TEST(SimpleStages, CaseTests) {
  struct Case {
    const char* words;
    bool all_upper;  // CIsAllWordInUpperCase::Evaluate
  };
  for (const Case& c : {Case{"HOLA MUNDO", true}, Case{"HOLA mundo", false},
                        Case{"Hola", false}, Case{"", false}}) {
    COracion s(c.words);
    AddWords(s, c.words);
    CIsAllWordInUpperCase upper(nullptr, &s);
    EXPECT_EQ(upper.Evaluate(), c.all_upper) << c.words;
  }
  // Without any ordinary word the seen flag stays 0: not all in capitals.
  COracion signs("!");
  AddWords(signs, "!");
  signs.Words.Head()->Word()->TokenClass = 3;
  CIsAllWordInUpperCase upper(nullptr, &signs);
  EXPECT_FALSE(upper.Evaluate());
  EXPECT_TRUE(upper.GetResult());
  EXPECT_FALSE(upper.GetSeen());

  // Title case: small words only of the types a title leaves small.
  struct Title {
    const char* words;
    bool result;
  };
  for (const Title& t : {Title{"La/RD Casa/SS de/PP Papel/SS", true},
                         Title{"La/RD casa/SS", false}, Title{"Uno dos/", true}}) {
    COracion s(t.words);
    AddWords(s, t.words);
    CIsAllWordFirstInUpperCase title(&s);
    EXPECT_EQ(title.Evaluate(), t.result) << t.words;
  }
  COracion titled("x");
  AddWords(titled, "la/RD casa/SS");
  titled.TitleCase = true;  // already known: no walk, result 1
  CIsAllWordFirstInUpperCase title(&titled);
  EXPECT_TRUE(title.Evaluate());
}

TEST(SimpleStages, SignatureUnchangedOnlyWhenItIsTheSentencesOwn) {
  struct Case {
    const char* words;      // the sentence, as AddWords reads it
    const char* signature;  // the one recorded before
    bool unchanged;
  };
  const Case cases[] = {
      {"a/SS b/ZZ c/VT", "SS ZZ VT ", true},
      {"a/SS b/ZZ c/VT", "", false},  // none recorded yet
      {"a/SS b/ZZ c/VT", "SS ZZ ", false},
      {"a/SS b/ZZ c/VT", "SS ZZ VT VT ", false},
      {"a/SS b/ZZ c/VT", "SS ZZVT  ", false},
      {"a/SS b/ZZ c/VT", "SS ZZ VV ", false},
      {"a/SS b/ c/VT", "SS  VT ", true},  // an empty type keeps its blank
      {"a/SS", "SS", false},
      {"a/SS", "FO ", true},  // a lone name is never asked again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.words) + " / " + c.signature);
    COracion s("x");
    AddWords(s, c.words);
    s.Words.InsertAfter(s.Words.Head(), nullptr);  // an empty node counts for nothing
    CTranslation mode(nullptr, &s);
    std::string signature = c.signature;
    EXPECT_EQ(mode.IsTypeSignatureUnchanged(signature), c.unchanged);
    // A changed signature is taken from the sentence.
    EXPECT_EQ(signature, c.unchanged ? std::string(c.signature) : GetTypeSignature(&s));
  }
}

TEST(SimpleStages, SimpleTypesLengthStopAndSignature) {
  COracion s("x");
  AddWords(s, "a/SS b/ZZ c/VT");
  CIsAllGramaticalTypeInSentenceSimple simple(nullptr, &s);
  simple.Run();
  EXPECT_FALSE(simple.Result);
  COracion all_simple("x");
  AddWords(all_simple, "a/SS b/ c/VT");  // an empty type counts as simple
  CIsAllGramaticalTypeInSentenceSimple simple2(nullptr, &all_simple);
  simple2.Run();
  EXPECT_TRUE(simple2.Result);

  EXPECT_EQ(GetTypeSignature(&s), "SS ZZ VT ");
  s.Words.InsertAfter(s.Words.Head(), nullptr);
  EXPECT_EQ(GetSentenceLength(&s), 3);  // the empty node does not count
  CGetSentenceLength length(nullptr, &s);
  length.SetCounter(40);
  EXPECT_EQ(length.Evaluate(), 3);

  COracion fo("x");
  AddWords(fo, "Madrid/FO");
  EXPECT_EQ(GetTypeSignature(&fo), "FO ");
  CStopTranslationInTranslateSentence no_name(nullptr, &fo);
  no_name.Run();
  EXPECT_FALSE(no_name.Flag);
  fo.Words.Head()->Word()->ProperNounText = "Madrid";
  CStopTranslationInTranslateSentence stop(nullptr, &fo);
  stop.Run();
  EXPECT_TRUE(stop.Flag);
  AddWords(fo, "y/CC");
  CStopTranslationInTranslateSentence two(nullptr, &fo);
  two.Run();
  EXPECT_FALSE(two.Flag);
}

TEST(SimpleStages, WordListsAccidentsAndEmptying) {
  COracion s("x");
  AddWords(s, "casas/SS x/ y/VT");
  CWord* second = s.Words.Head()->Next()->Word();
  CWord* third = s.Words.Tail()->Word();
  third->Text.clear();
  third->Root = "ir";
  {
    CFillWordAndTypeArray disabled(nullptr, &s);
    disabled.Run();
    EXPECT_TRUE(s.WordTexts.empty());
  }
  CFillWordAndTypeArray fill(nullptr, &s);
  fill.Enabled = true;
  fill.Run();
  // "x" has no type and is skipped; the third word has only a root.
  EXPECT_EQ(s.WordTexts, (std::vector<std::string>{"casas", "ir"}));
  EXPECT_EQ(s.WordKeys, (std::vector<std::string>{"casas", "ir"}));
  EXPECT_EQ(s.WordTranslationTypes, (std::vector<std::string>{"SS", "VT"}));

  second->Type = "FO";
  second->Mood = 3;
  second->Gender = 1;
  second->Number = 1;
  second->Person = 0;
  CPutGramaticalAccidentInTranslateSentence accidents(nullptr, &s);
  accidents.Run();
  EXPECT_EQ(s.AccidentMood, 3);
  EXPECT_EQ(s.AccidentGender, 1);
  EXPECT_EQ(s.AccidentNumber, 1);
  EXPECT_EQ(s.AccidentPerson, 0);

  s.Words.Head()->Word()->Readings.push_back(std::make_unique<CWordEsp>());
  {
    CEmptyWordAceptionsInSentence readings(nullptr, &s);
    readings.Run();
    EXPECT_TRUE(s.Words.Head()->Word()->Readings.empty());
  }
  EXPECT_TRUE(s.Words.IsEmpty());  // the destructor removed every node
  AddWords(s, "a b");
  {
    CEmptyWordsInSentence empty(nullptr, &s);
    empty.Run();
    EXPECT_EQ(s.Words.Count(), 2u);
    EXPECT_EQ(s.Words.Head()->Word(), nullptr);  // words freed, nodes still there
  }
  EXPECT_TRUE(s.Words.IsEmpty());
}

}  // namespace
}  // namespace qob
