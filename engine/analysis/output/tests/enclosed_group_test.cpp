// Enclosed groups: translated as sentences of their own (a complete
// translation for the same user) and printed between the marks of their
// kind; nesting is bounded.
#include <gtest/gtest.h>

#include "lookup_fixture.h"
#include "platform/system/pump.h"
#include "qob/lookup/nested_translation.h"
#include "qob/output/output_stages.h"

namespace qob {
namespace {

using testing::SentenceOf;
using testing::SmallPair;
using testing::WordAt;

// A sentence whose words' translations are their texts. (The groups below
// are single words: without the language's token classes the tokenizer
// makes a word of every blank as well.)
std::unique_ptr<COracion> Translated(std::string_view text) {
  auto s = SentenceOf(text);
  for (WordNode* n = s->Words.Head(); n; n = n->Next()) {
    n->Word()->Translation = n->Word()->Text;
    n->Word()->Type = "SS";
  }
  return s;
}

std::string Assemble(CTranslationUser* user, COracion& s) {
  CMakeTranslatedSentence stage(user, &s);
  stage.Run();
  return s.TranslatedText;
}

TEST(EnclosedGroupTest, GroupOpeningTheSentence) {
  SmallPair pair("En", "Es");
  const std::pair<int, const char*> cases[] = {
      {1, "(hola)<uno dos"},
      {2, "\"hola\"<uno dos"},
      {3, "'hola'<uno dos"},
      {4, "[hola]<uno dos"},
      {0, "<uno dos"},
      {-1, "<uno dos"},
  };
  for (const auto& [kind, expected] : cases) {
    auto s = Translated("uno dos");
    s->LeadingEnclosedText = "hola";
    s->LeadingEnclosedKind = kind;
    WordAt(*s, 0)->LeadingText = "<";
    EXPECT_EQ(Assemble(pair.user.get(), *s), expected) << kind;
  }
}

TEST(EnclosedGroupTest, GroupAfterAWord) {
  SmallPair pair("En", "Es");
  const std::pair<int, const char*> cases[] = {
      {1, "dijo (hola) bien"},
      {2, "dijo \"hola\" bien"},
      {3, "dijo 'hola' bien"},
      {4, "dijo [hola] bien"},
      {7, "dijohola bien"},  // an unknown kind has no marks
  };
  for (const auto& [kind, expected] : cases) {
    auto s = Translated("dijo bien");
    WordAt(*s, 0)->AttachedText = "hola";
    WordAt(*s, 0)->AttachedKind = kind;
    EXPECT_EQ(Assemble(pair.user.get(), *s), expected) << kind;
  }
}

TEST(EnclosedGroupTest, EmptyGroupPrintsItsMarks) {
  SmallPair pair("En", "Es");
  auto s = Translated("uno");
  s->LeadingEnclosedText = "";
  s->LeadingEnclosedKind = 1;
  EXPECT_EQ(Assemble(pair.user.get(), *s), "()uno");
}

// A group translation leaves the user's signatures of the sentence alone.
TEST(EnclosedGroupTest, SignaturesOfTheSentenceAreKept) {
  SmallPair pair("En", "Es");
  pair.user->AssemblySignature = "SS SS ";
  pair.user->LookupSignature = "SS ";
  auto s = Translated("dijo");
  WordAt(*s, 0)->AttachedText = "hola";
  WordAt(*s, 0)->AttachedKind = 1;
  Assemble(pair.user.get(), *s);
  EXPECT_EQ(pair.user->AssemblySignature, "SS SS ");
  EXPECT_EQ(pair.user->LookupSignature, "SS ");
}

// Each level of a nested translation starts the next from inside its own
// stages (through the message pump); the chain stops at the limit instead
// of running until the stack is gone.
TEST(NestedTranslationTest, NestingIsBounded) {
  SmallPair pair("En", "Es");
  int level = 0;       // nested calls under way
  int started = 0;     // nested calls made
  int translated = 0;  // of those, translated
  bool refused = false;
  platform::system::PumpHook previous = platform::system::SetPumpHook([&] {
    if (refused || started != level) return;  // one nested call per level
    ++level;
    ++started;
    std::unique_ptr<COracion> s = TranslateNestedSentence(pair.user.get(), "uno");
    if (s) {
      ++translated;
    } else {
      refused = true;
    }
    --level;
  });
  platform::system::PumpMessages();
  platform::system::SetPumpHook(std::move(previous));
  EXPECT_TRUE(refused);
  EXPECT_EQ(translated, kMaxNestedTranslations);
  EXPECT_EQ(TranslateNestedSentence(nullptr, "uno"), nullptr);
}

}  // namespace
}  // namespace qob
