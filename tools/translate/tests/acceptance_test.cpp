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
    {"It2De", "Verrò domani."},
    {"It2De", "Lui non verrà."},
    {"It2De", "Dormo, perché sono stanco."},
    {"It2De", "Quanti libri hai?"},
    {"It2De", "Mi puoi dare il libro?"},
    {"It2De", "Devo comprare qualcosa?"},
    {"It2De", "È vero?"},
    {"It2De", "Il negozio chiude alle otto."},
    {"It2De", "Non trovo la chiave oggi."},
    {"De2It", "Mein Koffer ist sehr schwer."},
    {"De2It", "Unsere Kinder schlafen."},
    {"De2It", "Wir sind gestern angekommen."},
    {"De2It", "Ich esse das Fleisch nicht."},
    {"De2It", "Er isst nie Fleisch."},
    {"De2It", "Es ist halb acht."},
    {"De2It", "Ich lebe in Madrid."},
    {"De2It", "Der Film hat drei Stunden gedauert."},
    {"De2It", "Wir sind im See geschwommen."},
    {"De2It", "Wo ist der Supermarkt?"},
    {"De2It", "Morgen fahren wir nach Madrid."},
    {"De2It", "Wir essen."},
    {"De2It", "Er arbeitet."},
    {"De2It", "Ich habe einen kleinen Hund."},
    {"De2It", "Es ist der erste Tag."},
    {"De2It", "Die Tage werden kürzer."},
    {"De2It", "Es ist teurer."},
    {"De2It", "Ihr Haus ist groß."},
    {"De2It", "Ich liebe dich."},
    {"De2It", "Es gibt keinen Wind."},
    {"De2It", "Gibt es eine Apotheke in der Nähe?"},
    {"De2It", "Öffne das Fenster."},
    {"De2It", "Ich weiß, dass sie das Buch hat."},
    {"De2It", "Ich schlafe, weil er müde ist."},
    {"De2It", "Ich habe den Film mit meiner Schwester gesehen."},
    {"De2It", "Ich kann das Rad im Garten lassen."},
    {"De2It", "Ich habe das Brot gestern gekauft."},
    {"De2It", "Ich muss die Arbeit heute beenden."},
    {"De2It", "Ich esse, weil ich Hunger habe."},
    {"De2It", "Ich lese, wenn ich Zeit habe."},
    {"De2It", "Wenn du willst, können wir gehen."},
    // A du imperative read back from Italian keeps its final e ("Komme her"),
    // and a modal's Konjunktiv II is read as its past ("Dovesti"); a weak
    // noun's -n form is read as its singular ("Il cliente").
    {"It2De", "Chiudi la porta."},
    {"It2De", "Vieni qua."},
    {"De2It", "Du solltest schlafen."},
    {"It2De", "Dovresti dormire."},
    {"De2It", "Die Kunden sind hier."},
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
    // An Italian or French imperative with its pronouns joined ("Dammelo",
    // "Calme-toi") is not split into the Spanish verb and its enclitics yet.
    {"It2Es", "Dammelo."},
    {"It2Es", "Portamelo."},
    {"Fr2Es", "Calme-toi."},
    {"Fr2Es", "Donne-le-moi."},
    {"Fr2Es", "Dis-moi la vérité."},
    {"De2It", "Der Zug fährt vom Gleis zwei ab."},
    {"De2It", "Ich weiß, dass der Zug abfährt."},
    {"De2It", "Ich esse, wenn sie zurückkommt."},
    {"De2It", "Wir fahren nach Berlin."},
    {"De2It", "Ich bleibe, weil der Zug abfährt."},
    {"De2It", "Ich will für die Firma arbeiten."},
    {"De2It", "Ich kann nicht zum Fest kommen."},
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
