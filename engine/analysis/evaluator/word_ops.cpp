/*
 * Walks a sentence's node list word by word and applies the dictionary language's small word
 * changes. The navigation helpers skip nodes that hold no word, and the scanning helpers build on
 * them, always starting at the neighbour of the given node rather than the node itself. The type
 * and list tests are plain text matches: TypeIn finds a substring, while IsListEntry compares
 * whole comma-separated entries. The remaining functions write verb features, a resolved
 * translation, an affix replacement or a new node into borrowed words and sentences.
 */
#include "word_ops.h"

#include <array>
#include <memory>

#include "qob/pattern/sgrep.h"
#include "qob/pattern/text_utils.h"

namespace qob::lengdic {

// Null in gives null out, so callers may chain steps without checking each one.
WordNode* NextWordNode(WordNode* node) {
  if (!node) return nullptr;
  for (node = node->Next(); node && !node->Word(); node = node->Next()) {
  }
  return node;
}

WordNode* PrevWordNode(WordNode* node) {
  if (!node) return nullptr;
  for (node = node->Prev(); node && !node->Word(); node = node->Prev()) {
  }
  return node;
}

WordNode* StepWords(WordNode* node, int count, bool forward) {
  // The loop stops as soon as a step yields null, so walking past either end returns null rather
  // than wrapping.
  for (int i = 0; node && i < count; ++i) node = forward ? NextWordNode(node) : PrevWordNode(node);
  return node;
}

WordNode* FirstWordNode(const COracion* sentence) {
  if (!sentence) return nullptr;
  WordNode* node = sentence->Words.Head();
  // The head node may be empty after earlier stages, so the scan moves on to the first node that
  // holds a word.
  if (node && !node->Word()) node = NextWordNode(node);
  // Only one "XX" word is skipped; a second one in a row is returned as the first word.
  if (node && node->Word()->Type == "XX") node = NextWordNode(node);
  return node;
}

WordNode* LastWordNode(const COracion* sentence) {
  if (!sentence) return nullptr;
  WordNode* node = sentence->Words.Tail();
  if (node && !node->Word()) node = PrevWordNode(node);
  if (node && node->Word()->Type == "XX") node = PrevWordNode(node);
  return node;
}

WordNode* NearestTypeNotIn(WordNode* node, bool forward, std::string_view list) {
  for (node = forward ? NextWordNode(node) : PrevWordNode(node); node;
       node = forward ? NextWordNode(node) : PrevWordNode(node)) {
    // A word counts as listed when its type appears anywhere in the list's text, so an empty type
    // is always listed.
    if (!TypeIn(node->Word()->Type, list)) return node;
  }
  return nullptr;
}

bool TypeIn(std::string_view type, std::string_view list) {
  return list.find(type) != std::string_view::npos;
}

bool IsListEntry(std::string_view text, std::string_view list) {
  if (list.empty()) return false;  // a list without entries
  for (size_t start = 0;;) {
    const size_t end = list.find(',', start);
    // When no comma follows, substr with npos takes the rest of the list. For "a,b" and text "b":
    // entry "a" fails, start becomes 2, and "b" matches. A trailing or doubled comma yields an
    // empty entry, which matches empty text.
    if (list.substr(start, end == std::string_view::npos ? end : end - start) == text) return true;
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
}

bool AnyWordListed(WordNode* node, bool forward, bool by_type, std::string_view list) {
  for (node = forward ? NextWordNode(node) : PrevWordNode(node); node;
       node = forward ? NextWordNode(node) : PrevWordNode(node)) {
    const CWord& w = *node->Word();
    if (IsListEntry(by_type ? w.Type : w.Key, list)) return true;
    // A full stop, question or exclamation mark ends the scan: a caller may
    // hand several sentences in one text, and the scan belongs to the
    // sentence of the word it starts from. That also keeps a long text of
    // many sentences linear.
    if (w.Key == "." || w.Key == "?" || w.Key == "!") return false;
  }
  return false;
}

bool MoodsShare(int a, int b) {
  // Bit m stands for the simple mood m.
  static constexpr std::array<unsigned, 10> kGroups = {
      1u << 4 | 1u << 2,                       // 7
      1u << 4 | 1u << 2 | 1u << 1,             // 8
      1u << 2 | 1u << 6 | 1u << 1,             // 9
      1u << 4 | 1u << 2 | 1u << 1 | 1u << 6,   // 10
      1u << 6 | 1u << 1,                       // 11
      1u << 2 | 1u << 1,                       // 12
      1u << 2 | 1u << 0,                       // 13
      1u << 4 | 1u << 1,                       // 14
      1u << 3 | 1u << 1,                       // 15
      1u << 4 | 1u << 6,                       // 16
  };
  auto moods = [](int m) -> unsigned {
    if (m >= 0 && m <= 6) return 1u << m;
    if (m >= 7 && m <= 16) return kGroups[static_cast<size_t>(m - 7)];
    // A code outside 0 to 16 has no mood bits, so it shares a mood only with an equal code.
    return 0;
  };
  // Example: MoodsShare(7, 12) masks bits 4|2 against 2|1; the shared bit 2 gives true.
  return a == b || (moods(a) & moods(b)) != 0;
}

void SetResolvedTranslation(CWord& word, const std::string& text) {
  word.Translation = text;
  word.OriginalTranslation = text;
  word.Resolved = true;
}

void ApplyVerbCode(CWord& word, std::string_view code) {
  if (code.size() != 4) {
    word.Mood = 0;
    word.Tense = 0;
    word.Number = 0;
    word.Person = 2;
    return;
  }
  int32_t* fields[4] = {&word.Mood, &word.Tense, &word.Number, &word.Person};
  for (size_t i = 0; i < 4; ++i) {
    // For "1a23", Mood becomes 1, Tense keeps its value, Number becomes 2 and Person becomes 3.
    if (code[i] >= '0' && code[i] <= '9') *fields[i] = code[i] - '0';
  }
}

void ReplaceAffix(std::string& text, std::string_view affix, std::string_view replacement,
                  bool leading) {
  // The affix is inserted into the pattern text as is, so its pattern characters keep their
  // meaning and are not matched literally.
  std::string pattern = leading ? "^(" : "(";
  pattern.append(affix);
  pattern += leading ? ")" : ")$";
  CSGrep grep(pattern, replacement, -1);
  grep.ReplaceAll(text, true);
}

void InsertWordAfter(COracion& sentence, WordNode* node, const std::string& text,
                     const std::string& type) {
  bool member = false;
  // The membership scan is linear in the sentence's length. A null node is never found, so it
  // inserts nothing.
  for (WordNode* n = sentence.Words.Head(); n && !member; n = n->Next()) member = n == node;
  if (!member) return;
  auto word = std::make_unique<CWord>(text);
  word->LookedUp = true;
  // An empty or one-character type leaves the type the new CWord was built with.
  if (type.size() > 1) word->Type = type;
  sentence.Words.InsertAfter(node, std::move(word));
}

}  // namespace qob::lengdic
