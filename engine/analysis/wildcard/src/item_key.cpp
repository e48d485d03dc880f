// Matching a rule's items against the word nodes around the anchor node.
#include <algorithm>
#include <string_view>
#include <utility>

#include "qob/pattern/text_utils.h"
#include "qob/wildcard/comodin.h"

namespace qob {
namespace {

const std::string kEmpty;

// `element` is one whole element of the comma-separated `list`: both are
// framed by "," and the framed element is searched in the framed list, so
// no work area limits their lengths. An empty element or list never matches.
bool IsWholeElement(std::string_view element, std::string_view list) {
  if (element.empty() || list.empty()) return false;
  std::string framed_list;
  framed_list.reserve(list.size() + 2);
  framed_list.append(1, ',').append(list).append(1, ',');
  std::string framed;
  framed.reserve(element.size() + 2);
  framed.append(1, ',').append(element).append(1, ',');
  return framed_list.find(framed) != std::string::npos;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return end.size() <= text.size() && text.substr(text.size() - end.size()) == end;
}

bool StartsWith(std::string_view text, std::string_view start) {
  return start.size() <= text.size() && text.substr(0, start.size()) == start;
}

// The pieces of a list between "," and ";", empty ones kept.
std::vector<std::string> Pieces(std::string_view text) {
  std::vector<std::string> pieces;
  SplitToArray(text, pieces, ",;");
  return pieces;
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
  // The nodes the items stand on; the rule fails when fewer than n remain.
  std::vector<WordNode*> nodes;
  nodes.reserve(n);
  for (WordNode* node = first; node && nodes.size() < n; node = node->Next()) {
    nodes.push_back(node);
  }
  if (nodes.size() < n) return false;
  for (size_t j = 0; j < n; ++j) {
    const CItemKeyWord* item = rule->Items[j].get();
    const CWord* word = nodes[j]->Word();
    if (!item || !word || !ItemHolds(*item, *word)) return false;
    // A long rule tests its last item early: it often decides.
    if (j == 0 && n > 4) {
      const CItemKeyWord* last = rule->Items[n - 1].get();
      const CWord* last_word = nodes[n - 1]->Word();
      if (!last || !last_word || !ItemHolds(*last, *last_word)) return false;
    }
  }
  MatchLast = nodes[n - 1];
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
      if (word.Root == "," || word.Root == ";") return false;
      return IsWholeElement(word.Root, text) || IsWholeElement(word.Text, text) ||
             IsWholeElement(word.Key, text);
    case kMatchFupr:
      return word.CaseClass == 0 || word.CaseClass == 1;
    case kMatchAupr:
      return word.CaseClass == 1;
    case kMatchFind:
      return text == word.Root || text == word.Text || text == word.Key;
    case kMatchSuffix:
      for (const std::string& end : Pieces(text)) {
        if (EndsWith(word.Key, end) && EndsWith(word.Text, end)) return true;
      }
      return false;
    case kMatchPreffix:
      for (const std::string& start : Pieces(text)) {
        if (StartsWith(word.Key, start) && StartsWith(word.Text, start)) return true;
      }
      return false;
    case kMatchField:
      // An empty piece of the category occurs in every list; an empty
      // category has no pieces.
      for (const std::string& piece : Pieces(word.Category)) {
        if (text.find(piece) != std::string::npos) return true;
      }
      return false;
    default:
      return true;
  }
}

}  // namespace qob
