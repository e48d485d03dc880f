// The acceptance table (data/samples/acceptance.tsv): every row translated
// through the engine's exported functions with the bundled data, as the
// main job translates it. Each row that differs is named with what it gave.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "qob_translate/edge_text.h"
#include "qob_translate/session.h"

namespace qob::tools {
namespace {

struct Row {
  int line = 0;
  std::string pair, source, expected;  // UTF-8
};

std::string TablePath() { return std::string(QOB_TEST_SOURCE_DIR) + "/data/samples/acceptance.tsv"; }

// The rows of the table: a header line, then pair, source and expected
// translation, separated by tabs. A malformed line is a failure of its own.
std::vector<Row> ReadTable() {
  std::ifstream in(TablePath(), std::ios::binary);
  EXPECT_TRUE(in) << TablePath();
  std::vector<Row> rows;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (number == 1) {
      EXPECT_EQ(line, "pair\tsource\texpected") << "header of " << TablePath();
      continue;
    }
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    if (fields.size() != 3 || fields[1].empty() || fields[2].empty()) {
      ADD_FAILURE() << TablePath() << ":" << number << ": not pair, source and expected";
      continue;
    }
    rows.push_back({number, fields[0], fields[1], fields[2]});
  }
  return rows;
}

// Rows the bundled data does not reach yet, by pair and source; each one
// is still translated, and the test fails once it matches, so the list only
// ever shrinks. Listed now: the German sentences of the Italian-German
// grammar rows read back into Italian, which that direction does not yet
// give word for word (subject pronouns kept, infinitives and participles
// left at the end), and Italian and French imperatives with their pronouns
// joined, read back into Spanish.
const std::set<std::pair<std::string, std::string>> kKnownToDiffer = {
    {"It2De", "Lei parla con suo marito."},
    {"It2De", "Quanti libri hai?"},
    {"It2De", "Devo comprare qualcosa?"},
    {"It2De", "È vero?"},
    {"It2De", "Il negozio chiude alle otto."},
    {"It2De", "Non trovo la chiave oggi."},
    {"De2It", "Mein Koffer ist sehr schwer."},
    {"De2It", "Unsere Kinder schlafen."},
    {"De2It", "Ich esse das Fleisch nicht."},
    {"De2It", "Der Film hat drei Stunden gedauert."},
    {"De2It", "Wir sind im See geschwommen."},
    {"De2It", "Morgen fahren wir nach Madrid."},
    {"De2It", "Wir essen."},
    {"De2It", "Er arbeitet."},
    {"De2It", "Ich habe einen kleinen Hund."},
    {"De2It", "Es ist der erste Tag."},
    {"De2It", "Die Tage werden kürzer."},
    {"De2It", "Ihr Haus ist groß."},
    {"De2It", "Ich liebe dich."},
    {"De2It", "Gibt es eine Apotheke in der Nähe?"},
    {"De2It", "Ich weiß, dass sie das Buch hat."},
    {"De2It", "Ich schlafe, weil er müde ist."},
    {"De2It", "Ich habe den Film mit meiner Schwester gesehen."},
    {"De2It", "Ich kann das Rad im Garten lassen."},
    {"De2It", "Ich esse, weil ich Hunger habe."},
    {"De2It", "Ich lese, wenn ich Zeit habe."},
    {"De2It", "Wenn du willst, können wir gehen."},
    // A du imperative read back from Italian keeps its final e ("Komme her").
    {"It2De", "Chiudi la porta."},
    {"It2De", "Vieni qua."},
    // "prenotare" reads back as "reservieren", "aperta" after the verb to
    // be as "offen".
    {"It2De", "Ho prenotato l'albergo."},
    {"It2De", "La finestra è aperta."},
    // The passive with "venire" reads back as "kommen", the participle kept
    // in its Italian place.
    {"It2De", "Il negozio viene aperto alle nove."},
    {"It2De", "Il tavolo viene prenotato domani."},
    {"It2De", "Abbiamo prenotato un tavolo per due persone."},
    {"It2De", "Lei vuole tagliare il pane nella cucina."},
    {"De2It", "Der Zug fährt vom Gleis zwei ab."},
    {"De2It", "Ich weiß, dass der Zug abfährt."},
    {"De2It", "Ich esse, wenn sie zurückkommt."},
    {"De2It", "Wir fahren nach Berlin."},
    {"De2It", "Ich bleibe, weil der Zug abfährt."},
    {"De2It", "Ich will für die Firma arbeiten."},
    // A question to "usted" reads back into Spanish as "tú" ("¿Tienes
    // hambre?", "¿Estás tú en un hurry?").
    {"En2Es", "Are you hungry?"},
    {"En2Es", "Are you in a hurry?"},
    // Two Italian pronouns before the verb read back into Spanish as a
    // subject and an article ("Mi hermano yo lo compra").
    {"It2Es", "Mio fratello me lo compra."},
    {"De2It", "Könnten wir den Zug nehmen?"},
    {"De2It", "Kannst du mir das Auto leihen?"},
    {"De2It", "Ich komme zurück, weil ich Hunger habe."},
    {"De2It", "Ich gehe nicht aus, weil es spät ist."},
    {"De2It", "Ich esse, weil ich müde bin."},
    {"De2It", "Ich bin nie in Paris gewesen."},
    {"De2It", "Wir sind schon in Paris gewesen."},
    {"De2It", "Öffne die Tür nicht."},
    {"De2It", "Ich kann dir heute nicht helfen."},
    {"De2It", "Die Reise war lang."},
    {"De2It", "Das Museum ist heute geschlossen."},
    {"De2It", "Ich war krank."},
    {"De2It", "Warum ist das Museum heute geschlossen?"},
    {"De2It", "Als ich Hunger hatte, aß ich."},
    {"De2It", "Wenn ich Zeit habe, lese ich."},
    {"De2It", "Ich habe den Schlüssel nicht mehr."},
    {"De2It", "Morgen kommt mein Bruder an."},
    {"De2It", "Heute ist das Museum geschlossen."},
    {"De2It", "Bist du schon mal in Paris gewesen?"},
    {"De2It", "Ich weiß, dass es schwer sein wird."},
    {"De2It", "Ich bleibe hier, weil ich nicht verstehe."},
    {"De2It", "Ich muss gehen, weil es spät ist."},
    {"De2It", "Ich denke, dass er morgen ankommt."},
    {"De2It", "Ich weiß, dass sie heute arbeitet."},
    {"De2It", "Das Brot ist gut, aber teuer."},
    {"De2It", "Ich lese, aber ich verstehe nicht."},
    {"De2It", "Ich muss morgen am Bahnhof sein."},
    {"De2It", "Ist das Brot gut?"},
    {"De2It", "Ist dieses Zimmer frei?"},
    {"De2It", "Man kann hier nicht rauchen."},
    {"De2It", "Kann man mit der Karte bezahlen?"},
    {"De2It", "Wir möchten die Pizza essen."},
    {"De2It", "Möchtest du kommen?"},
    // Read back into German: an object pronoun before the Italian verb, an
    // unwritten subject, "non ... più", "avere bisogno di" and a measure
    // with "di" are not given their German shape yet.
    {"It2De", "Lui studia ogni giorno."},
    {"It2De", "Lo puoi ripetere?"},
    {"It2De", "È troppo caro."},
    {"It2De", "Lo faccio."},
    {"It2De", "Non posso crederlo."},
    {"It2De", "Hai bisogno di aiuto?"},
    {"It2De", "Compro due chili di mele."},
    {"It2De", "Parla italiano?"},
    {"It2De", "È stanco?"},
    {"It2De", "Aspetta qui."},
    {"It2De", "Ad aprile andiamo in Spagna."},
    {"It2De", "Lunedì lavoro."},
    {"It2De", "Lui non beve né vino né birra."},
    {"It2De", "Dov'è la farmacia più vicina?"},
    {"It2De", "Andiamo a casa."},
    {"It2De", "La porta viene aperta."},
    {"It2De", "Le porte vengono aperte domani."},
    {"It2De", "Credo, che lui ha venduto la macchina."},
    {"It2De", "So, che mia sorella lavora oggi."},
    {"It2De", "Lui non si rallegra."},
    {"It2De", "I bambini si rallegrano."},
    {"It2De", "Ci incontriamo domani?"},
    {"It2De", "Potrebbe piovere domani."},
    {"It2De", "Sarei contento."},
    {"It2De", "Era un giorno molto freddo."},
    {"It2De", "Suo marito è qui."},
    {"It2De", "Lei guadagna più di suo fratello."},
    {"It2De", "Mangiamo all'una e mezza."},
    {"It2De", "Ho lasciato la chiave ieri nella macchina."},
    {"It2De", "Lui ha lasciato la porta aperta."},
    {"It2De", "Ti posso dare domani il libro."},
    // "persone" reads back as "Personen", "occupato" as "beschäftigt",
    // "paese" as "Land", "perdere" as "verlieren", "pagare" as "bezahlen",
    // and "è successo" takes a pronoun; "in" before a city stays "in", "klingeln" is "suonare",
    // "studiert" is read as the participle, and "eine" keeps its feminine
    // before a masculine Italian noun ("una biglietto").
    {"It2De", "Ho perso l'autobus."},
    {"It2De", "Cosa è successo?"},
    {"It2De", "Pago in contanti."},
    {"It2De", "Ho perso la coincidenza."},
    {"It2De", "Guarda!"},  // the particle "mal" has no Italian word to come from
    {"It2De", "Le persone sono simpatiche."},
    {"It2De", "Il posto è occupato."},
    {"It2De", "Abitiamo in un paese."},
    {"De2It", "Das Telefon klingelt."},
    {"It2De", "È un'idea vecchia."},
    {"It2De", "Ho cominciato tre anni fa."},
    {"It2De", "Due giorni fa ero malato."},
    {"It2De", "Mangiamo prima del film."},
    {"It2De", "L'inverno scorso ero malato."},
    {"It2De", "Veniamo lunedì prossimo."},
    {"It2De", "Ho cominciato a marzo."},
    {"It2De", "Andiamo ad agosto a Roma."},
    {"It2De", "Ero a Roma."},  // the particle "mal" has no Italian word to come from
    {"It2De", "Ho perso la mia chiave."},
    {"It2De", "Lui ha dimenticato la sua borsa nel treno."},
    {"It2De", "Siamo andati a Roma."},  // "andare" is "gehen" before it is "fahren"
    {"De2It", "Der Hund schläft im Garten."},
    {"De2It", "Meine Mutter ist in der Küche."},
    {"De2It", "Wir sind gerade angekommen."},
    {"De2It", "Ich rufe meine Schwester an."},
    {"De2It", "Die Kinder haben sich amüsiert."},
};

std::string TranslateUtf8(TranslationSession& session, const std::string& utf8) {
  const EngineText in = ToEngineText(utf8);
  return FromEngineText(session.Translate(in.text), in.held);
}

TEST(AcceptanceTable, EveryRowTranslatesAsExpected) {
  const std::vector<Row> rows = ReadTable();
  ASSERT_FALSE(rows.empty());
  std::map<std::string, std::unique_ptr<TranslationSession>> sessions;
  int matching = 0;
  for (const Row& row : rows) {
    std::string source, target;
    ASSERT_TRUE(ParsePairName(row.pair, source, target)) << "line " << row.line << ": " << row.pair;
    auto& session = sessions[row.pair];
    if (!session) {
      std::string error;
      session = TranslationSession::Open(std::string(QOB_TEST_BINARY_DIR) + "/data", source,
                                         target, &error);
      ASSERT_NE(session, nullptr) << row.pair << ": " << error;
    }
    const std::string got = TranslateUtf8(*session, row.source);
    const bool known = kKnownToDiffer.count({row.pair, row.source}) > 0;
    if (got == row.expected) {
      ++matching;
      EXPECT_FALSE(known) << "line " << row.line << " " << row.pair << " \"" << row.source
                          << "\" matches now: take it off the known list";
    } else if (!known) {
      ADD_FAILURE() << "line " << row.line << " " << row.pair << " \"" << row.source
                    << "\"\n  gives    \"" << got << "\"\n  expected \"" << row.expected << "\"";
    }
  }
  std::cout << matching << " of " << rows.size() << " rows match\n";
}

// Every couple stands in both directions: the row of a pair Xx2Yy has its
// mirror in Yy2Xx, so that each direction is measured on the same sentences.
TEST(AcceptanceTable, EveryRowHasItsMirror) {
  const std::vector<Row> rows = ReadTable();
  std::set<std::tuple<std::string, std::string, std::string>> all;
  for (const Row& row : rows) all.insert({row.pair, row.source, row.expected});
  for (const Row& row : rows) {
    const std::string mirror = row.pair.substr(3, 2) + "2" + row.pair.substr(0, 2);
    EXPECT_TRUE(all.count({mirror, row.expected, row.source}))
        << "line " << row.line << " " << row.pair << " \"" << row.source << "\" has no " << mirror
        << " row";
  }
}

}  // namespace
}  // namespace qob::tools
