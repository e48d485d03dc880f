#include "categories.h"

#include "qob/pattern/entry_field.h"

namespace stemora {
namespace {

// The markers of the "DW" format, one bit each.
enum Marker : unsigned {
  kNoun = 1u << 0,       // "#A"
  kAdjective = 1u << 1,  // "#C"
  kAdverb = 1u << 2,     // "#F"
  kPronoun = 1u << 3,    // "#G"
  kArticle = 1u << 4,    // "#K"
  kVerb = 1u << 5,       // "#D", "#E" or "#P"
};

unsigned FindMarkers(std::string_view data) {
  const auto has = [data](std::string_view marker) {
    return data.find(marker) != std::string_view::npos;
  };
  unsigned found = 0;
  if (has("#A")) found |= kNoun;
  if (has("#C")) found |= kAdjective;
  if (has("#F")) found |= kAdverb;
  if (has("#G")) found |= kPronoun;
  if (has("#K")) found |= kArticle;
  if (has("#D") || has("#E") || has("#P")) found |= kVerb;
  return found;
}

// The code of a marker set, or null when the set has none.
const char* CodeOfMarkers(unsigned found) {
  struct Rule {
    unsigned markers;
    const char* code;
  };
  // One marker, then the combinations in the order they are tried.
  static constexpr Rule kRules[] = {
      {kNoun, "SS"},
      {kAdjective, "AA"},
      {kAdverb, "DD"},
      {kPronoun, "OO"},
      {kArticle, "RD"},
      {kVerb, "VV"},
      {kNoun | kPronoun, "AO"},
      {kNoun | kVerb, "LK"},
      {kAdverb | kVerb, "QG"},
      {kAdjective | kVerb, "UB"},
      {kNoun | kAdjective, "XJ"},
      {kNoun | kAdverb, "XK"},
      {kAdjective | kAdverb, "XM"},
      {kNoun | kAdverb | kVerb, "QA"},
      {kNoun | kAdjective | kVerb, "QB"},
      {kAdjective | kAdverb | kVerb, "QE"},
      {kNoun | kAdjective | kAdverb, "QZ"},
      {kNoun | kAdjective | kAdverb | kVerb, "QL"},
  };
  for (const Rule& rule : kRules) {
    if (rule.markers == found) return rule.code;
  }
  return nullptr;
}

}  // namespace

bool GetCategoryCode(std::string& code, std::string_view entry_data, CategoryFormat format) {
  code.clear();
  if (format == CategoryFormat::kTypeField) {
    std::string field;
    if (!qob::GetEntryField(field, entry_data, 'T') || field.empty()) return false;
    code = field.substr(0, 2);
    return true;
  }
  const char* found = CodeOfMarkers(FindMarkers(entry_data));
  if (found == nullptr) return false;
  code = found;
  return true;
}

}  // namespace stemora
