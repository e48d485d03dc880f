// English conjugation against hand-written tables: walk, stop, try, be, go
// and have in every tense row, and the spelling of endings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conjugator.h"
#include "test_data.h"

namespace verbforge {
namespace {

using testing::Bundled;

void ExpectParadigm(const char* verb, const std::vector<testing::ExpectedRow>& rows) {
  // The helper fixes the bundled English language, so each test gives only the verb and its rows.
  testing::ExpectParadigm(Bundled("en"), verb, rows);
}

TEST(EnglishConjugation, Walk) {
  // A row is mood, time and forms. Personal rows list six forms in the order first, second, third
  // singular, then first, second, third plural. Moods 0, 5 and 6 give one form. The imperative has
  // no first singular ("-"), and its first plural is "let us" plus the verb.
  ExpectParadigm("walk", {
      {0, 0, {"walk"}},
      {1, 0, {"walk", "walk", "walks", "walk", "walk", "walk"}},
      {1, 1, {"walked", "walked", "walked", "walked", "walked", "walked"}},
      {2, 0, {"-", "walk", "walk", "let us walk", "walk", "walk"}},
      {4, 0, {"walk", "walk", "walk", "walk", "walk", "walk"}},
      {4, 1, {"walked", "walked", "walked", "walked", "walked", "walked"}},
      {5, 0, {"walking"}},
      {6, 0, {"walked"}},
  });
}

TEST(EnglishConjugation, Stop) {
  // "stop" doubles its final consonant before -ed and -ing; every other form follows the same
  // pattern as "walk".
  ExpectParadigm("stop", {
      {0, 0, {"stop"}},
      {1, 0, {"stop", "stop", "stops", "stop", "stop", "stop"}},
      {1, 1, {"stopped", "stopped", "stopped", "stopped", "stopped", "stopped"}},
      {2, 0, {"-", "stop", "stop", "let us stop", "stop", "stop"}},
      {4, 0, {"stop", "stop", "stop", "stop", "stop", "stop"}},
      {4, 1, {"stopped", "stopped", "stopped", "stopped", "stopped", "stopped"}},
      {5, 0, {"stopping"}},
      {6, 0, {"stopped"}},
  });
}

TEST(EnglishConjugation, Try) {
  // A final y after a consonant becomes i before -es and -ed ("tries", "tried"), but it stays
  // before -ing ("trying").
  ExpectParadigm("try", {
      {0, 0, {"try"}},
      {1, 0, {"try", "try", "tries", "try", "try", "try"}},
      {1, 1, {"tried", "tried", "tried", "tried", "tried", "tried"}},
      {2, 0, {"-", "try", "try", "let us try", "try", "try"}},
      {4, 0, {"try", "try", "try", "try", "try", "try"}},
      {4, 1, {"tried", "tried", "tried", "tried", "tried", "tried"}},
      {5, 0, {"trying"}},
      {6, 0, {"tried"}},
  });
}

TEST(EnglishConjugation, Be) {
  // "be" keeps "was" and "were" apart only in the indicative past (1, 1). The subjunctive past (4,
  // 1) gives "were" in every slot.
  ExpectParadigm("be", {
      {0, 0, {"be"}},
      {1, 0, {"am", "are", "is", "are", "are", "are"}},
      {1, 1, {"was", "were", "was", "were", "were", "were"}},
      {2, 0, {"-", "be", "be", "let us be", "be", "be"}},
      {4, 0, {"be", "be", "be", "be", "be", "be"}},
      {4, 1, {"were", "were", "were", "were", "were", "were"}},
      {5, 0, {"being"}},
      {6, 0, {"been"}},
  });
}

TEST(EnglishConjugation, Go) {
  // "go" adds -es in the third singular and has suppletive "went" and irregular "gone".
  ExpectParadigm("go", {
      {0, 0, {"go"}},
      {1, 0, {"go", "go", "goes", "go", "go", "go"}},
      {1, 1, {"went", "went", "went", "went", "went", "went"}},
      {2, 0, {"-", "go", "go", "let us go", "go", "go"}},
      {4, 0, {"go", "go", "go", "go", "go", "go"}},
      {4, 1, {"went", "went", "went", "went", "went", "went"}},
      {5, 0, {"going"}},
      {6, 0, {"gone"}},
  });
}

TEST(EnglishConjugation, Have) {
  // "have" contracts to "has" in the third singular and to "had" in the past and the participle.
  ExpectParadigm("have", {
      {0, 0, {"have"}},
      {1, 0, {"have", "have", "has", "have", "have", "have"}},
      {1, 1, {"had", "had", "had", "had", "had", "had"}},
      {2, 0, {"-", "have", "have", "let us have", "have", "have"}},
      {4, 0, {"have", "have", "have", "have", "have", "have"}},
      {4, 1, {"had", "had", "had", "had", "had", "had"}},
      {5, 0, {"having"}},
      {6, 0, {"had"}},
  });
}

// Third person, past and gerund of verbs that show each spelling rule, and
// irregular past and participle forms.
TEST(EnglishConjugation, SpellingOfTheEndings) {
  struct Case {
    const char* verb;
    const char* third;
    const char* past;
    const char* gerund;
    const char* participle;
  };
  // Each entry gives third singular present, past, gerund and participle. The pairs show each
  // rule: "die" gives "dying" while "dye" keeps e ("dyeing"), "panic" inserts k, and "plan",
  // "admit" and "prefer" double their consonant while "visit", "open" and "travel" do not.
  const std::vector<Case> cases = {
      {"watch", "watches", "watched", "watching", "watched"},
      {"fix", "fixes", "fixed", "fixing", "fixed"},
      {"pass", "passes", "passed", "passing", "passed"},
      {"buzz", "buzzes", "buzzed", "buzzing", "buzzed"},
      {"wish", "wishes", "wished", "wishing", "wished"},
      {"study", "studies", "studied", "studying", "studied"},
      {"play", "plays", "played", "playing", "played"},
      {"like", "likes", "liked", "liking", "liked"},
      {"agree", "agrees", "agreed", "agreeing", "agreed"},
      {"die", "dies", "died", "dying", "died"},
      {"dye", "dyes", "dyed", "dyeing", "dyed"},
      {"panic", "panics", "panicked", "panicking", "panicked"},
      {"plan", "plans", "planned", "planning", "planned"},
      {"visit", "visits", "visited", "visiting", "visited"},
      {"open", "opens", "opened", "opening", "opened"},
      {"admit", "admits", "admitted", "admitting", "admitted"},
      {"prefer", "prefers", "preferred", "preferring", "preferred"},
      {"equip", "equips", "equipped", "equipping", "equipped"},
      {"travel", "travels", "traveled", "traveling", "traveled"},
      {"show", "shows", "showed", "showing", "shown"},
      {"echo", "echoes", "echoed", "echoing", "echoed"},
      {"do", "does", "did", "doing", "done"},
      {"begin", "begins", "began", "beginning", "begun"},
      {"write", "writes", "wrote", "writing", "written"},
      {"lie", "lies", "lay", "lying", "lain"},
      {"quit", "quits", "quit", "quitting", "quit"},
      {"get", "gets", "got", "getting", "gotten"},
      {"buy", "buys", "bought", "buying", "bought"},
      {"fly", "flies", "flew", "flying", "flown"},
      {"see", "sees", "saw", "seeing", "seen"},
      {"understand", "understands", "understood", "understanding", "understood"},
      {"put", "puts", "put", "putting", "put"},
  };
  const Language& en = Bundled("en");
  for (const Case& c : cases) {
    // Mood 1, time 0, person 2, number 0 is the indicative present third singular.
    EXPECT_EQ(Conjugate(en, c.verb, 1, 0, 2, 0, 0, 0), c.third) << c.verb;
    // Mood 1, time 1, first singular: every person shares the past form in English, so one slot is
    // enough.
    EXPECT_EQ(Conjugate(en, c.verb, 1, 1, 0, 0, 0, 0), c.past) << c.verb;
    // Gerund and participle are asked with person 3 and number 2, the "none" codes, as the
    // non-personal moods take them.
    EXPECT_EQ(Conjugate(en, c.verb, 5, 0, 3, 2, 0, 0), c.gerund) << c.verb;
    EXPECT_EQ(Conjugate(en, c.verb, 6, 0, 3, 2, 0, 0), c.participle) << c.verb;
  }
}

// The tenses that English builds with auxiliaries, asked like simple ones.
TEST(EnglishConjugation, FutureConditionalAndImperfect) {
  const Language& en = Bundled("en");
  // The future is built with "will" but is asked like a simple tense, as mood 1 and time 2.
  EXPECT_EQ(Conjugate(en, "walk", 1, 2, 2, 0, 0, 0), "will walk");
  EXPECT_EQ(Conjugate(en, "be", 1, 2, 0, 0, 0, 0), "will be");
  // Mood 3 is the conditional, built with "would".
  EXPECT_EQ(Conjugate(en, "go", 3, 0, 0, 1, 0, 0), "would go");
  // Time 3, the imperfect, answers with the simple past: "went", and "were" for "be".
  EXPECT_EQ(Conjugate(en, "go", 1, 3, 2, 0, 0, 0), "went");
  EXPECT_EQ(Conjugate(en, "be", 1, 3, 0, 1, 0, 0), "were");
  // "can" has a present and a conditional ("could"), but no future and no infinitive. Those return
  // "-", which is why data_test lets modal verbs lack forms.
  EXPECT_EQ(Conjugate(en, "can", 1, 0, 2, 0, 0, 0), "can");
  EXPECT_EQ(Conjugate(en, "can", 3, 0, 0, 0, 0, 0), "could");
  EXPECT_EQ(Conjugate(en, "can", 1, 2, 0, 0, 0, 0), "-");
  EXPECT_EQ(Conjugate(en, "can", 0, 0, 3, 2, 0, 0), "-");
  // Non-personal forms asked with the time of the last enumerated row.
  EXPECT_EQ(Conjugate(en, "go", 6, 1, 3, 2, 0, 0), "gone");
  EXPECT_EQ(Conjugate(en, "go", 0, 1, 3, 2, 0, 0), "go");
}

}  // namespace
}  // namespace verbforge
