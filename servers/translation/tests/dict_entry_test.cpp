// The server's whole entry texts ("#T" types "#E" entry), read and written,
// beside the dictionary editor's model of the same format in one program.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "glossmith/dat_dic.h"
#include "glosshub/dict_entry.h"

namespace glosshub {
namespace {

TEST(DictEntryTextTest, ReadsAndWritesEntryTexts) {
  struct Case {
    std::string_view text;
    int groups;              // the parse's result
    std::string_view types;  // type codes of the groups read, joined
    std::string_view written;
  };
  const Case cases[] = {
      {R"(#TXJ#E(W=SS)?{"casa"*,@GG"hogar"}:{"azul"})", 2, "SSAA",
       R"(#TXJ#E(W=SS)?{"casa"*,@GG"hogar"}:{"azul"})"},
      {R"(#TSS#E"casas"$,SETMODO(1))", 1, "SS", R"(#TSS#E"casas"$,SETMODO(1))"},
      {R"(#TSS;GG:SS#E"a",@GG"b")", 1, "SS", R"(#TSS;GG:SS#E"a",@GG"b")"},
      {R"(#TQK#E(W=VT)?{"ir"}:{"haber"})", 2, "VTVA", R"(#TQK#E(W=VT)?{"ir"}:{"haber"})"},
      // Any quoted text is a meaning; a later one is written with its field.
      {R"(#TSS#E"x","y")", 1, "SS", R"(#TSS#E"x",@GG"y")"},
      {R"(#TSS#E"x",@[note]"y"!)", 1, "SS", R"(#TSS#E"x",@GG"y"!)"},
      // A mark belongs to its field and type: "c", written with GG, is
      // marked as a reader of the written text will find it.
      {R"(#TSS;GG:SS#E"a",@GG"b","c")", 1, "SS", R"(#TSS;GG:SS;GG:SS#E"a",@GG"b",@GG"c")"},
      // Not readable: each gives 0 and keeps the groups read before.
      {R"(#TSS#E@GG"x")", 0, "", ""},
      {R"(#TSS#E"a}b")", 0, "", ""},
      {R"(#TXJ#E(W=SS)?{"a"}:{"b}c"})", 0, "SS", R"(#TSS#E"a")"},
      {R"(#TQM#E(W=SS)?{"a"}:(W=AA)?{"b"}:(W=VT)?{"c"}:(W=VI)?{"d"}:(W=DD)?{"e"}:(W=PP)?{"f"}:{"g"})",
       0, "SSAAVTVIDDPP", R"(#TQM#E(W=SS)?{"a"}:(W=AA)?{"b"}:(W=VT)?{"c"}:(W=VI)?{"d"}:(W=DD)?{"e"}:{"f"})"},
      {R"(#TZY#E"x")", 0, "", ""},
      {R"(#TSS#E"x",A")", 0, "", ""},
      {R"(#TSS"x")", 0, "", ""},
      {R"(#E"x")", 0, "", ""},
      {R"(T#E"x")", 0, "", ""},
      {"", 0, "", ""},
  };
  for (const Case& c : cases) {
    CDatDic dat;
    EXPECT_EQ(dat.ParseText(c.text), c.groups) << c.text;
    std::string types;
    for (int g = 0; g < dat.GroupCount(); ++g) types += dat.Group(g).type;
    EXPECT_EQ(types, c.types) << c.text;
    EXPECT_EQ(dat.WriteText(), c.written) << c.text;
  }
}

TEST(DictEntryTextTest, ReadsMeaningFlagsAndFields) {
  CDatDic dat;
  ASSERT_EQ(dat.ParseText(R"(#TSS;GG:SS#E"casa"*,@GG"hogar"$-!,SETMODO(1))"), 1);
  const CMean& casa = dat.Group(0).meanings[0];
  const CMean& hogar = dat.Group(0).meanings[1];
  EXPECT_EQ(casa.gender, 1);
  EXPECT_EQ(casa.defines_type, 0);
  EXPECT_EQ(hogar.field, "GG");
  EXPECT_EQ(hogar.plural, 1);
  EXPECT_EQ(hogar.gender, 2);
  EXPECT_EQ(hogar.reflexive, 1);
  EXPECT_EQ(hogar.defines_type, 1);
  EXPECT_EQ(dat.Group(0).commands, "SETMODO(1)");
  EXPECT_EQ(dat.FindGroup("SS"), 0);
  EXPECT_EQ(dat.FindGroup("AA"), -1);
}

TEST(DictEntryTextTest, WritesOnlyWhatReadsBack) {
  CDatDic dat;
  ASSERT_EQ(dat.ParseText(R"(#TSS#E"x",@MD"y")"), 1);
  // A first meaning never carries its field (nor the type it fixes).
  dat.Group(0).meanings[0].field = "MD";
  dat.Group(0).meanings[0].defines_type = 1;
  EXPECT_EQ(dat.WriteText(), R"(#TSS#E"x",@MD"y")");

  const std::string_view refused[] = {R"(a"b)", "a}b", "{a"};
  for (std::string_view text : refused) {
    CDatDic edit;
    ASSERT_EQ(edit.ParseText(R"(#TSS#E"x")"), 1);
    edit.Group(0).meanings[0].text.assign(text);
    EXPECT_EQ(edit.WriteText(), "") << text;
  }
  const std::string_view commands[] = {"A}", R"(say ")", R"("y")", R"(@GG"y")", "@[n]"};
  for (std::string_view text : commands) {
    CDatDic edit;
    ASSERT_EQ(edit.ParseText(R"(#TSS#E"x")"), 1);
    edit.Group(0).commands.assign(text);
    EXPECT_EQ(edit.WriteText(), "") << text;
  }
  // Groups whose codes form no row of the combination table.
  CDatDic no_row;
  ASSERT_EQ(no_row.ParseText(R"(#TYF#E(W=SS)?{"a"}:{"b"})"), 2);
  no_row.Group(1).type = "CC";
  EXPECT_EQ(no_row.WriteText(), "");

  CDatDic empty;
  ASSERT_EQ(empty.ParseText(R"(#TSS#E"x")"), 1);
  empty.Group(0).meanings.clear();
  EXPECT_EQ(empty.WriteText(), "");
  EXPECT_EQ(CDatDic().WriteText(), "");
}

TEST(DictEntryTextTest, CombinationTestAcceptsSetsThatCanGrowIntoACode) {
  struct Case {
    std::initializer_list<std::string_view> codes;
    bool accepted;
  };
  const Case cases[] = {
      {{"SS"}, true},       {{"SS", "AA"}, true},        {{"VT", "VA"}, true},
      {{"SS", "VT", "VA"}, false},                      // QK counts 2 for three
      {{"SS", "DD", "VT"}, true},                       // on the way to XA
      {{"CC", "JJ"}, false}, {{"SS", "SS"}, true},       {{""}, false},
      {{"SS", "AA", "VT", "VI", "DD", "PP", "VR"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CDatDic::CombinationAccepts(std::span(c.codes.begin(), c.codes.size())), c.accepted)
        << *c.codes.begin() << " and " << c.codes.size() - 1 << " more";
  }
}

TEST(DictEntryTextTest, TheEditorAndTheServerReadTheirOwnWay) {
  // Both models in one program: a later bare quoted text is a meaning to the
  // server and commands to the editor.
  CDatDic server;
  ASSERT_EQ(server.ParseText(R"(#TSS#E"x","y")"), 1);
  EXPECT_EQ(server.Group(0).meanings.size(), 2u);
  glossmith::CDatDic editor;
  ASSERT_EQ(editor.Parse(R"("x","y")", "SS"), 1);
  EXPECT_EQ(editor.Group(0).meanings.size(), 1u);
  EXPECT_EQ(editor.Group(0).commands, R"("y")");
  // A group of subject meanings only opens with "@": the editor reads it.
  EXPECT_EQ(editor.Parse(R"(@MD"x")", "SS"), 1);
  EXPECT_EQ(server.ParseText(R"(#TSS#E@MD"x")"), 0);
}

}  // namespace
}  // namespace glosshub
