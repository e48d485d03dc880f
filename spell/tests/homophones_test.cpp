// Homophone handles through the exports, on a plain dictionary and on one
// that stores its data complemented, both made by the test.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "handles.h"
#include "lexibase/lexibase.h"
#include "orthokit/orthokit.h"
#include "qob/dictionary/huge_dic.h"
#include "spell_fixture.h"

namespace orthokit {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;
using Meaning = std::optional<std::string>;

// Each test builds its dictionaries with CHugeDic, points language 1's settings at one of them,
// and reads the answers back only through the exported functions.
class HomophonesTest : public testing::SpellTest {
 protected:
  // Creates `name` holding `entries`; plain dictionaries keep their data as
  // it is, the others store it complemented.
  void MakeEntries(const std::string& name, const Entries& entries, bool plain) {
    {
      // The dictionary lives in this inner scope, so it is destroyed before the file is opened raw
      // below.
      qob::CHugeDic dic;
      ASSERT_EQ(dic.Create(Path(name), 2, qob::CHugeDic::kDefaultPartSize), 1);
      if (plain) {
        // The plain mark is set before any entry is added, and ReadPlainFlag must report it back.
        ASSERT_NE(LbSetProperty(dic.MainHandle, qob::CHugeDic::kPropertyPlainMark, "DW"), 0);
        ASSERT_EQ(dic.ReadPlainFlag(), 1);
      }
      for (const auto& [key, data] : entries) ASSERT_EQ(dic.AddEntry(key, data), 1) << key;
      ASSERT_EQ(dic.Flush(), 1);
    }
    // The stored bytes are what this dictionary kind promises.
    const LbHandle raw = LbOpen(Path(name).c_str(), 5, 0);
    ASSERT_NE(raw, 0);
    char stored[8] = {};
    ASSERT_NE(LbFind(raw, entries.front().first.c_str(), stored, sizeof stored), 0);
    // The first entry's data begins with "#", so a plain store shows "#" first and a complemented
    // one does not.
    EXPECT_EQ(stored[0] == '#', plain) << "first stored byte of " << entries.front().first;
    LbClose(raw);
  }
  // Opens the homophones of language 1 over `name`.
  intptr_t OpenOver(const std::string& name) {
    // The settings file maps language 1 to the named file in the test's folder; each call rewrites
    // it.
    WriteSettings("[\\Orthokit\\Language1]\nDict=$/" + name + "\n");
    return OtOpenHomof("1", 0);
  }
  static std::vector<std::string> Homophones(intptr_t handle) {
    std::vector<std::string> list;
    for (int32_t i = 0; i < OtGetHomofNumber(handle); ++i) list.push_back(OtGetHomof(handle, i));
    return list;
  }
  static std::vector<Meaning> Meanings(intptr_t handle) {
    std::vector<Meaning> list;
    for (int32_t i = 0; i < OtGetHomofNumber(handle); ++i) {
      const char* text = OtGetHomofMeaning(handle, i);
      // A null meaning stays std::nullopt, kept apart from an empty meaning.
      list.push_back(text ? Meaning(text) : std::nullopt);
    }
    return list;
  }
};

// As the cases below expect, ";", "," and ":" all separate the "#T" list, an empty piece as in
// "pear,,pare" is dropped, and a listed word without an entry, such as "too", gets no meaning.
const Entries kEntries = {
    {"there", "#Tthey're;their#Eall\xED"},
    {"they're", "#Eellos son"},
    {"their", "#Esu"},
    {"pair", "#Tpear,,pare"},
    {"pear", "#Efruta"},
    {"pare", "#Epelar"},
    {"rain", "#Treign"},
    {"reign", "#Ereinado"},
    {"plain", "llano#Tplane#Ex"},
    {"fields", "#Lx#Eone#Mm#Etwo#Ff"},
    {"to", "#Ttoo:two#Epara"},  // "too" has no entry
    {"two", "#Edos"},
    {"long", "#T" + std::string(100, 'a') + "," + std::string(120, 'b') + "#E" +
                 std::string(700, 'x')},
};

TEST_F(HomophonesTest, QueriesOnPlainAndComplementedDictionaries) {
  // Each list starts with the word itself, and every homophone copies the word's case pattern, as
  // "THere" shows; "pair" has an empty meaning because its entry holds only a "#T" field.
  const struct {
    const char* word;
    std::vector<std::string> homophones;  // empty: no entry
    std::vector<Meaning> meanings;
  } cases[] = {
      {"nothing", {}, {}},
      {"there", {"there", "they're", "their"}, {"all\xED", "ellos son", "su"}},
      {"THere", {"THERE", "THEY'RE", "THEIR"}, {"all\xED", "ellos son", "su"}},
      {"There", {"There", "They're", "Their"}, {"all\xED", "ellos son", "su"}},
      {"pair", {"pair", "pear", "pare"}, {"", "fruta", "pelar"}},
      {"rain", {"rain", "reign"}, {"", "reinado"}},
      {"plain", {"plain"}, {""}},
      {"fields", {"fields"}, {"two"}},
      {"to", {"to", "too", "two"}, {"para", std::nullopt, "dos"}},
      {"long", {"long", std::string(100, 'a'), std::string(120, 'b')},
       {std::string(700, 'x'), std::nullopt, std::nullopt}},
  };
  for (const bool plain : {true, false}) {
    SCOPED_TRACE(plain ? "plain" : "complemented");
    const std::string name = plain ? "plain.dic" : "complemented.dic";
    MakeEntries(name, kEntries, plain);
    const intptr_t handle = OpenOver(name);
    ASSERT_NE(handle, 0);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.word);
      // Each query replaces the list that the following calls read.
      EXPECT_EQ(OtIsHomof(handle, c.word), c.homophones.empty() ? 0 : 1);
      EXPECT_EQ(Homophones(handle), c.homophones);
      EXPECT_EQ(Meanings(handle), c.meanings);
      const auto count = static_cast<int32_t>(c.homophones.size());
      // Index count is one past the end and -1 is below the start; both give null.
      EXPECT_EQ(OtGetHomof(handle, count), nullptr);
      EXPECT_EQ(OtGetHomofMeaning(handle, count), nullptr);
      EXPECT_EQ(OtGetHomof(handle, -1), nullptr);
      if (count > 0) {
        EXPECT_STREQ(OtGetHomof(handle, 65536), c.homophones[0].c_str());
        // The first meaning is set in every case that has homophones, so it can be dereferenced
        // here.
        EXPECT_STREQ(OtGetHomofMeaning(handle, 65536), c.meanings[0]->c_str());
      }
    }
    OtCloseHomof(handle);
  }
}

TEST_F(HomophonesTest, OpeningAndHandles) {
  MakeEntries("main.dic", kEntries, false);
  // A base path moves the section: with it, language 2 opens from a section starting "\Tools", and
  // language 1's default section no longer opens.
  const struct {
    const char* name;
    const char* base;
    const char* language;
    const char* settings;
    bool opens;
  } cases[] = {
      {"configured", nullptr, "1", "[\\Orthokit\\Language1]\nDict=$/main.dic\n", true},
      {"no Dict", nullptr, "1", "[\\Orthokit\\Language1]\nAlphabet=ab\n", false},
      {"missing file", nullptr, "1", "[\\Orthokit\\Language1]\nDict=$/none.dic\n", false},
      {"base path", "Software\\Velmora LLC\\Tools\\", "2",
       "[\\Tools\\Orthokit\\Language2]\nDict=$/main.dic\n", true},
      {"base path elsewhere", "Software\\Velmora LLC\\Tools\\", "1",
       "[\\Orthokit\\Language1]\nDict=$/main.dic\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSettings(c.settings);
    OtSetRegPath(c.base);
    const intptr_t handle = OtOpenHomof(c.language, 0);
    EXPECT_EQ(handle != 0, c.opens);
    if (handle) {
      EXPECT_EQ(OtIsHomof(handle, "there"), 1);
    }
    // Close is called even when the open failed, so it is also given the handle 0.
    OtCloseHomof(handle);
  }
  OtSetRegPath(nullptr);

  WriteSettings("[\\Orthokit\\Language1]\nDict=$/main.dic\n");
  const intptr_t homophones = OtOpenHomof("1", 0);
  // A spell handle and a homophone handle over the same settings each answer only their own calls
  // and return 0 for the other kind's.
  const intptr_t spell = OtOpen("1", 0);
  ASSERT_NE(homophones, 0);
  ASSERT_NE(spell, 0);
  EXPECT_EQ(OtIsHomof(spell, "there"), 0);
  EXPECT_EQ(OtCheckWord(homophones, "there"), 0);
  EXPECT_EQ(OtCheckWord(spell, "there"), 1);
  ASSERT_EQ(OtIsHomof(homophones, "there"), 1);
  // A query with a null word fails and also empties the list that the earlier query left.
  EXPECT_EQ(OtIsHomof(homophones, nullptr), 0);
  EXPECT_EQ(OtGetHomofNumber(homophones), 0);
  OtClose(spell);

  ASSERT_EQ(OtIsHomof(homophones, "there"), 1);
  OtCloseHomof(homophones);
  OtCloseHomof(homophones);  // a second close finds nothing
  // After close, the handle is refused like an unknown one, and its list is gone.
  EXPECT_EQ(OtIsHomof(homophones, "there"), 0);
  EXPECT_EQ(OtGetHomofNumber(homophones), 0);
  EXPECT_EQ(OtGetHomof(homophones, 0), nullptr);
  EXPECT_EQ(OtGetHomofMeaning(homophones, 0), nullptr);
  // Zero, -1 and a value next to a real handle are all refused.
  for (const intptr_t made_up : {intptr_t{0}, intptr_t{-1}, homophones + 1}) {
    EXPECT_EQ(OtIsHomof(made_up, "there"), 0);
    EXPECT_EQ(OtGetHomof(made_up, 0), nullptr);
  }
}

}  // namespace
}  // namespace orthokit
