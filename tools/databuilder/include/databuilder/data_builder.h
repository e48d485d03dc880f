// The data builder: makes every binary data file of the bundled languages
// and pairs from their text sources, with the system's own operations only
// (dictionary import, pattern arrays read from pattern files, the rule
// compiler, the data objects' archive writers).
//
// Sources (Windows-1252 text), one folder per language (data/es) and per
// pair (data/es2en), folder names in small letters:
//
//   language folder                   becomes
//   settings.txt       (required)     dictionary #6 of <Code>Data.dat
//   pnoun.txt          (required)     <Code>PNoun.DIC
//   typechange.txt, wordtype.txt, prefix.txt, suffix.txt, alias.txt,
//   twoverb.txt        (optional)     dictionaries #0 to #5
//   contraction.re, details.re, patterns2.re (replacing), tokenclass.re
//   (numbered)         (optional)     pattern arrays #0 to #3
//   qcommand.cmd, icommand.cmd, command.cmd, propernoun.cmd
//                      (optional)     rule dictionaries #0 to #3
//   ngram.txt          (optional)     <Code>StWords.DIC, <Code>StNgram.DIC
//                                     (statistics #8 and #9)
//   typengram.txt      (optional)     <Code>StTypes.DIC (statistics #13)
//                                     (see ngram_statistics.h)
//
//   pair folder
//   dictionary.txt     (required)     <Pair>.DIC
//   interchange.txt, prefix.txt, suffix.txt, insert.txt
//                      (optional)     pair dictionaries #1 to #4 of <Pair>.dat
//   translation.cmd, translation-q.cmd, translation-i.cmd,
//   translation-f.cmd, translation-v.cmd, commandphrase.cmd, agreement.cmd
//                      (optional)     rule dictionaries #0 to #6
//   speciality-<Name>.txt (optional)  the speciality dictionary
//                                     Sp<Pair><Name>.dic
//
//   spell/<language> folder
//   words.txt          (required)     keys with empty data of
//                                     spell/Spell<Code>.dic, with the
//                                     one-word headwords of the pair
//                                     dictionaries from the language and
//                                     the forms the conjugation library
//                                     makes of them over
//                                     verbforge/<code> (when present)
//   homophones.txt     (optional)     entries of the same dictionary
//                                     ("#T" list, then a meaning field)
//   ctable.txt, rules.txt, alphabet.txt
//                      (optional)     spell/Spell<Code>.tbl, .rul, .abc
//                                     (copied once checked)
//
// A missing optional source gives an empty member (an empty rule table is
// made in code). Dictionary texts are pairs of lines, key then data;
// pattern files are records of lines (see source_check.h). The same
// sources always give the same bytes.
//
// Errors: every fault found is kept as "file:line: message"; a language or
// pair with a fault writes no file. Not thread-safe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "databuilder/source_check.h"

namespace databuilder {

class DataBuilder {
 public:
  // Sources below `source_folder`, results into `output_folder` (both
  // native paths; the output folder is created when missing).
  DataBuilder(std::string source_folder, std::string output_folder);

  // Builds the language `code` (any letter case: "es", "Es") from
  // <source>/<code in small letters>. True when every file was written.
  bool BuildLanguage(std::string_view code);
  // Builds the pair `name` ("Es2En", any letter case).
  bool BuildPair(std::string_view name);
  // Builds the spelling data of the language `code` from
  // <source>/spell/<code in small letters> into <output>/spell.
  bool BuildSpell(std::string_view code);
  // Builds every language folder, then every pair folder of the source
  // folder, then every language folder of <source>/spell, in name order;
  // other folders are left alone. True when all built.
  bool BuildAll();

  // The faults found so far.
  const std::vector<SourceError>& Errors() const { return errors_; }

 private:
  bool PrepareOutput();
  std::string SourcePath(std::string_view folder, std::string_view file) const;

  std::string source_folder_;
  std::string output_folder_;
  std::vector<SourceError> errors_;
};

}  // namespace databuilder
