#include "suggestions.h"

#include <utility>

namespace orthokit {

namespace {

// True when the change table has rows: cell 0 of the first row is set.
bool HasChangeTable(const CWordContext& context) {
  return context.change_table && (*context.change_table)[0].has_value();
}

// Calls fn(position, pattern length, replacement) for each position of
// `text` from `from` to `to` - 1, each row whose pattern matches there (rows
// end at the first without a pattern) and each of the row's replacements (up
// to the first unset cell), until fn returns true; returns whether it did.
template <class Fn>
bool ForEachSubstitution(const ChangeTable& table, std::string_view text, size_t from, size_t to,
                         Fn fn) {
  for (size_t p = from; p < to; ++p) {
    for (int row = 0; row < kChangeRows; ++row) {
      const auto& pattern = table[static_cast<size_t>(row * kCellsPerRow)];
      if (!pattern) break;
      if (text.compare(p, pattern->size(), *pattern) != 0) continue;
      for (int cell = 1; cell < kCellsPerRow; ++cell) {
        const auto& replacement = table[static_cast<size_t>(row * kCellsPerRow + cell)];
        if (!replacement) break;
        if (fn(p, pattern->size(), *replacement)) return true;
      }
    }
  }
  return false;
}

// The context's judge: the caller's, or the dictionary test remembered per
// text for the rest of the call. Only texts within the suggestion limit are
// remembered, so what the call keeps stays bounded by the number of
// candidates, whatever the rules make.
bool Judge(CWordContext& context) {
  if (context.accepts) return context.accepts(context.key);
  if (context.judged_in.count(context.key)) return true;
  if (context.judged_out.count(context.key)) return false;
  const bool accepted = IsWordInDictionaries(context);
  if (context.key.size() <= kMaxSuggestedWordBytes)
    (accepted ? context.judged_in : context.judged_out).insert(context.key);
  return accepted;
}

}  // namespace

bool TestCandidate(CWordContext& context, CandidateMode mode, std::string candidate,
                   Placement placement) {
  context.key = std::move(candidate);
  if (!Judge(context)) return false;
  if (mode == CandidateMode::kFirstOnly) {
    context.first_suggestion = context.key;
    return true;
  }
  if (!context.listed.insert(context.key).second) return false;
  auto& list = context.candidates;
  switch (placement) {
    case Placement::kAppend:
      list.push_back(context.key);
      break;
    case Placement::kSingle:
      list.insert(list.end() - static_cast<std::ptrdiff_t>(context.doubles_appended), context.key);
      break;
    case Placement::kDouble:
      list.push_back(context.key);
      ++context.doubles_appended;
      break;
  }
  return false;
}

void FindCandidates(CWordContext& context, CandidateMode mode, std::string_view alphabet) {
  if (context.rules && !context.rules->patterns.empty() && ApplyRules(context, mode)) return;
  MakeSuggestions(context, mode, alphabet);
}

bool ApplyRules(CWordContext& context, CandidateMode mode) {
  const std::string saved = context.key;
  const RuleList& rules = *context.rules;
  bool found = false;
  for (size_t i = 0; i < rules.patterns.size() && !found; ++i) {
    // A matching rule leaves its result as the key for the rules after it.
    if (ApplyRule(context, rules.patterns[i], rules.replacements[i]))
      found = TestCandidate(context, mode, context.key);
  }
  context.key = saved;
  return found;
}

bool ApplyRule(CWordContext& context, std::string_view pattern, std::string_view replacement) {
  std::string wrapped = "^" + context.key + "$";
  const size_t at = wrapped.find(pattern);
  if (at == std::string::npos) return false;
  // The result's length before the marks come off; bounded before it is made.
  const size_t length = wrapped.size() - pattern.size() + replacement.size();
  if (length > kMaxSuggestedWordBytes + 2) return false;
  wrapped.replace(at, pattern.size(), replacement);
  // The two marks come off by place, not by value: a replacement that drops
  // a mark loses a letter instead.
  if (!wrapped.empty()) wrapped.pop_back();
  if (!wrapped.empty()) wrapped.erase(0, 1);
  context.key = std::move(wrapped);
  return true;
}

bool MakeSuggestions(CWordContext& context, CandidateMode mode, std::string_view alphabet) {
  const std::string word = context.key;
  const size_t n = word.size();
  const auto test = [&](std::string candidate) {
    return TestCandidate(context, mode, std::move(candidate));
  };
  const auto swapped = [&](size_t i) {
    std::string text = word;
    std::swap(text[i], text[i + 1]);
    return text;
  };
  const auto found = [&] {
    context.key = word;
    return true;
  };

  if (HasChangeTable(context)) {
    const bool hit = mode == CandidateMode::kCollectAll ? ChangeTablePassAll(context)
                                                        : ChangeTablePassFirst(context);
    if (hit) return found();
  }
  for (size_t i = 0; i + 1 < n; ++i)
    if (test(swapped(i))) return found();
  for (size_t p = 0; p <= n; ++p)
    for (const char c : alphabet)
      if (test(SubstituteAt(word, p, 0, std::string_view(&c, 1)))) return found();
  for (size_t p = 0; p < n; ++p)
    for (const char c : alphabet)
      if (test(SubstituteAt(word, p, 1, std::string_view(&c, 1)))) return found();
  for (size_t p = 0; p < n; ++p)
    if (test(SubstituteAt(word, p, 1, {}))) return found();
  for (size_t i = 0; i + 1 < n; ++i) {
    const std::string transposed = swapped(i);
    if (test(transposed)) return found();
    for (size_t p = 0; p < n; ++p) {
      if (p == i || p == i + 1) continue;
      for (const char c : alphabet)
        if (test(SubstituteAt(transposed, p, 1, std::string_view(&c, 1)))) return found();
    }
  }
  context.key = word;
  return false;
}

bool ChangeTablePassAll(CWordContext& context) {
  const std::string word = context.key;
  const ChangeTable& table = *context.change_table;
  context.doubles_appended = 0;
  ForEachSubstitution(table, word, 0, word.size(), [&](size_t p, size_t length, const std::string& r) {
    const std::string single = SubstituteAt(word, p, length, r);
    TestCandidate(context, CandidateMode::kCollectAll, single, Placement::kSingle);
    ForEachSubstitution(table, single, p + 1, single.size(),
                        [&](size_t q, size_t length2, const std::string& r2) {
                          TestCandidate(context, CandidateMode::kCollectAll,
                                        SubstituteAt(single, q, length2, r2), Placement::kDouble);
                          return false;
                        });
    return false;
  });
  context.key = word;
  return false;
}

bool ChangeTablePassFirst(CWordContext& context) {
  const std::string word = context.key;
  const ChangeTable& table = *context.change_table;
  const auto test = [&](std::string candidate) {
    return TestCandidate(context, CandidateMode::kFirstOnly, std::move(candidate));
  };
  bool found = ForEachSubstitution(table, word, 0, word.size(),
                                   [&](size_t p, size_t length, const std::string& r) {
                                     return test(SubstituteAt(word, p, length, r));
                                   });
  if (!found) {
    found = ForEachSubstitution(
        table, word, 0, word.size(), [&](size_t p, size_t length, const std::string& r) {
          const std::string single = SubstituteAt(word, p, length, r);
          return ForEachSubstitution(table, single, p + 1, single.size(),
                                     [&](size_t q, size_t length2, const std::string& r2) {
                                       return test(SubstituteAt(single, q, length2, r2));
                                     });
        });
  }
  context.key = word;
  return found;
}

std::string SubstituteAt(std::string_view text, size_t position, size_t count,
                         std::string_view replacement) {
  std::string result(text.substr(0, position));
  result += replacement;
  if (position + count < text.size()) result += text.substr(position + count);
  return result;
}

}  // namespace orthokit
