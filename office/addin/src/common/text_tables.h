// The literal tables of the add-in's texts: one row of five literals (UTF-8
// as written here) per text, in language order Spanish, English, Italian,
// German, French.
#pragma once

#include <array>
#include <cstdint>

namespace vlmtrd::texts {

using Row = std::array<const char*, 5>;

struct CommandRow {
  const char* key;
  int16_t kind;
  Row caption;
  Row tooltip;
};

extern const std::array<CommandRow, 16> kCommands;  // numbers 1 to 16
extern const Row kMenuWords;                        // "Traductor" ... "Traducteur"
extern const std::array<const char*, 2> kToolBarWords;

extern const Row kTitleLumbra, kTitleQuintorPro, kTitleOther;
extern const Row kMsgSelectionRequired, kPrefixTranslationOf, kMsgSendToWeb;
extern const Row kMsgNothingToTranslate, kMsgTranslating, kMsgOverwriteOriginal, kMsgCopyError,
    kMsgNoModifyRights;

extern const Row kFormTitleQuintorPro, kFormTitleOther;
extern const std::array<Row, 8> kTextForm;   // direction label ... exit button
extern const std::array<Row, 9> kTableForm;  // table label ... close button

}  // namespace vlmtrd::texts
