#include "enclitics.h"

#include <algorithm>

#include "categories.h"
#include "qob/pattern/text_utils.h"
#include "verbforge/codes.h"

namespace stemora {
namespace {

// The verb categories that may carry attached pronouns.
constexpr std::string_view kEncliticCategories = "VV;VA;BE;HA";

struct TableTexts {
  const char* clusters;
  const char* indirect;
  const char* direct;
  const char* shortened;
  const char* restored;
};

// Spanish, 41 positions. "í" is 0xED in Windows-1252.
constexpr TableTexts kSpanish = {
    "melos;melas;meles;melo;mela;mele;telos;telas;teles;telo;tela;tele;selos;selas;seles;selo;"
    "sela;sele;noslos;noslas;nosles;noslo;nosla;nosle;oslos;oslas;osles;oslo;osla;osle;los;las;"
    "lo;la;les;le;se;me;te;nos;os",
    "me;me;me;me;me;me;te;te;te;te;te;te;se;se;se;se;se;se;nos;nos;nos;nos;nos;nos;os;os;os;os;"
    "os;os;;;;;les;le;se;me;te;nos;os",
    "los;las;les;lo;la;le;los;las;les;lo;la;le;los;las;les;lo;la;le;los;las;les;lo;la;le;los;las;"
    "les;lo;la;le;los;las;lo;la;;;;;;;",
    "amo;emo;imo;a;e;\xED",
    "amos;emos;imos;ad;ed;id",
};

// Italian, 46 positions.
constexpr TableTexts kItalian = {
    "melo;mela;meli;mele;mene;telo;tela;teli;tele;tene;celo;cela;celi;cele;cene;velo;vela;veli;"
    "vele;vene;glielo;gliela;glieli;gliele;gliene;selo;sela;seli;sele;sene;lle;mmi;tti;cci;vvi;"
    "lo;la;li;le;ne;mi;ti;ci;vi;gli;si",
    "mi;mi;mi;mi;mi;ti;ti;ti;ti;ti;ci;ci;ci;ci;ci;vi;vi;vi;vi;vi;gli;gli;gli;gli;gli;si;si;si;si;"
    "si;le;mi;ti;ci;vi;;;;;;mi;ti;ci;vi;gli;si",
    "lo;la;li;le;ne;lo;la;li;le;ne;lo;la;li;le;ne;lo;la;li;le;ne;lo;la;li;le;ne;lo;la;li;le;ne;;;"
    ";;;lo;la;li;le;ne;;;;;;",
    "ar;er;ir",
    "are;ere;ire",
};

EncliticTables Split(const TableTexts& texts) {
  EncliticTables tables;
  qob::SplitToArray(texts.clusters, tables.clusters, ";");
  qob::SplitToArray(texts.indirect, tables.indirect, ";");
  qob::SplitToArray(texts.direct, tables.direct, ";");
  qob::SplitToArray(texts.shortened, tables.shortened, ";");
  qob::SplitToArray(texts.restored, tables.restored, ";");
  return tables;
}

// The text at `index`, or empty when the table is shorter.
const std::string& At(const std::vector<std::string>& table, size_t index) {
  static const std::string empty;
  return index < table.size() ? table[index] : empty;
}

// `base` with its shortened verb ending restored, or empty when it ends in
// none. Only the first shortened ending that ends it is tried.
std::string RestoredBase(const EncliticTables& tables, const std::string& base) {
  const int j = FindEndingIndex(base, tables.shortened, 0);
  if (j < 0) return std::string();
  const std::string& shortened = tables.shortened[static_cast<size_t>(j)];
  return base.substr(0, base.size() - shortened.size()) +
         At(tables.restored, static_cast<size_t>(j));
}

// For Italian, `base` without its last letter when that letter doubles the
// first one of `cluster` and what is left is a form of one syllable
// ("dam" + "melo" gives "da"); empty otherwise.
std::string UndoubledBase(int slot, const std::string& base, const std::string& cluster) {
  constexpr size_t kLongestShortForm = 3;  // "sta"
  if (slot != kItalianSlot || cluster.empty() || base.size() < 2) return std::string();
  if (base.back() != cluster.front() || base.size() - 1 > kLongestShortForm) return std::string();
  return base.substr(0, base.size() - 1);
}

// Keeps the analyses that may carry pronouns (a verb in the infinitive,
// imperative or gerund) and gives them the pronouns of `cluster`. True when
// one remains.
bool KeepPronounReadings(CHandleData& handle, const EncliticTables& tables, size_t cluster) {
  std::erase_if(handle.Types, [](const CType& type) {
    const bool mood = type.Mood == VF_MOOD_INFINITIVE || type.Mood == VF_MOOD_IMPERATIVE ||
                      type.Mood == VF_MOOD_GERUND;
    return !InCategoryList(kEncliticCategories, type.Type) || !mood;
  });
  for (CType& type : handle.Types) {
    type.Direct = At(tables.direct, cluster);
    type.Indirect = At(tables.indirect, cluster);
  }
  return !handle.Types.empty();
}

}  // namespace

const EncliticTables& EncliticTablesOf(int slot) {
  static const EncliticTables spanish = Split(kSpanish);
  static const EncliticTables italian = Split(kItalian);
  static const EncliticTables none;
  if (slot == kSpanishSlot) return spanish;
  if (slot == kItalianSlot) return italian;
  return none;
}

int FindEndingIndex(std::string_view text, const std::vector<std::string>& table, int start) {
  for (size_t i = start < 0 ? 0 : static_cast<size_t>(start); i < table.size(); ++i) {
    if (text.ends_with(table[i])) return static_cast<int>(i);
  }
  return -1;
}

void RemoveAccents(std::string& text) {
  for (char& c : text) {
    switch (static_cast<unsigned char>(c)) {
      case 0xE1:
        c = 'a';
        break;  // á
      case 0xE9:
        c = 'e';
        break;  // é
      case 0xED:
        c = 'i';
        break;  // í
      case 0xF3:
        c = 'o';
        break;  // ó
      case 0xFA:
        c = 'u';
        break;  // ú
      default:
        break;
    }
  }
}

int SplitEncliticPronouns(ReductionContext& context, CHandleData& handle) {
  const EncliticTables& tables = EncliticTablesOf(handle.Slot);
  if (tables.clusters.empty()) return 0;
  const std::string word = handle.Word;
  for (int i = FindEndingIndex(word, tables.clusters, 0); i >= 0;
       i = FindEndingIndex(word, tables.clusters, i + 1)) {
    const size_t cluster = static_cast<size_t>(i);
    const std::string base = word.substr(0, word.size() - tables.clusters[cluster].size());

    // The bases to try for this cluster, in order, each once.
    std::vector<std::string> bases = {base};
    std::string unaccented = base;
    if (handle.Slot == kSpanishSlot) {
      RemoveAccents(unaccented);
      bases.push_back(unaccented);
    }
    // The shortened endings are read on the base as written, so that an
    // accented ending ("vest\xED" + "os" from "vestid") is seen, and then on
    // the base without accents ("sent\xE9mo" + "nos" from "sentemos").
    bases.push_back(RestoredBase(tables, base));
    if (unaccented != base) bases.push_back(RestoredBase(tables, unaccented));
    // Italian doubles the pronoun's consonant after the short imperatives
    // "da'", "di'", "fa'", "sta'", "va'" ("dammelo", "dillo", "vattene"):
    // a base of such a form and the doubled letter is tried without it.
    const std::string undoubled = UndoubledBase(handle.Slot, base, tables.clusters[cluster]);
    if (!undoubled.empty()) bases.push_back(undoubled);

    std::vector<std::string> tried;
    for (const std::string& candidate : bases) {
      if (candidate.empty()) continue;
      if (std::find(tried.begin(), tried.end(), candidate) != tried.end()) continue;
      tried.push_back(candidate);
      handle.Word = candidate;
      if (AnalyseWord(context, handle) == 0) continue;
      if (KeepPronounReadings(handle, tables, cluster)) return 1;
      // Every reading of this base was dropped: the next base may still be
      // a verb that takes the pronouns.
    }
  }
  return 0;
}

}  // namespace stemora
