/*
 * Table tests for CTextParser on plain text and HTML. They check how text splits into copied
 * markup ('c'), pieces ('s'), sentences ('t') and attribute texts ('T'), and how Rebuild writes
 * translations back. Show renders items, Parsed runs Load, SetFormat and Parse, and Translate
 * stores a translation whose '@' marks become kPlaceholder. Later tests cover format detection,
 * custom do-not-translate marks, round trips, and placeholder matching when counts differ. They
 * also cover escaping that keeps translated text from turning into markup, alt attributes, tag
 * rewriting through an IHtmlModify, and run time on long, degenerate pages.
 */
#include "glosshub/text_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glosshub/interfaces.h"
#include "platform/component/bstr.h"

namespace glosshub {
namespace {

// Items written "<letter>:<source>", the placeholder shown as "@".
std::vector<std::string> Show(const CTextParser& p) {
  std::vector<std::string> out;
  for (const CItem& item : p.Items()) {
    std::string text = item.source;
    for (char& c : text) {
      if (c == kPlaceholder) c = '@';
    }
    out.push_back(std::string(1, static_cast<char>(item.type)) + ":" + text);
  }
  return out;
}

// Returns the parser by value, so CTextParser must be movable or copyable.
CTextParser Parsed(std::string_view text, TextFormat format) {
  CTextParser p;
  p.Load(text, "id");
  p.SetFormat(format);
  p.Parse();
  return p;
}

using Items = std::vector<std::string>;

// Plain-text rules: "Dr.", "U.S." and "e.g." do not end a sentence. "?" and "!" stay in the
// sentence, while a final "." goes to the copied text. An indented line break becomes a piece that
// joins the lines, but "\r\n" before a capital and a blank line both split. Numbering such as "1.
// ", "iv) " and "2.1 " is copied. Addresses and paths become pieces, or copied text when they are
// the whole text.
TEST(CTextParserTest, TextsGiveTheirItems) {
  // HTML rules: entities the code page holds decode to bytes, others become pieces, and &#0; reads
  // as a space. A single &nbsp; is a piece, while a double one splits the sentence. Script bodies
  // are copied whole. Unknown tags such as <VLM x> stay in the sentence. An alt value becomes a
  // 'T' item that comes before its tag, and the tag keeps a placeholder where the value was.
  const struct {
    TextFormat format;
    std::string text;
    Items items;
  } cases[] = {
      {kFormatPlain, "Hello world. Next one.", {"t:Hello world", "c:. ", "t:Next one", "c:."}},
      {kFormatPlain, "Where is it? Here.", {"t:Where is it?", "c: ", "t:Here", "c:."}},
      {kFormatPlain, "one\n  two", {"s:\n  ", "t:one@two"}},
      {kFormatPlain, "one\r\nTwo", {"t:one", "c:\r\n", "t:Two"}},
      {kFormatPlain, "one\n\ntwo", {"t:one", "c:\n\n", "t:two"}},
      {kFormatPlain, "Dr. Smith arrived.", {"t:Dr. Smith arrived", "c:."}},
      {kFormatPlain, "U.S. Army", {"t:U.S. Army"}},
      {kFormatPlain, "Open readme.txt now", {"t:Open readme.txt now"}},
      {kFormatPlain, "e.g. this", {"t:e.g. this"}},
      {kFormatPlain, "See http://a.b/c now", {"s:http://a.b/c", "t:See @ now"}},
      // An address is one unit the engine does not see: no cut at "://",
      // "?" or "~"; punctuation after it is the sentence's.
      {kFormatPlain, "See https://example.com/a_b/c~d?x=1 now.",
       {"s:https://example.com/a_b/c~d?x=1", "t:See @ now", "c:."}},
      {kFormatPlain, "Is it at ftp://h.org/x? Yes.",
       {"s:ftp://h.org/x", "t:Is it at @?", "c: ", "t:Yes", "c:."}},
      {kFormatPlain, "Write (mailto:a@b.org) now", {"s:mailto:a@b.org", "t:Write (@) now"}},
      {kFormatPlain, "Open C:\\Users\\dog-1 now", {"s:C:\\Users\\dog-1", "t:Open @ now"}},
      {kFormatPlain, "http://a.b/c", {"c:http://a.b/c"}},
      {kFormatPlain, "Go to http://a.b/c", {"s:http://a.b/c", "t:Go to @"}},
      {kFormatHtml, "<p>Go to http://a.b/c?x=1&amp;y=2 today.</p>",
       {"c:<p>", "s:http://a.b/c?x=1&amp;y=2", "t:Go to @ today", "c:.</p>"}},
      {kFormatPlain, "Open C:\\dir now", {"s:C:\\dir", "t:Open @ now"}},
      {kFormatPlain, "Note: this", {"t:Note", "c:: ", "t:this"}},
      {kFormatPlain, "1. First point", {"c:1. ", "t:First point"}},
      {kFormatPlain, "iv) Item", {"c:iv) ", "t:Item"}},
      {kFormatPlain, "2.1 Scope", {"c:2.1 ", "t:Scope"}},
      {kFormatPlain, "He said \"yes\" and left", {"t:He said \"yes\" and left"}},
      {kFormatPlain, "Stop! Go", {"t:Stop!", "c: ", "t:Go"}},
      {kFormatPlain, "ab\tCd", {"t:ab", "c:\t", "t:Cd"}},
      {kFormatPlain, "a\tB", {"c:a\t", "t:B"}},  // a tab makes a numbering prefix
      {kFormatPlain, "[do not] translate this", {"c:[", "c:do not]", "t: translate this"}},
      {kFormatPlain,
       "Hello [one two. Next] three.",
       {"t:Hello ", "c:[one two", "c:. ", "c:Next]", "t: three", "c:."}},
      {kFormatPlain, "", {}},
      {kFormatPlain, "   ", {"c:   "}},
      {kFormatHtml,
       "<p>Click <b>here</b> now.</p>",
       {"c:<p>", "s:<b>", "s:</b>", "t:Click @here@ now", "c:.</p>"}},
      {kFormatHtml, "<img alt=\"Logo\" src=\"a.gif\">", {"T:Logo", "c:<img alt=\"@\" src=\"a.gif\">"}},
      {kFormatHtml, "<img ALT = Logo src=a.gif>", {"T:Logo", "c:<img ALT = @ src=a.gif>"}},
      {kFormatHtml, "<p>AT&T rocks</p>", {"c:<p>", "t:AT&T rocks", "c:</p>"}},
      {kFormatHtml, "<p>&Aacute;gil &aacute;rbol &AMP; co</p>",
       {"c:<p>", "t:\xC1gil \xE1rbol & co", "c:</p>"}},
      {kFormatHtml, "<p>One&nbsp;&nbsp;two</p>", {"c:<p>", "t:One", "c:&nbsp;&nbsp;", "t:two", "c:</p>"}},
      {kFormatHtml, "<p>The <VLM x>casa</VLM> is red.</p>",
       {"c:<p>", "t:The <VLM x>casa</VLM> is red", "c:.</p>"}},
      {kFormatHtml, "<script>if (a<b) x=\"</p>\";</script><p>Hello.</p>",
       {"c:<script>if (a<b) x=\"</p>\";</script><p>", "t:Hello", "c:.</p>"}},
      {kFormatHtml, "<p>Hi.</p>", {"c:<p>", "t:Hi.", "c:</p>"}},  // short capitalised word
      {kFormatHtml, "<!-- a > b --><p>Hi</p>", {"c:<!-- a > b --><p>", "t:Hi", "c:</p>"}},
      {kFormatHtml, "x <y", {"t:x <y"}},
      {kFormatHtml, "<p>a&#0;b</p>", {"c:<p>", "t:a b", "c:</p>"}},
      {kFormatHtml, "<p>2 &times; 3 \xD7 4</p>", {"c:<p>", "s:&times;", "s:@", "t:2 @ 3 @ 4", "c:</p>"}},
      {kFormatHtml, "<p>line\nbreak</p>", {"c:<p>", "t:line break", "c:</p>"}},
      // Entities the code page has are characters; one it lacks is a unit
      // (a piece), so its ";" ends nothing.
      {kFormatHtml, "<p>It costs 5&euro; in &#321;&oacute;d&#378; today&hellip;</p>",
       {"c:<p>", "s:&#321;", "s:&#378;", "t:It costs 5\x80 in @\xF3" "d@ today", "c:&hellip;</p>"}},
      {kFormatHtml, "<p>&#x20AC;&#8364;&#128;&para;</p>", {"c:<p>", "t:\x80\x80\x80\xB6", "c:</p>"}},
      {kFormatHtml, "<p>Two&nbsp;houses</p>", {"c:<p>", "s:&nbsp;", "t:Two@houses", "c:</p>"}},
      {kFormatHtml, "<pre>one  two\n   three four</pre>",
       {"c:<pre>", "s:  ", "s:\n   ", "t:one@two@three four", "c:</pre>"}},
  };
  // Shown with the input text, so a failing case names itself.
  for (const auto& c : cases) {
    EXPECT_EQ(Show(Parsed(c.text, c.format)), c.items) << c.text;
  }
}

TEST(CTextParserTest, FormatIsDetectedAfterLeadingBytes) {
  // Leading blanks, line breaks and byte 0x85 are skipped before the format is checked. The RTF
  // check ignores case, and a truncated "{\\rt" is plain text.
  EXPECT_EQ(CTextParser::DetectFormat("  \x85\n<p>x"), kFormatHtml);
  EXPECT_EQ(CTextParser::DetectFormat("\r\n{\\RTF1 x}"), kFormatRtf);
  EXPECT_EQ(CTextParser::DetectFormat("x<p>"), kFormatPlain);
  EXPECT_EQ(CTextParser::DetectFormat("   "), kFormatPlain);
  EXPECT_EQ(CTextParser::DetectFormat("{\\rt"), kFormatPlain);
  CTextParser p;
  // The length 6 keeps the embedded NUL in the string.
  p.Load(std::string("<p>a\0b", 6), "x");
  EXPECT_EQ(p.Text(), "<p>a") << "a text ends at its first NUL";
}

TEST(CTextParserTest, MarksThatAreTheSameText) {
  CTextParser p;
  p.SetNotTranslateMarks("|", "|");
  p.Load("|keep| this", "x");
  p.Parse();
  // At the start of the text, the opening mark is copied alone, and the marked text with its
  // closing mark is copied next.
  EXPECT_EQ(Show(p), (Items{"c:|", "c:keep|", "t: this"}));
  p.Load("a |b| c", "x");
  p.Parse();
  EXPECT_EQ(Show(p), (Items{"t:a |b| c"})) << "inside a sentence the engine sees the marks";
  // Empty marks are ignored, so the earlier "|" stays in effect.
  p.SetNotTranslateMarks("", "");
  EXPECT_EQ(p.BeginMark(), "|");
}

// A sentence's translation with "@" for placeholders.
void Translate(CTextParser& p, size_t index, std::string text) {
  for (char& c : text) {
    if (c == '@') c = kPlaceholder;
  }
  p.Items()[index].translation = text;
}

TEST(CTextParserTest, UntranslatedTextsComeBackAsTheyWere) {
  const struct {
    TextFormat format;
    const char* text;
  } cases[] = {
      {kFormatHtml, "<p>Click <b>here</b> now.</p>"},
      {kFormatHtml, "<p>&lt;script&gt; hi</p>"},
      {kFormatHtml, "<p>AT&T &amp; co &QUOT;q&quot; &#65;</p>"},
      {kFormatHtml, "<p>&eacute;t&eacute; &euro;5 &#321;&oacute;d&#378;</p>"},
      {kFormatHtml, "<p>line\r\n  break&nbsp;x</p><pre>a  b\n\tc</pre>"},
      {kFormatHtml, "<p>2 &times; 3 is <b>six</b>.</p>"},
      {kFormatHtml, "<img alt=\"Logo\"><img alt=Logo src=x>"},
      {kFormatHtml, "<p><b>John</b>'s <i>dog</i> <b>\xD7</b> \xD7 <i> \xD7 </i>.</p>"},
      {kFormatPlain, "one\n  two. [keep] Three. []"},
      {kFormatPlain, "a < b & c"},
      {kFormatRtf, "{\\rtf1 don\\u8217?t \\'e9t\\'e9\r\n{\\b x} y\\~z.\\par}"},
  };
  for (const auto& c : cases) {
    CTextParser p = Parsed(c.text, c.format);
    EXPECT_EQ(p.Rebuild(), c.text);
    // A translation that is the source itself changes nothing either.
    for (CItem& item : p.Items()) {
      // Attribute texts get the identity translation too, so alt values must round-trip as well.
      if (item.type == kItemSentence || item.type == kItemAttribute) item.translation = item.source;
    }
    EXPECT_EQ(p.Rebuild(), c.text);
  }
}

// What a translation looks like once written: entities as the page wrote
// them, and no blank where the source had none beside its markup.
TEST(CTextParserTest, TranslationsKeepTheSourcesEntitiesAndWhiteSpace) {
  const struct {
    TextFormat format;
    const char* text;
    const char* translation;  // of the first sentence, "@" for placeholders
    const char* rebuilt;
  } cases[] = {
      {kFormatHtml, "<p>The house is <i>red</i> now.</p>", "La casa es @ roja @ ahora",
       "<p>La casa es <i>roja</i> ahora.</p>"},
      {kFormatHtml, "<p>See <a href=\"x\">the shop</a> now.</p>", "Ver @ la tienda @ ahora",
       "<p>Ver <a href=\"x\">la tienda</a> ahora.</p>"},
      {kFormatRtf, "{\\rtf1 The {\\b house} is red.\\par}", "La @ casa @ es roja",
       "{\\rtf1 La {\\b casa} es roja.\\par}"},
      {kFormatHtml, "<p>Two&nbsp;houses here.</p>", "Dos @ casas aqu\xED",
       "<p>Dos&nbsp;casas aqu\xED.</p>"},
      {kFormatHtml, "<p>It costs 5&euro; in &#321;&oacute;d&#378; today&hellip;</p>",
       "Cuesta 5\x80 en @ \xF3" "d @ hoy", "<p>Cuesta 5&euro; en &#321;&oacute;d&#378; hoy&hellip;</p>"},
      {kFormatHtml, "<pre>one  two\n   three</pre>", "uno @ dos @ tres", "<pre>uno  dos\n   tres</pre>"},
      {kFormatPlain, "one\n  two", "uno @ dos", "uno\n  dos"},
      {kFormatHtml, "<p>It is 2 \xD7 <b>3</b> \xD7 4 <b> \xD7 </b> ok.</p>",
       "Es 2 @ 3 @ 4 @ bien", "<p>Es 2 \xD7 <b>3</b> \xD7 4 <b> \xD7 </b> bien.</p>"},
  };
  for (const auto& c : cases) {
    CTextParser p = Parsed(c.text, c.format);
    size_t t = 0;
    while (t < p.Items().size() && p.Items()[t].type != kItemSentence) ++t;
    // ASSERT leaves the whole test, so a case without a sentence stops the later cases.
    ASSERT_LT(t, p.Items().size()) << c.text;
    Translate(p, t, c.translation);
    // Entities come back as the source wrote them, so the translation's 0x80 byte becomes &euro;.
    // Blanks next to a placeholder disappear when the source had none beside its markup: "es @
    // roja @ ahora" gives "es <i>roja</i> ahora".
    EXPECT_EQ(p.Rebuild(), c.rebuilt) << c.text;
  }
}

TEST(CTextParserTest, TranslationsTakeThePiecesInOrder) {
  CTextParser p = Parsed("<p>Click <b>here</b> now.</p>", kFormatHtml);
  // The items are <p>, <b>, </b>, the sentence and ".</p>", so index 3 is the sentence.
  ASSERT_EQ(p.Items().size(), 5u);
  Translate(p, 3, "Haga clic @aqu\xED@ ahora");
  EXPECT_EQ(p.Rebuild(), "<p>Haga clic <b>aqu\xED</b> ahora.</p>");
  // Fewer placeholders: the pieces left are appended, nothing is lost.
  Translate(p, 3, "Haga clic aqu\xED");
  // With no placeholders, both pieces are appended in order after the translation.
  EXPECT_EQ(p.Rebuild(), "<p>Haga clic aqu\xED<b></b>.</p>");
  // More: a placeholder without a piece is dropped.
  Translate(p, 3, "@Haga@ clic@ aqu\xED@");
  // Placeholders take pieces from left to right. The first two get <b> and </b>, and the last two
  // have nothing left to take.
  EXPECT_EQ(p.Rebuild(), "<p><b>Haga</b> clic aqu\xED.</p>");
  // Decoded markup in a translation stays text.
  Translate(p, 3, "<script>alert(1)</script> & @x@");
  EXPECT_EQ(p.Rebuild(), "<p>&lt;script&gt;alert(1)&lt;/script&gt; &amp; <b>x</b>.</p>");
  Translate(p, 3, "<vlm a>x</VLM> &amp; @y@");
  // Translations are decoded text, so a typed "&amp;" is escaped again to "&amp;amp;". A "<vlm"
  // that was not a tag in the source is escaped.
  EXPECT_EQ(p.Rebuild(), "<p>&lt;vlm a&gt;x&lt;/VLM&gt; &amp;amp; <b>y</b>.</p>");
}

// A translated page holds as markup only what the page held as markup: text
// the page escaped stays text, whatever the engine makes of it, and the
// engine's meaning tags go back only as the engine writes them, where the
// sentence held them as tags and no "<" as text.
TEST(CTextParserTest, TranslationsNeverTurnTextIntoMarkup) {
  const struct {
    const char* text;
    const char* translation;  // of the first sentence
    const char* rebuilt;
  } cases[] = {
      {"<p>The house &lt;vlm tabindex='1' autofocus onfocus='alert(document.domain)'&gt;is big.</p>",
       "La casa <vlm tabindex='1' autofocus onfocus='alert (document.domain)'>es grande",
       "<p>La casa &lt;vlm tabindex='1' autofocus onfocus='alert (document.domain)'&gt;es grande.</p>"},
      {"<p>The house &lt;vlm nMean=1&gt;is&lt;/vlm&gt; big.</p>",
       "La casa <vlm nMean=\"1\">es</vlm> grande",
       "<p>La casa &lt;vlm nMean=\"1\"&gt;es&lt;/vlm&gt; grande.</p>"},
      {"<p>Write A&amp;B here.</p>", "Escriba A&B &lt;b&gt; aqu\xED",
       "<p>Escriba A&amp;B &amp;lt;b&amp;gt; aqu\xED.</p>"},
      // The engine's tags read as markup go back as tags.
      {"<p>The house <vlm nMean=\"1\">is</vlm> big.</p>", "La casa <vlm nMean=\"1\">es</vlm> grande",
       "<p>La casa <vlm nMean=\"1\">es</vlm> grande.</p>"},
      // ... in the engine's forms only.
      {"<p>The house <vlm nMean=\"1\">is</vlm> big.</p>",
       "La casa <vlm nMean=\"1\" onfocus=x>es</VLM> grande",
       "<p>La casa &lt;vlm nMean=\"1\" onfocus=x&gt;es&lt;/VLM&gt; grande.</p>"},
      // A sentence that held a "<" as text as well keeps none.
      {"<p>A <vlm nMean=\"1\">b</vlm> x &lt; c.</p>", "Un <vlm nMean=\"1\">b</vlm> x < c",
       "<p>Un &lt;vlm nMean=\"1\"&gt;b&lt;/vlm&gt; x &lt; c.</p>"},
  };
  for (const auto& c : cases) {
    CTextParser p = Parsed(c.text, kFormatHtml);
    size_t t = 0;
    while (t < p.Items().size() && p.Items()[t].type != kItemSentence) ++t;
    ASSERT_LT(t, p.Items().size()) << c.text;
    Translate(p, t, c.translation);
    // The source "<" escaped as text stays escaped even when the translation contains an engine
    // tag. Real vlm tags return as tags only in the exact form the engine writes and only when the
    // sentence held no escaped "<". An extra attribute or an upper-case closing tag makes them
    // text.
    EXPECT_EQ(p.Rebuild(), c.rebuilt) << c.text;
  }
}

TEST(CTextParserTest, TheLetterTimesKeepsItsPlace) {
  // The raw 0xD7 byte equals the placeholder value, so it becomes the sentence's first piece,
  // ahead of <b>.
  CTextParser p = Parsed("<p>2 \xD7 3 is <b>six</b>.</p>", kFormatHtml);
  // The closing tag ends the sentence, so it goes back to the markup.
  EXPECT_EQ(Show(p), (Items{"c:<p>", "s:@", "s:<b>", "t:2 @ 3 is @six", "c:</b>.</p>"}));
  Translate(p, 3, "2 @ 3 son @seis");
  EXPECT_EQ(p.Rebuild(), "<p>2 \xD7 3 son <b>seis</b>.</p>");
  // A literal 0xD7 in a tag's text is no alt slot.
  CTextParser q = Parsed("<img title=\"\xD7\" alt=\"a\">", kFormatHtml);
  // Item 0 is the alt's 'T' item, because attribute items come before the copied tag.
  q.Items()[0].translation = "b";
  EXPECT_EQ(q.Rebuild(), "<img title=\"\xD7\" alt=\"b\">");
}

TEST(CTextParserTest, AltTranslationsAreEscapedAndQuoted) {
  CTextParser p = Parsed("<img alt=\"Logo\"><img alt=Logo src=x>", kFormatHtml);
  ASSERT_EQ(Show(p), (Items{"T:Logo", "T:Logo", "c:<img alt=\"@\"><img alt=@ src=x>"}));
  p.Items()[0].translation = "Lo\"go";
  p.Items()[1].translation = "it's <b>";
  // A quote becomes &quot; and an apostrophe becomes &#39;. The unquoted alt value is written back
  // inside double quotes.
  EXPECT_EQ(p.Rebuild(), "<img alt=\"Lo&quot;go\"><img alt=\"it&#39;s &lt;b&gt;\" src=x>");
}

TEST(CTextParserTest, FortyPiecesInOneSentence) {
  std::string text = "<p>";
  // Twenty repetitions with two tags each give 40 pieces, all in the single sentence before "end".
  for (int i = 0; i < 20; ++i) text += "w<b>x</b>y ";
  text += "end</p>";
  CTextParser p = Parsed(text, kFormatHtml);
  size_t pieces = 0;
  for (const CItem& item : p.Items()) pieces += item.type == kItemPiece;
  EXPECT_EQ(pieces, 40u);
  EXPECT_EQ(p.Rebuild(), text);
}

// Records ModifyTag calls and writes <b> as <strong>.
class FakeModify final : public IHtmlModify {
 public:
  HRESULT QueryInterface(const IID&, void**) override { return platform::component::E_NOINTERFACE; }
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  HRESULT SetOptions(int32_t) override { return 0; }
  HRESULT SetInfo(BSTR, int32_t) override { return 0; }
  HRESULT AddTrdDomain(BSTR) override { return 0; }
  HRESULT AddChgBase(BSTR, BSTR) override { return 0; }
  HRESULT AddRE(BSTR, BSTR, BSTR) override { return 0; }
  HRESULT ClearSetting() override { return 0; }
  HRESULT Initialize() override {
    ++initialized;
    return 0;
  }
  // Records "name|tag|end". When the name is "B", frees the tag string it received and writes a
  // <strong> tag in its place.
  HRESULT ModifyTag(BSTR name, BSTR* tag, VARIANT_BOOL end) override {
    const std::string n = platform::component::BstrToAnsi(name);
    calls.push_back(n + "|" + platform::component::BstrToAnsi(*tag) + "|" + (end ? "end" : ""));
    if (n == "B") {
      platform::component::BstrFree(*tag);
      *tag = platform::component::BstrFromAnsi(end ? "</strong>" : "<strong>");
    }
    return 0;
  }
  int initialized = 0;
  std::vector<std::string> calls;
};

// Tag names reach ModifyTag in upper case ("P" for both <p class=x> and </P>), and the end flag is
// set only for closing tags.
TEST(CTextParserTest, ModifyTagRewritesTagsAndInitializeRunsAtEveryParse) {
  FakeModify modify;
  CTextParser p;
  p.SetHtmlModify(&modify);
  p.Load("<p class=x>Hi <b>there</b>.</P>", "x");
  p.Parse();
  EXPECT_EQ(modify.initialized, 1);
  EXPECT_EQ(p.Rebuild(), "<p class=x>Hi <strong>there</strong>.</P>");
  EXPECT_NE(std::find(modify.calls.begin(), modify.calls.end(), "P|<p class=x>|"),
            modify.calls.end());
  EXPECT_NE(std::find(modify.calls.begin(), modify.calls.end(), "P|</P>|end"),
            modify.calls.end());
  p.Parse();
  // A second Parse calls Initialize again.
  EXPECT_EQ(modify.initialized, 2);
}

TEST(CTextParserTest, LargePagesParseInLinearTime) {
  // Unclosed blocks and "<" without ">" repeated many times: each search is
  // remembered, so this finishes at once instead of in quadratic time.
  std::string page;
  // Twenty thousand unclosed <script> blocks, each with a stray "<" and quote.
  for (int i = 0; i < 20000; ++i) page += "<script>x < y a\"> ";
  CTextParser p = Parsed(page, kFormatHtml);
  EXPECT_FALSE(p.Items().empty());
  std::string angles(200000, '<');
  CTextParser q = Parsed(angles + "a", kFormatHtml);
  // A run of 200000 '<' with no '>' must still rebuild byte for byte.
  EXPECT_EQ(q.Rebuild(), angles + "a");
}

}  // namespace
}  // namespace glosshub
