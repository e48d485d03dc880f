// Declension directives of the data files: the case endings of noun
// classes, the ending table of adjectives and the tables of determiners.
#include "builder.h"

namespace verbforge {

// A linear search by name that returns the index of the first match, or -1.
int Builder::FindDeclension(std::string_view name) const {
  for (size_t i = 0; i < lang_->declensions.size(); ++i) {
    if (lang_->declensions[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Head: declension name, case 1 to kCases, number 0 or 1, then rule conditions read from field 3
// on; the list is the strip and result pair. A declension comes into being with its first case
// line, so noun lines naming it must come after.
bool Builder::OnCase(const Line& line) {
  if (line.head.size() < 3) {
    return Fail(line, "case <declension> <case 1-4> <number 0-1> [conditions] : <strip|-> ; <result|->");
  }
  std::string name;
  if (!Word(line, line.head[0], name)) return false;
  int grammatical_case = 0;
  int number = 0;
  if (!Number(line, line.head[1], 1, kCases, grammatical_case) ||
      !Number(line, line.head[2], 0, 1, number)) {
    return false;
  }
  int id = FindDeclension(name);
  if (id < 0) {
    if (lang_->declensions.size() >= kMaxDeclensions) return Fail(line, "too many declensions");
    id = static_cast<int>(lang_->declensions.size());
    lang_->declensions.push_back(DeclensionClass{name, {}});
  }
  // The rules are indexed by number, then by case minus one: case 3 in the plural is rules[1][2].
  std::vector<SuffixRule>& rules =
      lang_->declensions[static_cast<size_t>(id)]
          .rules[static_cast<size_t>(number)][static_cast<size_t>(grammatical_case - 1)];
  if (rules.size() >= kMaxRulesPerKind) return Fail(line, "too many rules for one case");
  SuffixRule rule;
  if (!ParseSuffixRule(line, 3, rule)) return false;
  rules.push_back(std::move(rule));
  return true;
}

// Each ending line fills one kind, gender and number with kCases endings, replacing any earlier
// line for the same three. A "-" item stores an empty ending.
bool Builder::OnEnding(const Line& line) {
  if (line.head.size() != 3 || line.list.size() != kCases) {
    return Fail(line, "ending <kind 0-2> <gender 0-2> <number 0-1> : <nom>; <acc>; <dat>; <gen>");
  }
  int kind = 0;
  int gender = 0;
  int number = 0;
  if (!Number(line, line.head[0], 0, 2, kind) || !Number(line, line.head[1], 0, 2, gender) ||
      !Number(line, line.head[2], 0, 1, number)) {
    return false;
  }
  for (size_t c = 0; c < kCases; ++c) {
    std::string ending;
    if (line.list[c] != "-" && !Word(line, line.list[c], ending)) return false;
    lang_->adjective_endings[static_cast<size_t>(kind)][static_cast<size_t>(gender)]
                            [static_cast<size_t>(number)][c] = std::move(ending);
  }
  lang_->has_adjective_endings = true;
  return true;
}

bool Builder::OnDeterminer(const Line& line) {
  if (line.head.size() != 1 || line.list.size() != kDeterminerCells) {
    return Fail(line, Concat({"determiner <word> : ", std::to_string(kDeterminerCells),
                              " forms (m, f, n, plural by case)"}));
  }
  if (lang_->determiners.size() >= kMaxDeterminers) return Fail(line, "too many determiners");
  std::string lemma;
  if (!Word(line, line.head[0], lemma)) return false;
  DeterminerTable table;
  for (size_t c = 0; c < table.size(); ++c) {
    if (!Word(line, line.list[c], table[c])) return false;
  }
  // The id is the table size before the push, which is the new table's position.
  const int id = static_cast<int>(lang_->determiners.size());
  lang_->determiners.push_back(table);
  // The lemma and every form find the table; an earlier table keeps a form.
  lang_->determiner_index.emplace(lemma, id);
  for (const std::string& form : table) {
    if (form != "-") lang_->determiner_index.emplace(form, id);
  }
  return true;
}

}  // namespace verbforge
