#include "qob/sentence.h"

#include <new>

namespace qob {
namespace {

bool IsBoundaryWord(const CWord* w) {
  return w && w->Type == "XX" && (w->Text == "XXXX" || w->Key == "xxxx");
}

std::unique_ptr<CWord> MakeBoundaryWord() {
  auto w = std::make_unique<CWord>("XXXX");
  w->Key = "xxxx";
  w->Root = "xxxx";
  w->Type = "XX";
  w->NoLookup = true;
  w->LookedUp = true;
  w->Resolved = true;
  return w;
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
  for (int32_t* value : {&AccidentMood, &ReservedInt1, &AccidentGender, &AccidentNumber,
                         &AccidentPerson, &ReservedInt2, &FirstCapital, &ReservedInt3,
                         &ReservedInt4, &ReservedInt5}) {
    ar.TransferUInt16(*value);
  }
}

bool COracion::AddBoundaryWords() {
  try {
    auto head = MakeBoundaryWord();
    auto tail = MakeBoundaryWord();
    Words.AddHead(std::move(head));
    try {
      Words.AddTail(std::move(tail));
    } catch (const std::bad_alloc&) {
      Words.Remove(Words.Head());
      return false;
    }
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void COracion::RemoveBoundaryWords() {
  if (Words.Head() && IsBoundaryWord(Words.Head()->Word())) Words.Remove(Words.Head());
  if (Words.Tail() && IsBoundaryWord(Words.Tail()->Word())) Words.Remove(Words.Tail());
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
