// Word reduction of the five languages through the exports, the
// bundled StmData files and the real conjugation library with its bundled
// tables: what the engine sees when a pair of these languages opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bundled_languages.h"
#include "stemora/stemora.h"
#include "table_conjugator.h"
#include "test_support.h"

namespace stemora {
namespace {

using test::Entries;
using test::InlineDictionary;

struct Case {
  const char* slot;  // "0" Spanish, "1" English, "2" Italian, "3" German, "4" French
  const char* word;  // Windows-1252
  // One analysis that must be among those found: root, type, and the
  // features that matter for the case (-1: not compared).
  const char* root;
  const char* type;
  int number;
  int degree;
  const char* pronoun;  // the enclitic pronoun (direct or indirect), "" none
};

class BundledLanguagesReductionTest : public ::testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() {
    test::OpenBundledConjugation();
    StmSetDataPath(test::DataDir().c_str());
    for (const char* slot : {"0", "1", "2", "3", "4"}) ASSERT_EQ(StmOpen(slot), 1) << slot;
    StmSetDataPath(nullptr);
    // The roots as the pair dictionaries hold them (German nouns with a
    // capital).
    roots_ = new InlineDictionary(
        Entries{{"dare", "#TVT"},     {"parlare", "#TVT"},    {"cane", "#TSS"},
                {"bello", "#TAA"},    {"turista", "#TSS"},    {"collega", "#TSS"},
                {"monarca", "#TSS"},  {"anfangen", "#TVT"},   {"Arbeit", "#TSS"},
                {"kommen", "#TVI"},   {"fangen", "#TVT"},     {"gehen", "#TVI"},
                {"sehen", "#TVT"},    {"geben", "#TVT"},      {"sein", "#TBE"},
                {"haben", "#TVT"},    {"nehmen", "#TVT"},     {"essen", "#TVT"},
                {"fahren", "#TVI"},   {"arbeiten", "#TVI"},   {"wandern", "#TVI"},
                {"Apfel", "#TSS"},    {"Kuh", "#TSS"},        {"Stern", "#TSS"},
                {"Wald", "#TSS"},     {"k\xF6nnen", "#TVT"},  {"m\xFCssen", "#TVT"},
                {"wollen", "#TVT"},   {"d\xFCrfen", "#TVT"},  {"sollen", "#TVT"},
                {"m\xF6gen", "#TVT"}, {"werden", "#TVI"},     {"wissen", "#TVT"},
                {"bringen", "#TVT"},  {"denken", "#TVT"},     {"bleiben", "#TVI"},
                {"tun", "#TVT"},      {"stehen", "#TVI"},     {"verstehen", "#TVT"},
                {"Platz", "#TSS"},    {"Haus", "#TSS"},       {"cheval", "#TSS"},
                {"dormir", "#TVI"},   {"comprendre", "#TVT"}, {"vendre", "#TVT"},
                {"acheter", "#TVT"},  {"appeler", "#TVT"},    {"finir", "#TVT"},
                {"bon", "#TAA"},      {"jaloux", "#TAA"},     {"gros", "#TAA"},
                {"doux", "#TAA"},     {"faux", "#TAA"},       {"blanc", "#TAA"},
                {"long", "#TAA"},     {"complet", "#TAA"},    {"pareil", "#TAA"},
                {"gentil", "#TAA"},   {"nul", "#TAA"},        {"public", "#TAA"},
                {"neuf", "#TAA"},     {"espa\xF1ol", "#TAA"}, {"andaluz", "#TAA"},
                {"creer", "#TVT"},    {"crear", "#TVT"},      {"occhio", "#TSS"},
                {"stanco", "#TAA"},   {"mangiare", "#TVT"},   {"orecchio", "#TSS"},
                {"braccio", "#TSS"},  {"dunkel", "#TAA"},     {"teuer", "#TAA"},
                {"leise", "#TAA"},    {"haber", "#TVA"},      {"ser", "#TBE"},
                {"ir", "#TVI"},       {"poder", "#TVA"},      {"querer", "#TVT"},
                {"tener", "#TVT"},    {"hacer", "#TVT"},      {"decir", "#TVT"},
                {"venir", "#TVI"},    {"estar", "#TBE"},      {"saber", "#TVT"},
                {"be", "#TBE"},       {"have", "#TVT"},       {"go", "#TVI"},
                {"can", "#TVA"},      {"may", "#TVA"},        {"will", "#TVA"},
                {"do", "#TVT"},       {"see", "#TVT"},        {"take", "#TVT"},
                {"Mensch", "#TSS"},   {"Kunde", "#TSS"},      {"tuer", "#TVT"},
                {"tu", "#TOO"},       {"taire", "#TVI"},      {"tenir", "#TVT"},
                {"tien", "#TAP"}});
  }
  static void TearDownTestSuite() {
    delete roots_;
    roots_ = nullptr;
  }
  static InlineDictionary* roots_;
};
InlineDictionary* BundledLanguagesReductionTest::roots_ = nullptr;

// Every analysis as "root type m=M t=T p=P n=N d=D /direct/indirect/", for the failure message.
std::vector<std::string> Show(StmHandle handle) {
  std::vector<std::string> out;
  for (int i = 0; i < StmTypeCount(handle); ++i) {
    out.push_back(std::string(StmElementRoot(handle, i)) + " " + StmElementType(handle, i) +
                  " m=" + std::to_string(StmElementMood(handle, i)) +
                  " t=" + std::to_string(StmElementTime(handle, i)) +
                  " p=" + std::to_string(StmElementPerson(handle, i)) +
                  " n=" + std::to_string(StmElementNumber(handle, i)) +
                  " d=" + std::to_string(StmElementDegree(handle, i)) + " /" +
                  StmElementDirect(handle, i) + "/" + StmElementIndirect(handle, i) + "/");
  }
  return out;
}

// The present forms that creer and crear share by their endings ("creo",
// "cree") are creer's, the verb everyday text means ("creo que..."); crear's
// own forms ("crea", "crean") stay its.
TEST_F(BundledLanguagesReductionTest, SharedFormsReadAsTheEverydayVerb) {
  const struct {
    const char* word;
    const char* root;
    const char* other;
  } cases[] = {{"creo", "creer", "crear"},    {"cree", "creer", "crear"}, {"crees", "creer", "crear"},
               {"creen", "creer", "crear"},   {"creemos", "creer", "crear"},
               {"crea", "crear", "creer"},    {"crean", "crear", "creer"}};
  for (const auto& c : cases) {
    const StmHandle handle = StmReduceWord("0", roots_->get(), c.word);
    ASSERT_NE(handle, 0) << c.word;
    bool found = false;
    bool other = false;
    for (int i = 0; i < StmTypeCount(handle); ++i) {
      found = found || std::string(StmElementRoot(handle, i)) == c.root;
      other = other || std::string(StmElementRoot(handle, i)) == c.other;
    }
    EXPECT_TRUE(found) << c.word << ": " << c.root;
    EXPECT_FALSE(other) << c.word << ": " << c.other;
    StmDestroyHandle(handle);
  }
}

TEST_P(BundledLanguagesReductionTest, ReachesTheRoot) {
  const Case& c = GetParam();
  const StmHandle handle = StmReduceWord(c.slot, roots_->get(), c.word);
  ASSERT_NE(handle, 0) << c.word;
  bool found = false;
  for (int i = 0; i < StmTypeCount(handle) && !found; ++i) {
    found = std::string(StmElementRoot(handle, i)) == c.root &&
            std::string(StmElementType(handle, i)) == c.type &&
            (c.number < 0 || StmElementNumber(handle, i) == c.number) &&
            (c.degree < 0 || StmElementDegree(handle, i) == c.degree) &&
            (std::string(StmElementDirect(handle, i)) + StmElementIndirect(handle, i)) == c.pronoun;
  }
  std::string shown;
  for (const std::string& s : Show(handle)) shown += "[" + s + "] ";
  EXPECT_TRUE(found) << c.word << ": " << shown;
  StmDestroyHandle(handle);
}

const Case kCases[] = {
    {"2", "dammi", "dare", "VV", -1, -1, "mi"},
    {"2", "parlarmi", "parlare", "VV", -1, -1, "mi"},
    {"2", "cani", "cane", "SS", 1, -1, ""},
    {"2", "bellissimo", "bello", "AA", -1, 2, ""},
    {"2", "occhi", "occhio", "SS", 1, -1, ""},
    {"2", "stanche", "stanco", "AA", 1, -1, ""},
    {"2", "mangiamo", "mangiare", "VV", 1, -1, ""},
    {"2", "mangiate", "mangiare", "VV", -1, -1, ""},
    {"2", "mangiasse", "mangiare", "VV", -1, -1, ""},
    {"2", "mangiassi", "mangiare", "VV", -1, -1, ""},
    {"2", "mangino", "mangiare", "VV", -1, -1, ""},
    // A plural in -a or -e that the plural rules do not give.
    {"2", "orecchie", "orecchio", "SS", 1, -1, ""},
    {"2", "braccia", "braccio", "SS", 1, -1, ""},
    // The feminine plural of a noun of both genders in -a, the second plural
    // its noun table names (the first, in -i, is the masculine).
    {"2", "turiste", "turista", "SS", 1, -1, ""},
    {"2", "colleghe", "collega", "SS", 1, -1, ""},
    {"2", "turisti", "turista", "SS", 1, -1, ""},
    // The masculine plural of a noun in -ca, -ga keeps the hard sound with
    // an "h": the noun, not only the verb form that spells it (collegare).
    {"2", "colleghi", "collega", "SS", 1, -1, ""},
    {"2", "monarchi", "monarca", "SS", 1, -1, ""},
    // German adjectives in -el, -er after a diphthong and -e.
    {"3", "dunkle", "dunkel", "AA", -1, -1, ""},
    {"3", "dunklen", "dunkel", "AA", -1, -1, ""},
    {"3", "teure", "teuer", "AA", -1, -1, ""},
    {"3", "teures", "teuer", "AA", -1, -1, ""},
    {"3", "leiser", "leise", "AA", -1, -1, ""},
    {"3", "anzufangen", "anfangen", "VV", -1, -1, ""},
    {"3", "kommt", "kommen", "VV", -1, -1, ""},
    {"3", "geht", "gehen", "VV", -1, -1, ""},
    {"3", "f\xE4ngt", "fangen", "VV", -1, -1, ""},
    // Strong and irregular verbs through the forms taken from the
    // conjugation tables; weak ones through the endings.
    {"3", "ging", "gehen", "VV", 0, -1, ""},
    {"3", "gegangen", "gehen", "VV", -1, -1, ""},
    {"3", "sah", "sehen", "VV", 0, -1, ""},
    {"3", "gab", "geben", "VV", 0, -1, ""},
    {"3", "gabst", "geben", "VV", 0, -1, ""},
    {"3", "ist", "sein", "BE", 0, -1, ""},
    {"3", "waren", "sein", "BE", 1, -1, ""},
    {"3", "hat", "haben", "VV", 0, -1, ""},
    {"3", "nimmt", "nehmen", "VV", 0, -1, ""},
    {"3", "isst", "essen", "VV", 0, -1, ""},
    {"3", "f\xE4hrt", "fahren", "VV", 0, -1, ""},  // fährt
    {"3", "fuhren", "fahren", "VV", 1, -1, ""},
    {"3", "angefangen", "anfangen", "VV", -1, -1, ""},
    {"3", "arbeitete", "arbeiten", "VV", 0, -1, ""},
    {"3", "gearbeitet", "arbeiten", "VV", -1, -1, ""},
    {"3", "wanderst", "wandern", "VV", 0, -1, ""},
    {"3", "sehe", "sehen", "VV", 0, -1, ""},
    // The auxiliaries and modal verbs, whose present singular has no
    // ending to take off, and the commonest irregular verbs in every tense.
    {"3", "kann", "k\xF6nnen", "VV", 0, -1, ""},
    {"3", "muss", "m\xFCssen", "VV", 0, -1, ""},
    {"3", "will", "wollen", "VV", 0, -1, ""},
    {"3", "darf", "d\xFCrfen", "VV", 0, -1, ""},
    {"3", "soll", "sollen", "VV", 0, -1, ""},
    {"3", "mag", "m\xF6gen", "VV", 0, -1, ""},
    {"3", "wird", "werden", "VV", 0, -1, ""},
    {"3", "wirst", "werden", "VV", 0, -1, ""},
    {"3", "w\xFCrde", "werden", "VV", 0, -1, ""},      // würde
    {"3", "k\xF6nnte", "k\xF6nnen", "VV", 0, -1, ""},  // könnte
    {"3", "musste", "m\xFCssen", "VV", 0, -1, ""},
    {"3",
     "m\xF6"
     "chte",
     "m\xF6gen", "VV", 0, -1, ""},                // möchte
    {"3", "wei\xDF", "wissen", "VV", 0, -1, ""},  // weiß
    {"3", "wusste", "wissen", "VV", 0, -1, ""},
    {"3", "gewusst", "wissen", "VV", -1, -1, ""},
    {"3", "seid", "sein", "BE", 1, -1, ""},
    {"3", "w\xE4re", "sein", "BE", 0, -1, ""},  // wäre
    {"3", "gewesen", "sein", "BE", -1, -1, ""},
    {"3", "hatte", "haben", "VV", 0, -1, ""},
    {"3", "h\xE4tten", "haben", "VV", 1, -1, ""},  // hätten
    {"3", "tut", "tun", "VV", 0, -1, ""},
    {"3", "getan", "tun", "VV", -1, -1, ""},
    {"3", "brachte", "bringen", "VV", 0, -1, ""},
    {"3", "dachten", "denken", "VV", 1, -1, ""},
    {"3", "blieb", "bleiben", "VV", 0, -1, ""},
    {"3", "stand", "stehen", "VV", 0, -1, ""},
    {"3", "verstanden", "verstehen", "VV", -1, -1, ""},
    // Umlaut plurals through the forms taken from the declension tables;
    // the others through the endings.
    {"3", "\xC4pfel", "Apfel", "SS", 1, -1, ""},   // Äpfel
    {"3", "K\xFChen", "Kuh", "SS", 1, -1, ""},     // Kühen
    {"3", "W\xE4ldern", "Wald", "SS", 1, -1, ""},  // Wäldern
    {"3", "Sterne", "Stern", "SS", 1, -1, ""},
    {"3", "Arbeitsplatz", "Arbeit|Platz", "SS", -1, -1, ""},
    {"3", "H\xE4usern", "Haus", "SS", 1, -1, ""},  // Häusern
    {"3", "H\xE4user", "Haus", "SS", 1, -1, ""},   // Häuser
    // A weak noun's -en is every oblique singular case and the plural: read
    // as the plural; a genitive that is no plural stays singular.
    {"3", "Menschen", "Mensch", "SS", 1, -1, ""},
    {"3", "Kunden", "Kunde", "SS", 1, -1, ""},
    {"3", "Hauses", "Haus", "SS", 0, -1, ""},
    // The singular spellings the tables give in one variant only: the short
    // genitive and the old dative of a strong noun; the plural in -e stays
    // the plural (Sterne above).
    {"3", "Walds", "Wald", "SS", 0, -1, ""},
    {"3", "Walde", "Wald", "SS", 0, -1, ""},
    {"3", "Sterns", "Stern", "SS", 0, -1, ""},
    {"4", "chevaux", "cheval", "SS", 1, -1, ""},
    {"4", "dorment", "dormir", "VV", 1, -1, ""},
    // A verb made from another (comprendre from prendre), the spelling
    // changes before a mute e, the -dre third singular, the -ir plural.
    {"4", "comprennent", "comprendre", "VV", 1, -1, ""},
    {"4", "vend", "vendre", "VV", 0, -1, ""},
    {"4", "ach\xE8te", "acheter", "VV", 0, -1, ""},  // achète
    {"4", "appellent", "appeler", "VV", 1, -1, ""},
    {"4", "finissent", "finir", "VV", 1, -1, ""},
    // A form two verbs share by their endings or participles is the verb
    // everyday text means ("tue" is tuer, not taire's feminine participle),
    // and a verb form is found beside a possessive's plural ("tiens").
    {"4", "tue", "tuer", "VV", 0, -1, ""},
    {"4", "tues", "tuer", "VV", 0, -1, ""},
    {"4", "tiens", "tenir", "VV", 0, -1, ""},
    {"4", "bonnes", "bon", "AA", 1, -1, ""},
    // Feminine adjectives whose masculine ends otherwise than their stem.
    {"0", "espa\xF1ola", "espa\xF1ol", "AA", 0, -1, ""},  // espa�ola
    {"0", "andaluzas", "andaluz", "AA", 1, -1, ""},
    {"4", "jalouses", "jaloux", "AA", 1, -1, ""},
    {"4", "grosse", "gros", "AA", 0, -1, ""},
    {"4", "douce", "doux", "AA", 0, -1, ""},
    {"4", "fausses", "faux", "AA", 1, -1, ""},
    {"4", "blanche", "blanc", "AA", 0, -1, ""},
    {"4", "longue", "long", "AA", 0, -1, ""},
    {"4", "compl\xE8te", "complet", "AA", 0, -1, ""},  // compl�te
    {"4", "pareille", "pareil", "AA", 0, -1, ""},
    {"4", "gentilles", "gentil", "AA", 1, -1, ""},
    {"4", "nulle", "nul", "AA", 0, -1, ""},
    {"4", "publique", "public", "AA", 0, -1, ""},
    {"4", "neuves", "neuf", "AA", 1, -1, ""},
    // The auxiliaries, modals and commonest irregular verbs of Spanish and
    // English, through the forms taken from the conjugation tables.
    {"0", "he", "haber", "VA", 0, -1, ""},
    {"0", "habr\xE1", "haber", "VA", 0, -1, ""},  // habr�
    {"0", "hemos", "haber", "VA", 1, -1, ""},
    {"0", "puedo", "poder", "VA", 0, -1, ""},
    {"0",
     "podr\xED"
     "a",
     "poder", "VA", 0, -1, ""},  // podr�a
    {"0", "quiero", "querer", "VV", 0, -1, ""},
    {"0", "tengo", "tener", "VV", 0, -1, ""},
    {"0", "fui", "ser", "BE", 0, -1, ""},
    {"0", "vamos", "ir", "VV", 1, -1, ""},
    {"0", "voy", "ir", "VV", 0, -1, ""},
    {"0", "hizo", "hacer", "VV", 0, -1, ""},
    {"0", "dicho", "decir", "VV", -1, -1, ""},
    {"0", "vengo", "venir", "VV", 0, -1, ""},
    {"0", "estuve", "estar", "BE", 0, -1, ""},
    {"0", "s\xE9", "saber", "VV", 0, -1, ""},  // s�
    {"1", "was", "be", "BE", 0, -1, ""},
    {"1", "were", "be", "BE", -1, -1, ""},
    {"1", "am", "be", "BE", 0, -1, ""},
    {"1", "has", "have", "VV", 0, -1, ""},
    {"1", "had", "have", "VV", -1, -1, ""},
    {"1", "went", "go", "VV", -1, -1, ""},
    {"1", "gone", "go", "VV", -1, -1, ""},
    {"1", "could", "can", "VA", -1, -1, ""},
    {"1", "might", "may", "VA", -1, -1, ""},
    {"1", "would", "will", "VA", -1, -1, ""},
    {"1", "did", "do", "VV", -1, -1, ""},
    {"1", "saw", "see", "VV", -1, -1, ""},
    {"1", "took", "take", "VV", -1, -1, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, BundledLanguagesReductionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name = std::string("slot") + info.param.slot + "_";
                           for (const char* p = info.param.word; *p; ++p) {
                             name += (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') ? *p : '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace stemora

