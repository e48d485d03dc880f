/*
 * Reads the directive lines of a language's files into one shared Language. Read counts noun and
 * verb lines to size the tables, then gives each line either to TakePlainNoun or, through
 * LineReader::Split, to Handle, which finds the keyword in a sorted table and calls one On...
 * member. Each member checks its fields with Number, Word and CheckWord. On a bad field it records
 * a located message through Fail and returns false, which ends the read. reader_ is set only while
 * Read runs, because Fail takes the line's place from it. After the last file, Finish checks
 * vowels, lists the regular words, fills open plural cells and checks the auxiliary.
 */
#include "builder.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "loader.h"
#include "rules.h"

namespace verbforge {
namespace {

// An include name holds only small letters, digits, '_', '-' and '.', and cannot begin with a dot,
// so it can hold no slash and cannot be "." or "..".
bool ValidFileName(std::string_view name) {
  if (name.empty() || name.size() > 64 || name.front() == '.') return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                    c == '.';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

Builder::Builder() : lang_(std::make_shared<Language>()) {}

// Uses the reader of the running Read to prefix the line's place; always returns false so that
// callers can write `return Fail(...)`.
bool Builder::Fail(const Line& line, const std::string& message) {
  error_ = reader_->Where(line.number, message);
  return false;
}

// from_chars must consume the whole text, so "12a", " 3", "+1" and "" all fail, as does a value
// outside [lo, hi]; for example "7" with 0..6 fails, and `out` keeps its old value.
bool Builder::Number(const Line& line, std::string_view text, int lo, int hi, int& out) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi) {
    return Fail(line, Concat({"\"", text, "\" is not a number from ", std::to_string(lo), " to ",
                              std::to_string(hi)}));
  }
  out = value;
  return true;
}

// Callers check that the head has fields `at` and `at + 1`; the time is not parsed when the mood
// already failed.
bool Builder::MoodTime(const Line& line, size_t at, int& mood, int& time) {
  return Number(line, line.head[at], 0, 6, mood) && Number(line, line.head[at + 1], 0, 3, time);
}

bool Builder::Word(const Line& line, std::string_view text, std::string& out) {
  if (!CheckWord(line, text)) return false;
  out.assign(text);
  return true;
}

// Rejects an empty word, a word over kMaxWordBytes (64) bytes, and any of the four syntax
// characters, so a stored word can never be mistaken for line structure.
bool Builder::CheckWord(const Line& line, std::string_view text) {
  if (text.empty()) return Fail(line, "an empty word");
  if (text.size() > kMaxWordBytes) {
    return Fail(line, Concat({"a word longer than ", std::to_string(kMaxWordBytes), " bytes"}));
  }
  // The characters of the line syntax, looked up by table: every noun line
  // of a language passes here.
  static constexpr std::array<bool, 256> kSyntax = [] {
    std::array<bool, 256> table{};
    for (const char c : std::string_view("{}|;")) table[static_cast<unsigned char>(c)] = true;
    return table;
  }();
  for (const char c : text) {
    if (kSyntax[static_cast<unsigned char>(c)]) return Fail(line, "a word holds one of { } | ;");
  }
  return true;
}

namespace {

// One kind per handler. kLetters stands for several keywords, which OnLetters tells apart by the
// keyword text.
enum class DirectiveKind {
  kLanguage,
  kLetters,
  kClass,
  kGenders,
  kNegation,
  kNegative,
  kElision,
  kTense,
  kDefault,
  kInclude,
  kParadigm,
  kRow,
  kStem,
  kJoin,
  kChange,
  kVerb,
  kLike,
  kForm,
  kNegform,
  kForms,
  kDegree,
  kNoun,
  kNouns,
  kAdjectives,
  kRule,
  kCase,
  kEnding,
  kDeterminer,
};

struct Directive {
  std::string_view keyword;
  DirectiveKind kind;
  bool wants_list;          // the line needs ": list"
  // Read only for kRule entries; the other directives keep the kPlural default unused.
  RuleKind rule = kPlural;  // for kRule
};

// Every directive, sorted by keyword: a language's files hold thousands of
// lines, each found here by halves rather than by a chain of comparisons.
constexpr Directive kDirectives[] = {
    {"adjectives", DirectiveKind::kAdjectives, true},
    {"auxiliary", DirectiveKind::kLetters, false},
    {"case", DirectiveKind::kCase, true},
    {"change", DirectiveKind::kChange, false},
    {"class", DirectiveKind::kClass, false},
    {"comparative", DirectiveKind::kRule, true, kComparative},
    {"comparative-word", DirectiveKind::kLetters, false},
    {"declstem", DirectiveKind::kRule, true, kAdjectiveStem},
    {"default", DirectiveKind::kDefault, false},
    {"degree", DirectiveKind::kDegree, true},
    {"derive-accent", DirectiveKind::kLetters, false},
    {"determiner", DirectiveKind::kDeterminer, true},
    {"elision", DirectiveKind::kElision, false},
    {"ending", DirectiveKind::kEnding, true},
    {"feminine", DirectiveKind::kRule, true, kFeminine},
    {"form", DirectiveKind::kForm, true},
    {"forms", DirectiveKind::kForms, true},
    {"genders", DirectiveKind::kGenders, false},
    {"include", DirectiveKind::kInclude, false},
    {"join", DirectiveKind::kJoin, false},
    {"language", DirectiveKind::kLanguage, false},
    {"like", DirectiveKind::kLike, false},
    {"negation", DirectiveKind::kNegation, false},
    {"negative", DirectiveKind::kNegative, true},
    {"negform", DirectiveKind::kNegform, true},
    {"neuter", DirectiveKind::kRule, true, kNeuter},
    {"noun", DirectiveKind::kNoun, true},
    {"nouns", DirectiveKind::kNouns, true},
    {"paradigm", DirectiveKind::kParadigm, false},
    {"participle-before-last", DirectiveKind::kLetters, false},
    {"plural", DirectiveKind::kRule, true, kPlural},
    {"row", DirectiveKind::kRow, true},
    {"silent-e", DirectiveKind::kLetters, false},
    {"stem", DirectiveKind::kStem, false},
    {"strong", DirectiveKind::kLetters, false},
    {"superlative", DirectiveKind::kRule, true, kSuperlative},
    {"superlative-word", DirectiveKind::kLetters, false},
    {"tense", DirectiveKind::kTense, false},
    {"verb", DirectiveKind::kVerb, false},
    {"vowels", DirectiveKind::kLetters, false},
};
// Breaks the build when a keyword is inserted out of order, which would otherwise make the
// lower_bound search miss entries.
static_assert(std::is_sorted(std::begin(kDirectives), std::end(kDirectives),
                             [](const Directive& a, const Directive& b) {
                               return a.keyword < b.keyword;
                             }));

// The directive named `keyword`, or null.
const Directive* FindDirective(std::string_view keyword) {
  // Noun lines make up most of a German language's lines, verb lines most
  // of the others.
  static constexpr const Directive* kNoun = &kDirectives[26];
  static constexpr const Directive* kVerb = &kDirectives[38];
  static constexpr const Directive* kLike = &kDirectives[21];
  // The three indices are positions in the sorted table; this assertion fails the build if an
  // insertion shifts any of them.
  static_assert(kNoun->keyword == "noun" && kVerb->keyword == "verb" && kLike->keyword == "like");
  // Most lines match one of these three, so they skip the binary search; any other keyword falls
  // through to lower_bound.
  for (const Directive* frequent : {kNoun, kVerb, kLike}) {
    if (keyword == frequent->keyword) return frequent;
  }
  const auto* at =
      std::lower_bound(std::begin(kDirectives), std::end(kDirectives), keyword,
                       [](const Directive& d, std::string_view k) { return d.keyword < k; });
  // lower_bound gives the first keyword not less than `keyword`, so equality must still be
  // checked: "nou" lands on "noun" and is rejected.
  return at != std::end(kDirectives) && at->keyword == keyword ? at : nullptr;
}

// How many lines of a text begin with "noun", and with "verb" or "like".
struct LineCounts {
  size_t nouns = 0;
  size_t verbs = 0;
};

// Compares only the first five bytes of each line, so "noun x" counts while "nouns x" does not
// ("nouns" is not "noun "). A last line with no newline is still counted before the loop stops.
LineCounts CountLines(std::string_view text) {
  LineCounts counts;
  for (size_t start = 0; start < text.size();) {
    const std::string_view keyword = text.substr(start, 5);
    if (keyword == "noun ") ++counts.nouns;
    if (keyword == "verb " || keyword == "like ") ++counts.verbs;
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return counts;
}

}  // namespace

bool Builder::Read(std::string_view text, const std::string& file, bool allow_include) {
  // Checked before any table is touched, so an oversized file changes nothing.
  if (text.size() > kMaxFileBytes) {
    error_ = Concat({file, ": file larger than ", std::to_string(kMaxFileBytes), " bytes"});
    return false;
  }
  // A file of listed nouns holds thousands of lines of about two forms each:
  // the tables are sized once for them rather than grown by doubling. The
  // count is an estimate (a hint only) and bounded like the tables.
  const LineCounts counts = CountLines(text);
  const size_t nouns = std::min(counts.nouns, kMaxEntries);
  if (nouns > 0) {
    // The cell pool is made only by the first file that has noun lines, sized for two cells per
    // counted noun (1000 noun lines give 2000 FormCells); later files do not resize it.
    if (!lang_->cell_storage) {
      lang_->cell_storage = std::make_unique<std::pmr::monotonic_buffer_resource>(
          nouns * 2 * sizeof(FormCell), std::pmr::new_delete_resource());
    }
    // Reserves on top of the current size, because every file of the language adds to the same
    // tables.
    lang_->entries.reserve(lang_->entries.size() + nouns);
    lang_->form_index.Reserve(lang_->form_index.size() + 2 * nouns);
  }
  // Likewise the verbs, which move whole when their table grows.
  const size_t verbs = std::min(counts.verbs, kMaxVerbs);
  if (verbs > 0) {
    lang_->verbs.reserve(lang_->verbs.size() + verbs);
    lang_->verb_index.reserve(lang_->verb_index.size() + verbs);
  }
  LineReader reader(text, file);
  // reader_ points at this local reader and is cleared on each way out, so it never outlives the
  // reader.
  reader_ = &reader;
  include_allowed_ = allow_include;
  Line line;
  std::string_view line_text;
  while (reader.NextText(line_text)) {
    // Noun lines make up most of a German language: a plain one is taken
    // from its text, the others (and every error) go the general way.
    if (line_text.starts_with("noun ") && TakePlainNoun(line_text)) continue;
    // A split error ends the loop; it is then found in reader.error() below. A clean end of text
    // leaves that error empty and Read returns true.
    if (!reader.Split(line_text, line)) break;
    if (!Handle(line)) {
      reader_ = nullptr;
      return false;
    }
  }
  reader_ = nullptr;
  if (!reader.error().empty()) {
    error_ = reader.error();
    return false;
  }
  return true;
}

bool Builder::Handle(const Line& line) {
  const std::string_view k = line.keyword;
  const Directive* found = FindDirective(k);
  // Directives with a list need one; the others (and unknown words) must
  // not have one.
  const bool wants_list = found && found->wants_list;
  // Checked before the unknown-keyword test, so an unknown keyword followed by ": list" reports
  // the unexpected ':' rather than the unknown directive.
  if (wants_list != line.has_list) {
    return Fail(line, wants_list ? Concat({"\"", k, "\" needs \": list\""})
                                 : Concat({"unexpected \":\" in \"", k, "\""}));
  }
  if (!found) return Fail(line, Concat({"unknown directive \"", k, "\""}));
  switch (found->kind) {
    case DirectiveKind::kLanguage:
      return OnLanguage(line);
    case DirectiveKind::kLetters:
      return OnLetters(line);
    case DirectiveKind::kClass:
      return OnClass(line);
    case DirectiveKind::kGenders:
      return OnGenders(line);
    case DirectiveKind::kNegation:
      return OnNegation(line);
    case DirectiveKind::kNegative:
      return OnNegative(line);
    case DirectiveKind::kElision:
      return OnElision(line);
    case DirectiveKind::kTense:
      return OnTense(line);
    case DirectiveKind::kDefault:
      return OnDefault(line);
    case DirectiveKind::kInclude:
      return OnInclude(line);
    case DirectiveKind::kParadigm:
      return OnParadigm(line);
    case DirectiveKind::kRow:
      return OnRow(line);
    case DirectiveKind::kStem:
      return OnStem(line);
    case DirectiveKind::kJoin:
      return OnJoin(line);
    case DirectiveKind::kChange:
      return OnChange(line);
    case DirectiveKind::kVerb:
      return OnVerb(line);
    case DirectiveKind::kLike:
      return OnLike(line);
    case DirectiveKind::kForm:
      return OnForm(line, false);
    case DirectiveKind::kNegform:
      return OnForm(line, true);
    case DirectiveKind::kForms:
      return OnForms(line);
    case DirectiveKind::kDegree:
      return OnDegree(line);
    case DirectiveKind::kNoun:
      return OnNoun(line);
    case DirectiveKind::kNouns:
      return OnRegularWords(line, true);
    case DirectiveKind::kAdjectives:
      return OnRegularWords(line, false);
    case DirectiveKind::kRule:
      return OnRule(line, found->rule);
    case DirectiveKind::kCase:
      return OnCase(line);
    case DirectiveKind::kEnding:
      return OnEnding(line);
    case DirectiveKind::kDeterminer:
      return OnDeterminer(line);
  }
  // Every enumerator returns inside the switch; this line only keeps the function from ending
  // without a value.
  return Fail(line, Concat({"unknown directive \"", k, "\""}));
}

bool Builder::OnLanguage(const Line& line) {
  if (line.head.size() != 2) return Fail(line, "language <number> <code>");
  // id_seen_ lives in the Builder, not in one Read, so a second language line in any file of the
  // language fails.
  if (id_seen_) return Fail(line, "a second language line");
  if (!Number(line, line.head[0], 0, 9, lang_->id)) return false;
  if (!Word(line, line.head[1], lang_->code)) return false;
  id_seen_ = true;
  return true;
}

bool Builder::OnLetters(const Line& line) {
  const std::string_view k = line.keyword;
  // These three keywords are switches: no field, and the conditional picks which flag of the
  // Language is set to true.
  if (k == "silent-e" || k == "derive-accent" || k == "participle-before-last") {
    if (!line.head.empty()) return Fail(line, std::string(k) + " takes no field");
    (k == "silent-e"        ? lang_->phonology.silent_final_e
     : k == "derive-accent" ? lang_->derive_accent
                            : lang_->participle_before_last) = true;
    return true;
  }
  if (line.head.size() != 1) return Fail(line, std::string(k) + " takes one field");
  std::string value;
  if (!Word(line, line.head[0], value)) return false;
  // Exactly one of these matches the keyword. A later line with the same keyword overwrites the
  // earlier value.
  if (k == "vowels") lang_->phonology.vowels = value;
  if (k == "strong") lang_->phonology.strong = value;
  if (k == "auxiliary") lang_->auxiliary = value;
  if (k == "comparative-word") lang_->comparative_word = value;
  if (k == "superlative-word") lang_->superlative_word = value;
  return true;
}

bool Builder::OnClass(const Line& line) {
  if (line.head.size() != 2 || line.head[0].size() != 1) {
    return Fail(line, "class <one-letter name> <letters>");
  }
  const char name = line.head[0][0];
  if (name < 'a' || name > 'z') return Fail(line, "a class name is a small letter a-z");
  std::string members;
  if (!Word(line, line.head[1], members)) return false;
  // A later class line with the same letter replaces the earlier members.
  lang_->classes[name] = members;
  return true;
}

bool Builder::OnGenders(const Line& line) {
  if (line.head.size() != 1) return Fail(line, "genders <1-3>");
  // Finish finds each plural cell's singular by counting `genders` cells back, so the count must
  // be fixed before any entry is made.
  if (!lang_->entries.empty()) return Fail(line, "genders must come before listed forms");
  return Number(line, line.head[0], 1, 3, lang_->genders);
}

bool Builder::OnNegation(const Line& line) {
  // Three fields are accepted only with "around-first" in the middle, as in "<word> around-first
  // <word>". Two fields with "around-first" fall to the error below, because that place needs its
  // second word.
  const bool around = line.head.size() == 3 && line.head[1] == "around-first";
  if (line.head.size() != 2 && !around) {
    return Fail(line, "negation <word> before|after-first, or <word> around-first <word>");
  }
  if (!Word(line, line.head[0], lang_->negation_word)) return false;
  if (around) {
    lang_->negation_place = NegationPlace::kAroundFirst;
    return Word(line, line.head[2], lang_->negation_second);
  }
  if (line.head[1] == "before") {
    lang_->negation_place = NegationPlace::kBefore;
  } else if (line.head[1] == "after-first") {
    lang_->negation_place = NegationPlace::kAfterFirst;
  } else {
    return Fail(line, "negation place is before, after-first or around-first");
  }
  return true;
}

bool Builder::OnElision(const Line& line) {
  if (line.head.size() != 3) return Fail(line, "elision <word> <written form> <letters>");
  Elision& e = lang_->elision;
  // Each elision line replaces the whole earlier setting; the first failing word stops the rest.
  return Word(line, line.head[0], e.word) && Word(line, line.head[1], e.elided) &&
         Word(line, line.head[2], e.letters);
}

bool Builder::OnNegative(const Line& line) {
  if (line.head.size() != 3) return Fail(line, "negative <mood> <time> all|support : forms");
  int mood = 0;
  int time = 0;
  if (!MoodTime(line, 0, mood, time)) return false;
  NegativeRow row;
  // Only "support" clears all_verbs; "all" keeps the value NegativeRow starts with.
  if (line.head[2] == "support") {
    row.all_verbs = false;
  } else if (line.head[2] != "all") {
    return Fail(line, "negative rows are for all verbs or for support verbs");
  }
  if (!ParseRow(line, mood, false, row.cells)) return false;
  // Keyed by mood and time, so a second negative line for the same tense replaces the first.
  lang_->negative_rows[RowKey(mood, time)] = std::move(row);
  return true;
}

bool Builder::OnTense(const Line& line) {
  if (line.head.size() != 3) return Fail(line, "tense <mood> <time> <flag>");
  // Rows keep the order of their lines, capped at kMaxTenseRows (32); the flag is 0 or 1 only.
  if (lang_->tenses.size() >= kMaxTenseRows) return Fail(line, "too many tense rows");
  TenseRow row;
  if (!Number(line, line.head[0], 0, 6, row.mood) || !Number(line, line.head[1], 0, 3, row.time) ||
      !Number(line, line.head[2], 0, 1, row.flag)) {
    return false;
  }
  lang_->tenses.push_back(row);
  return true;
}

bool Builder::OnDefault(const Line& line) {
  if (line.head.size() < 2) {
    return Fail(line, "default <ending or *> <paradigm>[+<mix-in>...] [flag=<name>...]");
  }
  if (lang_->defaults.size() >= kMaxDefaults) return Fail(line, "too many default lines");
  Language::Default d;
  // The paradigm names are checked first. "*" as the ending skips the word check and leaves
  // d.ending as constructed.
  if (!Paradigms(line, line.head[1], d.paradigms)) return false;
  if (line.head[0] != "*" && !Word(line, line.head[0], d.ending)) return false;
  for (size_t i = 2; i < line.head.size(); ++i) {
    std::string flag;
    // Each field after the paradigm must read "flag=<name>", for example "default ar regular
    // flag=x". The name after "flag=" passes the same word checks.
    if (line.head[i].substr(0, 5) != "flag=") return Fail(line, "a default line takes only flag=");
    if (!Word(line, line.head[i].substr(5), flag)) return false;
    d.flags.push_back(std::move(flag));
  }
  lang_->defaults.push_back(std::move(d));
  return true;
}

bool Builder::OnInclude(const Line& line) {
  if (!include_allowed_) return Fail(line, "include is only allowed in language.txt");
  if (line.head.size() != 1 || !ValidFileName(line.head[0])) {
    return Fail(line, "include <file name of small letters, digits, . _ ->");
  }
  if (includes_.size() >= kMaxIncludes) return Fail(line, "too many includes");
  // Names are only recorded here; includes() hands them to the caller, which reads those files.
  includes_.emplace_back(line.head[0]);
  return true;
}

bool Builder::Finish() {
  Language& l = *lang_;
  if (l.phonology.vowels.empty()) {
    error_ = "language data declares no vowels";
    return false;
  }
  // Runs before the loop below, so the entries it adds also get their open plural cells filled.
  ListRegularWords();
  // Cells a degree line left open take the rule plural of their singular;
  // they are listed like the others, so that the plural is recognised too.
  for (size_t id = 0; id < l.entries.size(); ++id) {
    FormEntry& e = l.entries[id];
    // Cells hold the singulars first, then the plurals: one singular for a noun, one per gender
    // otherwise. With two genders an adjective's cells are m sg, f sg, m pl, f pl, and an empty
    // cell 3 takes the plural of each form in cell 1.
    const size_t genders = e.noun ? 1 : static_cast<size_t>(l.genders);
    for (size_t c = genders; c < e.cells.size(); ++c) {
      if (!e.cells[c].empty()) continue;
      for (const std::string& singular : e.cells[c - genders]) {
        // "-" marks a form that does not exist, so it gets no plural.
        if (singular == "-") continue;
        e.cells[c].push_back(ApplyRules(l, kPlural, singular));
        // Each made plural is indexed under its entry and cell, so that a lookup of the plural
        // finds the entry.
        l.form_index.Add(e.cells[c].back(), FormHit{static_cast<int>(id), static_cast<int>(c)});
      }
    }
  }
  // Fails only when the named auxiliary is not a listed verb and the language has no default lines
  // at all.
  if (!l.auxiliary.empty() && l.FindVerb(l.auxiliary) == nullptr && l.defaults.empty()) {
    error_ = "the auxiliary verb \"" + l.auxiliary + "\" is not a verb of the language";
    return false;
  }
  return true;
}

}  // namespace verbforge
