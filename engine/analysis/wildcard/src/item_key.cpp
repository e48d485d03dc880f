// Matching a rule's items against the word nodes around the anchor node.
#include <algorithm>
#include <string_view>
#include <utility>

#include "qob/wildcard/comodin.h"

namespace qob {
namespace {

const std::string kEmpty;

// `element` is one whole element of the comma-separated `list`: the
// element framed by "," occurs in the list framed by ",". That is, it occurs
// at a place bounded on each side by a comma or by the end of the list. An
// empty element or list never matches; no work area limits their lengths.
bool IsWholeElement(std::string_view element, std::string_view list) {
  if (element.empty() || list.empty()) return false;
  for (size_t at = list.find(element); at != std::string_view::npos; at = list.find(element, at + 1)) {
    const size_t end = at + element.size();
    if ((at == 0 || list[at - 1] == ',') && (end == list.size() || list[end] == ',')) return true;
  }
  return false;
}

// True when `holds` is true for one of the pieces of `text` between "," and
// ";" (empty pieces included; an empty text has none), as SplitToArray
// cuts them, without making the pieces.
template <class Holds>
bool AnyPiece(std::string_view text, Holds holds) {
  if (text.empty()) return false;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ',' || text[i] == ';') {
      if (holds(text.substr(start, i - start))) return true;
      start = i + 1;
    }
  }
  return false;
}

}  // namespace

CComodinItemKey::CComodinItemKey(COracion* sentence, WordNode* anchor,
                                 const CCompiledRuleTable* table, std::string key)
    : CStepInSentence(nullptr, sentence),
      AnchorNode(anchor),
      RuleTable(table),
      KeyText(std::move(key)) {}

uint16_t CComodinItemKey::GetAnchorItem() const {
  return Rule ? static_cast<uint16_t>(Rule->GetAnchorItem()) : 0xFFFF;
}

bool CComodinItemKey::Match(const CMatchItem* rule) {
  Rule = rule;
  if (!rule || !AnchorNode) return false;
  const size_t n = rule->Items.size();
  if (n == 0) return false;
  // The anchor item stands on the anchor node: step back that many nodes.
  // A rule without an anchor (-1) steps back 65535 nodes and falls off the
  // head.
  WordNode* first = AnchorNode;
  for (uint16_t back = GetAnchorItem(); back > 0 && first; --back) first = first->Prev();
  if (!first) return false;
  MatchFirst = first;
  // The node of the last item; the rule fails when fewer than n nodes
  // remain. (Walked twice rather than gathered, so that a try allocates
  // nothing.)
  WordNode* last_node = first;
  for (size_t count = 1; count < n && last_node; ++count) last_node = last_node->Next();
  if (!last_node) return false;
  WordNode* node = first;
  for (size_t j = 0; j < n; ++j, node = node->Next()) {
    const CItemKeyWord& item = rule->Items[j];
    const CWord* word = node->Word();
    if (!word || !ItemHolds(item, *word)) return false;
    // A long rule tests its last item early: it often decides.
    if (j == 0 && n > 4) {
      const CItemKeyWord& last = rule->Items[n - 1];
      const CWord* last_word = last_node->Word();
      if (!last_word || !ItemHolds(last, *last_word)) return false;
    }
  }
  MatchLast = last_node;
  return true;
}

bool CComodinItemKey::ItemHolds(const CItemKeyWord& item, const CWord& word) const {
  bool holds = true;
  const size_t tests = std::min(item.Kinds.size(), item.Values.size());
  // Every test is evaluated, with no short cut.
  for (size_t t = 0; t < tests; ++t) {
    if (!TestHolds(item.Kinds[t], item.Values[t], word)) holds = false;
  }
  return holds;
}

bool CComodinItemKey::TestHolds(int kind, int index, const CWord& word) const {
  const int pool = PoolOfMatchKind(kind);
  const std::string* found = (RuleTable && pool >= 0) ? RuleTable->PoolText(pool, index) : nullptr;
  const std::string& text = found ? *found : kEmpty;
  switch (kind) {
    case kMatchKwrd:
      return true;  // the key look-up chose the rule already
    case kMatchType:
      return text.find(word.Type) != std::string::npos;
    case kMatchWord:
      // Told by length and letter: every word of a rule's span is asked.
      if (word.Root.size() == 1 && (word.Root[0] == ',' || word.Root[0] == ';')) return false;
      // A text equal to one asked before gets the same answer: most words'
      // texts are equal, and a rule's word lists are long.
      return IsWholeElement(word.Root, text) ||
             (word.Text != word.Root && IsWholeElement(word.Text, text)) ||
             (word.Key != word.Root && word.Key != word.Text && IsWholeElement(word.Key, text));
    case kMatchFupr:
      return word.CaseClass == 0 || word.CaseClass == 1;
    case kMatchAupr:
      return word.CaseClass == 1;
    case kMatchFind:
      return text == word.Root || text == word.Text || text == word.Key;
    case kMatchSuffix:
      return AnyPiece(text, [&word](std::string_view end) {
        return word.Key.ends_with(end) && word.Text.ends_with(end);
      });
    case kMatchPreffix:
      return AnyPiece(text, [&word](std::string_view start) {
        return word.Key.starts_with(start) && word.Text.starts_with(start);
      });
    case kMatchField:
      // An empty piece of the category occurs in every list; an empty
      // category has no pieces.
      return AnyPiece(word.Category, [&text](std::string_view piece) {
        return text.find(piece) != std::string::npos;
      });
    default:
      return true;
  }
}

}  // namespace qob
