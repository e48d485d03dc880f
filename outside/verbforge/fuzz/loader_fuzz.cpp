// Feeds arbitrary text to the data-file loader as one whole language, and
// runs every engine over whatever loads, so that data which parses but
// makes no sense (references in circles, rules that grow words) is tried
// too. Any crash, leak or hang is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "concord.h"
#include "conjugator.h"
#include "declension.h"
#include "loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const verbforge::LoadResult r = verbforge::LoadLanguageText(text, "fuzz.txt");
  if (!r.ok()) return 0;
  const verbforge::Language& lang = *r.language;

  // A few verbs of the data and a made-up one, in every row and person.
  std::string verbs[3] = {"amar", "walk", "x"};
  if (!lang.verbs.empty()) verbs[2] = lang.verbs.back().infinitive;
  for (const std::string& verb : verbs) {
    for (int mood = 0; mood < 7; ++mood) {
      for (int time = 0; time < 4; ++time) {
        for (int slot = 0; slot < 6; ++slot) {
          verbforge::Conjugate(lang, verb, mood, time, slot % 3, slot / 3, slot & 1, time & 1);
        }
      }
    }
  }
  const std::string words[4] = {"blanco", "Haus", lang.entries.empty() ? "x" : "el",
                                lang.determiners.empty() ? "der" : "ein"};
  for (const std::string& word : words) {
    for (int g = 0; g < 3; ++g) {
      for (int n = 0; n < 2; ++n) {
        for (int d = 0; d < 3; ++d) verbforge::Concord(lang, word, g, n, d);
        for (int c = 0; c < 6; ++c) {
          verbforge::DeclineNoun(lang, word, g, n, c);
          for (int k = 0; k < 3; ++k) verbforge::DeclineAdjective(lang, word, g, n, c, k);
        }
      }
    }
  }
  return 0;
}
