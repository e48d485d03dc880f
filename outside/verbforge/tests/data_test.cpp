// Checks over the whole bundled data: every verb of the lexicons gives its
// forms, and no form shows a trace of a template.
#include <gtest/gtest.h>

#include <string>

#include "conjugator.h"
#include "platform/text/case_table.h"
#include "test_data.h"
#include "verb_engine.h"

namespace verbforge {
namespace {

using testing::Bundled;
using testing::U8;

// Letters and single blanks only, and the dot before a particle.
bool CleanForm(const std::string& form) {
  if (form.empty() || form.front() == ' ' || form.back() == ' ') return false;
  for (size_t i = 0; i < form.size(); ++i) {
    const auto c = static_cast<unsigned char>(form[i]);
    if (c == ' ' && form[i + 1] != ' ') continue;
    // A separable verb's particle: "fängt.an".
    if (c == '.' && i > 0 && i + 1 < form.size() && form[i - 1] != ' ') continue;
    if (!platform::text::IsLetter(c)) return false;
  }
  return true;
}

// True for a verb whose own rows say that some form does not exist.
bool Defective(const Verb& verb) {
  for (const auto& [key, row] : verb.rows) {
    for (size_t slot = 0; slot < row.size(); ++slot) {
      const bool imperative_1s = key == RowKey(2, 0) && slot == 0;
      for (const TemplateAlternative& alt : row[slot].alternatives) {
        if (alt.none && !imperative_1s && SlotCount(key / 8) > 1) return true;
      }
    }
  }
  return false;
}

void CheckLexicon(const char* code, bool has_modals) {
  const Language& lang = Bundled(code);
  ASSERT_FALSE(lang.verbs.empty());
  for (const Verb& verb : lang.verbs) {
    // Verbs that lack forms: the English modal verbs, verbs without an
    // imperative (potere, pouvoir) and the impersonal ones (falloir).
    const bool modal = has_modals && (verb.HasFlag(kFlagNegDirect) ? verb.infinitive != "be"
                                                                  : Defective(verb));
    // Personal rows: every person, except the first singular imperative.
    for (const TenseRow& t : lang.tenses) {
      const int slots = SlotCount(t.mood);
      for (int slot = 0; slot < slots; ++slot) {
        const int person = slots == 1 ? 3 : slot % 3;
        const int number = slots == 1 ? 2 : slot / 3;
        const std::string form = Conjugate(lang, verb.infinitive, t.mood, t.time, person, number, 0, 0);
        // The imperative has no first person singular; French and German
        // have no third person singular in it, French no third plural.
        const bool french_third = std::string(code) == "fr" && slot == 5;
        const bool may_lack = (t.mood == 2 && (slot == 0 || slot == 2 || french_third)) || modal;
        if (form == "-" && may_lack) continue;
        EXPECT_TRUE(CleanForm(form)) << code << " " << U8(verb.infinitive) << " " << t.mood << "."
                                     << t.time << " slot " << slot << ": \"" << U8(form) << "\"";
      }
    }
    if (!modal) {
      EXPECT_EQ(Conjugate(lang, verb.infinitive, 0, 0, 3, 2, 0, 0), verb.infinitive)
          << code << " " << U8(verb.infinitive);
    }
  }
}

TEST(BundledData, EverySpanishVerbConjugates) { CheckLexicon("es", false); }
TEST(BundledData, EveryEnglishVerbConjugates) { CheckLexicon("en", true); }
TEST(BundledData, EveryItalianVerbConjugates) { CheckLexicon("it", true); }
TEST(BundledData, EveryFrenchVerbConjugates) { CheckLexicon("fr", true); }
TEST(BundledData, EveryGermanVerbConjugates) { CheckLexicon("de", true); }

TEST(BundledData, TenseRowsAreTheSimpleTenses) {
  const Language& es = Bundled("es");
  const Language& en = Bundled("en");
  EXPECT_EQ(es.tenses.size(), 13u);
  EXPECT_EQ(Bundled("it").tenses.size(), 11u);
  EXPECT_EQ(Bundled("fr").tenses.size(), 11u);
  EXPECT_EQ(Bundled("de").tenses.size(), 8u);
  EXPECT_EQ(en.tenses.size(), 8u);
  int skipped = 0;
  for (const TenseRow& t : es.tenses) skipped += t.flag;
  EXPECT_EQ(skipped, 1);  // the future subjunctive
  for (const TenseRow& t : en.tenses) {
    EXPECT_EQ(t.flag == 1, t.mood == 2 || t.mood == 4) << t.mood << "." << t.time;
  }
}

}  // namespace
}  // namespace verbforge
