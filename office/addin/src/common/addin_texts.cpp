// The loaders: each copies the literals of the current interface language
// (and edition), turned into Windows-1252, into the shared state.
#include "common/text_tables.h"
#include "platform/text/codec.h"
#include "vlmtrd_addin/setup.h"
#include "vlmtrd_addin/state.h"
#include "vlmtrd_addin/texts.h"

namespace vlmtrd {

namespace {

// Gives the column to read in each text row. Any interface language outside the Spanish-to-French
// range falls back to English.
int Language() {
  const int16_t lng = State().IfazLng;
  return lng >= kLangSpanish && lng <= kLangFrench ? static_cast<int>(lng)
                                                   : static_cast<int>(kLangEnglish);
}

// Returns the entry for the current language, turned from UTF-8 into Windows-1252.
std::string Pick(const texts::Row& row) { return platform::text::Utf8ToCp1252(row[Language()]); }

// The QuintorPro edition has its own form title; every other edition shares one.
std::string FormTitle() {
  return Pick(IsProductEdition("QuintorPro") ? texts::kFormTitleQuintorPro
                                             : texts::kFormTitleOther);
}

}  // namespace

// Fills MenuNames with each menu word and ends it with an empty entry, which is where Listed
// stops. TranslatorWord is read from MenuNames by language index. ToolBarNames is copied without
// conversion and also ends with an empty entry.
void LoadProductWords() {
  SharedState& s = State();
  s.MenuNames.clear();
  for (const char* word : texts::kMenuWords)
    s.MenuNames.push_back(platform::text::Utf8ToCp1252(word));
  s.MenuNames.emplace_back();
  s.TranslatorWord = s.MenuNames[Language()];
  s.ToolBarNames.assign(texts::kToolBarWords.begin(), texts::kToolBarWords.end());
  s.ToolBarNames.emplace_back();
  // The Lumbra and Velmora editions both name the toolbar Velmora, and editions other than these
  // and QuintorPro get an empty product word.
  if (IsProductEdition("Lumbra") || IsProductEdition("Velmora")) {
    s.ProductWord = "Velmora";
  } else if (IsProductEdition("QuintorPro")) {
    s.ProductWord = "QuintorPro";
  } else {
    s.ProductWord.clear();
  }
}

// Resets the table and fills it from index 1, so the i-th row of kCommands becomes command i+1 and
// slot 0 keeps its default.
void LoadCommandTexts() {
  CommandTable& table = State().Commands;
  table = CommandTable();
  for (size_t i = 0; i < texts::kCommands.size(); ++i) {
    const texts::CommandRow& row = texts::kCommands[i];
    table.CmdNames[i + 1] = row.key;
    table.CmdKinds[i + 1] = row.kind;
    table.CmdCaptions[i + 1] = Pick(row.caption);
    table.CmdToolTips[i + 1] = Pick(row.tooltip);
  }
}

// The title follows the edition: Lumbra and QuintorPro have their own, and every other edition
// gets the common one.
void LoadAddInMessages() {
  SharedState& s = State();
  if (IsProductEdition("Lumbra")) {
    s.AddInTitle = Pick(texts::kTitleLumbra);
  } else if (IsProductEdition("QuintorPro")) {
    s.AddInTitle = Pick(texts::kTitleQuintorPro);
  } else {
    s.AddInTitle = Pick(texts::kTitleOther);
  }
  s.MsgSelectionRequired = Pick(texts::kMsgSelectionRequired);
  s.PrefixTranslationOf = Pick(texts::kPrefixTranslationOf);
  s.MsgSendToWeb = Pick(texts::kMsgSendToWeb);
}

void LoadTranslationMessages() {
  SharedState& s = State();
  s.MsgNothingToTranslate = Pick(texts::kMsgNothingToTranslate);
  s.MsgTranslating = Pick(texts::kMsgTranslating);
  s.MsgOverwriteOriginal = Pick(texts::kMsgOverwriteOriginal);
  s.MsgCopyError = Pick(texts::kMsgCopyError);
  s.MsgNoModifyRights = Pick(texts::kMsgNoModifyRights);
}

// The aggregate takes the form title first, then the form's rows in table order. The struct's
// members must follow that same order.
void LoadTextFormTexts(TextFormTexts& out) {
  const auto& f = texts::kTextForm;
  out = {FormTitle(), Pick(f[0]), Pick(f[1]), Pick(f[2]), Pick(f[3]),
         Pick(f[4]),  Pick(f[5]), Pick(f[6]), Pick(f[7])};
}

// Has the same layout as the text form, with nine rows after the title.
void LoadTableFormTexts(TableFormTexts& out) {
  const auto& f = texts::kTableForm;
  out = {FormTitle(), Pick(f[0]), Pick(f[1]), Pick(f[2]), Pick(f[3]),
         Pick(f[4]),  Pick(f[5]), Pick(f[6]), Pick(f[7]), Pick(f[8])};
}

// Returns every language's literal as raw UTF-8, without conversion: the command captions and
// tooltips, the single rows, then the two forms' rows.
std::vector<std::string_view> AllTextLiterals() {
  std::vector<std::string_view> all;
  auto add = [&all](const texts::Row& row) { all.insert(all.end(), row.begin(), row.end()); };
  for (const auto& c : texts::kCommands) {
    add(c.caption);
    add(c.tooltip);
  }
  for (const texts::Row* row :
       {&texts::kMenuWords, &texts::kTitleLumbra, &texts::kTitleQuintorPro, &texts::kTitleOther,
        &texts::kMsgSelectionRequired, &texts::kPrefixTranslationOf, &texts::kMsgSendToWeb,
        &texts::kMsgNothingToTranslate, &texts::kMsgTranslating, &texts::kMsgOverwriteOriginal,
        &texts::kMsgCopyError, &texts::kMsgNoModifyRights, &texts::kFormTitleQuintorPro,
        &texts::kFormTitleOther}) {
    add(*row);
  }
  for (const auto& row : texts::kTextForm) add(row);
  for (const auto& row : texts::kTableForm) add(row);
  return all;
}

}  // namespace vlmtrd
