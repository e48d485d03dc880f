// Copying and describing a type group.

#include "glossmith/word_trad.h"

#include "qob/types/word_types.h"

namespace glossmith {

namespace {

// Copies one list element by element; `subject` also carries the
// defines-type flag and a kept field of meanings that have a field.
void CopyMeanings(const std::vector<CWordMean>& from, std::vector<CWordMean>& to,
                  bool subject) {
  // The target takes the source's length; elements it already had are overwritten field by field
  // rather than replaced.
  to.resize(from.size());
  for (size_t i = 0; i < from.size(); ++i) {
    const CWordMean& source = from[i];
    CWordMean& target = to[i];
    target.text = source.text;
    target.gender = source.gender;
    target.plural = source.plural;
    target.reflexive = source.reflexive;
    // An unlisted field takes precedence over the speciality number.
    if (!source.unlisted_field().empty()) {
      target.set_unlisted_field(source.unlisted_field());
    } else {
      target.set_speciality_index(source.speciality_index());
    }
    // defines_type is copied only for subject meanings that carry a field, either a number above 0
    // or an unlisted field.
    if (subject && (source.speciality_index() > 0 || !source.unlisted_field().empty())) {
      target.defines_type = source.defines_type;
    }
  }
}

void AppendMeaning(const CWordMean& mean, std::string& line) {
  line += mean.text;
  // Any nonzero gender is marked, so "portezuela" with gender 1 becomes "portezuela(f)".
  if (mean.gender != 0) line += "(f)";
  if (mean.plural) line += "(s)";
  if (mean.reflexive) line += "(r)";
}

}  // namespace

void CWordTrad::CopyTo(CWordTrad& target) const {
  target.headword = headword;
  target.type_index = type_index;
  CopyMeanings(general, target.general, false);
  CopyMeanings(subject, target.subject, true);
  target.commands = commands;
}

// With short name "n" for type 0, general puerta and portal, and subject esclusa with speciality
// 2, the line is "n#puerta , portal , [2]esclusa".
std::string CWordTrad::DescribeLine(std::span<const std::string> short_type_names) const {
  std::string line;
  // The label appears only when the index lies within both the simple types and the names given.
  if (type_index >= 0 && type_index < qob::kSimpleTypeCount &&
      static_cast<size_t>(type_index) < short_type_names.size()) {
    line += short_type_names[type_index];
    line += '#';
  }
  for (size_t i = 0; i < general.size(); ++i) {
    if (i > 0) line += " , ";
    AppendMeaning(general[i], line);
  }
  // Each subject meaning is preceded by the separator, so with no general meanings a labelled line
  // reads "n# , esclusa".
  for (const CWordMean& mean : subject) {
    line += " , ";
    if (mean.speciality_index() != 0) {
      line += "[" + std::to_string(mean.speciality_index()) + "]";
    }
    AppendMeaning(mean, line);
  }
  return line;
}

}  // namespace glossmith
