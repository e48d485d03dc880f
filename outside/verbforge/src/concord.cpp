/*
 * Makes the forms of a word or short phrase that agree with a requested gender, number and degree.
 * Concord range-checks the request and lowers a capitalised word that is not listed as written.
 * ConcordLower strips a leading comparative or superlative word, or keeps any other leading words
 * unchanged. A word found in the form index goes to ListedConcord, which reads the listed cells
 * and degree links; any other word goes to RuleConcord, which builds the form with the spelling
 * rules. For listed words, a request of gender 0, number 0 or degree 0 keeps what the word already
 * shows.
 */
#include "concord.h"

#include "rules.h"
#include "text.h"

namespace verbforge {
namespace {

using Forms = std::vector<std::string>;

constexpr size_t kMaxConcordBytes = 128;

// The forms of a listed entry in one gender and number; empty when the data
// says the entry has no such form ("-").
Forms CellForms(const Language& lang, int entry, int gender, int number) {
  // Nouns have one gender, so their cell is the number alone. Other entries read number * genders
  // + gender, so with three genders the feminine plural is cell 4.
  const FormEntry& e = lang.entries[static_cast<size_t>(entry)];
  const int genders = e.noun ? 1 : lang.genders;
  const size_t index = static_cast<size_t>(number * genders + (e.noun ? 0 : gender));
  if (index >= e.cells.size()) return {};
  const FormCell& cell = e.cells[index];
  if (cell.empty() || cell.front() == "-") return {};
  return cell.ToVector();
}

Forms Prefixed(const std::string& prefix, Forms forms) {
  if (prefix.empty()) return forms;
  for (std::string& f : forms) f = prefix + " " + f;
  return forms;
}

const std::string& DegreeWord(const Language& lang, int degree) {
  return degree == 1 ? lang.comparative_word : lang.superlative_word;
}

Forms RuleConcord(const Language& lang, std::string base, int degree_in_text, int gender,
                  int number, int degree);

Forms ListedConcord(const Language& lang, const FormHit& hit, int degree_in_text, int gender,
                    int number, int degree) {
  const FormEntry& e = lang.entries[static_cast<size_t>(hit.entry)];
  if (e.noun) {
    // A listed noun keeps the number it was found in unless the plural is asked for.
    const int n = number == 1 ? 1 : hit.cell;
    return CellForms(lang, hit.entry, 0, n);
  }
  // The found cell gives the word's own gender and number: with three genders, cell 4 is feminine
  // plural.
  const int g0 = hit.cell % lang.genders;
  const int n0 = hit.cell / lang.genders;
  int positive = hit.entry;
  int d0 = degree_in_text;
  // A word found as a listed degree form, with no degree word before it, continues from its
  // positive and that degree.
  if (d0 == 0 && e.positive >= 0) {
    positive = e.positive;
    d0 = e.degree;
  }
  const int g = (gender >= 1 && gender < lang.genders) ? gender : g0;
  const int n = number == 1 ? 1 : n0;
  const int d = degree > 0 ? degree : d0;
  if (d == 0) return CellForms(lang, positive, g, n);
  const int linked = lang.entries[static_cast<size_t>(positive)].degree_entry[static_cast<size_t>(d)];
  if (linked >= 0) return CellForms(lang, linked, g, n);
  if (degree_in_text == 0 && lang.genders >= 2) {
    // A degree the rules make in one word ("bellissimo") inflects by rule.
    // (Listed words of languages without gender are pronouns and
    // determiners: they keep the degree word.)
    const Forms base = CellForms(lang, positive, 0, 0);
    if (!base.empty()) {
      const std::string compared =
          ApplyRules(lang, d == 1 ? kComparative : kSuperlative, base.front());
      // The rule form is used only when the rule changed the word and left it a single word;
      // otherwise the degree word goes before the positive's forms.
      if (compared != base.front() && compared.find(' ') == std::string::npos) {
        return RuleConcord(lang, compared, 0, g, n, 0);
      }
    }
  }
  return Prefixed(DegreeWord(lang, d), CellForms(lang, positive, g, n));
}

Forms RuleConcord(const Language& lang, std::string base, int degree_in_text, int gender,
                  int number, int degree) {
  // A degree word in the text is kept unless another degree is asked for. It is then swapped for
  // that degree's word, or, when the text has none, the rules make the degree and anything before
  // its last blank becomes the prefix.
  std::string prefix = degree_in_text > 0 ? DegreeWord(lang, degree_in_text) : std::string();
  if (degree > 0 && degree != degree_in_text) {
    if (degree_in_text > 0) {
      prefix = DegreeWord(lang, degree);
    } else {
      const std::string compared =
          ApplyRules(lang, degree == 1 ? kComparative : kSuperlative, base);
      const size_t blank = compared.rfind(' ');
      if (blank == std::string::npos) {
        base = compared;
      } else {
        prefix = compared.substr(0, blank);
        base = compared.substr(blank + 1);
      }
    }
  }
  // The gender and number rules run on the base only, after the degree, so the prefix is never
  // inflected.
  if (gender == 1 && lang.genders >= 2) base = ApplyRules(lang, kFeminine, base);
  if (gender == 2 && lang.genders >= 3) base = ApplyRules(lang, kNeuter, base);
  if (number == 1) base = ApplyRules(lang, kPlural, base);
  return Prefixed(prefix, Forms{base});
}

Forms ConcordLower(const Language& lang, const std::string& word, int gender, int number,
                   int degree) {
  std::string base = word;
  int degree_in_text = 0;
  // Only the last blank splits: "X Y Z" gives head "X Y" and last "Z". A head that is not a degree
  // word is kept, and the last word agrees without a degree.
  const size_t blank = word.rfind(' ');
  if (blank != std::string::npos) {
    const std::string head = word.substr(0, blank);
    const std::string last = word.substr(blank + 1);
    if (!lang.comparative_word.empty() && head == lang.comparative_word) {
      degree_in_text = 1;
    } else if (!lang.superlative_word.empty() && head == lang.superlative_word) {
      degree_in_text = 2;
    } else {
      // Some other words before the one that agrees: they stay.
      return Prefixed(head, ConcordLower(lang, last, gender, number, 0));
    }
    base = last;
  }
  // Only the first hit is used; when it gives no forms, the word comes back unchanged.
  const FormHits* hits = lang.form_index.Find(base);
  if (hits != nullptr && !hits->empty()) {
    Forms forms = ListedConcord(lang, hits->front(), degree_in_text, gender, number, degree);
    return forms.empty() ? Forms{word} : forms;
  }
  return RuleConcord(lang, base, degree_in_text, gender, number, degree);
}

}  // namespace

Forms Concord(const Language& lang, std::string_view word, int gender, int number, int degree) {
  // An empty word gives one empty form, and an overlong word or an out-of-range request gives the
  // word back unchanged.
  if (word.empty()) return {std::string()};
  if (word.size() > kMaxConcordBytes || gender < 0 || gender > 2 || number < 0 || number > 1 ||
      degree < 0 || degree > 2) {
    return {std::string(word)};
  }
  // A word listed as written (German nouns keep their capital) is taken as
  // it is; any other capitalised word agrees in small letters.
  const CaseShape shape = ShapeOf(word);
  const bool reshape = (shape == CaseShape::kCapitalised || shape == CaseShape::kUpper) &&
                       lang.form_index.Find(word) == nullptr;
  Forms forms = ConcordLower(lang, reshape ? Lowered(word) : std::string(word), gender, number,
                             degree);
  if (reshape) {
    for (std::string& f : forms) f = WithShape(f, shape);
  }
  return forms;
}

}  // namespace verbforge
