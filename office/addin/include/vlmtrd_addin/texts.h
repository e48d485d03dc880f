// The add-in's own texts in the five interface languages, chosen when they
// are loaded (by IfazLng and the edition) and kept until the next load.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vlmtrd {

// The four loaders ConnectAddIn runs, in this order.
void LoadProductWords();
void LoadCommandTexts();
void LoadAddInMessages();
void LoadTranslationMessages();

// The text form's texts, in the order the form takes them.
struct TextFormTexts {
  std::string title, direction_label, source_label, result_label, source_tip, result_tip,
      change_button, translate_button, exit_button;
};
// The table form's texts, in the order the form takes them.
struct TableFormTexts {
  std::string title, table_label, field_label, table_tip, field_tip, import_button,
      options_button, translate_button, view_button, close_button;
};
void LoadTextFormTexts(TextFormTexts& out);
void LoadTableFormTexts(TableFormTexts& out);

// Every literal of every table, as written in the source (UTF-8).
std::vector<std::string_view> AllTextLiterals();

}  // namespace vlmtrd
