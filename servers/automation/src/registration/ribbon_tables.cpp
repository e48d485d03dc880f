/*
 * Holds the ribbon as constant tables and answers look-ups into them. The builder asks
 * RibbonHostGroups for a host's group order and RibbonGroupTexts for each group's opening and
 * closing markup. It asks RibbonGroupControls for the ids in a group and FindRibbonControl to turn
 * each id into its row. RibbonPlaceholders lists the labels swapped in afterwards. Control lists
 * refer to rows only by id, so an id in a list must match a row of the control table for its line
 * to appear.
 */
#include "registration/ribbon_tables.h"

#include <array>

namespace lingoport {
namespace {

using Form = RibbonControlForm;
using Ids = std::span<const std::string_view>;

// Each row gives id, element, size, callback, label string, icon and image number.
// IDButtonTranslate, for example, takes its label from string 1002 and its icon from 1013, and
// passes 3 to the image callback. Built-in rows and the separator carry zeros and no callback.
constexpr RibbonControl kControls[] = {
    {"IDButtonMark", "button", "normal", "RibbonMark", 1000, 1011, 1, Form::kOwn},
    {"IDButtonUnMark", "button", "normal", "RibbonUnMark", 1001, 1012, 2, Form::kOwn},
    {"IDButtonTranslate", "button", "large", "RibbonTranslate", 1002, 1013, 3, Form::kOwn},
    {"IDButtonTexts", "button", "large", "RibbonTranslate", 1003, 1014, 4, Form::kOwn},
    {"IDButtonTables", "button", "large", "RibbonTables", 1004, 1015, 5, Form::kOwn},
    {"IDButtonEMails", "button", "large", "RibbonTranslate", 1005, 1016, 6, Form::kOwn},
    {"IDButtonOptions", "button", "normal", "RibbonOptions", 1007, 1001, 8, Form::kOwn},
    {"IDButtonDictEdit", "button", "normal", "RibbonDictEdit", 1008, 103, 9, Form::kOwn},
    {"IDButtonWebConj", "button", "normal", "RibbonWebConj", 1009, 1019, 10, Form::kOwn},
    {"IDButtonWebDict", "button", "normal", "RibbonWebDict", 1010, 1018, 11, Form::kOwn},
    {"IDButtonWebSite", "button", "large", "RibbonWebSite", 1011, 1017, 12, Form::kOwn},
    {"IDButtonAbout", "button", "normal", "RibbonAbout", 1013, 120, 14, Form::kOwn},
    {"SpellingAndGrammar", "button", "large", "", 0, 0, 0, Form::kBuiltIn},
    {"TranslationToolTip", "gallery", "normal", "", 0, 0, 0, Form::kBuiltIn},
    {"SetLanguage", "button", "normal", "", 0, 0, 0, Form::kBuiltIn},
    {"WordCount", "button", "normal", "", 0, 0, 0, Form::kBuiltIn},
    {"FindDialog", "button", "normal", "", 0, 0, 0, Form::kBuiltIn},
    {"ReplaceDialog", "button", "normal", "", 0, 0, 0, Form::kBuiltIn},
    {"SelectMenu", "menu", "normal", "", 0, 0, 0, Form::kBuiltIn},
    {"Separator1", "separator", "", "", 0, 0, 0, Form::kSeparator},
    {"Spelling", "button", "large", "", 0, 0, 0, Form::kBuiltIn},
    {"FindDialogExcel", "button", "normal", "", 0, 0, 0, Form::kBuiltIn},
    {"SelectMenuExcel", "menu", "normal", "", 0, 0, 0, Form::kBuiltIn},
    {"SpellingAccess", "button", "large", "", 0, 0, 0, Form::kBuiltIn},
    {"SelectMenuAccess", "menu", "normal", "", 0, 0, 0, Form::kBuiltIn},
};

// Indexed by RibbonGroup.
constexpr RibbonGroupText kGroupTexts[] = {
    {"<group id=\"VlmGroupEditing\" label=\"%LabelGroupEditing%\" visible=\"true\">\r\n",
     "</group>\r\n"},
    {"<group id=\"VlmGroupTranslating\" label=\"%LabelGroupTranslating%\" visible=\"true\">\r\n",
     "</group>\r\n"},
    {"<group id=\"VlmGroupOnTheWeb\" label=\"%LabelGroupOnTheWeb%\" visible=\"true\">\r\n",
     "</group>\r\n"},
    {"<group idMso=\"GroupViews\" visible=\"true\" />\r\n", ""},
};

// Only Access starts with the built-in views group, which is written as one self-closing element
// with no controls.
constexpr RibbonGroup kAccessGroups[] = {RibbonGroup::kViews, RibbonGroup::kEditing,
                                         RibbonGroup::kTranslating, RibbonGroup::kOnTheWeb};
constexpr RibbonGroup kOtherGroups[] = {RibbonGroup::kEditing, RibbonGroup::kTranslating,
                                        RibbonGroup::kOnTheWeb};

// Separator1 sits between the built-in spelling control and the mark buttons; Excel and PowerPoint
// keep the same layout with their own built-in ids.
constexpr std::string_view kWordEditing[] = {
    "SpellingAndGrammar", "IDButtonMark", "IDButtonUnMark", "Separator1",    "TranslationToolTip",
    "SetLanguage",        "WordCount",    "FindDialog",     "ReplaceDialog", "SelectMenu"};
constexpr std::string_view kExcelEditing[] = {"Spelling",       "IDButtonMark",    "IDButtonUnMark",
                                              "Separator1",     "FindDialogExcel", "ReplaceDialog",
                                              "SelectMenuExcel"};
constexpr std::string_view kPowerPointEditing[] = {
    "Spelling",    "IDButtonMark", "IDButtonUnMark", "Separator1",
    "SetLanguage", "FindDialog",   "ReplaceDialog",  "SelectMenu"};
constexpr std::string_view kAccessEditing[] = {"SpellingAccess", "FindDialog", "ReplaceDialog",
                                               "SelectMenuAccess"};
constexpr std::string_view kOutlookEditing[] = {
    "SpellingAndGrammar", "TranslationToolTip", "SetLanguage", "WordCount",
    "FindDialog",         "ReplaceDialog",      "SelectMenu"};

constexpr std::string_view kWordTranslating[] = {"IDButtonTranslate", "IDButtonDictEdit",
                                                 "IDButtonOptions", "IDButtonAbout"};
constexpr std::string_view kAccessTranslating[] = {
    "IDButtonTexts", "IDButtonTables", "IDButtonDictEdit", "IDButtonOptions", "IDButtonAbout"};
constexpr std::string_view kOutlookTranslating[] = {"IDButtonEMails", "IDButtonDictEdit",
                                                    "IDButtonOptions", "IDButtonAbout"};

constexpr std::string_view kOnTheWeb[] = {"IDButtonWebSite", "IDButtonWebConj", "IDButtonWebDict"};

// The editing and translating lists of each host, by table index; every
// host shares the on-the-web list.
struct HostControls {
  Ids editing;
  Ids translating;
};
// One row per host number minus 1, so the array length is tied to kOfficeHostCount. FrontPage
// reuses Outlook's editing list, and Publisher, Visio and InfoPath reuse all of Word's lists.
constexpr std::array<HostControls, kOfficeHostCount> kHostControls = {{
    {kWordEditing, kWordTranslating},        // Word
    {kExcelEditing, kWordTranslating},       // Excel
    {kPowerPointEditing, kWordTranslating},  // PowerPoint
    {kAccessEditing, kAccessTranslating},    // Access
    {kOutlookEditing, kOutlookTranslating},  // Outlook
    {kOutlookEditing, kWordTranslating},     // FrontPage
    {kWordEditing, kWordTranslating},        // Publisher
    {kWordEditing, kWordTranslating},        // Visio
    {kWordEditing, kWordTranslating},        // InfoPath
}};

// Table index of Access, host number 4.
constexpr int kAccessIndex = 3;

constexpr RibbonPlaceholder kPlaceholders[] = {
    {"%LabelTabVelmora%", 1100},
    {"%LabelGroupEditing%", 1101},
    {"%LabelGroupTranslating%", 1102},
    {"%LabelGroupOnTheWeb%", 1103},
};

}  // namespace

const RibbonControl* FindRibbonControl(std::string_view id) {
  for (const RibbonControl& control : kControls) {
    // Linear search over the 25 rows; the first row whose id matches is returned.
    if (control.id == id) return &control;
  }
  return nullptr;
}

const RibbonGroupText& RibbonGroupTexts(RibbonGroup group) {
  // No range check is made: the enum's four values map one-to-one, in declaration order, onto the
  // four rows of kGroupTexts.
  return kGroupTexts[static_cast<size_t>(group)];
}

std::span<const RibbonGroup> RibbonHostGroups(int host_index) {
  // Any index other than 3, including an out-of-range one, gets the three add-in groups, which
  // matches the fallback to Word in RibbonGroupControls.
  if (host_index == kAccessIndex) return kAccessGroups;
  return kOtherGroups;
}

std::span<const std::string_view> RibbonGroupControls(int host_index, RibbonGroup group) {
  // Out-of-range indices read Word's lists rather than reading past the array.
  if (host_index < 0 || host_index >= kOfficeHostCount) host_index = 0;
  const HostControls& host = kHostControls[static_cast<size_t>(host_index)];
  switch (group) {
    case RibbonGroup::kEditing:
      return host.editing;
    case RibbonGroup::kTranslating:
      return host.translating;
    case RibbonGroup::kOnTheWeb:
      // The on-the-web list is the same on every host.
      return kOnTheWeb;
    case RibbonGroup::kViews:
      break;
  }
  // kViews reaches an empty span, and BuildRibbonGroup turns that into the group's opening text
  // alone.
  return {};
}

std::span<const RibbonPlaceholder> RibbonPlaceholders() { return kPlaceholders; }

}  // namespace lingoport
