// The archive records of sentences, words and readings, byte for byte.
#include <gtest/gtest.h>

#include "qob/sentence_record.h"

namespace qob {
namespace {

using platform::archive::Archive;
using platform::archive::MemoryStream;

// Builds expected bytes by hand, independently of the archive writer.
struct Bytes {
  // Expected bytes accumulate here in little-endian order, with nothing written between fields.
  std::string s;
  // Writes the low byte first and masks to 16 bits, so 0x1234 gives 34 12 and -1 gives FF FF.
  Bytes& u16(int v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
    return *this;
  }
  // A 32-bit value is its low half followed by its high half. For example, 70000 = 0x00011170
  // gives 70 11 01 00.
  Bytes& u32(uint32_t v) { return u16(static_cast<int>(v & 0xFFFF)).u16(static_cast<int>(v >> 16)); }
  // One length byte comes before the text, with no terminator after it, so "GG" gives 02 'G' 'G'.
  Bytes& str(const std::string& t) {  // texts below 255 bytes
    s.push_back(static_cast<char>(t.size()));
    s += t;
    return *this;
  }
  // The first use of a class is tag 0xFFFF, then the schema word, then a 16-bit name length and
  // the name. The class takes the next index of the counter that objects share.
  Bytes& new_class(const std::string& name) {  // schema 0
    u16(0xFFFF).u16(0).u16(static_cast<int>(name.size()));
    s += name;
    return *this;
  }
  // A later use of a known class is its index with the high bit set. For example, class 5 gives
  // 0x8005, written 05 80.
  Bytes& class_ref(int index) { return u16(0x8000 | index); }
};

// The archived fields of a word, in record order.
struct WordRecord {
  // Sixteen texts, all empty by default.
  std::vector<std::string> texts = std::vector<std::string>(16);  // Text .. LastPrepText
  // Mood, CaseClass, Gender, Number, Person, Tense, TokenClass, Article, Grade
  std::vector<int> numbers = {0, 3, 0, 0, 2, 0, 0, 0, 0};
  int insert_number = 0;
  std::vector<int> flags = std::vector<int>(16);  // NoLookup .. FirstNotArticle
  std::string reserved_text7;
  uint32_t reserved_int2 = 0;
  // Written through u16, so -1 goes out as FF FF.
  int reference = -1;
  // The default pattern is the space character, 0x20.
  int pattern = ' ';
  int reserved_int3 = -1;
  // ReservedShort1, AddNumber, MoodSet, ReservedShort2..4
  std::vector<int> shorts = std::vector<int>(6);
  // OriginalTranslation, EntryI, ReservedText5, ReservedText6, SavedType
  std::vector<std::string> late_texts = std::vector<std::string>(5);
  uint32_t entry_state = 0;
  std::string pending_text;

  // The order here must match the archive writer field for field. One field added, dropped or
  // moved shifts every later byte and breaks the golden comparison.
  void AppendTo(Bytes& b) const {
    for (const auto& t : texts) b.str(t);
    for (int n : numbers) b.u16(n);
    b.u16(insert_number);
    for (int f : flags) b.u16(f);
    b.str(reserved_text7).u32(reserved_int2).u16(reference).u16(pattern).u16(reserved_int3);
    for (int v : shorts) b.u16(v);
    for (const auto& t : late_texts) b.str(t);
    b.u32(entry_state).str(pending_text);
  }
};

// A reading's record holds five fields only. Reflexive and alternatives have no bytes in it.
void AppendReading(Bytes& b, const std::string& speciality, const std::string& meaning,
                   int gender, int number, int reference) {
  b.str(speciality).str(meaning).u16(gender).u16(number).u16(reference);
}

// Sets two fields outside the record, so a loaded reading shows that they are dropped.
std::unique_ptr<CWordEsp> Reading(const std::string& speciality, const std::string& meaning,
                                  int gender, int number, int reference) {
  auto r = std::make_unique<CWordEsp>();
  r->Speciality = speciality;
  r->Meaning = meaning;
  r->MeaningGender = gender;
  r->MeaningNumber = number;
  r->MeaningReference = reference;
  r->MeaningReflexive = 1;  // not archived
  r->Alternatives = {"x"};  // not archived
  return r;
}

// "Buenos dias amigo": a phrase word with two components and two readings,
// an empty node, and an ordinary word with one reading.
std::unique_ptr<COracion> SampleSentence() {
  // The sentence whose stored bytes must equal GoldenSentence exactly.
  auto s = std::make_unique<COracion>("Buenos dias amigo");
  s->TranslatedText = "Good morning friend";
  // This 1 is the mood value that GoldenSentence writes first among its seven sentence shorts.
  s->AccidentMood = 1;
  s->AccidentGender = 1;
  s->FirstCapital = 1;
  s->WordTexts = {"not archived"};

  auto phrase = std::make_unique<CWord>("Buenos dias");
  phrase->Key = "buenos dias";
  phrase->Type = "FS";
  phrase->Components.push_back(std::make_unique<CWord>("Buenos"));
  phrase->Components.push_back(std::make_unique<CWord>("dias"));
  phrase->Readings.push_back(Reading("GG", "good morning", 0, 1, -1));
  phrase->Readings.push_back(Reading("MED", "good day", 1, 0, 5));
  s->Words.AddTail(std::move(phrase));
  // A null node in the word list, which is archived as a single zero word.
  s->Words.AddTail(nullptr);

  auto w = std::make_unique<CWord>("amigo");
  w->Key = "amigo";
  w->Root = "amigo";
  w->Type = "SS";
  w->Translation = "friend";
  w->Mood = 5;
  w->TokenClass = 24;
  w->Article = 1;
  w->Grade = 2;
  w->InsertNumber = 3;
  w->Resolved = true;
  w->FirstNotArticle = true;
  w->ReservedText7 = "r7";
  // 70000 needs more than 16 bits, so this checks that ReservedInt2 is stored as a full u32.
  w->ReservedInt2 = 70000;
  w->Pattern = 'B';
  w->AddNumber = 2;
  w->MoodSet = 1;
  w->OriginalTranslation = "friend";
  w->SavedType = "SS";
  w->EntryState = 7;
  w->PendingText = "p";
  w->Prefix = "not archived";
  w->Agreed = true;  // not archived
  w->Readings.push_back(Reading("GG", "friend", 0, 0, -1));
  s->Words.AddTail(std::move(w));
  return s;
}

// Classes and objects share one index counter starting at 1. COracion is 1 and the sentence is 2;
// CWord is 3 and the phrase is 4; CWordEsp is 5 and the phrase's readings are 6 and 7; the word is
// 8 and its reading is 9.
std::string GoldenSentence() {
  Bytes b;
  // Class 1, object 2: the sentence.
  b.new_class("COracion").str("Buenos dias amigo").str("Good morning friend");
  b.u16(0).u16(0).u16(0);                              // three shorts
  b.u16(1).u16(3).u16(1).u16(0).u16(2).u16(0).u16(1);  // mood, 3, gender, number, person, 0, first capital
  b.u16(0).u16(0).u16(0);                              // three integers
  b.u16(3);                                            // word nodes

  // Class 3, object 4: the phrase word; class 5, objects 6 and 7: its readings.
  WordRecord phrase;
  phrase.texts[0] = "Buenos dias";
  phrase.texts[1] = "buenos dias";
  phrase.texts[8] = "FS";
  b.new_class("CWord");
  phrase.AppendTo(b);
  // The phrase has two readings. The first of them introduces the CWordEsp class.
  b.u16(2).new_class("CWordEsp");
  // A reference of -1 is stored as FF FF.
  AppendReading(b, "GG", "good morning", 0, 1, 0xFFFF);
  // The second reading names class 5 by back reference rather than declaring it again.
  b.class_ref(5);
  AppendReading(b, "MED", "good day", 1, 0, 5);

  b.u16(0);  // the empty node

  // Object 8: the ordinary word; object 9: its reading.
  WordRecord word;
  word.texts[0] = "amigo";
  word.texts[1] = "amigo";
  word.texts[3] = "friend";
  word.texts[4] = "amigo";
  word.texts[8] = "SS";
  // CaseClass 3 and Person 2 stay at their defaults, since SampleSentence leaves them unchanged.
  word.numbers = {5, 3, 0, 0, 2, 0, 24, 1, 2};
  word.insert_number = 3;
  word.flags[3] = 1;   // Resolved
  word.flags[15] = 1;  // FirstNotArticle
  word.reserved_text7 = "r7";
  word.reserved_int2 = 70000;
  word.pattern = 'B';
  word.shorts = {0, 2, 1, 0, 0, 0};
  // OriginalTranslation and SavedType are the only late texts set on the word.
  word.late_texts = {"friend", "", "", "", "SS"};
  word.entry_state = 7;
  word.pending_text = "p";
  // The second word reuses the CWord class, index 3, by reference.
  b.class_ref(3);
  word.AppendTo(b);
  // The word has one reading, and its class is already known.
  b.u16(1).class_ref(5);
  AppendReading(b, "GG", "friend", 0, 0, 0xFFFF);
  return b.s;
}

// Uses EXPECT rather than ASSERT, so the bytes are still returned and compared even when the
// archive reports an error.
std::string Store(const COracion& s) {
  MemoryStream out;
  Archive ar(out, Archive::Mode::kStore);
  StoreSentenceRecord(ar, s);
  EXPECT_TRUE(ar.ok()) << ar.error();
  return out.Data();
}

// The error text is reported whether loading succeeds or fails. On success every byte must be
// consumed, so a reader that stops short of the record's end fails the test.
std::unique_ptr<COracion> Load(const std::string& bytes, std::string* error = nullptr) {
  MemoryStream in(bytes);
  Archive ar(in, Archive::Mode::kLoad);
  auto s = LoadSentenceRecord(ar);
  if (error) *error = ar.error();
  if (s) {
    EXPECT_EQ(in.Remaining(), 0u);
  }
  return s;
}

TEST(SentenceArchive, StoresTheGoldenBytes) {
  // The writer's output must equal the hand-built bytes exactly.
  EXPECT_EQ(Store(*SampleSentence()), GoldenSentence());
}

// Loading the golden bytes and storing the result again must give back the same bytes, so the load
// keeps everything the record holds.
TEST(SentenceArchive, LoadsTheGoldenBytesAndStoresThemAgain) {
  const std::string golden = GoldenSentence();
  std::unique_ptr<COracion> s = Load(golden);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Text, "Buenos dias amigo");
  EXPECT_EQ(s->TranslatedText, "Good morning friend");
  EXPECT_EQ(s->AccidentGender, 1);
  EXPECT_EQ(s->FirstCapital, 1);
  EXPECT_EQ(s->ReservedInt1, 3);
  // The golden bytes hold no word texts, so the loaded list stays empty.
  EXPECT_TRUE(s->WordTexts.empty());
  ASSERT_EQ(s->Words.Count(), 3u);

  const CWord* phrase = s->Words.Head()->Word();
  EXPECT_EQ(phrase->Type, "FS");
  EXPECT_TRUE(phrase->Components.empty());  // components are not archived
  ASSERT_EQ(phrase->Readings.size(), 2u);
  // The stored FF FF reads back as -1, while the sentence integers in
  // SentenceIntegersKeepTheirLow16Bits read back zero-extended.
  EXPECT_EQ(phrase->Readings[0]->MeaningReference, -1);
  EXPECT_EQ(phrase->Readings[1]->MeaningReference, 5);
  // Reflexive is not in the record, so the loaded reading keeps 0.
  EXPECT_EQ(phrase->Readings[1]->MeaningReflexive, 0);
  EXPECT_EQ(s->Words.Head()->Next()->Word(), nullptr);

  const CWord* w = s->Words.Tail()->Word();
  EXPECT_EQ(w->Mood, 5);
  EXPECT_EQ(w->Article, 1);
  EXPECT_EQ(w->Grade, 2);
  EXPECT_EQ(w->InsertNumber, 3);
  EXPECT_TRUE(w->Resolved);
  EXPECT_TRUE(w->FirstNotArticle);
  EXPECT_EQ(w->ReservedInt2, 70000);
  EXPECT_EQ(w->Reference, -1);
  EXPECT_EQ(w->Pattern, 'B');
  EXPECT_EQ(w->ReservedInt3, -1);
  EXPECT_EQ(w->AddNumber, 2);
  EXPECT_EQ(w->MoodSet, 1);
  EXPECT_EQ(w->SavedType, "SS");
  EXPECT_EQ(w->EntryState, 7);
  EXPECT_EQ(w->PendingText, "p");
  // Prefix and Agreed are not in the record, so they come back at their defaults.
  EXPECT_EQ(w->Prefix, "");
  EXPECT_FALSE(w->Agreed);

  EXPECT_EQ(Store(*s), golden);
}

// Every archived field of a word survives a round trip, and the reader takes
// exactly what the writer wrote (a reader skipping Article and Grade would
// misread every later field and stop short).
TEST(SentenceArchive, WordRecordIsSymmetric) {
  // Every field gets a distinct value from one counter. A reader that reads a field at the wrong
  // offset then picks up a neighbour's value and fails an equality check.
  CWord w;
  int next = 1;
  for (std::string* t : {&w.Text, &w.Key, &w.ProperNounText, &w.Translation, &w.Root,
                         &w.EntryData, &w.ReservedText1, &w.EntryC, &w.Type, &w.SecondType,
                         &w.ReservedText2, &w.ReservedText3, &w.PrefixTranslation,
                         &w.SuffixTranslation, &w.OfText, &w.LastPrepText, &w.ReservedText7,
                         &w.OriginalTranslation, &w.EntryI, &w.ReservedText5, &w.ReservedText6,
                         &w.SavedType, &w.PendingText}) {
    *t = "t" + std::to_string(next++);
  }
  // These are the 32-bit fields. Counting continues from the texts, so no two fields share a
  // value.
  for (int32_t* n : {&w.Mood, &w.CaseClass, &w.Gender, &w.Number, &w.Person, &w.Tense,
                     &w.TokenClass, &w.Article, &w.Grade, &w.ReservedInt2, &w.EntryState}) {
    *n = next++;
  }
  // These are the 16-bit fields, continuing the same count.
  for (int16_t* n : {&w.InsertNumber, &w.ReservedShort1, &w.AddNumber, &w.MoodSet,
                     &w.ReservedShort2, &w.ReservedShort3, &w.ReservedShort4}) {
    *n = static_cast<int16_t>(next++);
  }
  // Only these three flags are set, and Resolved stays false, so a flag read at the wrong index
  // shows up.
  w.Abbreviation = w.Quoted = w.NoLookup = true;
  // Negative values check that the 16-bit reference and ReservedInt3 come back signed.
  w.Reference = -2;
  w.ReservedInt3 = -3;
  // A character above 0x7F checks that Pattern survives the char's signedness.
  w.Pattern = '\xE9';

  MemoryStream out;
  Archive store(out, Archive::Mode::kStore);
  store.WriteObject(&w);
  ASSERT_TRUE(store.ok());

  MemoryStream in(out.Data());
  Archive load(in, Archive::Mode::kLoad);
  std::unique_ptr<CWord> back = load.ReadOwnedObjectAs<CWord>();
  ASSERT_TRUE(load.ok()) << load.error();
  ASSERT_NE(back, nullptr);
  // The reader must stop exactly at the end of what the writer wrote.
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(back->LastPrepText, w.LastPrepText);
  EXPECT_EQ(back->Article, w.Article);
  EXPECT_EQ(back->Grade, w.Grade);
  EXPECT_EQ(back->InsertNumber, w.InsertNumber);
  EXPECT_EQ(back->ReservedText7, w.ReservedText7);
  EXPECT_EQ(back->ReservedInt2, w.ReservedInt2);
  EXPECT_EQ(back->Reference, -2);
  EXPECT_EQ(back->Pattern, '\xE9');
  EXPECT_EQ(back->ReservedInt3, -3);
  EXPECT_EQ(back->ReservedShort4, w.ReservedShort4);
  EXPECT_EQ(back->SavedType, w.SavedType);
  EXPECT_EQ(back->EntryState, w.EntryState);
  EXPECT_EQ(back->PendingText, w.PendingText);
  EXPECT_TRUE(back->Abbreviation && back->Quoted && back->NoLookup);
  EXPECT_FALSE(back->Resolved);

  // Storing the loaded word again must give the same bytes. This also covers the fields that are
  // not checked one by one above.
  MemoryStream again;
  Archive restore(again, Archive::Mode::kStore);
  restore.WriteObject(back.get());
  EXPECT_EQ(again.Data(), out.Data());
}

// Only the low 16 bits of sentence integers survive. 0x12345 comes back as 0x2345, and -1 comes
// back as 0xFFFF, while ReservedShort2 comes back as -1.
TEST(SentenceArchive, SentenceIntegersKeepTheirLow16Bits) {
  COracion s("x");
  s.AccidentPerson = -1;
  s.AccidentNumber = 0x12345;
  s.ReservedShort2 = -1;
  MemoryStream out;
  Archive store(out, Archive::Mode::kStore);
  store.WriteObject(&s);
  MemoryStream in(out.Data());
  Archive load(in, Archive::Mode::kLoad);
  std::unique_ptr<COracion> back = load.ReadOwnedObjectAs<COracion>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->AccidentPerson, 0xFFFF);  // loaded zero-extended
  EXPECT_EQ(back->AccidentNumber, 0x2345);
  EXPECT_EQ(back->ReservedShort2, -1);
}

// Each strict prefix, from 0 bytes up to one short of the full record, must return null with a
// non-empty error and never a partial sentence.
TEST(SentenceArchive, EveryTruncationFailsCleanly) {
  const std::string golden = GoldenSentence();
  for (size_t n = 0; n < golden.size(); ++n) {
    std::string error;
    EXPECT_EQ(Load(golden.substr(0, n), &error), nullptr) << "prefix of " << n;
    EXPECT_FALSE(error.empty()) << "prefix of " << n;
  }
}

TEST(SentenceArchive, MalformedRecordsFailCleanly) {
  const std::string golden = GoldenSentence();
  // The position of the CWordEsp class name, the first time it appears.
  const size_t esp = golden.find("CWordEsp");
  // "MED" is preceded by its length byte, and that byte by the 2-byte class reference. Stepping
  // back 3 bytes therefore lands on the 05 80 of the second reading.
  const size_t second_reading = golden.find("MED") - 1 - 2;  // its class reference
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::vector<Case> cases;
  // Overwrites in place, so the patched input keeps the golden length.
  auto patched = [&](size_t at, std::string with) {
    std::string b = golden;
    b.replace(at, with.size(), with);
    return b;
  };
  // A class name of the same length that no class registers.
  cases.push_back({"unknown class", patched(esp, "CWordEsX")});
  // The schema word sits 4 bytes before the name, behind the 2-byte name length. Setting it to 1
  // gives a schema the reader must reject.
  cases.push_back({"schema mismatch", patched(esp - 4, std::string("\x01\x00", 2))});
  // The second reading as a back reference to the first (object 6).
  cases.push_back({"reading stored twice",
                   golden.substr(0, second_reading) + std::string("\x06\x00", 2)});
  // The second reading as a null reference.
  cases.push_back({"null reading", golden.substr(0, second_reading) + std::string("\x00\x00", 2)});
  // The sentence header is followed by 26 zero bytes, which are the thirteen sentence shorts. In
  // the count field, 0xFFFF is followed by a 32-bit 0x7FFFFFFF, a count far beyond the bytes that
  // follow.
  cases.push_back({"word count beyond the input",
                   Bytes().new_class("COracion").str("").str("").s + std::string(26, '\0') +
                       Bytes().u16(0xFFFF).u32(0x7FFFFFFF).s});
  // A CWord class header is put in front of the sentence, where the loader expects COracion.
  cases.push_back({"a word where the sentence belongs", Bytes().new_class("CWord").s + golden});
  // A null object where the sentence belongs. The load must still report an error, not return null
  // silently.
  cases.push_back({"no sentence", Bytes().u16(0).u16(0).s});
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(Load(c.bytes, &error), nullptr) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

}  // namespace
}  // namespace qob
