/*
 * Builds the entry text for a word that has two or three dictionary roots. The result is a
 * conditional string in which each root's text E sits under a test "(W=<type>)?" on the word's
 * type T. Roots whose E is plain text become braced branches, and a text that is itself
 * conditional goes last so that its own tests continue the chain. When two texts are conditional,
 * GraftChoices splices one into the other with a connector that GraftConnector picks from a root's
 * type.
 */
#include "qob/roots/root_entry_text.h"

#include <array>
#include <vector>

namespace qob {
namespace {

// A text starting with '(' is already a chain of tests, so it has to end the chain rather than sit
// inside braces.
bool IsChoice(const RootEntry& entry) { return !entry.E.empty() && entry.E.front() == '('; }

// "(W=<type>)?{<e>}:"
std::string Branch(const RootEntry& entry) { return "(W=" + entry.T + ")?{" + entry.E + "}:"; }

// Scans left to right and never rescans inserted text: replacing ":" with ";" in "a:b:c" gives
// "a;b;c".
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  size_t pos = 0;
  while (true) {
    const size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

// The root spelled like the word, by either its text or its key, is the one that leads a graft.
bool IsWordItself(const RootEntry& entry, std::string_view text, std::string_view key) {
  return entry.Root == text || entry.Root == key;
}

}  // namespace

std::string_view GraftConnector(std::string_view type, GraftStyle style) {
  // Only the first two letters of the type count. XK, XM and XY connect in both styles; XH
  // connects only in the two-root style.
  const std::string_view code = type.substr(0, 2);
  if (code == "XJ") return ":(W=AA)?";
  if (code == "VV") return ":(W=VI)?";
  if (code == "XK" || code == "XM" || code == "XY") {
    return style == GraftStyle::kTwoRoots ? ":(W=DD)?{" : ":(W=DD)?";
  }
  if (code == "XH" && style == GraftStyle::kTwoRoots) return ":(W=DD)?{";
  return {};
}

std::string GraftChoices(const RootEntry& first, const RootEntry& second,
                         std::string_view word_text, std::string_view word_key,
                         GraftStyle style) {
  const RootEntry* leading;
  // The leader is the first root that is the word itself, then the second. Failing both, it is the
  // first root if its type has a connector, else the second.
  if (IsWordItself(first, word_text, word_key)) {
    leading = &first;
  } else if (IsWordItself(second, word_text, word_key)) {
    leading = &second;
  } else if (!GraftConnector(first.T, style).empty()) {
    leading = &first;
  } else {
    leading = &second;
  }
  const RootEntry& other = leading == &first ? second : first;
  const std::string_view connector = GraftConnector(leading->T, style);
  // When the leader's type has no connector, the second root becomes a plain branch in front of
  // the first root's conditional text, as in TwoRootEntryText.
  if (connector.empty()) return Branch(second) + first.E;
  // The two-root adverb connector opens a brace of its own, so it takes the
  // place of ":{" and keeps the branch's brace.
  const bool opens_brace = connector.back() == '{';
  // Every colon in the leader's text is rewritten. For example, "(W=SS)?{red one}:{red}" with type
  // XJ becomes "(W=SS)?{red one}:(W=AA)?{red}", followed by ":" and the other root's text.
  const std::string grafted =
      opens_brace ? ReplaceAll(leading->E, ":{", connector) : ReplaceAll(leading->E, ":", connector);
  return grafted + ":" + other.E;
}

std::string TwoRootEntryText(const RootEntry& first, const RootEntry& second,
                             std::string_view word_text, std::string_view word_key) {
  const bool first_choice = IsChoice(first);
  const bool second_choice = IsChoice(second);
  // Example: casa (SS, "house") and casar ("to marry") give "(W=SS)?{house}:{to marry}".
  if (!first_choice && !second_choice) return Branch(first) + "{" + second.E + "}";
  if (!first_choice) return Branch(first) + second.E;
  // Only the first text is conditional, so the second root becomes the branch and the first root's
  // text goes last.
  if (!second_choice) return Branch(second) + first.E;
  return GraftChoices(first, second, word_text, word_key, GraftStyle::kTwoRoots);
}

std::string ThreeRootEntryText(const RootEntry& first, const RootEntry& second,
                               const RootEntry& third, std::string_view word_text,
                               std::string_view word_key) {
  const std::array<const RootEntry*, 3> roots = {&first, &second, &third};
  std::vector<const RootEntry*> plain;
  std::vector<const RootEntry*> choices;
  // Both lists keep the argument order, so plain[0] is the earliest plain root.
  for (const RootEntry* root : roots) (IsChoice(*root) ? choices : plain).push_back(root);
  if (choices.empty()) return Branch(first) + Branch(second) + "{" + third.E + "}";
  if (choices.size() == 1) return Branch(*plain[0]) + Branch(*plain[1]) + choices[0]->E;
  // Two or three choices: one root as a plain branch, the other two grafted.
  const RootEntry& branch = choices.size() == 2 ? *plain[0] : first;
  const RootEntry& a = choices.size() == 2 ? *choices[0] : second;
  const RootEntry& b = choices.size() == 2 ? *choices[1] : third;
  return Branch(branch) + GraftChoices(a, b, word_text, word_key, GraftStyle::kThreeRoots);
}

}  // namespace qob
