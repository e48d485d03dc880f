// The sentences of a line: where a line is cut, and that the pieces give
// the line back.
#include "qob_translate/sentences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qob::tools {
namespace {

struct SplitCase {
  const char* what;
  std::string line;  // Windows-1252
  std::vector<std::string> pieces;
};

TEST(SplitSentences, CutsAfterTheMarkThatEndsASentence) {
  const SplitCase cases[] = {
      {"one sentence", "Er studiert in Berlin.", {"Er studiert in Berlin."}},
      {"a statement and a question",
       "Er studiert in Berlin. Studiert er in Berlin?",
       {"Er studiert in Berlin. ", "Studiert er in Berlin?"}},
      {"a question, then a statement",
       "Was ist los? Du siehst besorgt aus.",
       {"Was ist los? ", "Du siehst besorgt aus."}},
      {"an exclamation and the blanks after it", "Komm!  Schnell!", {"Komm!  ", "Schnell!"}},
      {"a closing quote goes with its sentence",
       "Er sagt \"Ja.\" Dann geht er.",
       {"Er sagt \"Ja.\" ", "Dann geht er."}},
      {"an ellipsis", "Warte... Ich komme.", {"Warte... ", "Ich komme."}},
      {"a small letter after the mark", "Es ist 5 Uhr. und dann", {"Es ist 5 Uhr. und dann"}},
      {"the ordinal of a date", "Heute ist der 3. Mai.", {"Heute ist der 3. Mai."}},
      {"a year ends its sentence",
       "Er starb am 28. Juli 1888. Dann kam der Krieg.",
       {"Er starb am 28. Juli 1888. ", "Dann kam der Krieg."}},
      {"a code ending in digits does not",
       "Der Zug IC2045. Er kommt.",
       {"Der Zug IC2045. Er kommt."}},
      {"an abbreviation of single letters", "Obst, z. B. \xC4pfel.", {"Obst, z. B. \xC4pfel."}},
      {"an initial", "Das ist J. Smith.", {"Das ist J. Smith."}},
      {"titles before a name",
       "Mr. Smith works for Dr. Brown! Sig. Rossi too.",
       {"Mr. Smith works for Dr. Brown! ", "Sig. Rossi too."}},
      {"an abbreviation inside a sentence",
       "Obst, Brot usw. Alles frisch.",
       {"Obst, Brot usw. Alles frisch."}},
      {"a word ending like a title",
       "Ich sah den Chor. Er sang.",
       {"Ich sah den Chor. ", "Er sang."}},
      {"a capital with an umlaut begins a sentence",
       "Ja, gut. \xDC"
       "brigens kommt er.",
       {"Ja, gut. ",
        "\xDC"
        "brigens kommt er."}},
      {"a mark at the end", "Gut?", {"Gut?"}},
      {"a mark with nothing after its blank", "Gut. ", {"Gut. "}},
      {"no blank after the mark", "www.beispiel.de ist gut", {"www.beispiel.de ist gut"}},
      {"an empty line", "", {""}},
  };
  for (const SplitCase& c : cases) {
    std::vector<std::string> got;
    std::string joined;
    for (std::string_view piece : SplitSentences(c.line, true)) {
      got.emplace_back(piece);
      joined += piece;
    }
    EXPECT_EQ(got, c.pieces) << c.what;
    EXPECT_EQ(joined, c.line) << c.what;
  }
}

// Languages that write no ordinal with a dot end a sentence after any
// number; a number inside a code still ends nothing.
TEST(SplitSentences, WithoutOrdinalDotsANumberEndsTheSentence) {
  const SplitCase cases[] = {
      {"a day of the month",
       "I arrive on May 3. Then I leave.",
       {"I arrive on May 3. ", "Then I leave."}},
      {"a count", "Tengo 2. Quiero 3.", {"Tengo 2. ", "Quiero 3."}},
      {"a code", "Il treno IC20. Arriva.", {"Il treno IC20. Arriva."}},
      {"a decimal point is no full stop", "Il pesait 3.5 kilos.", {"Il pesait 3.5 kilos."}},
  };
  for (const SplitCase& c : cases) {
    std::vector<std::string> got;
    for (std::string_view piece : SplitSentences(c.line, false)) got.emplace_back(piece);
    EXPECT_EQ(got, c.pieces) << c.what;
  }
}

// A long run of marks is walked once: the pieces still give the line back.
TEST(SplitSentences, RunsOfMarksStayLinear) {
  // The dots end nothing (no word before them), "Ab." ends its sentence
  // only before a capital, and the question marks end theirs.
  const std::string line = std::string(200000, '.') + " Ab. Cd" + std::string(200000, '?') + " Ef";
  std::string joined;
  size_t count = 0;
  for (std::string_view piece : SplitSentences(line, true)) {
    joined += piece;
    ++count;
  }
  EXPECT_EQ(joined, line);
  EXPECT_EQ(count, 3u);  // "... Ab. ", "Cd??? ", "Ef"
}

}  // namespace
}  // namespace qob::tools
