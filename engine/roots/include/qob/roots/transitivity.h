// Verb transitivity of the root lists: which dictionary types are
// transitive or intransitive, and the type a chosen verb type takes when
// its roots are one or the other.
//
// Membership in the two lists is a substring test of the type in the list's
// text, as everywhere in the type lists of the suite (so "XG", found in both,
// counts as transitive only where both are asked). Pure functions over
// constant data; thread-safe.
#pragma once

#include <string_view>

#include "qob/roots/api.h"

namespace qob {

inline constexpr std::string_view kTransitiveTypes =
    "VT,JT,PT,GT,HT,XQ,XA,TA,ZB,YF,XG,ZJ,YG,XK,XD,ZI,XM,ZH,XL,XF,UB,QC,UC,UT,UE,UD,UF,QK";
inline constexpr std::string_view kIntransitiveTypes =
    "VI,JI,PI,GI,HI,UO,XG,ZZ,YG,XK,XC,XE,XM,XL,UW,QD,UX,UJ,UN,UG,UY";

// One row of the transitivity table.
struct TransitivityRow {
  std::string_view type;          // the type chosen for the word
  std::string_view transitive;    // its type when the roots are transitive
  std::string_view intransitive;  // its type when they are intransitive
};

// The 23 rows, in order.
QOB_ROOTS_API extern const TransitivityRow kTransitivityTable[23];

// The row whose first column equals `type`, or null.
QOB_ROOTS_API const TransitivityRow* FindTransitivityRow(std::string_view type);

}  // namespace qob
