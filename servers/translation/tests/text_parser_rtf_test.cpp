/*
 * Checks how CTextParser splits RTF into items and how it writes them back. ShowRtf forces the RTF
 * format and renders each item as its type letter, a colon and its source, with kPlaceholder shown
 * as '@'. The table tests compare those renderings. Other tests rebuild texts unchanged, with
 * identity translations or real ones. One replays every fuzz seed of the parser. Another reads
 * rebuilt output back through parser::Scanner to confirm that braces balance and that translations
 * decode as written. The last test checks the platform RTF escaping functions byte by byte and for
 * characters outside the code page.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "glosshub/text_parser.h"
#include "platform/text/rtf_escape.h"
#include "scanner.h"

namespace glosshub {
namespace {

using Items = std::vector<std::string>;

// The letter is the item's type enum cast to char. Pieces hidden inside a sentence appear in its
// source as kPlaceholder, so '@' marks their places.
Items ShowRtf(std::string_view text) {
  CTextParser p;
  p.Load(text, "id");
  // Set after Load, so RTF is used whatever the text's leading bytes would suggest.
  p.SetFormat(kFormatRtf);
  p.Parse();
  Items out;
  for (const CItem& item : p.Items()) {
    std::string t = item.source;
    for (char& c : t) {
      if (c == kPlaceholder) c = '@';
    }
    out.push_back(std::string(1, static_cast<char>(item.type)) + ":" + t);
  }
  return out;
}

TEST(CTextParserRtfTest, RtfTextsGiveTheirItems) {
  const struct {
    std::string text;
    Items items;
  } cases[] = {
      {"{\\rtf1 Hello world.\\par Next one.}",
       {"c:{\\rtf1 ", "t:Hello world", "c:.\\par ", "t:Next one", "c:.}"}},
      {"{\\rtf1 Make it {\\b bold} now.}",
       {"c:{\\rtf1 ", "s:{\\b ", "s:}", "t:Make it @bold@ now", "c:.}"}},
      {"{\\rtf1 {1.\\tab }First point.}", {"c:{\\rtf1 {1.\\tab }", "t:First point", "c:.}"}},
      {"{\\rtf1 don\\u8217?t stop}", {"c:{\\rtf1 ", "t:don\x92t stop", "c:}"}},
      {"{\\rtf1 Costs \\u8364?5 now}", {"c:{\\rtf1 ", "t:Costs \x80" "5 now", "c:}"}},
      {"{\\rtf1 a\\u-4064?b}", {"c:{\\rtf1 ", "s:\\u-4064?", "t:a@b", "c:}"}},
      {"{\\rtf1\\uc0 caf\\u233 ok}", {"c:{\\rtf1\\uc0 ", "t:caf\xE9ok", "c:}"}},
      {"{\\rtf1\\uc2 caf\\u233\\'e9\\'e9ok}", {"c:{\\rtf1\\uc2 ", "t:caf\xE9ok", "c:}"}},
      {"{\\rtf1 non\\_breaking and hyphen\\-ation}",
       {"c:{\\rtf1 ", "s:\\_", "s:\\-", "t:non@breaking and hyphen@ation", "c:}"}},
      {"{\\rtf1 a\\~b caf\\'e9 ok}", {"c:{\\rtf1 ", "t:a b caf\xE9 ok", "c:}"}},
      {"{\\rtf1 Text {\\*\\shpinst {\\sp{\\sn posh}{\\sv 2}}} more.}",
       {"c:{\\rtf1 ", "s:{\\*\\shpinst {\\sp{\\sn posh}{\\sv 2}}}", "t:Text @ more", "c:.}"}},
      {"{\\rtf1 A {\\sp{\\sn shapeType}{\\sv 202}} b.}",
       {"c:{\\rtf1 ", "s:{\\sp{\\sn shapeType}{\\sv 202}}", "t:A @ b", "c:.}"}},
      {"{\\rtf1 Pic {\\pict\\bin4 }}{x} here.}",
       {"c:{\\rtf1 ", "s:{\\pict\\bin4 }}{x}", "t:Pic @ here", "c:.}"}},
      // \bin data never reaches past the text's end: the group stays unclosed.
      {"{\\rtf1 Pic {\\pict\\bin999999 x}",
       {"c:{\\rtf1 ", "s:{\\pict\\bin999999 ", "t:Pic @x", "c:}"}},
      {"{\\rtf1 Open C:\\\\temp now.}", {"c:{\\rtf1 ", "s:C:\\\\temp", "t:Open @ now", "c:.}"}},
      {"{\\rtf1 A {\\fonttbl x", {"c:{\\rtf1 ", "s:{\\fonttbl ", "t:A @x"}},
      {"{\\rtf1 Name\tValue}", {"c:{\\rtf1 ", "t:Name", "c:\t", "t:Value", "c:}"}},
      {"{\\rtf1 Name\tvalue}", {"c:{\\rtf1 ", "t:Name\tvalue", "c:}"}},
      {"{\\rtf1 {end\\", {"c:{\\rtf1 {", "t:end", "c:\\"}},  // a lone "\\" at the very end
  };
  // Streaming the text makes a failing case name its input.
  for (const auto& c : cases) EXPECT_EQ(ShowRtf(c.text), c.items) << c.text;
}

// A raw byte 0xD7 is the placeholder's value; standing as the fallback of
// a \u control it is still the document's byte, never a placeholder.
TEST(CTextParserRtfTest, AFallbackByteLikeThePlaceholderStaysInPlace) {
  const std::string texts[] = {
      "{\\rtf1 a \\tan\\u82\xD7" "b c}",
      "{\\rtf1\\uc1 Make it \\u82\xD7 now C:\\\\x end.}",
      "{\\rtf1\\uc2 caf\\u233\xD7\xD7 ok.}",
  };
  for (const std::string& text : texts) {
    CTextParser p;
    p.Load(text, "id");
    p.Parse();
    EXPECT_EQ(p.Rebuild(), text);
    // A translation that is the source itself changes nothing either.
    for (CItem& item : p.Items()) {
      if (item.type == kItemSentence) item.translation = item.source;
    }
    EXPECT_EQ(p.Rebuild(), text);
  }
  // Translated, the path stays after the word it followed.
  CTextParser p;
  p.Load(texts[1], "id");
  p.Parse();
  for (CItem& item : p.Items()) {
    // The '@' loop touches every item, but only sentence translations were set here. The other
    // items' translations stay empty.
    if (item.type == kItemSentence) item.translation = "Hazlo @ ahora @ fin";
    for (char& c : item.translation) {
      if (c == '@') c = kPlaceholder;
    }
  }
  EXPECT_EQ(p.Rebuild(), "{\\rtf1\\uc1 Hazlo \\u82\xD7 ahora C:\\\\x fin.}");
}

// Every seed of the parser's fuzz target, read as the target reads it (the
// first byte chooses the format), comes back unchanged when rebuilt.
TEST(CTextParserRtfTest, TheFuzzSeedsComeBackUnchanged) {
  size_t seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(GLOSSHUB_PARSER_CORPUS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.empty()) continue;
    ++seeds;
    CTextParser p;
    // Byte 0 only selects the format. The text is everything after it.
    p.Load(std::string_view(bytes).substr(1), "seed");
    // Choices 0 to 2 are used directly as TextFormat values. Choice 3 keeps the format that Load
    // detected.
    const int choice = static_cast<unsigned char>(bytes[0]) % 4;
    if (choice != 3) p.SetFormat(static_cast<TextFormat>(choice));
    p.Parse();
    // Compared with Text() rather than the raw bytes, because Load stops at the first NUL.
    EXPECT_EQ(p.Rebuild(), p.Text()) << entry.path();
  }
  // Fails if the corpus folder is empty, so a missing corpus cannot pass silently.
  EXPECT_GT(seeds, 0u);
}

TEST(CTextParserRtfTest, RebuiltTranslationsKeepBracesBalanced) {
  CTextParser p;
  p.Load("{\\rtf1 Hello {\\b world}.\\par Second.}", "id");
  p.Parse();
  std::vector<size_t> sentences;
  for (size_t k = 0; k < p.Items().size(); ++k) {
    if (p.Items()[k].type == kItemSentence) sentences.push_back(k);
  }
  ASSERT_EQ(sentences.size(), 2u);
  // Braces, a backslash and byte 0xE9 all need RTF escaping.
  p.Items()[sentences[0]].translation = "a{b}c\\d \xE9";
  p.Items()[sentences[1]].translation = "C:\\temp }";
  const std::string rebuilt = p.Rebuild();
  // The braces become \{ \}, the backslash becomes \\, and 0xE9 becomes \'e9. The {\b } group has
  // no placeholder in the translation, so it is appended after it.
  EXPECT_EQ(rebuilt, "{\\rtf1 a\\{b\\}c\\\\d \\'e9{\\b }.\\par C:\\\\temp \\}.}");
  // Braces balance, and the translations read back as written.
  parser::Scanner scanner(rebuilt, kFormatRtf, "[", "]", nullptr);
  int depth = 0;
  std::string decoded;
  for (size_t i = 0; i < rebuilt.size();) {
    const parser::Char c = scanner.ReadChar(i);
    // Escaped braces come back with decoded set, so only literal braces change the depth.
    if (!c.decoded && c.byte == '{') ++depth;
    if (!c.decoded && c.byte == '}') --depth;
    // Every character's byte is kept, so each translation must reappear as one contiguous decoded
    // run.
    decoded.push_back(c.byte);
    i = c.end;
  }
  EXPECT_EQ(depth, 0);
  EXPECT_NE(decoded.find("a{b}c\\d \xE9"), std::string::npos) << decoded;
  EXPECT_NE(decoded.find("C:\\temp }"), std::string::npos) << decoded;
}

TEST(RtfEscapeTest, EveryByteOfTheWindows1252FormReadsBackAsItself) {
  // Byte 0 is skipped. Every other byte is escaped alone and must read back as exactly one
  // character.
  for (int b = 1; b < 256; ++b) {
    const std::string escaped = platform::text::EscapeRtfCp1252(std::string(1, static_cast<char>(b)));
    parser::Scanner scanner(escaped, kFormatRtf, "[", "]", nullptr);
    const parser::Char c = scanner.ReadChar(0);
    EXPECT_EQ(c.end, escaped.size()) << b;
    if (b < 32) {
      EXPECT_TRUE(c.piece) << b;  // control bytes are pieces
    } else if (b == 0xA0) {
      // 0xA0 is written as \~, which the scanner reads back as a plain space, like the "a\~b"
      // table case.
      EXPECT_EQ(c.byte, ' ');  // \~ reads as a space
    } else {
      EXPECT_EQ(static_cast<unsigned char>(c.byte), b) << escaped;
    }
  }
  std::string out;
  // U+FF01 is 65281, above 32767, so it is written as a signed 16-bit value: 65281 - 65536 = -255.
  // U+20AC is 8364 and stays positive.
  platform::text::AppendRtfChar(out, u'\uFF01');
  platform::text::AppendRtfChar(out, u'\u20AC');
  EXPECT_EQ(out, "\\u-255?\\u8364?");
  // U+1F600 becomes the surrogate pair D83D and DE00. As signed values these are 55357 - 65536 =
  // -10179 and 56832 - 65536 = -8704, each followed by a '?' fallback.
  EXPECT_EQ(platform::text::EscapeRtfText(u"{}\\\u00E9\u00A0\U0001F600"),
            "\\{\\}\\\\\\'e9\\~\\u-10179?\\u-8704?");
}

}  // namespace
}  // namespace glosshub
