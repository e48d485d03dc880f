// The forms of the auxiliaries, the modal verbs and the commonest irregular
// verbs of Spanish, Italian, French and German reach their infinitive through the bundled
// StmData files and the conjugation library: these are the words everyday
// sentences are made of, and a form left unreduced comes out untranslated.
#include <gtest/gtest.h>

#include <string>

#include "bundled_languages.h"
#include "stemora/stemora.h"
#include "table_conjugator.h"
#include "test_support.h"

namespace stemora {
namespace {

using test::Entries;
using test::InlineDictionary;

struct VerbFormCase {
  const char* slot;  // "0" Spanish, "2" Italian, "3" German, "4" French
  const char* word;  // Windows-1252
  const char* root;
};

class CommonVerbFormsTest : public ::testing::TestWithParam<VerbFormCase> {
 protected:
  static void SetUpTestSuite() {
    test::OpenBundledConjugation();
    StmSetDataPath(test::DataDir().c_str());
    for (const char* slot : {"0", "2", "3", "4"}) ASSERT_EQ(StmOpen(slot), 1) << slot;
    StmSetDataPath(nullptr);
    // The infinitives as the pair dictionaries type them.
    roots_ = new InlineDictionary(Entries{
        {"essere", "#TBE"},  {"avere", "#THA"},   {"stare", "#TBE"},   {"volere", "#TVT"},
        {"dovere", "#TVT"},  {"potere", "#TVT"},  {"sapere", "#TVT"},  {"andare", "#TVI"},
        {"fare", "#TVT"},    {"dire", "#TVT"},    {"venire", "#TVI"},  {"dare", "#TVT"},
        {"uscire", "#TVI"},  {"bere", "#TVT"},    {"rimanere", "#TVI"}, {"tenere", "#TVT"},
        {"\xEAtre", "#TBE"}, {"avoir", "#THA"},   {"vouloir", "#TVT"}, {"devoir", "#TVT"},
        {"pouvoir", "#TVT"}, {"savoir", "#TVT"},  {"aller", "#TVI"},   {"faire", "#TVT"},
        {"dire", "#TVT"},    {"venir", "#TVI"},   {"prendre", "#TVT"}, {"voir", "#TVT"},
        {"mettre", "#TVT"},  {"falloir", "#TVI"}, {"boire", "#TVT"},   {"croire", "#TVT"},
        {"sentir", "#TVT"},  {"sentar", "#TVT"},  {"k\xF6nnen", "#TVT"}, {"sollen", "#TVT"},
        {"machen", "#TVT"},  {"kommen", "#TVI"},  {"schreiben", "#TVT"}, {"gehen", "#TVI"},
        {"\xF6" "ffnen", "#TVT"}, {"lieben", "#TVT"}, {"wachen", "#TVI"}, {"lieb", "#TAA"},
        {"wach", "#TAA"}});
  }
  static void TearDownTestSuite() {
    delete roots_;
    roots_ = nullptr;
  }
  static InlineDictionary* roots_;
};
InlineDictionary* CommonVerbFormsTest::roots_ = nullptr;

TEST_P(CommonVerbFormsTest, ReachesTheInfinitive) {
  const VerbFormCase& c = GetParam();
  const StmHandle handle = StmReduceWord(c.slot, roots_->get(), c.word);
  ASSERT_NE(handle, 0) << c.word;
  bool found = false;
  std::string shown;
  for (int i = 0; i < StmTypeCount(handle); ++i) {
    const std::string root = StmElementRoot(handle, i);
    shown += "[" + root + " " + StmElementType(handle, i) + "] ";
    found = found || root == c.root;
  }
  EXPECT_TRUE(found) << c.word << ": " << shown;
  StmDestroyHandle(handle);
}

// Present, past, future, conditional, subjunctive, imperative and
// participles of each verb; the forms the verb endings alone would lead
// elsewhere ("dobbiamo" to "dobbiare", "veux" to nothing).
const VerbFormCase kVerbFormCases[] = {
    {"2", "sono", "essere"},    {"2", "siamo", "essere"},   {"2", "era", "essere"},
    {"2", "fu", "essere"},      {"2", "sar\xE0", "essere"}, {"2", "sarebbe", "essere"},
    {"2", "sia", "essere"},     {"2", "fossero", "essere"}, {"2", "stato", "essere"},
    {"2", "ho", "avere"},       {"2", "hanno", "avere"},    {"2", "ebbe", "avere"},
    {"2", "avr\xF2", "avere"},  {"2", "abbia", "avere"},    {"2", "sto", "stare"},
    {"2", "stette", "stare"},   {"2", "voglio", "volere"},  {"2", "vuole", "volere"},
    {"2", "vorrei", "volere"},  {"2", "volle", "volere"},   {"2", "dobbiamo", "dovere"},
    {"2", "devo", "dovere"},    {"2", "deve", "dovere"},    {"2", "dovrebbe", "dovere"},
    {"2", "posso", "potere"},   {"2", "puoi", "potere"},    {"2", "potr\xE0", "potere"},
    {"2", "so", "sapere"},      {"2", "sappiamo", "sapere"}, {"2", "vado", "andare"},
    {"2", "vanno", "andare"},   {"2", "andr\xF2", "andare"}, {"2", "faccio", "fare"},
    {"2", "fatto", "fare"},     {"2", "dico", "dire"},      {"2", "detto", "dire"},
    {"2", "vengo", "venire"},   {"2", "venuto", "venire"},  {"2", "esco", "uscire"},
    {"2", "bevo", "bere"},      {"2", "rimasto", "rimanere"}, {"2", "tengo", "tenere"},
    {"4", "suis", "\xEAtre"},   {"4", "sommes", "\xEAtre"}, {"4", "\xE9tais", "\xEAtre"},
    {"4", "\xE9tait", "\xEAtre"}, {"4", "fut", "\xEAtre"},  {"4", "sera", "\xEAtre"},
    {"4", "serait", "\xEAtre"}, {"4", "soit", "\xEAtre"},   {"4", "\xE9t\xE9", "\xEAtre"},
    {"4", "ai", "avoir"},       {"4", "ont", "avoir"},      {"4", "avait", "avoir"},
    {"4", "aura", "avoir"},     {"4", "aie", "avoir"},      {"4", "eu", "avoir"},
    {"4", "veux", "vouloir"},   {"4", "veulent", "vouloir"}, {"4", "voudrais", "vouloir"},
    {"4", "voulu", "vouloir"},  {"4", "dois", "devoir"},    {"4", "doit", "devoir"},
    {"4", "devrait", "devoir"}, {"4", "d\xFB", "devoir"},   {"4", "peux", "pouvoir"},
    {"4", "peut", "pouvoir"},   {"4", "pourrait", "pouvoir"}, {"4", "pu", "pouvoir"},
    {"4", "sais", "savoir"},    {"4", "su", "savoir"},      {"4", "vais", "aller"},
    {"4", "vont", "aller"},     {"4", "irai", "aller"},     {"4", "fais", "faire"},
    {"4", "font", "faire"},     {"4", "fait", "faire"},     {"4", "dis", "dire"},
    {"4", "viens", "venir"},    {"4", "viendra", "venir"},  {"4", "prends", "prendre"},
    {"4", "pris", "prendre"},   {"4", "vois", "voir"},      {"4", "vu", "voir"},
    {"4", "mis", "mettre"},     {"4", "faut", "falloir"},   {"4", "bu", "boire"},
    {"4", "crois", "croire"},
    // The present of "sentir" that "sentar" shares with its subjunctive: the
    // feeling is what everyday text means ("me siento bien", "te sientes").
    {"0", "siento", "sentir"},  {"0", "sientes", "sentir"}, {"0", "siente", "sentir"},
    {"0", "sienten", "sentir"},
    // German: the Konjunktiv II of the modals, and the du imperative with and
    // without its final e.
    {"3", "k\xF6nnten", "k\xF6nnen"}, {"3", "k\xF6nntest", "k\xF6nnen"},
    {"3", "solltest", "sollen"},      {"3", "sollten", "sollen"},
    {"3", "mach", "machen"},          {"3", "komm", "kommen"},
    {"3", "schreib", "schreiben"},    {"3", "geh", "gehen"},
    {"3", "\xF6" "ffne", "\xF6" "ffnen"},
    // After "ich" these are verbs, though they also decline an adjective.
    {"3", "liebe", "lieben"},         {"3", "wache", "wachen"},
};

// A bare stem that is a word of its own (the adjectives "lieb" and "wach")
// keeps that reading alone: only a word with no other reading is taken for
// the short du imperative.
TEST_F(CommonVerbFormsTest, AnAdjectiveIsNoBareStemImperative) {
  for (const char* word : {"lieb", "wach"}) {
    const StmHandle handle = StmReduceWord("3", roots_->get(), word);
    ASSERT_NE(handle, 0) << word;
    for (int i = 0; i < StmTypeCount(handle); ++i) {
      EXPECT_STREQ(StmElementType(handle, i), "AA") << word << " " << StmElementRoot(handle, i);
    }
    StmDestroyHandle(handle);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, CommonVerbFormsTest, ::testing::ValuesIn(kVerbFormCases),
                         [](const auto& info) {
                           const char slot = info.param.slot[0];
                           std::string name = slot == '0'   ? "es_"
                                              : slot == '2' ? "it_"
                                              : slot == '3' ? "de_"
                                                            : "fr_";
                           for (const char* p = info.param.word; *p; ++p) {
                             name += (*p >= 'a' && *p <= 'z') ? *p : '_';
                           }
                           return name + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace stemora
