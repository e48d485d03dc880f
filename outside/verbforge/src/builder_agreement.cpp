// Agreement directives of the data files: spelling rules and listed forms.
#include <array>
#include <cstdint>
#include <cstring>

#include "builder.h"
#include "rules.h"

namespace verbforge {
namespace {

// Splits at every "/" and keeps empty pieces, so the result always holds at least one element:
// "a/b" gives "a" and "b", "a/" gives "a" and an empty piece, and "" gives one empty piece.
std::vector<std::string_view> SplitSlash(std::string_view text) {
  std::vector<std::string_view> out;
  while (true) {
    const size_t slash = text.find('/');
    out.push_back(text.substr(0, slash));
    if (slash == std::string_view::npos) break;
    text.remove_prefix(slash + 1);
  }
  return out;
}

}  // namespace

// Files the entry at the next free index and returns that index. Each variant of each cell except
// "-" is indexed with the cell's position, and this happens before the entry is moved into the
// table, since it can not be read after the move.
int Builder::AddEntry(FormEntry entry) {
  const int id = static_cast<int>(lang_->entries.size());
  for (size_t c = 0; c < entry.cells.size(); ++c) {
    for (const std::string& v : entry.cells[c]) {
      if (v != "-") lang_->form_index.Add(v, FormHit{id, static_cast<int>(c)});
    }
  }
  lang_->entries.push_back(std::move(entry));
  return id;
}

// Returns the first indexed entry that holds this form and has a matching noun flag, so an
// adjective and a noun spelled alike stay apart. Gives -1 when the form is unknown or only the
// other kind has it.
int Builder::FindEntry(const std::string& form, bool nouns) const {
  const FormHits* hits = lang_->form_index.Find(form);
  if (hits == nullptr) return -1;
  for (const FormHit& hit : *hits) {
    if (lang_->entries[static_cast<size_t>(hit.entry)].noun == nouns) return hit.entry;
  }
  return -1;
}

// Reads the head fields from first_field on as double, accent-penult, unaccent-last or conditions,
// then the two list items. A strip of "-" leaves rule.strip as it was, and a result of "-" marks
// the rule invariable. Any other result must hold "{}" exactly once, so "{}s" passes while "s" and
// "{}{}" fail.
bool Builder::ParseSuffixRule(const Line& line, size_t first_field, SuffixRule& rule) {
  for (size_t i = first_field; i < line.head.size(); ++i) {
    const std::string_view field = line.head[i];
    if (field == "double") {
      rule.double_last = true;
    } else if (field == "accent-penult") {
      rule.accent_penult = true;
    } else if (field == "unaccent-last") {
      rule.unaccent_last = true;
    } else {
      std::string error;
      // ParseField returning false means the field is no condition at all. A true return can still
      // carry an error text about a field it recognised, and that is checked next.
      if (!rule.when.ParseField(field, lang_->classes, &error)) {
        return Fail(line, Concat({"unknown rule condition \"", field, "\""}));
      }
      if (!error.empty()) return Fail(line, error);
      if (!rule.when.flag.empty()) return Fail(line, "agreement rules take no flag=");
    }
  }
  if (line.list.size() != 2) return Fail(line, "a rule lists <ending to strip|-> ; <result|->");
  if (line.list[0] != "-" && !Word(line, line.list[0], rule.strip)) return false;
  if (line.list[1] == "-") {
    rule.invariable = true;
  } else {
    const std::string_view result = line.list[1];
    const size_t at = result.find("{}");
    if (at == std::string_view::npos || result.find("{}", at + 2) != std::string_view::npos) {
      return Fail(line, "a rule's result holds \"{}\" once");
    }
    // The length limit counts the whole result, "{}" included.
    if (result.size() > kMaxWordBytes) return Fail(line, "a rule's result is too long");
    rule.result = std::string(result);
  }
  return true;
}

bool Builder::OnRule(const Line& line, RuleKind kind) {
  std::vector<SuffixRule>& rules = lang_->rules[kind];
  // The limit is checked before parsing, so a line beyond it fails even when it is well formed.
  if (rules.size() >= kMaxRulesPerKind) return Fail(line, "too many rules of one kind");
  SuffixRule rule;
  if (!ParseSuffixRule(line, 0, rule)) return false;
  rules.push_back(std::move(rule));
  return true;
}

bool Builder::OnForms(const Line& line) {
  if (!line.head.empty()) return Fail(line, "forms takes only its list");
  if (lang_->entries.size() >= kMaxEntries) return Fail(line, "too many listed forms");
  // Cells run gender by number. With three genders the six items are the three singular genders,
  // then the three plurals, which matches the index number * genders + gender that CellForms
  // reads.
  const size_t want = static_cast<size_t>(lang_->genders) * 2;
  if (line.list.size() != want) {
    return Fail(line, Concat({"forms lists ", std::to_string(want), " cells (gender by number)"}));
  }
  FormEntry entry;
  for (std::string_view cell : line.list) {
    FormCell variants;
    for (std::string_view v : SplitSlash(cell)) {
      std::string word;
      if (!Word(line, v, word)) return false;
      variants.push_back(std::move(word));
    }
    entry.cells.push_back(std::move(variants));
  }
  bool any = false;
  // Only the first variant of each cell is tested, so a line whose every cell begins with "-" is
  // refused even if later variants hold words.
  for (const auto& cell : entry.cells) any = any || cell.front() != "-";
  if (!any) return Fail(line, "forms without any form");
  AddEntry(std::move(entry));
  return true;
}

bool Builder::OnDegree(const Line& line) {
  if (line.head.size() != 1 || line.list.size() != 2) {
    return Fail(line, "degree <positive> : <comparative|-> ; <superlative|->");
  }
  // The + 3 keeps room for the positive and both degree forms, the most entries one line can add.
  if (lang_->entries.size() + 3 >= kMaxEntries) return Fail(line, "too many listed forms");
  std::string positive;
  if (!Word(line, line.head[0], positive)) return false;
  const size_t cells = static_cast<size_t>(lang_->genders) * 2;
  // A positive without an adjective entry of its own gets one whose every cell holds the positive
  // itself.
  int pos = FindEntry(positive, false);
  if (pos < 0) {
    FormEntry e;
    e.cells.assign(cells, FormCell{positive});
    pos = AddEntry(std::move(e));
  }
  for (int d = 1; d <= 2; ++d) {
    const std::string_view item = line.list[static_cast<size_t>(d - 1)];
    if (item == "-") continue;
    std::string form;
    if (!Word(line, item, form)) return false;
    int id = FindEntry(form, false);
    if (id < 0) {
      // A degree form without its own forms line keeps its gender and takes
      // the rule plural (an empty cell is derived when asked).
      FormEntry e;
      e.cells.resize(cells);
      for (int g = 0; g < lang_->genders; ++g) e.cells[static_cast<size_t>(g)] = {form};
      id = AddEntry(std::move(e));
    }
    FormEntry& degree_entry = lang_->entries[static_cast<size_t>(id)];
    // An entry already linked to another positive keeps that link, and a form equal to its own
    // positive is not linked to itself. The positive's slot for degree d is still overwritten, so
    // a later degree line for the same positive wins.
    if (degree_entry.positive < 0 && id != pos) {
      degree_entry.positive = pos;
      degree_entry.degree = d;
    }
    lang_->entries[static_cast<size_t>(pos)].degree_entry[static_cast<size_t>(d)] = id;
  }
  return true;
}

bool Builder::OnNoun(const Line& line) {
  if (line.head.empty() || line.head.size() > 3 || line.list.empty()) {
    return Fail(line, "noun <singular> [m|f|n] [<declension>] : <plural> [; <other plural>...]");
  }
  if (lang_->entries.size() >= kMaxEntries) return Fail(line, "too many listed forms");
  // A German language lists some ten thousand nouns: the line is checked
  // whole first, then its entry is made in place, its words written once.
  if (!CheckWord(line, line.head[0])) return false;
  int gender = -1;
  if (line.head.size() >= 2) {
    const std::string_view g = line.head[1];
    // m, f and n become 0, 1 and 2; with no gender field the entry keeps -1.
    gender = g == "m" ? 0 : g == "f" ? 1 : g == "n" ? 2 : -1;
    if (gender < 0) return Fail(line, "a noun's gender is m, f or n");
  }
  int declension = -1;
  if (line.head.size() == 3) {
    // The declension must already exist from earlier case lines; with no third field it stays -1.
    declension = FindDeclension(line.head[2]);
    if (declension < 0) return Fail(line, Concat({"unknown declension \"", line.head[2], "\""}));
  }
  for (const std::string_view item : line.list) {
    if (!CheckWord(line, item)) return false;
  }
  AddNoun(line.head[0], gender, declension, line.list);
  return true;
}

void Builder::AddNoun(std::string_view singular, int gender, int declension,
                      const std::vector<std::string_view>& plurals) {
  const int id = static_cast<int>(lang_->entries.size());
  // The buffer resource is made on the first noun only, and each later noun entry is built on the
  // same resource.
  if (!lang_->cell_storage) {
    lang_->cell_storage = std::make_unique<std::pmr::monotonic_buffer_resource>();
  }
  FormEntry& entry = lang_->entries.emplace_back(lang_->cell_storage.get());
  entry.noun = true;
  entry.gender = gender;
  entry.declension = declension;
  // Nouns keep two cells only, the singular and then the plurals, indexed by number alone.
  entry.cells.resize(2);
  // Appended to the new, empty texts: the cheapest way in of a word.
  entry.cells[0].Add().append(singular);
  for (const std::string_view item : plurals) entry.cells[1].Add().append(item);
  // The hits of the listed forms, as AddEntry gives them ("-" lists none).
  for (size_t c = 0; c < 2; ++c) {
    for (const std::string& v : entry.cells[c]) {
      if (v != "-") lang_->form_index.Add(v, FormHit{id, static_cast<int>(c)});
    }
  }
}

// Reads a noun line straight from its raw text, whose first four bytes are "noun". It returns
// false without adding an entry whenever the text leaves the plain shape: no colon, more than
// three head fields, a head field ending at ";" or a syntax byte, a bad gender or declension, or
// an empty, overlong or syntax-bearing plural.
bool Builder::TakePlainNoun(std::string_view text) {
  if (lang_->entries.size() >= kMaxEntries) return false;
  // Blanks, the list's marks and the characters no word holds, by table.
  enum : uint8_t { kWordByte = 0, kBlankByte, kColonByte, kSemicolonByte, kSyntaxByte };
  // Every byte the table leaves at zero is a word byte. The enum order matters, because the head
  // test below treats anything above kColonByte as a byte that no head field may end at.
  static constexpr std::array<uint8_t, 256> kBytes = [] {
    std::array<uint8_t, 256> table{};
    table[' '] = table['\t'] = kBlankByte;
    table[':'] = kColonByte;
    table[';'] = kSemicolonByte;
    table['{'] = table['}'] = table['|'] = kSyntaxByte;
    return table;
  }();
  auto kind = [](char c) { return kBytes[static_cast<unsigned char>(c)]; };
  // The head: "noun", then one to three fields before the colon.
  std::array<std::string_view, 3> fields;
  size_t count = 0;
  size_t i = 4;  // after "noun"
  for (;;) {
    while (i < text.size() && kind(text[i]) == kBlankByte) ++i;
    if (i == text.size()) return false;  // no list
    if (kind(text[i]) == kColonByte) break;
    const size_t start = i;
    while (i < text.size() && kind(text[i]) == kWordByte) ++i;
    // A head word ends at a blank or the colon; ending at ";" or a syntax byte refuses the line.
    if (i < text.size() && kind(text[i]) > kColonByte) return false;
    if (count == fields.size()) return false;
    fields[count++] = text.substr(start, i - start);
  }
  if (count == 0 || fields[0].size() > kMaxWordBytes) return false;
  int gender = -1;
  if (count >= 2) {
    const std::string_view g = fields[1];
    if (g.size() != 1) return false;
    gender = g[0] == 'm' ? 0 : g[0] == 'f' ? 1 : g[0] == 'n' ? 2 : -1;
    if (gender < 0) return false;
  }
  int declension = -1;
  if (count == 3) {
    const auto& declensions = lang_->declensions;
    const std::string_view name = fields[2];
    // The declension found last is compared first, and the linear FindDeclension search runs only
    // when the name differs. The cached index is bounds-checked before use.
    const std::string* last =
        last_declension_ >= 0 && static_cast<size_t>(last_declension_) < declensions.size()
            ? &declensions[static_cast<size_t>(last_declension_)].name
            : nullptr;
    if (last != nullptr && last->size() == name.size() &&
        std::memcmp(last->data(), name.data(), name.size()) == 0) {
      declension = last_declension_;
    } else {
      declension = FindDeclension(fields[2]);
      if (declension < 0) return false;
      last_declension_ = declension;
    }
  }
  // The list: words separated by ";", each trimmed.
  noun_plurals_.clear();
  ++i;  // the colon
  while (true) {
    while (i < text.size() && kind(text[i]) == kBlankByte) ++i;
    const size_t start = i;
    // Trailing blanks are dropped by ending the item after its last non-blank byte, while inner
    // blanks stay: " a b ;" gives "a b".
    size_t last = i;  // the end of the item's last word
    while (i < text.size() && kind(text[i]) != kSemicolonByte) {
      const uint8_t k = kind(text[i]);
      if (k == kSyntaxByte) return false;
      ++i;
      if (k != kBlankByte) last = i;
    }
    const std::string_view item = text.substr(start, last - start);
    // An empty item, as from "a;;b" or a trailing ";", refuses the line.
    if (item.empty() || item.size() > kMaxWordBytes) return false;
    noun_plurals_.push_back(item);
    // The count is checked after the push, so the line fails once it holds more than kMaxListItems
    // plurals.
    if (noun_plurals_.size() > kMaxListItems) return false;
    if (i == text.size()) break;
    ++i;  // the semicolon
  }
  AddNoun(fields[0], gender, declension, noun_plurals_);
  return true;
}

// Only collects the words; ListRegularWords makes their entries later. The limit counts the words
// of all such lines together.
bool Builder::OnRegularWords(const Line& line, bool nouns) {
  if (!line.head.empty()) return Fail(line, std::string(line.keyword) + " takes only its list");
  for (std::string_view item : line.list) {
    if (regular_words_.size() >= kMaxRegularWords) return Fail(line, "too many listed words");
    if (item == "-") return Fail(line, "\"-\" is not a word");
    std::string word;
    if (!Word(line, item, word)) return false;
    regular_words_.emplace_back(std::move(word), nouns);
  }
  return true;
}

void Builder::ListRegularWords() {
  Language& l = *lang_;
  for (const auto& [word, noun] : regular_words_) {
    // A word with lines of its own keeps them.
    if (FindEntry(word, noun) >= 0 || l.entries.size() >= kMaxEntries) continue;
    FormEntry entry;
    entry.noun = noun;
    if (noun) {
      entry.cells = {{word}, {ApplyRules(l, kPlural, word)}};
    } else {
      // The singular cells are the word, then its feminine and neuter by rule as the genders
      // allow. Each plural is made from the matching singular, so with two genders the cells are
      // word, feminine, plural of word, plural of feminine.
      std::vector<std::string> singular{word};
      if (l.genders >= 2) singular.push_back(ApplyRules(l, kFeminine, word));
      if (l.genders >= 3) singular.push_back(ApplyRules(l, kNeuter, word));
      for (const std::string& s : singular) entry.cells.push_back({s});
      for (const std::string& s : singular) entry.cells.push_back({ApplyRules(l, kPlural, s)});
    }
    AddEntry(std::move(entry));
  }
  // Cleared so that a second call adds nothing twice.
  regular_words_.clear();
}

}  // namespace verbforge
