// The commands of a type group that the assistant's commands page edits,
// read out of and written back into the group's commands text (commands
// separated by commas):
//
//   ISLNDDSET(BE,"estar")          BE translated as "estar"
//   ISLNDDSET("have","tener")      HAVE translated as "tener"
//   SETMODO(d)                     the verb is in mode d (0 to 6)
//   NEXT("word","translation")     translated so when the next word is word
//   ISLNDDSET("word","translation") the same for the previous word
//
// Reading takes the first occurrence of each, in that order, out of the
// text with the comma before it (when there is one) and sets its
// condition; one that is absent, or present without the recognised form
// (the form written here, quotes, comma and parenthesis included), turns
// its condition off and stays in the text as it was. Writing appends
// each command whose condition holds, in the order above, after "," when
// the text is not empty. So every visit moves the known commands to the end
// and keeps any others in front. Pure functions; Windows-1252 text.
#pragma once

#include <string>

namespace glossmith {

struct AssistantCommands {
  bool be_as_estar = false;
  bool have_as_tener = false;
  bool previous_flag = false;
  bool mode_flag = false;
  bool next_flag = false;
  int mode = -1;  // 0 to 6 once read or chosen
  // Kept when the text has no such command (what the page showed last).
  std::string next_word, next_translation;
  std::string previous_word, previous_translation;
};

// The number of verb modes SETMODO knows.
inline constexpr int kVerbModes = 7;

// Takes the commands `state` knows out of `commands`; `fixed` (source
// language English or German): the BE and HAVE commands are looked for,
// otherwise their conditions are off and the text keeps them.
void TakeCommands(std::string& commands, bool fixed, AssistantCommands& state);

// Appends the commands whose conditions hold.
void PutCommands(const AssistantCommands& state, std::string& commands);

}  // namespace glossmith
