// Type sentences and alternative texts: the option groups and their product.
#include <unordered_set>

#include "platform/system/pump.h"
#include "platform/text/ascii.h"
#include "qob/pattern/text_utils.h"
#include "qob/statistics/alternatives.h"

namespace qob {

// Each row is a two-letter type, then the simple types it can be read as, in option order; only
// the first row with a matching code is used, so "XJ,AA,SS" turns XJ into AA and SS.
const std::array<std::string_view, 147> CMakeSimpleTypeSentences::TypeCombinationTable = {
    "VV,VT,VI", "XJ,AA,SS", "VP,VC", "VG,GT,GI", "VS,HT,HI", "IA,RD,OC", "XQ,AA,SS,DD,VT,VR",
    "YQ,SS,VR,VT", "UR,AA,SS,DD,VT,VI", "XA,AA,SS,DD,VT", "QN,AI,SS,DD,VT,VI",
    "QF,AA,SS,VT,VI,VR", "TA,AA,SS,VT,VR", "XB,AA,SS,VT,VI", "ZB,AA,SS,VT", "UO,AA,SS,VI",
    "XH,AA,SS,DD", "QO,AI,SS,DD", "QA,SS,VT,VI,DD", "SV,SS,VT,VI", "YF,SS,VT", "XG,SS,VI",
    "ZF,SS,VT,VI,VR", "ZJ,SS,VT,VR", "ZZ,SS,VI,VR", "YG,SS,VR", "XK,SS,DD", "QE,AA,DD,VT,VI",
    "XD,AA,DD,VT", "XC,AA,DD,VI", "XI,AA,VT,VI", "ZI,AA,VT", "XE,AA,VI", "XM,AA,DD",
    "ZV,VT,VI,VR", "ZH,VT,VR", "XP,DD,VT,VI,VR", "XL,DD,VR", "XY,AI,DD", "QG,DD,VT,VI",
    "XF,DD,VT", "XO,NP,AA", "ZG,NP,VT,VI", "UA,SS,NP", "UH,AA,VC", "UB,AA,VC", "UW,AA,VC",
    "QB,SS,AA,VC", "QC,SS,AA,VC", "QD,SS,AA,VC", "UZ,SS,VC", "UC,SS,VC", "UM,SS,AA,GT,GI",
    "UT,SS,AA,GT", "UX,SS,AA,GI", "UI,SS,GT,GI", "UE,SS,GT", "UJ,SS,GI", "UK,AA,GT,GI",
    "UD,AA,GT", "UN,AA,GI", "UL,SP,HT,HI", "UF,SP,HT", "UG,SP,HI", "UV,SS,NP,AA",
    "UY,SS,NP,VT,VI", "QH,DD,HT", "QI,DD,PP", "QJ,SS,VA", "QK,SS,VT,VA", "QL,SS,AA,DD,PP",
    "QM,SS,AA,VT,VI,DD,PP", "BD,BS,BI", "BF,BI,BM", "BH,BI,BM,BS", "BJ,BI,BM,BN", "BK,BS,BM",
    "HC,HD,HJ", "HF,HD,HM,HJ", "HV,HM,HJ", "VQ,VX,VJ", "VB,VX,VW,VU", "VE,VX,VW,VJ",
    "VF,VW,VJ", "VH,VX,VW", "VO,VL,VK", "BX,VN,VL,PT,PI", "BY,VN,VL,VK", "BZ,VN,VK",
    "BL,VL,VN", "BR,VL,PT,PI", "BO,VL,VN,VK,PT,PI", "BU,VL,VM", "BV,VK,PT,PI", "AS,PP,CC,DD",
    "LK,PP,VT,VI,DD", "AY,OG,AF", "QZ,SS,AA,DD", "WZ,OC,OP", "YA,AA,VU", "UH,AA,VC",
    "YC,AA,VT,VI", "YD,AA,VL", "YE,AA,VK", "YH,AA,VL,VK,VN,PT,PI", "YJ,AA,VN,VL,PT,PI",
    "YI,AA,VN,VL", "YK,AA,VL,PT,PI", "YL,AA,VK,VN", "YN,AA,VM", "YM,AA,VL,VN,VK", "YP,SS,VK",
    "YQ,SS,VL", "YR,SS,VN", "YS,SS,VK,VN", "YT,SS,VN,VL", "YV,SS,VK,VN,VL",
    "YW,SS,VK,VN,VL,PT,PI", "YX,SS,VL,VN,PT,PI", "YZ,SS,VL,PT,PI", "QQ,SS,VM", "WA,SS,HD",
    "WB,SS,BS", "WC,SS,VJ", "WD,SS,VU,VW,VX", "WE,DD,VC", "WF,DD,VL", "WG,DD,VK,VN",
    "WH,DD,VL,VN", "WJ,DD,VL,VN,VK", "WK,SS,AA,VU", "WL,SS,AA,VK", "WM,SS,AA,VL",
    "WN,SS,AA,VM", "WP,SS,AA,VL,PT,PI", "WQ,SS,AA,VL,VN,PT,PI", "WR,SS,AA,VK,VL,VN,PT,PI",
    "WS,SS,AA,VK,VL,VN", "WT,SS,AA,VL,PT,PI", "WV,SS,AA,VN,VL", "WW,SS,AA,VK,VN",
    "WX,SS,DD,VL,VK,VN", "WY,SS,DD,VL,VN", "QS,SS,AA,DD,VL", "QT,SS,AA,DD,VL,VK,VN",
    "QU,SS,AA,DD,VL,VN", "DW,SS,DD,VT,VI",
};

namespace {

// `group` without the options that repeat an earlier one: a repeated
// option only makes texts already made.
CMakeSimpleTypeSentences::Group Distinct(const CMakeSimpleTypeSentences::Group& group) {
  // Keeps each option's first occurrence in order, so {si, si, no} gives {si, no}; the views in
  // `seen` point into `group`.
  CMakeSimpleTypeSentences::Group out;
  std::unordered_set<std::string_view> seen;
  for (const std::string& option : group) {
    if (seen.insert(option).second) out.push_back(option);
  }
  return out;
}

}  // namespace

// Splits the tail of the first row whose leading two characters equal `type` at commas or
// semicolons into `types`; false when no row matches. "QM" gives SS, AA, VT, VI, DD, PP.
bool CMakeSimpleTypeSentences::ExpandType(std::vector<std::string>& types, std::string_view type) {
  for (std::string_view row : TypeCombinationTable) {
    // A row of three or fewer characters has no options, so the scan passes it.
    if (row.substr(0, 2) != type || row.size() <= 3) continue;
    SplitToArray(row.substr(3), types, ",;");
    return true;
  }
  return false;
}

// One option group per word from FirstNode up to, not including, EndNode; nodes without a word add
// no group but still pump messages.
void CMakeSimpleTypeSentences::Run() {
  std::vector<Group> groups;
  for (WordNode* node = FirstNode; node && node != EndNode; node = node->Next()) {
    if (const CWord* word = node->Word()) {
      const std::string& type = word->Type;
      Group options;
      const std::string simple = "," + type + ",";
      // A type listed between commas in SimpleTypeList, or unknown to the table, is its own single
      // option: NP gives {NP}, ZQ gives {ZQ}.
      if (SimpleTypeList.find(simple) != std::string_view::npos || !ExpandType(options, type)) {
        options.assign(1, type);
      }
      groups.push_back(std::move(options));
    }
    platform::system::PumpMessages();
  }
  if (!groups.empty()) ExpandGroups(0, groups, "");
}

// Plain text becomes a one-option group and each marked run a group of its options, so "el
// !!gato!!!!perro!! come" yields {"el "}, {gato, perro}, {" come"} and the candidates "el  gato
// come" and "el  perro  come". An empty marker keeps the text as one group.
void CMakeSimpleTypeSentences::BuildAlternatives(const std::string& text,
                                                 const std::string& marker) {
  std::vector<Group> groups;
  std::string_view rest = text;
  // Each round takes at least one marker off the text, so the cut is one
  // pass over it.
  for (size_t f; !marker.empty() && (f = rest.find(marker)) != std::string_view::npos;) {
    if (f > 0) {
      groups.push_back(Group{std::string(rest.substr(0, f))});
      rest.remove_prefix(f);
    }
    Group group;
    while (true) {
      rest.remove_prefix(marker.size());
      const size_t u = rest.find(marker);
      if (u == std::string_view::npos) break;  // a lone marker: the rest stays
      group.emplace_back(rest.substr(0, u));
      rest.remove_prefix(u + marker.size());
      // Only a marker right after the closing one opens another option of this group.
      if (rest.substr(0, marker.size()) != marker) break;
    }
    // An opening marker without partner leaves the group empty, and then ExpandGroups makes no
    // candidate.
    groups.push_back(std::move(group));
  }
  if (!rest.empty()) groups.push_back(Group{std::string(rest)});
  if (!groups.empty()) ExpandGroups(0, groups, "");
}

// Appends each new text of prefix plus one option per group from depth on, space-joined and
// trimmed, until kMaxCandidates candidates or kMaxCombinations steps.
void CMakeSimpleTypeSentences::ExpandGroups(size_t depth, const std::vector<Group>& groups,
                                            const std::string& prefix) {
  if (Candidates.size() >= kMaxCandidates) return;
  std::vector<Group> options;
  for (size_t i = depth; i < groups.size(); ++i) {
    options.push_back(Distinct(groups[i]));
    if (options.back().empty()) return;  // no option: no combination at all
  }
  // Seeded with existing candidates so earlier texts are not added again.
  std::unordered_set<std::string> seen(Candidates.begin(), Candidates.end());
  // An odometer over the option indexes, the last group fastest: the order
  // of the recursive product, without its depth of recursion. joined[i] is
  // the prefix with the options of the groups before i; only the groups
  // from the one that changed on are joined again.
  const size_t n = options.size();
  std::vector<size_t> index(n, 0);
  std::vector<std::string> joined(n + 1);
  joined[0] = prefix;
  size_t changed = 0;
  for (size_t combinations = 0; combinations < kMaxCombinations; ++combinations) {
    for (size_t i = changed; i < n; ++i) {
      joined[i + 1] = joined[i];
      joined[i + 1] += ' ';
      joined[i + 1] += options[i][index[i]];
    }
    // Drops the space before the first option and blanks at the outer ends; inner double spaces
    // stay.
    std::string text(platform::text::Trim(joined[n]));
    if (seen.insert(text).second) {
      Candidates.push_back(std::move(text));
      if (Candidates.size() >= kMaxCandidates) return;
    }
    // The overflowing last index resets and carries left: with two groups of two, {0,1} becomes
    // {1,0} with i = 1, so changed = 0 and both are rejoined; {1,1} carries out to i = 0.
    size_t i = n;
    while (i > 0 && ++index[i - 1] == options[i - 1].size()) index[--i] = 0;
    if (i == 0) return;  // every combination made
    changed = i - 1;
  }
}

}  // namespace qob
