/*
 * Builds the parser's byte and name tables: a 256-entry flag array computed at compile time,
 * angle-bracket lists of HTML tag names and RTF control words, a vertical-bar list of file
 * extensions, and a table from entity names to single bytes. Every lookup is a pure function over
 * these constants. FlagsOf indexes the array, and the list tests find a framed name by substring
 * search. DecodeEntity tries the entity table before numeric references, and sends code points
 * above 255 through the platform's Windows-1252 codec.
 */
#include "char_table.h"

#include <array>
#include <string>

#include "platform/text/codec.h"

namespace glosshub::parser {
namespace {

// Later assignments overwrite earlier ones, so where a byte falls in two groups the order of the
// steps below decides its flags; a byte no step names keeps 0, no flag at all.
constexpr std::array<uint8_t, 256> BuildFlags() {
  std::array<uint8_t, 256> f{};
  auto set = [&f](unsigned lo, unsigned hi, uint8_t flags) {
    for (unsigned c = lo; c <= hi; ++c) f[c] = flags;
  };
  // Stop: control bytes and the punctuation that can end a sentence.
  set(0x00, 0x1F, kStop);
  for (unsigned char c : {'.', ':', ';', '?', '[', '\\', ']', '^', '{', '|', '}', '~'}) {
    f[c] = kStop;
  }
  for (unsigned c : {0x82u, 0x84u, 0x85u, 0x86u, 0x87u, 0x89u, 0x94u, 0x99u, 0xA6u, 0xA8u, 0xAAu,
                     0xACu, 0xADu, 0xAFu, 0xB7u, 0xB8u, 0xB9u}) {
    f[c] = kStop;
  }
  // Word.
  for (unsigned c : {0x27u, 0x28u, 0x8Bu, 0xA1u, 0xABu, 0xBCu, 0xBDu, 0xBEu, 0xDEu, 0xDFu}) {
    f[c] = kWord;
  }
  for (unsigned c : {0x21u, 0x22u, 0xBFu}) f[c] = kWord | kStop;
  // 0x81, which Windows-1252 leaves undefined, opens and closes the
  // placeholder of held characters (platform/text/held_text.h): a word
  // byte, so a held run stays inside its word and its sentence.
  f[0x81] = kWord;
  set('0', '9', kWord | kDigit);
  set('A', 'Z', kWord | kUpper);
  for (unsigned c : {0x80u, 0x8Au, 0x8Cu, 0x8Du, 0x8Eu, 0x8Fu}) f[c] = kWord | kUpper;
  set(0xC0, 0xC5, kWord | kUpper);
  set(0xC8, 0xD6, kWord | kUpper);
  set(0xD9, 0xDD, kWord | kUpper);
  f[0xC7] = kUpper;
  f[0xD8] = kUpper;
  set('a', 'z', kWord | kLower);
  for (unsigned c : {0x9Au, 0x9Cu, 0x9Du, 0x9Eu, 0x9Fu}) f[c] = kWord | kLower;
  set(0xE0, 0xF6, kWord | kLower);
  set(0xF9, 0xFF, kWord | kLower);
  f[0xF8] = kLower;
  return f;
}
constexpr std::array<uint8_t, 256> kFlags = BuildFlags();

// A name in a list written "<A><B>...": found as "<" + name + ">".
bool InAngleList(std::string_view list, std::string_view name) {
  // An empty name never matches. Otherwise every occurrence is tried in turn, so a name first
  // found inside a longer one still matches its own entry later: "S" is first found inside
  // "<ADRESS>", rejected there, then accepted at "<S>".
  if (name.empty()) return false;
  for (size_t at = list.find(name); at != std::string_view::npos; at = list.find(name, at + 1)) {
    if (at > 0 && list[at - 1] == '<' && at + name.size() < list.size() &&
        list[at + name.size()] == '>') {
      return true;
    }
  }
  return false;
}

// One entity spelling, "&" and ";" included, with the single byte it decodes to.
struct Entity {
  std::string_view name;
  char byte;
};

// Searched front to back, with the first match winning; several names map to the same byte, so the
// table gives no single name for a byte.
constexpr Entity kEntities[] = {
    {"&copy;", '\xA9'},   {"&die;", '\xA8'},    {"&laquo;", '\xAB'},  {"&not;", '\xAC'},
    {"&ordf;", '\xAA'},   {"&sect;", '\xA7'},   {"&um;", '\xA8'},     {"&Aacute;", '\xC1'},
    {"&aacute;", '\xE1'}, {"&Acirc;", '\xC2'},  {"&acirc;", '\xE2'},  {"&acute;", '\xB4'},
    {"&Aelig;", '\xC6'},  {"&aelig;", '\xE6'},  {"&Agrave;", '\xC0'}, {"&agrave;", '\xE0'},
    {"&amp;", '&'},       {"&Aring;", '\xC5'},  {"&aring;", '\xE5'},  {"&Atilde;", '\xC3'},
    {"&atilde;", '\xE3'}, {"&Auml;", '\xC4'},   {"&auml;", '\xE4'},   {"&brkbar;", '\xA6'},
    {"&brvbar;", '\xA6'}, {"&Ccedil;", '\xC7'}, {"&ccedil;", '\xE7'}, {"&cedil;", '\xB8'},
    {"&cent;", '\xA2'},   {"&curren;", '\xA4'}, {"&deg;", '\xB0'},    {"&divide;", '\xF7'},
    {"&Eacute;", '\xC9'}, {"&eacute;", '\xE9'}, {"&Ecirc;", '\xCA'},  {"&ecirc;", '\xEA'},
    {"&Egrave;", '\xC8'}, {"&egrave;", '\xE8'}, {"&ETH;", '\xD0'},    {"&eth;", '\xF0'},
    {"&Euml;", '\xCB'},   {"&euml;", '\xEB'},   {"&frac12;", '\xBD'}, {"&frac14;", '\xBC'},
    {"&frac34;", '\xBE'}, {"&gt;", '>'},        {"&hibar;", '\xAF'},  {"&Iacute;", '\xCD'},
    {"&iacute;", '\xED'}, {"&Icirc;", '\xCE'},  {"&icirc;", '\xEE'},  {"&iexcl;", '\xA1'},
    {"&Igrave;", '\xCC'}, {"&igrave;", '\xEC'}, {"&iquest;", '\xBF'}, {"&Iuml;", '\xCF'},
    {"&iuml;", '\xEF'},   {"&lt;", '<'},        {"&macr;", '\xAF'},   {"&micro;", '\xB5'},
    {"&middot;", '\xB7'}, {"&nbsp;", ' '},      {"&Ntilde;", '\xD1'}, {"&ntilde;", '\xF1'},
    {"&Oacute;", '\xD3'}, {"&oacute;", '\xF3'}, {"&Ocirc;", '\xD4'},  {"&ocirc;", '\xF4'},
    {"&Ograve;", '\xD2'}, {"&ograve;", '\xF2'}, {"&ordm;", '\xBA'},   {"&Oslash;", '\xD8'},
    {"&oslash;", '\xF8'}, {"&Otilde;", '\xD5'}, {"&otilde;", '\xF5'}, {"&Ouml;", '\xD6'},
    {"&ouml;", '\xF6'},   {"&para;", '\xB6'},     {"&plusmn;", '\xB1'}, {"&pound;", '\xA3'},
    {"&quot;", '"'},      {"&raquo;", '\xBB'},  {"&reg;", '\xAE'},    {"&shy;", '\xAD'},
    {"&sup1;", '\xB9'},   {"&sup2;", '\xB2'},   {"&sup3;", '\xB3'},   {"&szlig;", '\xDF'},
    {"&THORN;", '\xDE'},  {"&thorn;", '\xFE'},  {"&times;", '\xD7'},  {"&Uacute;", '\xDA'},
    {"&uacute;", '\xFA'}, {"&Ucirc;", '\xDB'},  {"&ucirc;", '\xFB'},  {"&Ugrave;", '\xD9'},
    {"&ugrave;", '\xF9'}, {"&Uuml;", '\xDC'},   {"&uuml;", '\xFC'},   {"&Yacute;", '\xDD'},
    {"&yacute;", '\xFD'}, {"&yen;", '\xA5'},    {"&yuml;", '\xFF'},   {"&#8216;", '\x91'},
    {"&#8217;", '\x92'},  {"&#8230;", '\x85'},  {"&#8220;", '\x93'},  {"&#8221;", '\x94'},
    {"&lsquo;", '\x91'},  {"&rsquo;", '\x92'},
    // The characters of 0x80-0x9F and the Latin-1 names the list above
    // leaves out, so a page's "&euro;" reads as the euro sign and not as
    // text ending at its ";".
    {"&euro;", '\x80'},   {"&sbquo;", '\x82'},  {"&fnof;", '\x83'},   {"&bdquo;", '\x84'},
    {"&hellip;", '\x85'}, {"&dagger;", '\x86'}, {"&Dagger;", '\x87'}, {"&circ;", '\x88'},
    {"&permil;", '\x89'}, {"&Scaron;", '\x8A'}, {"&lsaquo;", '\x8B'}, {"&OElig;", '\x8C'},
    {"&Zcaron;", '\x8E'}, {"&ldquo;", '\x93'},  {"&rdquo;", '\x94'},  {"&bull;", '\x95'},
    {"&ndash;", '\x96'},  {"&mdash;", '\x97'},  {"&tilde;", '\x98'},  {"&trade;", '\x99'},
    {"&scaron;", '\x9A'}, {"&rsaquo;", '\x9B'}, {"&oelig;", '\x9C'},  {"&zcaron;", '\x9E'},
    {"&Yuml;", '\x9F'},   {"&uml;", '\xA8'},    {"&apos;", '\''},     {"&AElig;", '\xC6'},
};

// Folds only through AsciiLower, so case is ignored for ASCII letters and every other byte is
// compared as is.
bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

}  // namespace

uint8_t FlagsOf(unsigned char c) { return kFlags[c]; }

bool IsSkippedBlock(std::string_view name) {
  return InAngleList("<!--><COMMENT><EMBED><OBJECT><SCRIPT><STYLE>", name);
}

bool IsInlineTag(std::string_view name) {
  return InAngleList(
      "<A><ADRESS><AREA><B><BASE><BASEFONT><BGSOUND><BIG><CITE><EM><FONT><I><KBD><LINK>"
      "<LISTING><NOBR><S><SAMP><SMALL><STRIKE><STRONG><SUB><SUP><U><VAR><XMP><SPAN>",
      name);
}

bool IsBlockControlWord(std::string_view word) {
  return InAngleList("<par><cell><row><tab><nestcell><nestrow><sect><pard><tcelld><trowd>", word);
}

bool IsSkippedDestination(std::string_view word) {
  return InAngleList("<pict><info><fonttbl><stylesheet><colortbl><objdata><objclass><generator>",
                     word);
}

bool IsFileExtension(std::string_view lower_letters) {
  // An empty input is refused first because the list holds "||", which an empty name framed as
  // "||" would match.
  if (lower_letters.empty()) return false;
  static constexpr std::string_view kList =
      "|net|com|gob|doc|txt|es|mx|htm|html|exe|dll|xml|rtf|bmp|jpe|zip||psd|pdf|rar|reg|mp|avi|"
      "dat|ttf|hlp|gid|sys|cfg|gif|pnp|wmf|wmv||wma|asf|mid|dwg|pdf|mht|ini|bad|log|tmp|drv|ocx|"
      "inf|";
  // Framing both ends rules out partial hits: "ht" becomes "|ht|", which no entry holds, while
  // "htm" becomes "|htm|" and matches.
  std::string framed = "|";
  framed.append(lower_letters);
  framed.push_back('|');
  return kList.find(framed) != std::string_view::npos;
}

std::optional<char> DecodeEntity(std::string_view entity) {
  // The exact pass runs before the case-insensitive one, so names that differ only in case, such
  // as "&Eacute;" and "&eacute;", each get their own byte; a case-insensitive pass alone would
  // return whichever comes first.
  for (const Entity& e : kEntities) {
    if (e.name == entity) return e.byte;
  }
  for (const Entity& e : kEntities) {
    if (EqualNoCase(e.name, entity)) return e.byte;
  }
  // "&#N;" and "&#xH;": only digits between "&#" (or "&#x") and ";".
  if (entity.size() < 4 || entity[1] != '#') return std::nullopt;
  const bool hex = entity[2] == 'x' || entity[2] == 'X';
  // The digits lie between the prefix and the last byte: "&#x41;" (size 6) gives substr(3, 2) =
  // "41", and "&#65;" (size 5) gives substr(2, 2) = "65".
  const std::string_view digits = entity.substr(hex ? 3 : 2, entity.size() - (hex ? 4 : 3));
  if (digits.empty()) return std::nullopt;
  uint32_t value = 0;
  for (char c : digits) {
    const int d = IsDigit(c) ? c - '0'
                  : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                : -1;
    if (d < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + static_cast<uint32_t>(d);
    // Checked after each digit, so the value never exceeds 0x10FFFF * 16 + 15 and the uint32_t
    // cannot wrap, however many digits follow.
    if (value > 0x10FFFF) return std::nullopt;
  }
  if (value == 0) return ' ';
  // Values 1 to 255 become that byte unchanged: "&#233;" yields byte 233 without consulting the
  // codec.
  if (value < 256) return static_cast<char>(value);
  unsigned char byte = 0;
  // Above 255 the codec decides, and a code point it has no byte for gives nothing.
  if (!platform::text::CodePointToCp1252(value, byte)) return std::nullopt;
  return static_cast<char>(byte);
}

bool IsEntityReference(std::string_view entity) {
  // The shortest accepted form is three bytes, "&" first and ";" last, which leaves a body of at
  // least one byte so body[0] is valid.
  if (entity.size() < 3 || entity.front() != '&' || entity.back() != ';') return false;
  const std::string_view body = entity.substr(1, entity.size() - 2);
  // True only for a non-empty string whose every byte passes, so an empty digit part, as in "&#;"
  // or "&#x;", fails.
  const auto all = [](std::string_view s, auto pred) {
    if (s.empty()) return false;
    for (char c : s) {
      if (!pred(c)) return false;
    }
    return true;
  };
  const auto ascii_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  // A named reference must start with an ASCII letter: "&1a;" is rejected while "&a1;" passes.
  if (body[0] != '#') {
    return ascii_letter(body[0]) && all(body, [&](char c) { return ascii_letter(c) || IsDigit(c); });
  }
  // After "#x" at least one hex digit must follow, and "&#xZ;" fails on the Z.
  if (body.size() > 1 && (body[1] == 'x' || body[1] == 'X')) {
    return all(body.substr(2), [](char c) {
      return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
  }
  return all(body.substr(1), [](char c) { return IsDigit(c); });
}

size_t EntityCount() { return std::size(kEntities); }

}  // namespace glosshub::parser
