// The bundled data of every language, as the build writes it.
#include <gtest/gtest.h>

#include "stemora/stemora.h"
#include "stm_dic_ref.h"
#include "test_support.h"

namespace stemora {
namespace {

struct Expected {
  unsigned which;  // the exported numbering (StmSlotDictionary)
  const char* key;
  const char* data;
};

// Opens the slot's data from the test data folder, requires each of the kDictionaryCount
// dictionaries to be non-empty, then compares the data of every expected key.
void CheckSlot(int slot, const std::vector<Expected>& expected) {
  CStmDicRef dic_ref(slot, test::DataDir());
  // In a void helper an ASSERT only returns from the helper, so a slot that fails to open skips
  // its checks while the calling test goes on.
  ASSERT_TRUE(dic_ref.Open()) << dic_ref.LastError();
  for (unsigned which = 0; which < CStmDicRef::kDictionaryCount; ++which) {
    EXPECT_GT(dic_ref.Dictionary(which)->GetCount(), 0) << which;
  }
  for (const Expected& e : expected) {
    std::string data = "<none>";
    // The result of Lookup is ignored and only the data is compared, so a key held with empty
    // data, such as the English noun suffix "s", passes against an expected empty string.
    dic_ref.Dictionary(e.which)->Lookup(e.key, data);
    EXPECT_EQ(data, e.data) << e.key;
  }
}

// Slot 1 is English; "walked" is absent from the irregular verbs because the regular endings
// reduce it.
TEST(BundledDataTest, EnglishSlot) {
  CheckSlot(1, {
                   {STM_IRREG_VERB_DICT, "went", "go"},
                   {STM_IRREG_VERB_DICT, "is", "be"},
                   {STM_IRREG_VERB_DICT, "been", "be"},
                   {STM_IRREG_VERB_DICT, "walked", "<none>"},  // the endings find it
                   {STM_IRREG_NOUN_DICT, "children", "child"},
                   {STM_IRREG_NOUN_DICT, "better", "good"},
                   {STM_NOUN_SUFFIX_DICT, "s", ""},
                   {STM_NOUN_SUFFIX_DICT, "ies", "y"},
                   {STM_VERB_SUFFIX_DICT, "ed", ",e"},
                   {STM_VERB_SUFFIX_DICT, "pped", "p"},
                   {STM_PREFFIX_DICT, "un", "negation"},
               });
}

// Slot 0 is Spanish; accented keys are spelled as Windows-1252 bytes.
TEST(BundledDataTest, SpanishSlot) {
  CheckSlot(0, {
                   {STM_IRREG_VERB_DICT, "tengo", "tener"},
                   {STM_IRREG_VERB_DICT, "fue", "ser"},
                   {STM_IRREG_VERB_DICT, "hablaba", "<none>"},
                   {STM_IRREG_NOUN_DICT, "j\xf3venes"  /* jóvenes, Windows-1252 */, "joven"},
                   {STM_NOUN_SUFFIX_DICT, "as", "a,o"},
                   {STM_NOUN_SUFFIX_DICT, "ces", "z"},
                   {STM_VERB_SUFFIX_DICT, "aba", "ar"},
                   {STM_VERB_SUFFIX_DICT, "ando", "ar"},
                   {STM_PREFFIX_DICT, "des", "undoing"},
               });
}

// Slots 2, 3 and 4 are Italian, German and French.
TEST(BundledDataTest, ItalianGermanFrenchSlots) {
  CheckSlot(2, {
                   {STM_IRREG_VERB_DICT, "sono", "essere"},
                   {STM_IRREG_VERB_DICT, "parlava", "<none>"},
                   {STM_IRREG_NOUN_DICT, "uomini", "uomo"},
                   {STM_NOUN_SUFFIX_DICT, "issimo", "o"},
                   {STM_VERB_SUFFIX_DICT, "ano", "are"},
               });
  // German keeps "gemacht" out of the irregular list, since the regular analysis tries the word
  // again without its first "ge".
  CheckSlot(3, {
                   {STM_IRREG_VERB_DICT, "ging", "gehen"},
                   {STM_IRREG_VERB_DICT, "gegangen", "gehen"},
                   {STM_IRREG_VERB_DICT, "gabst", "geben"},
                   {STM_IRREG_VERB_DICT, "ist", "sein"},
                   {STM_IRREG_VERB_DICT, "gemacht", "<none>"},  // without "ge", the endings
                   {STM_IRREG_NOUN_DICT, "\xC4pfel" /* Äpfel */, "Apfel"},
                   {STM_IRREG_NOUN_DICT, "Sterne", "<none>"},  // the endings find it
                   {STM_NOUN_SUFFIX_DICT, "\xE4user" /* äuser */, "aus"},
                   {STM_VERB_SUFFIX_DICT, "st", "en,n"},
                   {STM_PREFFIX_DICT, "ver", "change"},
               });
  CheckSlot(4, {
                   {STM_IRREG_VERB_DICT, "sont", "\xEAtre" /* être */},
                   {STM_IRREG_NOUN_DICT, "yeux", "\x9C" "il" /* œil */},
                   {STM_NOUN_SUFFIX_DICT, "aux", "al,ail"},
                   {STM_VERB_SUFFIX_DICT, "ons", "er,re"},
               });
}

}  // namespace
}  // namespace stemora
