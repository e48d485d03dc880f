// The category lists of the word reduction library and the reading of a
// root's category code from its dictionary entry.
//
// Nine lists, each a ";"-separated text of two- and three-letter category
// codes, steer the analysis: which codes count as nouns, adjectives, verbs
// and so on. Membership is a plain substring test of the code in the list's
// text, not a search for a whole item: "ST" belongs to the verb list because
// "VST" is in it, and the empty code belongs to every list. The analysis
// relies on membership in exactly this sense, so it must not be "fixed".
//
// Pure functions over constant data; thread-safe.
#pragma once

#include <string>
#include <string_view>

namespace stemora {

inline constexpr std::string_view kNounCategories =
    "SS;NP;XQ;UR;XA;QN;QF;TA;XB;ZB;UO;XH;QO;XJ;QA;SV;YF;XG;ZF;ZJ;ZZ;YG;XK;UA;QB;QC;QD;UZ;UC;UM;"
    "UT;UX;UI;UE;UJ;UL;UF;UG;UV;UY;QJ;QK;QL;QM;QZ;LK;MV";
inline constexpr std::string_view kAdjectiveCategories =
    "AA;XQ;UR;XA;QF;TA;XB;ZB;UO;XH;XJ;QE;XD;XC;XI;ZI;XE;XM;XO;PB;UH;UB;UW;QB;QC;QD;UM;UT;UX;UK;"
    "UD;UN;UV;QL;QM;QZ;MV;MU;MG";
inline constexpr std::string_view kAiCategories = "AI;QN;QO;XY;AO";
inline constexpr std::string_view kVerbCategories =
    "VV;VR;VT;VI;VG;VP;VS;VC;PT;PI;VST;VSI;GT;GI;XQ;UR;XA;QN;QF;TA;XB;ZB;UO;QA;SV;YF;XG;ZF;ZJ;"
    "ZZ;YG;QE;XD;XC;XI;ZI;XE;ZV;ZH;XP;XL;VV;QG;XF;ZG;UH;UB;UW;QB;QC;QD;UZ;UC;UM;UT;UX;UI;UE;UJ;"
    "UK;UD;UN;UL;UF;UG;UY;QH;QI;QJ;QK;QL;QM;HT;HI;JT;JI;LK;DO";
inline constexpr std::string_view kVaCategories = "VA;QJ;QK";
inline constexpr std::string_view kOoCategories = "OO;OD;OG;OI;OS;OL;OA;AF;MG;MU;AE;AP;AL;AD;AO";
inline constexpr std::string_view kBeCategories = "BE;HA";
inline constexpr std::string_view kDdCategories =
    "DD;XQ;UR;XA;QN;XH;QO;QA;XK;QE;XD;XC;XM;XP;XL;XY;QG;XF;QH;QI;QL;QM;QZ";
inline constexpr std::string_view kRdCategories = "RD;RI";

// True when `code` occurs anywhere in `list` (the empty code always does).
inline bool InCategoryList(std::string_view list, std::string_view code) {
  return list.find(code) != std::string_view::npos;
}

// How a root dictionary writes the category of an entry.
enum class CategoryFormat {
  kTypeField,  // the "T" field: "#TSS..."
  kMarkers,    // the "DW" format: markers "#A", "#C", "#F", "#G", "#K", "#D"/"#E"/"#P"
};

// Reads the category code of a root dictionary entry's data text.
//
// kTypeField: the first two characters of the entry's T field; a missing or
// empty field gives false.
//
// kMarkers: each marker found anywhere in the text contributes a code ("#A"
// SS, "#C" AA, "#F" DD, "#G" OO, "#K" RD, any of "#D", "#E", "#P" VV; the
// verb markers count once). One marker gives its code; the combinations of
// two, three and four markers that have a code of their own give it (for
// example "#A" with a verb marker gives "LK"); anything else gives false.
//
// On false `code` is empty.
bool GetCategoryCode(std::string& code, std::string_view entry_data, CategoryFormat format);

}  // namespace stemora
