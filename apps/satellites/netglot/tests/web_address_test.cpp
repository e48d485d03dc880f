// Page addresses and the readers of outside text: tables of cases.

#include "netglot/web_address.h"

#include <gtest/gtest.h>

#include "netglot/page_text.h"

namespace netglot {
namespace {

// DecodeUrlPath rewrites the string in place. Hex digits match in either case ("%6a" and "%6A"
// both give 'j'). An escape that is cut short or not hex stays as written ("%4", "%zz%", "100%").
// Each '|' becomes ':' and one leading backslash is dropped. Decoding runs only once, so
// "%25%32%30" gives "%20" and not a space.
TEST(WebAddressTest, DecodeUrlPath) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"a%20b", "a b"},      {"%41%6a%6A", "Ajj"},  {"100%", "100%"},   {"%4", "%4"},
      {"%zz%", "%zz%"},      {"\\C|\\x", "C:\\x"},  {"\\\\srv", "\\srv"}, {"a|b|", "a:b:"},
      {"%25%32%30", "%20"},  {"", ""},
  };
  for (const Case& c : cases) {
    // Tags any failure with the input, so the failing table row can be found.
    SCOPED_TRACE(c.in);
    std::string text = c.in;
    DecodeUrlPath(text);
    EXPECT_EQ(text, c.out);
  }
}

TEST(WebAddressTest, ParseUrlAndResultExtensions) {
  struct Case {
    const char* address;
    int service;
    const char* server;
    const char* object;
  } cases[] = {
      {"http://Host:8080/d/p.htm?q#f", kServiceHttp, "Host:8080", "/d/p.htm?q#f"},
      {"HTTPS://h", kServiceHttps, "h", "/"},
      {"https://h?x=1", kServiceHttps, "h", "/?x=1"},
      {"ftp://f/x.txt", kServiceFtp, "f", "/x.txt"},
      {"gopher://g/1", kServiceGopher, "g", "/1"},
      {"file:///C|/dir/p.htm", kServiceFile, "", "/C|/dir/p.htm"},
      {"page.htm", kServiceUnknown, "", "page.htm"},
      {"mailto:x@y", kServiceUnknown, "", "mailto:x@y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    const UrlParts parts = ParseUrl(c.address);
    EXPECT_EQ(parts.service, c.service);
    EXPECT_EQ(parts.server, c.server);
    EXPECT_EQ(parts.object, c.object);
  }
  // Only .htm, .html and .txt are kept, lowercased. Anything else, including "" and ".", maps to
  // ".htm".
  struct Ext {
    const char* in;
    const char* out;
  } exts[] = {
      {".htm", ".htm"}, {".HTML", ".html"}, {".Txt", ".txt"}, {".asp", ".htm"}, {".ASP", ".htm"},
      {".hta", ".htm"}, {".js", ".htm"},    {".exe", ".htm"}, {".sh", ".htm"},  {".desktop", ".htm"},
      {"", ".htm"},     {".", ".htm"},
  };
  for (const Ext& e : exts) EXPECT_EQ(ResultExtension(e.in), e.out) << e.in;
}

// SplitPagePath cuts the object in place at its first '?' or '#'. It returns the last path
// segment, decoded; "/" yields an empty name.
TEST(WebAddressTest, SplitPagePathCutsFragmentsAndQueries) {
  struct Case {
    const char* object;
    const char* rest;
    const char* name;
  } cases[] = {
      {"/d/p.htm#top", "/d/p.htm", "p.htm"},
      {"/d/p.asp?a=1", "/d/p.asp", "p.asp"},
      {"/d/p.htm?a#b", "/d/p.htm", "p.htm"},
      {"/d/My%20Page.htm", "/d/My%20Page.htm", "My Page.htm"},
      {"/", "/", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    std::string object = c.object;
    EXPECT_EQ(SplitPagePath(object), c.name);
    EXPECT_EQ(object, c.rest);
  }
  // The name here is 1004 characters long, and the result is exactly kMaxShownName long.
  std::string longer = "/" + std::string(1000, 'n') + ".htm";
  EXPECT_EQ(SplitPagePath(longer).size(), kMaxShownName);  // shortened, not refused
}

// A leading quote is dropped. The text then ends at a "," that lies past the first character, else
// at a NUL or at the end. A trailing quote with no "," after it stays.
TEST(WebAddressTest, WindowInfoReply) {
  struct Case {
    std::string data;
    std::string address;
  } cases[] = {
      {std::string("\"http://h/p.htm\",\"Title\"\0", 26), "http://h/p.htm"},
      {"\"http://h/p.htm\"", "http://h/p.htm\""},
      {"http://h/", "http://h/"},
      {"\"\",\"x\"", "\",\"x\""},  // the cut must lie after the start
      {"", ""},
      {std::string("\"a\0b\",\"", 7), "a"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadWindowInfoReply(c.data), c.address) << c.data;
  // A reply that fills the buffer is ended inside it.
  const std::string full = "\"" + std::string(600, 'u');
  // Of a buffer of kMaxWindowInfoBytes, the dropped quote and one more byte are not part of the
  // result.
  EXPECT_EQ(ReadWindowInfoReply(full), std::string(kMaxWindowInfoBytes - 2, 'u'));
}

// Only FRAME tags are taken. The tag name and SRC match in any case, and spaces may follow '<' and
// surround '='. IFRAME, single-quoted or unquoted values, XSRC and a SRC after the tag has closed
// are all skipped. The positions point at the opening double quote, from which FrameValueAt reads.
TEST(WebAddressTest, FrameSources) {
  const std::string page =
      "<frameset><FRAME SRC=\"a.htm\"><frame name=x src = \"b.htm\">"
      "<  frame src=\"c.htm\"><IFRAME SRC=\"i.htm\"><FRAME SRC='s.htm'><FRAME SRC=u.htm>"
      "<FRAME XSRC=\"n.htm\"><FRAME name=\"y\">SRC=\"late.htm\"";
  const auto quotes = FindFrameSources(page);
  std::vector<std::string> values;
  for (size_t q : quotes) values.emplace_back(FrameValueAt(page, q));
  EXPECT_EQ(values, (std::vector<std::string>{"a.htm", "b.htm", "c.htm"}));

  std::string text = "<FRAME SRC=\"one\"><FRAME SRC=\"two>";
  std::vector<std::string> order;
  // The callback runs from the last value to the first, so a replacement of a different length
  // never moves a position still to be visited. The count of rewritten values is returned. A value
  // with no closing quote ends at '>', and no quote is added to it.
  EXPECT_EQ(RewriteFrameSources(text, [&](const std::string& v) {
              order.push_back(v);
              return "[" + v + "]";
            }),
            2u);
  EXPECT_EQ(order, (std::vector<std::string>{"two", "one"}));
  EXPECT_EQ(text, "<FRAME SRC=\"[one]\"><FRAME SRC=\"[two]>");
  // Two tags that reach one SRC give it once.
  EXPECT_EQ(FindFrameSources("<FRAME SR<FRAME SRC=\"c\">").size(), 1u);
  // A tag without its ">" ends the search.
  EXPECT_TRUE(FindFrameSources("<FRAME SRC=\"x\"").empty());
}

}  // namespace
}  // namespace netglot
