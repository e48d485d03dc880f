// How a token's class fills its word, and the case and roman-numeral tests.
#include "platform/text/case_table.h"
#include "qob/analysis/parse_words.h"

namespace qob {

using platform::text::ToLower;
using platform::text::ToUpper;

int CParseWordsInSentence::GetCaseClass(std::string_view text) {
  const std::string lower = ToLower(text);
  if (lower == text) return 2;
  if (ToUpper(text) == text) {
    // One capital letter ("A", "I", "A.") is a capitalised word, not a word
    // in capitals: a sentence that begins with it keeps its capital.
    size_t letters = 0;
    for (const char c : text) letters += platform::text::IsLetter(static_cast<unsigned char>(c));
    return letters == 1 ? 0 : 1;
  }
  std::string capitalised = lower;
  capitalised[0] = static_cast<char>(platform::text::ToUpper(static_cast<unsigned char>(lower[0])));
  return capitalised == text ? 0 : 3;
}

namespace {

// Consumes one decimal place of a roman numeral written with `one`, `five`
// and `ten` (i, v, x for the units): nine, four, or an optional five and up
// to three ones.
void RomanPlace(std::string_view& text, char one, char five, char ten) {
  if (text.size() >= 2 && text[0] == one && (text[1] == ten || text[1] == five)) {
    text.remove_prefix(2);
    return;
  }
  if (!text.empty() && text[0] == five) text.remove_prefix(1);
  for (int i = 0; i < 3 && !text.empty() && text[0] == one; ++i) text.remove_prefix(1);
}

}  // namespace

bool CParseWordsInSentence::IsRomanNumeral(std::string_view text) {
  // A well-formed numeral (1 to 3999), so that ordinary words written with
  // its letters ("mild", "dill") are not taken for one.
  const std::string lower = ToLower(text);
  std::string_view rest = lower;
  if (rest.empty()) return false;
  for (int i = 0; i < 3 && !rest.empty() && rest[0] == 'm'; ++i) rest.remove_prefix(1);
  RomanPlace(rest, 'c', 'd', 'm');
  RomanPlace(rest, 'x', 'l', 'c');
  RomanPlace(rest, 'i', 'v', 'x');
  return rest.empty();
}

void CParseWordsInSentence::SetWordByTokenClass(int class_id, CWord& word) {
  word.TokenClass = class_id;
  // The forms every settled word shares.
  auto all_forms = [&] {
    word.Root = word.Text;
    word.Translation = word.Text;
    word.Key = word.Text;
    word.OriginalTranslation = word.Text;
  };
  auto lower_key = [&] {
    word.Key = ToLower(word.Text);
    word.Root = word.Key;
  };
  auto settled = [&](const char* type, bool small) {
    word.Type = type;
    word.NoLookup = true;
    all_forms();
    if (small) word.CaseClass = 2;
  };
  // Key and translations as written, without lookup.
  auto as_written = [&](const char* type) {
    word.Type = type;
    word.Key = word.Text;
    word.Translation = word.Text;
    word.OriginalTranslation = word.Text;
    word.NoLookup = true;
  };
  auto drop_last = [&](size_t n) { word.Text.erase(word.Text.size() - std::min(n, word.Text.size())); };

  switch (class_id) {
    case 1:
      word.Type = "GG";
      word.NoLookup = true;
      word.Translation = word.Text;
      word.OriginalTranslation = word.Text;
      break;
    case 5: settled("GZ", true); break;
    case 6: settled("GS", true); break;
    case 7: settled("GA", false); break;
    case 8: settled("NU", true); break;
    case 12:
    case 13: {
      // An elided word: up to its apostrophe, or without its last letter.
      word.Type = "GY";
      word.NoLookup = true;
      const size_t apostrophe = word.Text.find('\'');
      if (apostrophe != std::string::npos) {
        word.Key = word.Text.substr(0, apostrophe);
      } else {
        word.Key = word.Text.substr(0, word.Text.empty() ? 0 : word.Text.size() - 1);
      }
      word.Root = word.Key;
      word.Translation = word.Key;
      word.OriginalTranslation = word.Key;
      word.CaseClass = 2;
      word.Resolved = true;
      break;
    }
    case 14: settled("NN", true); break;
    case 15: settled("GN", false); break;
    case 17:
    case 19:
    case 20:
      if (class_id != 20) word.Abbreviation = true;
      word.Type = "NP";
      word.Key = word.Text;
      std::erase(word.Key, '.');
      word.Key = ToLower(word.Key);
      word.Root = word.Key;
      word.CaseClass = GetCaseClass(word.Text);
      break;
    case 18:
      as_written("FN");
      word.Resolved = true;
      word.CaseClass = 2;
      break;
    case 21:
    case 22:
      word.Type = "GX";
      {
        // The ordinal's ending ("rd", "\xBA") is kept apart from the number:
        // the output writes it as the target writes ordinals
        // (CWord::OrdinalEndingIn).
        const size_t n = std::min<size_t>(class_id == 21 ? 2 : 1, word.Text.size());
        word.OrdinalEnding = word.Text.substr(word.Text.size() - n);
        drop_last(n);
      }
      lower_key();
      word.Ordinal = true;
      word.CaseClass = GetCaseClass(word.Text);
      break;
    case 23:
      // A word in quotes: the quotes go, the flag and the mark as written
      // stay.
      if (!word.Text.empty()) word.QuoteMark = word.Text.front();
      word.Text = word.Text.size() >= 2 ? word.Text.substr(1, word.Text.size() - 2) : std::string();
      lower_key();
      word.RomanNumeral = IsRomanNumeral(word.Key);
      word.CaseClass = GetCaseClass(word.Text);
      word.Quoted = true;
      break;
    case 24:
      lower_key();
      word.RomanNumeral = IsRomanNumeral(word.Key);
      word.CaseClass = GetCaseClass(word.Text);
      break;
    case 25: settled("GG", true); break;
    case 26: settled("GR", false); break;
    case 28: case 29: case 30: case 31: case 32: case 33: case 34: case 35:
      settled("GP", true);
      break;
    case 36: settled("GD", true); break;
    case 37: settled("GC", true); break;
    case 39:
      word.Type = word.Text == "[\xC6]" ? "XX" : "NP";
      word.NoLookup = true;
      word.Translation = word.Text;
      word.OriginalTranslation = word.Text;
      word.LookedUp = true;
      word.Resolved = true;
      break;
    case 40: settled("GO", false); break;
    case 41: settled("NN", true); break;
    case 42: settled("GN", false); break;
    case 43:
      as_written("NP");
      break;
    default:
      break;  // classes that carry no settings of their own
  }
}

}  // namespace qob
