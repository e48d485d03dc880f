/*
 * Matches a merge or choice table row against one analysis by exact equality of type and features.
 */
#include "qob/roots/root_analysis.h"

namespace qob {

bool RowMatches(const RootAnalysis& row, const RootAnalysis& record) {
  return row.Type == record.Type && row.Number == record.Number &&
         row.Degree == record.Degree && row.Person == record.Person &&
         row.Time == record.Time && row.Mood == record.Mood;
}

}  // namespace qob
