// Paradigm and verb directives of the data files.
#include "builder.h"

namespace verbforge {
namespace {

// "-" stands for the empty text in head fields.
std::string_view Dash(std::string_view field) { return field == "-" ? std::string_view() : field; }

bool IsStemLetter(std::string_view field) {
  return field.size() == 1 && field[0] >= 'A' && field[0] <= 'Z';
}

}  // namespace

// Splits names at each "+" and appends each paradigm's index to out in the written order, so "a+b"
// adds the index of a, then that of b. An unknown name fails the line, and the indexes found
// before it stay in out.
bool Builder::Paradigms(const Line& line, std::string_view names, std::vector<int>& out) {
  while (true) {
    const size_t plus = names.find('+');
    const std::string_view name = names.substr(0, plus);
    const int p = FindParadigm(name);
    if (p < 0) return Fail(line, Concat({"unknown paradigm \"", name, "\""}));
    out.push_back(p);
    if (plus == std::string_view::npos) return true;
    names.remove_prefix(plus + 1);
  }
}

// Builds a std::string for the map lookup and gives -1 when the name is absent.
int Builder::FindParadigm(std::string_view name) const {
  const auto it = lang_->paradigm_index.find(std::string(name));
  return it == lang_->paradigm_index.end() ? -1 : it->second;
}

// The list must hold exactly SlotCount(mood) items. The row is cleared first so nothing the caller
// left remains, then each item is parsed as a template with allow_keep passed through.
bool Builder::ParseRow(const Line& line, int mood, bool allow_keep, Row& row) {
  const size_t want = static_cast<size_t>(SlotCount(mood));
  if (line.list.size() != want) {
    return Fail(line, Concat({"mood ", std::to_string(mood), " needs ", std::to_string(want),
                              " forms, found ", std::to_string(line.list.size())}));
  }
  row.clear();
  for (std::string_view item : line.list) {
    Template t;
    std::string error;
    if (!ParseTemplate(item, allow_keep, t, &error)) return Fail(line, error);
    row.push_back(std::move(t));
  }
  return true;
}

// Head: a new name, then endings split at "|" with "-" meaning empty, so "o|-|a" gives "o", "" and
// "a". A name defined twice fails.
bool Builder::OnParadigm(const Line& line) {
  if (line.head.size() != 2) return Fail(line, "paradigm <name> <endings separated by |>");
  if (lang_->paradigms.size() >= kMaxParadigms) return Fail(line, "too many paradigms");
  Paradigm p;
  if (!Word(line, line.head[0], p.name)) return false;
  if (FindParadigm(p.name) >= 0) return Fail(line, "paradigm \"" + p.name + "\" defined twice");
  std::string_view endings = line.head[1];
  while (true) {
    const size_t bar = endings.find('|');
    const std::string_view e = Dash(endings.substr(0, bar));
    if (e.size() > kMaxWordBytes) return Fail(line, "an ending is too long");
    p.endings.emplace_back(e);
    if (bar == std::string_view::npos) break;
    endings.remove_prefix(bar + 1);
  }
  // The index entry takes the table size before the push, which is the new paradigm's position.
  lang_->paradigm_index[p.name] = static_cast<int>(lang_->paradigms.size());
  lang_->paradigms.push_back(std::move(p));
  return true;
}

bool Builder::OnRow(const Line& line) {
  if (line.head.size() != 3) return Fail(line, "row <paradigm> <mood> <time> : forms");
  const int p = FindParadigm(line.head[0]);
  if (p < 0) return Fail(line, Concat({"unknown paradigm \"", line.head[0], "\""}));
  int mood = 0;
  int time = 0;
  if (!MoodTime(line, 1, mood, time)) return false;
  Row row;
  if (!ParseRow(line, mood, false, row)) return false;
  // A later row line for the same paradigm, mood and time replaces this one.
  lang_->paradigms[static_cast<size_t>(p)].rows[RowKey(mood, time)] = std::move(row);
  return true;
}

bool Builder::OnStem(const Line& line) {
  if (line.head.size() != 7) {
    return Fail(line, "stem <paradigm> <letter> <mood> <time> <person> <number> <ending to strip>");
  }
  const int p = FindParadigm(line.head[0]);
  if (p < 0) return Fail(line, Concat({"unknown paradigm \"", line.head[0], "\""}));
  if (!IsStemLetter(line.head[1]) || line.head[1] == "I" || line.head[1] == "R") {
    return Fail(line, "a derived stem is a capital letter other than I and R");
  }
  DerivedStem d;
  d.name = line.head[1][0];
  int person = 0;
  int number = 0;
  if (!Number(line, line.head[2], 0, 6, d.mood) || !Number(line, line.head[3], 0, 3, d.time) ||
      !Number(line, line.head[4], 0, 3, person) || !Number(line, line.head[5], 0, 2, number)) {
    return false;
  }
  if (SlotCount(d.mood) == kPersonalSlots) {
    if (person > 2 || number > 1) return Fail(line, "a personal form needs person 0-2, number 0-1");
    // Personal slots run person within number, so person 1 with number 1 gives slot 4. For other
    // moods the slot is left as DerivedStem sets it.
    d.slot = number * 3 + person;
  }
  const std::string_view strip = Dash(line.head[6]);
  if (strip.size() > kMaxWordBytes) return Fail(line, "the ending to strip is too long");
  d.strip = std::string(strip);
  lang_->paradigms[static_cast<size_t>(p)].derived.push_back(std::move(d));
  return true;
}

// Head: paradigm, stem-end pattern, ending start, new stem end or "=", new start or "=", then the
// options double, stems= and conditions. The rule limit is checked before anything is parsed.
bool Builder::OnJoin(const Line& line) {
  if (line.head.size() < 5) {
    return Fail(line, "join <paradigm> <stem end> <ending start> <new stem end|=> <new start|=>");
  }
  const int p = FindParadigm(line.head[0]);
  if (p < 0) return Fail(line, Concat({"unknown paradigm \"", line.head[0], "\""}));
  Paradigm& paradigm = lang_->paradigms[static_cast<size_t>(p)];
  if (paradigm.joins.size() >= kMaxJoinsPerParadigm) return Fail(line, "too many join rules");
  JoinRule rule;
  std::string error;
  if (!Pattern::Parse(Dash(line.head[1]), lang_->classes, rule.tail, &error)) {
    return Fail(line, error);
  }
  rule.head = std::string(Dash(line.head[2]));
  if (line.head[3] == "=") {
    rule.keep_tail = true;
  } else {
    if (!Pattern::Parse(Dash(line.head[3]), lang_->classes, rule.new_tail, &error)) {
      return Fail(line, error);
    }
    // The new end may copy at most as many classes as the old end matched.
    if (rule.new_tail.class_count() > rule.tail.class_count()) {
      return Fail(line, "the new stem end copies more classes than the stem end matched");
    }
  }
  if (line.head[4] == "=") {
    rule.keep_head = true;
  } else {
    rule.new_head = std::string(Dash(line.head[4]));
  }
  for (size_t i = 5; i < line.head.size(); ++i) {
    if (line.head[i] == "double") {
      rule.double_last = true;
      continue;
    }
    if (line.head[i].substr(0, 6) == "stems=") {
      const std::string_view letters = line.head[i].substr(6);
      for (char c : letters) {
        if (c < 'A' || c > 'Z') return Fail(line, "stems= lists capital stem letters");
      }
      // stems= takes 1 to 26 capitals; a byte that is not a capital fails first.
      if (letters.empty() || letters.size() > 26) return Fail(line, "stems= lists stem letters");
      rule.stems = std::string(letters);
      continue;
    }
    // As in ParseSuffixRule, false means no condition at all, and true with an error text means a
    // bad one.
    if (!rule.when.ParseField(line.head[i], lang_->classes, &error)) {
      return Fail(line, Concat({"unknown join option \"", line.head[i], "\""}));
    }
    if (!error.empty()) return Fail(line, error);
  }
  paradigm.joins.push_back(std::move(rule));
  return true;
}

bool Builder::OnChange(const Line& line) {
  if (line.head.size() != 5 && line.head.size() != 6) {
    return Fail(line, "change <code> <paradigm|*> <stem letter> <from|-> <to> [fixed]");
  }
  if (lang_->changes.size() >= kMaxChanges) return Fail(line, "too many change rules");
  ChangeRule rule;
  if (!Word(line, line.head[0], rule.code)) return false;
  if (line.head[1] != "*") {
    rule.paradigm = FindParadigm(line.head[1]);
    if (rule.paradigm < 0) return Fail(line, Concat({"unknown paradigm \"", line.head[1], "\""}));
  }
  if (!IsStemLetter(line.head[2]) || line.head[2] == "I" || line.head[2] == "R") {
    return Fail(line, "a changed stem is a capital letter other than I and R");
  }
  rule.stem = line.head[2][0];
  rule.from = std::string(Dash(line.head[3]));
  if (!Word(line, line.head[4], rule.to)) return false;
  if (line.head.size() == 6) {
    if (line.head[5] != "fixed") return Fail(line, "the last field of a change may only be fixed");
    rule.fixed = true;
  }
  lang_->changes.push_back(std::move(rule));
  return true;
}

// Tries a field in turn as "<capital>=stem", aux=, flag=, sep= and finally a change code, so
// "A=..." is never taken as a code. A stem letter given twice keeps the later stem, flags are
// appended without a duplicate check, and a change code is stored as written.
bool Builder::VerbField(const Line& line, std::string_view field, Verb& verb) {
  if (field.size() >= 2 && IsStemLetter(field.substr(0, 1)) && field[1] == '=') {
    if (field[0] == 'I' || field[0] == 'R') return Fail(line, "stems I and R can not be given");
    std::string stem;
    if (!Word(line, field.substr(2), stem)) return false;
    verb.stems[field[0]] = stem;
    return true;
  }
  if (field.substr(0, 4) == "aux=") return Word(line, field.substr(4), verb.auxiliary);
  if (field.substr(0, 5) == "flag=") {
    std::string flag;
    if (!Word(line, field.substr(5), flag)) return false;
    verb.flags.push_back(flag);
    return true;
  }
  if (field.substr(0, 4) == "sep=") {
    // OnLike sets model before its fields are read, so sep= passes on a like line.
    if (verb.model < 0) return Fail(line, "only a verb made with like can have a particle");
    return Word(line, field.substr(4), verb.particle);
  }
  for (const ChangeRule& c : lang_->changes) {
    if (c.code == field) {
      verb.changes.emplace_back(field);
      return true;
    }
  }
  return Fail(line, Concat({"unknown verb field or change code \"", field, "\""}));
}

bool Builder::FileVerb(const Line& line) {
  // The verb was made in place at the end of the table: a verb moved
  // whole into it cost as much again as reading its line. A line that
  // fails leaves it there, and the load with it.
  if (lang_->verbs.size() > kMaxVerbs) return Fail(line, "too many verbs");
  const Verb& verb = lang_->verbs.back();
  // One look-up both refuses a second definition and files the verb.
  const bool added =
      lang_->verb_index.try_emplace(verb.infinitive, static_cast<int>(lang_->verbs.size() - 1))
          .second;
  if (!added) return Fail(line, "verb \"" + verb.infinitive + "\" defined twice");
  return true;
}

// The verb is appended before its fields are parsed and is written in place. Head: infinitive,
// paradigm list joined by "+", then VerbField fields.
bool Builder::OnVerb(const Line& line) {
  if (line.head.size() < 2) return Fail(line, "verb <infinitive> <paradigm>[+<mix-in>...] ...");
  Verb& verb = lang_->verbs.emplace_back();
  if (!Word(line, line.head[0], verb.infinitive)) return false;
  if (!Paradigms(line, line.head[1], verb.paradigms)) return false;
  for (size_t i = 2; i < line.head.size(); ++i) {
    if (!VerbField(line, line.head[i], verb)) return false;
  }
  return FileVerb(line);
}

bool Builder::OnLike(const Line& line) {
  if (line.head.size() < 4) {
    return Fail(line, "like <infinitive> <model> <model's start|-> <new start|-> ...");
  }
  // The model must already be in verb_index; the new verb is appended even when the model is
  // missing.
  const auto model = lang_->verb_index.find(std::string(line.head[1]));
  Verb& verb = lang_->verbs.emplace_back();
  if (!Word(line, line.head[0], verb.infinitive)) return false;
  if (model == lang_->verb_index.end()) {
    return Fail(line, Concat({"the model \"", line.head[1], "\" must be defined before"}));
  }
  verb.model = model->second;
  // The model's start and the new start, with "-" meaning empty.
  verb.model_head = std::string(Dash(line.head[2]));
  verb.new_head = std::string(Dash(line.head[3]));
  if (verb.model_head.size() > kMaxWordBytes || verb.new_head.size() > kMaxWordBytes) {
    return Fail(line, "a verb start is too long");
  }
  for (size_t i = 4; i < line.head.size(); ++i) {
    const std::string_view f = line.head[i];
    const bool allowed = f.substr(0, 5) == "flag=" || f.substr(0, 4) == "aux=" ||
                         f.substr(0, 4) == "sep=";
    if (!allowed) return Fail(line, "a like line takes only flag=, aux= and sep=");
    if (!VerbField(line, f, verb)) return false;
  }
  // A derived verb keeps its model's auxiliary and flags unless it names its own.
  const Verb& m = lang_->verbs[static_cast<size_t>(verb.model)];
  if (verb.auxiliary.empty()) verb.auxiliary = m.auxiliary;
  // Flags are merged without duplicates, and the model's flags come after the verb's own.
  for (const std::string& f : m.flags) {
    if (!verb.HasFlag(f)) verb.flags.push_back(f);
  }
  return FileVerb(line);
}

// Head: infinitive, mood, time. The verb must be defined earlier, and the list is parsed with
// allow_keep on. negative picks the negative rows, and a later line for the same mood and time
// replaces the earlier one.
bool Builder::OnForm(const Line& line, bool negative) {
  if (line.head.size() != 3) return Fail(line, "form <infinitive> <mood> <time> : forms");
  const auto it = lang_->verb_index.find(std::string(line.head[0]));
  if (it == lang_->verb_index.end()) {
    return Fail(line, Concat({"forms for \"", line.head[0], "\", which is not defined before"}));
  }
  int mood = 0;
  int time = 0;
  if (!MoodTime(line, 1, mood, time)) return false;
  Row row;
  if (!ParseRow(line, mood, true, row)) return false;
  Verb& verb = lang_->verbs[static_cast<size_t>(it->second)];
  (negative ? verb.negative_rows : verb.rows)[RowKey(mood, time)] = std::move(row);
  return true;
}

}  // namespace verbforge
