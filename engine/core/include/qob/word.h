// CWord: one node's word of a sentence (a word, a phrase or a sign).
//
// The fields are the common vocabulary of every stage: the tokenizer fills
// them, look-ups, rules, agreement and conjugation rewrite them, and the
// output stages read them.
//
// Ownership: a word owns its `Readings` and, when it stands for a phrase, its
// `Components` (the words the phrase replaced). Copying a word copies both
// deeply, so two words never share a component and each component is freed
// exactly once. COracion::ExpandPhrases hands the components back to the
// sentence's list. Not thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/archive/archive.h"
#include "qob/word_esp.h"

namespace qob {

// The plain fields of a word, in their documented order. Copied as a whole by
// CWord::Assign (except the one reserved text it leaves alone).
struct CWordFields {
  std::string Text;                // the word as written in the sentence
  std::string Key;                 // the matching form (lower case for ordinary words)
  std::string ProperNounText;      // Text, when the proper-noun dictionary knows the word without data
  std::string Translation;         // what the output writes
  std::string Root;                // the dictionary look-up key
  std::string EntryData;           // the entry's data text; its E field once parsed
  std::string ReservedText1;       // reserved; archived
  std::string EntryC;              // the entry's C field
  std::string Type;                // grammatical type codes (a list while ambiguous)
  std::string SecondType;          // a second type; the type of the stem for prefix translation
  std::string ReservedText2;       // reserved; archived
  std::string ReservedText3;       // reserved; archived
  std::string PrefixTranslation;   // a prefix's translation; "@@" stands for the stem's
  std::string SuffixTranslation;   // a suffix's translation; "@@" stands for the stem's
  std::string Prefix;              // the part before the stem; not archived
  std::string Suffix;              // the part after the stem; not archived
  std::string OfText;              // set by the dictionary language's OFAS command
  std::string LastPrepText;        // set by its ISLPNOTART command
  std::string AttachedText;        // an enclosed group that followed the word; not archived
  std::string InsertText;          // text a rule inserts; not archived
  std::string AddText;             // words to add after the word, ";"-separated; not archived
  std::string Particle;            // a particle split off a conjugated form; not archived
  bool ParticleIsWord = false;     // Particle is a word of its own (an infinitive); not archived
  std::string Category;            // the entry's M field; not archived
  int32_t AttachedKind = 0;        // 1 parentheses, 2 double quotes, 3 apostrophes, 4 brackets
  int32_t ChosenMeaning = -1;      // 1-based reading chosen by markup; -1 none
  std::string AddKey;              // key a rule adds
  std::string AddData;             // data a rule adds
  std::string ReservedText4;       // reserved; neither copied nor archived
  std::string LeadingText;         // written before the word
  std::string TrailingText;        // written after the word
  std::string OrdinalEnding;       // an ordinal's ending as written ("rd", "\xBA"); not archived
  int32_t Mood = 0;                // 0 infinitive .. 6 participle, 7-16 grouped moods
  int32_t CaseClass = 3;           // 0 capitalised, 1 capitals, 2 small, 3 mixed or unknown
  int32_t Gender = 0;              // 0 masculine, 1 feminine, 2 neuter
  int32_t Number = 0;              // 0 singular, 1 plural
  int32_t Person = 2;              // 0 first, 1 second, 2 third
  int32_t Tense = 0;               // 0 present, 1 past, 2 future, 3 imperfect past
  int32_t TokenClass = 0;          // the tokenizer's class; 24 is an ordinary word
  int32_t ReservedInt1 = 0;        // reserved; not archived
  int32_t SentenceFunction = 0;    // function in the sentence, as the dictionary language tests it
  int32_t Declension = 0;          // 0 none, 1 nominative .. 5 vocative
  int32_t Article = 0;             // 0 none, 1 definite, 2 indefinite
  int32_t Grade = 0;               // 0 positive, 1 comparative, 2 superlative
  int16_t InsertNumber = 0;        // insertion text put before the word
  int16_t AddNumber = 0;           // insertion text put after the word
  bool NoLookup = false;           // settled by the tokenizer; no dictionary look-up
  bool LookedUp = false;           // handled by a look-up, phrase, rule or mark
  bool ByRule = false;             // produced or rewritten by a wildcard rule
  bool Resolved = false;           // the translation is settled
  bool Deleted = false;            // left out of the output
  bool PluralMark = false;         // the entry marks the word plural
  bool RomanNumeral = false;       // the key is made of roman-numeral letters
  bool Quoted = false;             // written in quotes; the output quotes the translation
  char QuoteMark = '"';            // the mark that quoted it, printed around it; not archived
  bool Ordinal = false;            // an ordinal number
  bool TypeChanged = false;        // a type-change stage changed Type
  bool Reflexive = false;          // the verb is used reflexively
  bool PrepWithoutArticle = false; // a preposition that takes no article
  bool FeminineMark = false;       // the entry marks the word feminine
  bool Abbreviation = false;       // an abbreviation or acronym
  bool OfNotArticle = false;       // set by the OFNOTART command
  bool FirstNotArticle = false;    // set by the FIRSTNOTART command
  bool Negative = false;           // the verb is negated; not archived
  bool Complex = false;            // compound verb form; not archived
  bool NotToPhrase = false;        // may not join a phrase; not archived
  bool Agreed = false;             // agreement applied; not archived
  bool NotFound = false;           // no dictionary or rule knew the word; not archived
  int32_t NewPosition = 0;         // output position given by a rule; not archived
  int16_t ReservedShort1 = 0;      // reserved; archived
  int16_t MoodSet = 0;             // 1 when a rule set Mood
  int16_t ReservedShort2 = 0;      // reserved; archived
  int16_t ReservedShort3 = 0;      // reserved; archived
  int16_t ReservedShort4 = 0;      // reserved; archived
  std::string OriginalTranslation; // the translation as first assigned
  std::string EntryI;              // the entry's I field
  std::string ReservedText5;       // reserved; archived
  std::string ReservedText6;       // reserved; archived
  std::string SavedType;           // put back into Type by the restore stage
  std::string SavedTranslation;    // a saved translation; not archived
  std::string PendingText;         // the tokenizer's second pending text
  int32_t EntryState = 0;          // 0 whenever the entry fields are parsed into the word
  std::string TypeBeforeTranslation;  // Type when word translation began; not archived
  std::string Speciality;          // speciality of the chosen reading; not archived
  std::string ReservedText7;       // reserved; archived
  int32_t ReservedInt2 = 0;        // reserved; archived as 32 bits
  int32_t Reference = -1;          // the chosen reading's MeaningReference
  char Pattern = ' ';              // conjugation pattern letter (SETPATRON)
  int32_t ReservedInt3 = -1;       // reserved; archived
  bool Inserted = false;           // made from an insertion text, not written by the user; not archived
};

class CWord : public platform::archive::Serializable, public CWordFields {
  PLATFORM_DECLARE_SERIAL(CWord)

 public:
  CWord() = default;
  explicit CWord(std::string text) { Text = std::move(text); }

  // Words are made and dropped by the hundred thousand in a long text
  // (every pass brackets its sentence with two boundary words), and a word
  // is too large for the heap's fast lists: each thread keeps a few freed
  // word blocks for its next words. Blocks of another size (a derived class)
  // go to the heap as usual.
  static void* operator new(size_t size);
  static void operator delete(void* block, size_t size) noexcept;

  // The ending an ordinal number is printed with in the target language
  // `code` ("Es"): Spanish writes "\xBA" or "\xAA" by the gender the number
  // agrees in ("3\xAA casa", "3\xBA libro"), English "st", "nd", "rd" or
  // "th" by the number ("21st", "13th"); another target keeps the source's
  // ending. Empty for a word that is no ordinal.
  std::string OrdinalEndingIn(std::string_view code) const;
  // A deep copy (see Assign).
  CWord(const CWord& other);
  CWord& operator=(const CWord&) = delete;
  ~CWord() override;

  // Makes this word a copy of `other`: every field but ReservedText4, new
  // copies of its readings and of its components (recursively). The previous
  // readings and components of this word are freed first.
  void Assign(const CWord& other);

  // The archive record; loading and storing read and write the same fields.
  void Serialize(platform::archive::Archive& ar) override;

  // For a word that stands for a phrase: the words it replaced, in order.
  std::vector<std::unique_ptr<CWord>> Components;
  // The dictionary readings of the word.
  std::vector<std::unique_ptr<CWordEsp>> Readings;
};

// Whether `type` belongs to the type list `list` (a plain substring test, so
// an empty type belongs to every list).
inline bool IsTypeInList(std::string_view list, std::string_view type) {
  return list.find(type) != std::string_view::npos;
}

}  // namespace qob
