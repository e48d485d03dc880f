#include "qob/sentence.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <typeinfo>

namespace qob {
namespace {

bool IsBoundaryWord(const CWord* w) {
  using namespace std::string_view_literals;
  return w && std::string_view(w->Type) == "XX"sv &&
         (std::string_view(w->Text) == "XXXX"sv || std::string_view(w->Key) == "xxxx"sv);
}

// `text` := `value`; writes nothing when they are equal (the usual case,
// compared at the cost of a number: the length is known here).
template <size_t N>
void AssignText(std::string& text, const char (&value)[N]) {
  constexpr size_t kLength = N - 1;
  if (text.size() == kLength && std::memcmp(text.data(), value, kLength) == 0) return;
  text.assign(value, kLength);
}

// The fields that tell a boundary word from a word of default fields.
void MarkBoundaryWord(CWord& word) {
  AssignText(word.Text, "XXXX");
  AssignText(word.Key, "xxxx");
  AssignText(word.Root, "xxxx");
  AssignText(word.Type, "XX");
  word.NoLookup = true;
  word.LookedUp = true;
  word.Resolved = true;
}

std::unique_ptr<CWord> MakeBoundaryWord() {
  auto word = std::make_unique<CWord>();
  MarkBoundaryWord(*word);
  return word;
}

// A field added to the word must be reset below, or a boundary word taken
// again would keep what a pass wrote there.
static_assert(sizeof(CWordFields) == 1392, "reset every field in ResetBoundaryWord");

// Makes a word that was a boundary word (a plain CWord, which a pass may
// have changed) equal in every field to a new one, field by field: far
// cheaper than freeing it and making another.
void ResetBoundaryWord(CWord& word) {
  static const CWordFields kDefault;
  // Nearly every text of a boundary word is still empty: asking costs less
  // than writing.
  auto Clear = [](std::string& text) {
    if (!text.empty()) text.clear();
  };
  word.Components.clear();
  word.Readings.clear();
  Clear(word.ProperNounText);
  Clear(word.Translation);
  Clear(word.EntryData);
  Clear(word.ReservedText1);
  Clear(word.EntryC);
  Clear(word.SecondType);
  Clear(word.ReservedText2);
  Clear(word.ReservedText3);
  Clear(word.PrefixTranslation);
  Clear(word.SuffixTranslation);
  Clear(word.Prefix);
  Clear(word.Suffix);
  Clear(word.OfText);
  Clear(word.LastPrepText);
  Clear(word.AttachedText);
  Clear(word.InsertText);
  Clear(word.AddText);
  Clear(word.Particle);
  Clear(word.Category);
  Clear(word.AddKey);
  Clear(word.AddData);
  Clear(word.ReservedText4);
  Clear(word.LeadingText);
  Clear(word.TrailingText);
  Clear(word.OrdinalEnding);
  Clear(word.OriginalTranslation);
  Clear(word.EntryI);
  Clear(word.ReservedText5);
  Clear(word.ReservedText6);
  Clear(word.SavedType);
  Clear(word.SavedTranslation);
  Clear(word.PendingText);
  Clear(word.TypeBeforeTranslation);
  Clear(word.Speciality);
  Clear(word.ReservedText7);
  word.ParticleIsWord = kDefault.ParticleIsWord;
  word.AttachedKind = kDefault.AttachedKind;
  word.ChosenMeaning = kDefault.ChosenMeaning;
  // The scalar fields from Mood to ReservedShort4 stand together, with no
  // text among them: one copy of their bytes resets them all (a field added
  // there fails the size check above and must be looked at here).
  {
    const auto* from = reinterpret_cast<const unsigned char*>(&kDefault.Mood);
    const auto* through = reinterpret_cast<const unsigned char*>(&kDefault.ReservedShort4);
    std::memcpy(&word.Mood, from,
                static_cast<size_t>(through - from) + sizeof(word.ReservedShort4));
  }
  word.EntryState = kDefault.EntryState;
  word.ReservedInt2 = kDefault.ReservedInt2;
  word.Reference = kDefault.Reference;
  word.Pattern = kDefault.Pattern;
  word.ReservedInt3 = kDefault.ReservedInt3;
  word.Inserted = kDefault.Inserted;
  MarkBoundaryWord(word);
}

// The boundary words the last passes of this thread removed, kept in their
// nodes for the next ones: every pass brackets its sentence anew, dozens of
// times a sentence, and a pass often runs another inside it, so room is
// kept for three bracketings at once.
struct SpareBoundaryWords {
  std::array<std::unique_ptr<WordNode>, 6> nodes;
};
thread_local SpareBoundaryWords t_spare_boundary_words;

// A spare node with its word reset, or null when none is kept.
std::unique_ptr<WordNode> TakeBoundaryNode() {
  for (std::unique_ptr<WordNode>& spare : t_spare_boundary_words.nodes) {
    if (spare) {
      ResetBoundaryWord(*spare->Word());
      return std::move(spare);
    }
  }
  return nullptr;
}

void KeepBoundaryNode(std::unique_ptr<WordNode> node) {
  const CWord* word = node->Word();
  if (!word || typeid(*word) != typeid(CWord)) return;
  for (std::unique_ptr<WordNode>& spare : t_spare_boundary_words.nodes) {
    if (!spare) {
      spare = std::move(node);
      return;
    }
  }
}

}  // namespace

PLATFORM_IMPLEMENT_SERIAL(COracion, "COracion", 0)

COracion::COracion(std::string text, int32_t initial_value) {
  Text = std::move(text);
  CallerText = Text;
  InitialValue = initial_value;
  LeadingEnclosedKind = -1;
}

COracion::COracion(const COracion& other) : platform::archive::Serializable(), COracionFields() {
  Assign(other);
}

COracion::~COracion() = default;

void COracion::Assign(const COracion& other) {
  if (this == &other) return;
  // Copy the words aside first so that a failure leaves this sentence whole.
  WordList copies;
  for (WordNode* n = other.Words.Head(); n; n = n->Next()) {
    copies.AddTail(n->Word() ? std::make_unique<CWord>(*n->Word()) : nullptr);
  }
  static_cast<COracionFields&>(*this) = other;
  Words.Clear();
  while (WordNode* n = copies.Head()) Words.AddTail(copies.Remove(n));
}

void COracion::Serialize(platform::archive::Archive& ar) {
  ar.Transfer(Text);
  ar.Transfer(TranslatedText);
  ar.Transfer(ReservedShort1);
  ar.Transfer(ReservedShort2);
  ar.Transfer(ReservedShort3);
  for (int32_t* value :
       {&AccidentMood, &ReservedInt1, &AccidentGender, &AccidentNumber, &AccidentPerson,
        &ReservedInt2, &FirstCapital, &ReservedInt3, &ReservedInt4, &ReservedInt5}) {
    ar.TransferUInt16(*value);
  }
}

bool COracion::AddBoundaryWords() {
  try {
    // Spare nodes first: linking one cannot fail.
    std::unique_ptr<WordNode> head = TakeBoundaryNode();
    std::unique_ptr<WordNode> tail = TakeBoundaryNode();
    std::unique_ptr<CWord> head_word = head ? nullptr : MakeBoundaryWord();
    std::unique_ptr<CWord> tail_word = tail ? nullptr : MakeBoundaryWord();
    if (tail) {
      Words.AttachTail(std::move(tail));
    } else {
      Words.AddTail(std::move(tail_word));
    }
    try {
      if (head) {
        Words.AttachHead(std::move(head));
      } else {
        Words.AddHead(std::move(head_word));
      }
    } catch (const std::bad_alloc&) {
      KeepBoundaryNode(Words.Detach(Words.Tail()));
      return false;
    }
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void COracion::RemoveBoundaryWords() {
  if (Words.Head() && IsBoundaryWord(Words.Head()->Word())) {
    KeepBoundaryNode(Words.Detach(Words.Head()));
  }
  if (Words.Tail() && IsBoundaryWord(Words.Tail()->Word())) {
    KeepBoundaryNode(Words.Detach(Words.Tail()));
  }
}

const CWord& COracion::BoundaryWord() {
  static const std::unique_ptr<CWord> word = MakeBoundaryWord();
  return *word;
}

void COracion::ExpandPhrases() {
  for (WordNode* node = Words.Head(); node; node = node->Next()) ExpandPhraseAt(node);
}

void COracion::ExpandPhraseAt(WordNode* node) {
  CWord* word = node ? node->Word() : nullptr;
  while (word && !word->Components.empty()) {
    std::vector<std::unique_ptr<CWord>> parts = std::move(word->Components);
    word->Components.clear();
    WordNode* last = node;
    for (size_t i = 1; i < parts.size(); ++i) last = Words.InsertAfter(last, std::move(parts[i]));
    // The phrase word goes; its first component takes its node, and is
    // examined in turn, so a nested phrase expands too.
    node->SetWord(std::move(parts[0]));
    word = node->Word();
  }
}

CWord* COracion::GetFirstWord() const {
  const WordNode* first = Words.Head();
  if (!first) return nullptr;
  if (first->Word() && first->Word()->Type == "XX" && first->Next()) return first->Next()->Word();
  return first->Word();
}

}  // namespace qob
