// The German verb particle joined to its verb before a clause end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lookup_fixture.h"
#include "qob/wordtypes/wordtype_stages.h"

namespace qob {
namespace {

using testing::SentenceOf;
using testing::SmallPair;
using testing::WordAt;

TEST(SeparableVerbList, HoldsEveryParticle) {
  const std::string_view list = CFindVerboSeparableDe::kParticles;
  EXPECT_EQ(list.size(), 1488u);
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.front(), ',');
  EXPECT_EQ(list.back(), ',');
  EXPECT_EQ(std::count(list.begin(), list.end(), ',') - 1, 230);
  for (const char* particle : {",ab,", ",an,", ",zur\xFC" "ck,", ",\xFC" "brig,", ",blo\xDF,"}) {
    EXPECT_NE(list.find(particle), std::string_view::npos) << particle;
  }
}

// A word is a particle when the list holds it between two commas: every
// particle of the list, and nothing that is only part of one, runs across
// two, or differs from one in case or by a letter.
TEST(SeparableVerbList, ParticlesAreTheListsItems) {
  const std::string_view list = CFindVerboSeparableDe::kParticles;
  size_t items = 0;
  for (size_t at = 1; at < list.size(); ++at) {
    const size_t comma = list.find(',', at);
    const std::string_view particle = list.substr(at, comma - at);
    EXPECT_TRUE(CFindVerboSeparableDe::IsParticle(particle)) << particle;
    ++items;
    at = comma;
  }
  EXPECT_EQ(items, 230u);
  for (const char* word : {"",
                           ",",
                           ",,",
                           "a",
                           "b",
                           "abx",
                           "Ab",
                           "AB",
                           "ab,",
                           ",ab",
                           "ab,acht",
                           "ab,an",
                           "an ",
                           " an",
                           "zuruck",
                           "zur\xDC"
                           "ck",
                           "\xFC"
                           "berx",
                           "\xFC",
                           "aneinande",
                           "zusammenx",
                           "zz",
                           "\xFF"}) {
    EXPECT_FALSE(CFindVerboSeparableDe::IsParticle(word)) << word;
  }
}

class SeparableVerbs : public ::testing::Test {
 protected:
  void SetUp() override {
    pair_.SetPairDictionary(
        "anfangen\n#TVT#E\"cominciare\"\n"
        "ankommen\n#TVI#E\"arrivare\"\n"
        "fangen\n#TVT#E\"prendere\"\n"
        "teilnehmen\n#TVI#E\"partecipare\"\n"
        "seiner\n#TOO#E\"di lui\"\n");
  }
  // A sentence of words "text/root/type" as the look-up leaves them.
  std::unique_ptr<COracion> Sentence(const std::vector<std::string>& words) {
    std::string texts;
    for (const std::string& w : words) texts += (texts.empty() ? "" : " ") + w.substr(0, w.find('/'));
    auto sentence = SentenceOf(texts);
    for (size_t i = 0; i < words.size(); ++i) {
      const std::string& w = words[i];
      const size_t a = w.find('/');
      const size_t b = w.find('/', a + 1);
      CWord& word = *WordAt(*sentence, i);
      word.Root = w.substr(a + 1, b - a - 1);
      word.Type = w.substr(b + 1);
      word.EntryData = "\"" + word.Root + "\"";
    }
    return sentence;
  }
  void Run(COracion& sentence) {
    CFindVerboSeparableDe stage(pair_.user.get(), &sentence);
    stage.Run();
  }
  SmallPair pair_{"De", "It"};
};

TEST_F(SeparableVerbs, ParticleBeforeClauseEndJoinsItsVerb) {
  struct Case {
    std::vector<std::string> words;
    size_t verb;       // index of the verb
    size_t particle;   // index of the particle
    bool joined;
    const char* root;  // the verb's Root afterwards
  };
  const char* fangt = "f\xE4ngt/fangen/VT";
  const Case cases[] = {
      {{"er/er/OO", fangt, "morgen/morgen/DD", "an/an/PP", "././GZ"}, 1, 3, true, "anfangen"},
      {{"er/er/OO", fangt, "morgen/morgen/DD", "an/an/PP", "?/?/GS"}, 1, 3, true, "anfangen"},
      {{"er/er/OO", fangt, "an/an/PP", ",/,/GA", "und/und/CC"}, 1, 2, true, "anfangen"},
      // The end of the sentence is a clause end too.
      {{"er/er/OO", fangt, "an/an/PP"}, 1, 2, true, "anfangen"},
      // Skipped types are walked over: nouns, adverbs, articles, names.
      {{fangt, "der/der/RD", "Mann/mann/SS", "Peter/peter/NP", "an/an/PP", "././GZ"}, 0, 4, true,
       "anfangen"},
      // Not before a clause end.
      {{"er/er/OO", fangt, "an/an/PP", "dem/dem/RD", "././GZ"}, 1, 2, false, "fangen"},
      // Not a particle.
      {{"er/er/OO", fangt, "xy/xy/PP", "././GZ"}, 1, 2, false, "fangen"},
  };
  for (const Case& c : cases) {
    auto sentence = Sentence(c.words);
    Run(*sentence);
    const CWord& verb = *WordAt(*sentence, c.verb);
    const CWord& particle = *WordAt(*sentence, c.particle);
    EXPECT_EQ(verb.Root, c.root) << c.words[c.particle];
    EXPECT_EQ(particle.Deleted, c.joined) << c.words[c.particle];
    if (c.joined) {
      EXPECT_EQ(particle.Type, "XX");
      EXPECT_EQ(verb.Type, "VT");
      EXPECT_EQ(verb.EntryData, "\"cominciare\"");
    } else {
      EXPECT_EQ(particle.Type, "PP");
      EXPECT_EQ(verb.EntryData, "\"fangen\"");
    }
  }
}

// The walk goes on past a word whose joined form misses; that word keeps
// its Root and its entry.
TEST_F(SeparableVerbs, MissedJoinKeepsTheWordAndWalksOn) {
  auto sentence = Sentence({"kommt/kommen/VI", "sieht/sehen/VT", "an/an/PP", "././GZ"});
  Run(*sentence);
  const CWord& sieht = *WordAt(*sentence, 1);
  EXPECT_EQ(sieht.Root, "sehen");
  EXPECT_EQ(sieht.EntryData, "\"sehen\"");
  EXPECT_EQ(sieht.Type, "VT");
  const CWord& kommt = *WordAt(*sentence, 0);
  EXPECT_EQ(kommt.Root, "ankommen");
  EXPECT_EQ(kommt.EntryData, "\"arrivare\"");
  EXPECT_TRUE(WordAt(*sentence, 2)->Deleted);
}

// A verb form whose infinitive is also a particle ("ist" of "sein") ends
// its clause as the clause's verb; and a particle joins a verb only, never
// the pronoun before it ("er ... sein" is no "seiner").
TEST_F(SeparableVerbs, ParticleIsWrittenAsSuchAndJoinsOnlyAVerb) {
  const std::vector<std::string> cases[] = {
      {"dass/dass/CC", "er/er/OO", "krank/krank/AA", "ist/sein/BE", "././GZ"},
      {"er/er/OO", "will/wollen/VA", "krank/krank/AA", "sein/sein/BE", "././GZ"},
      {"weil/weil/CC", "er/er/OO", "Sein/sein/BE", "././GZ"},
  };
  for (const auto& words : cases) {
    auto sentence = Sentence(words);
    Run(*sentence);
    for (size_t i = 0; i < words.size(); ++i) {
      const CWord& w = *WordAt(*sentence, i);
      EXPECT_FALSE(w.Deleted) << words[i];
      EXPECT_EQ(w.Root, words[i].substr(words[i].find('/') + 1, words[i].rfind('/') - words[i].find('/') - 1))
          << words[i];
    }
  }
  // Written with its capital, a particle is still one.
  auto capital = Sentence({"f\xE4ngt/fangen/VT", "An/an/PP", "././GZ"});
  Run(*capital);
  EXPECT_EQ(WordAt(*capital, 0)->Root, "anfangen");
  EXPECT_TRUE(WordAt(*capital, 1)->Deleted);
}

// A verb form spelt as a particle ("teil" of "teilen") is one by its text;
// a word of another type spelt so keeps its reading.
TEST_F(SeparableVerbs, VerbFormSpeltAsParticleJoins) {
  auto verb_form = Sentence({"ich/ich/OO", "nehme/nehmen/VT", "teil/teilen/VT", "././GZ"});
  Run(*verb_form);
  EXPECT_EQ(WordAt(*verb_form, 1)->Root, "teilnehmen");
  EXPECT_EQ(WordAt(*verb_form, 1)->EntryData, "\"partecipare\"");
  EXPECT_TRUE(WordAt(*verb_form, 2)->Deleted);
  auto noun = Sentence({"ich/ich/OO", "nehme/nehmen/VT", "Teil/stueck/SS", "././GZ"});
  Run(*noun);
  EXPECT_EQ(WordAt(*noun, 1)->Root, "nehmen");
  EXPECT_FALSE(WordAt(*noun, 2)->Deleted);
}

// The walk back is bounded: a verb beyond kMaxWalk words is not reached.
TEST_F(SeparableVerbs, WalkBackIsBounded) {
  for (const size_t between : {CFindVerboSeparableDe::kMaxWalk - 1, CFindVerboSeparableDe::kMaxWalk}) {
    std::vector<std::string> words = {"f\xE4ngt/fangen/VT"};
    words.insert(words.end(), between, "so/so/OO");
    words.push_back("an/an/PP");
    words.push_back("././GZ");
    auto sentence = Sentence(words);
    Run(*sentence);
    const bool reached = between < CFindVerboSeparableDe::kMaxWalk;
    EXPECT_EQ(WordAt(*sentence, 0)->Root, reached ? "anfangen" : "fangen") << between;
    EXPECT_EQ(WordAt(*sentence, between + 1)->Deleted, reached) << between;
  }
}

TEST_F(SeparableVerbs, ParticleStaysWhenEveryJoinMissesOrItIsDeleted) {
  auto missed = Sentence({"er/er/OO", "sieht/sehen/VT", "an/an/PP", "././GZ"});
  Run(*missed);
  EXPECT_FALSE(WordAt(*missed, 2)->Deleted);
  EXPECT_EQ(WordAt(*missed, 1)->Root, "sehen");
  EXPECT_EQ(WordAt(*missed, 0)->Root, "er");
  EXPECT_EQ(WordAt(*missed, 0)->EntryData, "\"er\"");

  auto deleted = Sentence({"f\xE4ngt/fangen/VT", "an/an/PP", "././GZ"});
  WordAt(*deleted, 1)->Deleted = true;
  Run(*deleted);
  EXPECT_EQ(WordAt(*deleted, 0)->Root, "fangen");
  EXPECT_EQ(WordAt(*deleted, 1)->Type, "PP");
}

}  // namespace
}  // namespace qob
