// The type page and the four finer-type pages.
#include <array>

#include "glossmith/assistant/asist_pages.h"
#include "glossmith/assistant/dicc_asist.h"
#include "glossmith/word_trad.h"
#include "platform/text/case_table.h"
#include "qob/types/word_types.h"

namespace glossmith {
namespace {

// Turns a type index into its single-bit mask, e.g. Bit(3) is 0x8; the index must stay below 32.
constexpr uint32_t Bit(int type) { return 1u << type; }

// Radios of the type page, one per main type; each pairs a control with a type code, a mask of the
// types it covers and a hint text, and OnInitDialog enables one only where the group's allowed
// types meet its mask.
constexpr std::array<TypeChoice, 10> kTypeChoices{{
    {195, "SS", 0x1, 1540},
    {196, "AA", kAdjectiveGroup, 1541},
    {197, "DD", 0x4, 1542},
    {198, "VT", kVerbGroup, 1543},
    {199, "NP", 0x10, 1544},
    {200, "PP", 0x20, 1545},
    {201, "PT", kParticipleGroup, 1546},
    {202, "GT", kGerundGroup, 1547},
    {203, "CC", 0x100, 1548},
    {204, "JJ", 0x200, 1549},
}};
// Index of the "VT" entry above, the only choice that PassesVerbTest can turn off.
constexpr int kVerbChoice = 3;

// Each finer choice holds a single type bit, which lets CAsistFinerTypes::OnSetActive match the
// current type by mask equality.
constexpr std::array<TypeChoice, 2> kAdjectiveChoices{{
    {205, "AA", Bit(1), 1550},
    {206, "AI", Bit(10), 1551},
}};
constexpr std::array<TypeChoice, 6> kVerbChoices{{
    {207, "VT", Bit(3), 1552},
    {208, "VI", Bit(11), 1553},
    {209, "VR", Bit(12), 1554},
    {210, "VA", Bit(13), 1555},
    {211, "HT", Bit(14), 1556},
    {212, "HI", Bit(15), 1557},
}};
constexpr std::array<TypeChoice, 2> kParticipleChoices{{
    {214, "PT", Bit(6), 1558},
    {215, "PI", Bit(16), 1559},
}};
constexpr std::array<TypeChoice, 2> kGerundChoices{{
    {216, "GT", Bit(7), 1560},
    {217, "GI", Bit(17), 1561},
}};

// Spanish infinitives, upper-cased (Windows-1252: "\xCD" is an accented I).
constexpr std::string_view kSpanishEndings[] = {"AR", "ER", "IR", "\xCDR"};
constexpr std::string_view kItalianEndings[] = {"ARE", "IRE", "ERE", "URRE", "ORRE"};

// The suffix match is byte for byte, so PassesVerbTest upper-cases the word first.
bool EndsWithAny(std::string_view word, std::span<const std::string_view> endings) {
  for (std::string_view ending : endings)
    if (word.ends_with(ending)) return true;
  return false;
}

// Checks choice `chosen`'s radio and clears the others.
void CheckOnly(IAsistControls& controls, std::span<const TypeChoice> choices, int chosen) {
  // With chosen set to -1 every radio is cleared.
  for (size_t i = 0; i < choices.size(); ++i)
    controls.SetChecked(choices[i].control, static_cast<int>(i) == chosen);
}

// Position of the choice owning `control`, or -1 when it belongs to none, which callers treat as
// not a type radio.
int FindChoice(std::span<const TypeChoice> choices, int control) {
  for (size_t i = 0; i < choices.size(); ++i)
    if (choices[i].control == control) return static_cast<int>(i);
  return -1;
}

}  // namespace

// Judges from the headword's ending or prefix whether it reads as a verb in the source language;
// nullopt for any other language means no verdict, and the caller keeps its own choice.
std::optional<bool> PassesVerbTest(std::string_view headword, int source_language) {
  const std::string upper = platform::text::ToUpper(headword);
  std::string_view word = upper;
  switch (source_language) {
    case 0: {
      // An infinitive, or one with its reflexive pronoun attached.
      if (EndsWithAny(word, kSpanishEndings)) return true;
      if (!word.ends_with("SE")) return false;
      word.remove_suffix(2);
      // E.g. "lavarse" becomes "LAVARSE", loses "SE" to give "LAVAR" and passes on "AR".
      return EndsWithAny(word, kSpanishEndings);
    }
    case 1:
      // Only headwords starting with "TO " pass, e.g. "to run".
      return word.starts_with("TO ");
    case 2:
      return EndsWithAny(word, kItalianEndings);
    default:
      return std::nullopt;
  }
}

// ---- the type page ----

CAsistTypes::CAsistTypes(CDiccAsist& frame) : CAsistPage(frame, kDlgTypes) {}

std::span<const TypeChoice> CAsistTypes::Choices() { return kTypeChoices; }

int CAsistTypes::ChoiceOf(int control) const { return FindChoice(kTypeChoices, control); }

bool CAsistTypes::OnInitDialog() {
  const CWordTrad* working = group();
  // Without a working group nothing is allowed, so every radio is disabled and none is selected.
  const uint32_t allowed = working ? working->allowed_types : 0;
  // Holds the first enabled choice, replaced by a later enabled one that holds the group's type;
  // it stays -1 when none is enabled.
  int chosen = -1;
  for (int i = 0; i < static_cast<int>(kTypeChoices.size()); ++i) {
    const TypeChoice& choice = kTypeChoices[i];
    bool enabled = (allowed & choice.mask) != 0;
    // The verb test decides before the default is chosen, so that a
    // choice it turns off is never the one selected.
    if (enabled && i == kVerbChoice && working) {
      if (const auto verdict = PassesVerbTest(working->headword, working->source_language))
        enabled = *verdict;
    }
    controls().Enable(choice.control, enabled);
    if (!enabled) continue;
    // The groups are disjoint: at most one choice holds the current type.
    if (chosen < 0 || (working && TypeInMask(working->type_index, choice.mask))) chosen = i;
  }
  // Base initialisation runs even when no choice is enabled.
  CAsistPage::OnInitDialog();
  if (chosen >= 0) {
    controls().Focus(kTypeChoices[chosen].control);
    Select(chosen);
  }
  return true;
}

void CAsistTypes::OnSetActive(int) {
  // The base is always told 0, whatever argument arrives.
  CAsistPage::OnSetActive(0);
  SetTypeHeading(kStrTypeHeadings);
}

void CAsistTypes::OnControl(int id, ControlEvent event) {
  const int choice = ChoiceOf(id);
  // Events other than clicks, and controls outside the table, are ignored.
  if (choice >= 0 && event == ControlEvent::kClicked) Select(choice);
}

void CAsistTypes::Select(int choice) {
  // Out-of-range choices are ignored, so neither the hint nor the type is written for them.
  if (choice < 0 || choice >= static_cast<int>(kTypeChoices.size())) return;
  const TypeChoice& chosen = kTypeChoices[choice];
  controls().SetText(kTypeHint, Text(chosen.description));
  // A finer type of the same group chosen before stays.
  if (CWordTrad* working = group(); working && !TypeInMask(working->type_index, chosen.mask))
    working->type_index = qob::FindSimpleWordType(chosen.code);
  CheckOnly(controls(), kTypeChoices, choice);
}

// ---- the finer-type pages ----

CAsistFinerTypes::CAsistFinerTypes(CDiccAsist& frame, int block_template,
                                   std::span<const TypeChoice> choices, int heading,
                                   bool verb_default)
    : CAsistPage(frame, block_template),
      choices_(choices),
      heading_(heading),
      verb_default_(verb_default) {}

// Enables each finer radio the group allows and picks one to select, and that selection also
// writes the group's type.
void CAsistFinerTypes::OnSetActive(int) {
  CAsistPage::OnSetActive(0);
  const CWordTrad* working = group();
  const uint32_t allowed = working ? working->allowed_types : 0;
  const int current = working ? working->type_index : -1;
  const auto is_current = [&](const TypeChoice& choice) {
    // The range test keeps Bit from shifting by a negative or too large amount; -1 marks a missing
    // group.
    return current >= 0 && current < qob::kSimpleTypeCount && choice.mask == Bit(current);
  };
  int chosen = -1;
  for (int i = 0; i < static_cast<int>(choices_.size()); ++i) {
    const bool enabled = (allowed & choices_[i].mask) != 0;
    controls().Enable(choices_[i].control, enabled);
    // Verb page: the first enabled choice, replaced by an enabled one equal to the current type.
    if (verb_default_ && enabled && (chosen < 0 || is_current(choices_[i]))) chosen = i;
  }
  if (!verb_default_)
    chosen = (allowed & choices_[1].mask) != 0 && is_current(choices_[1]) ? 1 : 0;
  if (chosen >= 0) {
    controls().Focus(choices_[chosen].control);
    Select(chosen);
  }
  SetTypeHeading(heading_);
}

void CAsistFinerTypes::OnControl(int id, ControlEvent event) {
  const int choice = FindChoice(choices_, id);
  if (choice >= 0 && event == ControlEvent::kClicked) Select(choice);
}

void CAsistFinerTypes::Select(int choice) {
  if (choice < 0 || choice >= static_cast<int>(choices_.size())) return;
  controls().SetText(kTypeHint, Text(choices_[choice].description));
  // Unlike the main page, any selection here overwrites the group's type, including the one
  // OnSetActive makes.
  if (CWordTrad* working = group()) working->type_index = qob::FindSimpleWordType(choices_[choice].code);
  CheckOnly(controls(), choices_, choice);
}

// The heading id is kStrTypeHeadings plus the page's number; only the verb page passes true for
// verb_default.
CAsistTypes1::CAsistTypes1(CDiccAsist& frame)
    : CAsistFinerTypes(frame, kDlgAdjectiveTypes, kAdjectiveChoices, kStrTypeHeadings + 1, false) {}
CAsistTypes2::CAsistTypes2(CDiccAsist& frame)
    : CAsistFinerTypes(frame, kDlgVerbTypes, kVerbChoices, kStrTypeHeadings + 2, true) {}
CAsistTypes3::CAsistTypes3(CDiccAsist& frame)
    : CAsistFinerTypes(frame, kDlgParticipleTypes, kParticipleChoices, kStrTypeHeadings + 3, false) {}
CAsistTypes4::CAsistTypes4(CDiccAsist& frame)
    : CAsistFinerTypes(frame, kDlgGerundTypes, kGerundChoices, kStrTypeHeadings + 4, false) {}

}  // namespace glossmith
