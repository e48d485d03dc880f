// qob_spell: checks words through the spell checker of a staged
// installation, as the desktop translator's spell page does.
//
//   qob_spell [--stage DIR] [--pair PAIR] [--homophones] LANGUAGE
//
// LANGUAGE is a number (0 Spanish, 1 English ...) or an acronym ("En").
// Points the registry store and the special folders at the installation
// below DIR (default: the stage folder of this program's build), reads
// text (UTF-8) from standard input, takes as words the blank-separated
// pieces with the punctuation around them trimmed ("(teh)," is "teh"; a
// piece with no letter is no word), and prints each
// unknown word, a colon and its suggestions joined by ", ". With --pair
// the pair's user dictionary list is the general dictionary, as in the
// translator. With --homophones it prints instead each word that has
// homophones, a colon and each homophone with its meaning in parentheses.
// Exit status 0 on success, 1 when the checker cannot be opened, 2 on a
// wrong command line.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/modules/locator.h"
#include "platform/text/case_table.h"
#include "platform/text/codec.h"
#include "spellrun/spell_session.h"
#include "stage/layout.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: qob_spell [--stage DIR] [--pair PAIR] [--homophones] LANGUAGE\n");
  return 2;
}

std::string Utf8(const std::string& cp1252) { return platform::text::Cp1252ToUtf8(cp1252); }

// The piece from its first to its last letter or digit ("1st" stays whole);
// empty when the piece holds no letter.
std::string TrimmedWord(const std::string& piece) {
  const auto is_letter = [](char c) { return platform::text::IsLetter(static_cast<unsigned char>(c)); };
  if (std::none_of(piece.begin(), piece.end(), is_letter)) return {};
  const auto is_word_char = [&](char c) { return is_letter(c) || platform::text::IsDigit(static_cast<unsigned char>(c)); };
  const auto first = std::find_if(piece.begin(), piece.end(), is_word_char);
  const auto last = std::find_if(piece.rbegin(), piece.rend(), is_word_char).base();
  return std::string(first, last);
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::string root, pair, language_text;
  bool homophones = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--stage" && i + 1 < argc) {
      root = argv[++i];
    } else if (arg == "--pair" && i + 1 < argc) {
      pair = argv[++i];
    } else if (arg == "--homophones") {
      homophones = true;
    } else if (arg.starts_with("--") || !language_text.empty()) {
      return Usage();
    } else {
      language_text = arg;
    }
  }
  const int language = spellrun::ParseLanguage(language_text);
  if (language < 0) return Usage();
  if (root.empty()) root = (fs::path(platform::modules::ProgramFolder()).parent_path() / "stage").string();
  std::error_code ec;
  root = fs::absolute(root, ec).lexically_normal().string();
  if (!root.empty() && root.back() == '/') root.pop_back();
  stage::UseStage(root);

  std::string error;
  auto session = spellrun::SpellSession::Open(root + "/" + stage::kEngineFolder, language, pair,
                                              &error);
  if (!session) {
    std::fprintf(stderr, "qob_spell: %s\n", error.c_str());
    return 1;
  }
  std::string utf8;
  while (std::cin >> utf8) {
    const std::string word = TrimmedWord(platform::text::Utf8ToCp1252(utf8));
    if (word.empty()) continue;
    if (homophones) {
      const auto list = session->Homophones(word);
      if (list.empty()) continue;
      std::string line = Utf8(word) + ":";
      for (const spellrun::Homophone& h : list) {
        line += " " + Utf8(h.word);
        if (h.meaning) line += " (" + Utf8(*h.meaning) + ")";
        line += ",";
      }
      line.pop_back();
      std::printf("%s\n", line.c_str());
      continue;
    }
    if (session->Check(word) != 0) continue;
    std::string line = Utf8(word) + ":";
    const char* separator = " ";
    for (const std::string& suggestion : session->Suggestions()) {
      line += separator + Utf8(suggestion);
      separator = ", ";
    }
    std::printf("%s\n", line.c_str());
  }
  return 0;
}
