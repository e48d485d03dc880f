/*
 * Maps 23 word types, each to two narrower codes. FindTransitivityRow finds a row by a linear scan
 * of its first code and returns null when nothing matches. The tests expect VV to become VT for a
 * transitive root and VI for an intransitive one.
 */
#include "qob/roots/transitivity.h"

namespace qob {

const TransitivityRow kTransitivityTable[23] = {
    {"VV", "VT", "VI"}, {"VP", "PT", "PI"}, {"VS", "HT", "HI"}, {"VD", "JT", "JI"},
    {"VG", "GT", "GI"}, {"XQ", "XQ", "XQ"}, {"UR", "XA", "UR"}, {"QF", "TA", "QF"},
    {"XB", "ZB", "UO"}, {"SV", "YF", "XG"}, {"ZF", "ZJ", "ZZ"}, {"QE", "XD", "XC"},
    {"XI", "ZI", "XE"}, {"ZV", "ZH", "ZV"}, {"QG", "XF", "QG"}, {"UH", "UB", "UW"},
    {"QB", "QC", "QD"}, {"UZ", "UC", "UZ"}, {"UM", "UT", "UX"}, {"UI", "UE", "UJ"},
    {"UK", "UD", "UN"}, {"UL", "UF", "UG"}, {"VC", "JK", "JL"},
};

const TransitivityRow* FindTransitivityRow(std::string_view type) {
  for (const TransitivityRow& row : kTransitivityTable) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

}  // namespace qob
