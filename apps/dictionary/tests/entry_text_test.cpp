// The editor's entry texts: what reads, what does not, and what is built.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "glossmith/dat_dic.h"

namespace glossmith {
namespace {

struct Texts {
  std::string entry;
  std::string types;
};

// The texts of `dat`, or two empty texts when the build fails.
Texts Build(const CDatDic& dat) {
  Texts texts;
  if (!dat.BuildTexts(&texts.entry, &texts.types)) return {};
  return texts;
}

TEST(EditorEntryTextTest, ReadTextsBuildBackToTheSameBytes) {
  const Texts cases[] = {
      {R"("casa"*,@GG"hogar")", "SS"},
      {R"((W=SS)?{"azul"}:{"azul",@MD"azulado"$})", "XJ;MD:AA"},
      {R"("x","y")", "SS"},
      {R"("x",SETMODO(1))", "SS"},
      {R"((W=SS)?{"azul"}:{"azul",@MD"azulado"$,SETMODO(1)})", "XJ"},
      {R"((W=VT)?{"ir"}:{"haber"})", "QK"},
      {R"("ser"$-!,@MD"estar"*!)", "VT"},
      // A group of subject meanings only, as the builder writes it.
      {R"((W=SS)?{@MD"x"}:{"y"})", "XJ"},
  };
  for (const Texts& c : cases) {
    CDatDic dat;
    EXPECT_GT(dat.Parse(c.entry, c.types), 0) << c.entry;
    const Texts built = Build(dat);
    EXPECT_EQ(built.entry, c.entry);
    EXPECT_EQ(built.types, c.types);
  }
}

TEST(EditorEntryTextTest, ReadsGroupsMeaningsAndFlags) {
  CDatDic dat;
  ASSERT_EQ(dat.Parse(R"((W=SS)?{"azul"}:{"azul",@MD"azulado"$})", "XJ;MD:AA"), 2);
  EXPECT_EQ(dat.Group(0).type, "SS");
  ASSERT_EQ(dat.Group(1).type, "AA");
  ASSERT_EQ(dat.Group(1).meanings.size(), 2u);
  const CMean& azulado = dat.Group(1).meanings[1];
  EXPECT_EQ(azulado.text, "azulado");
  EXPECT_EQ(azulado.field, "MD");
  EXPECT_EQ(azulado.plural, 1);
  EXPECT_EQ(azulado.defines_type, 1);

  // A later quoted text without "@" is the group's commands, quotes and all.
  ASSERT_EQ(dat.Parse(R"("x","y")", "SS"), 1);
  EXPECT_EQ(dat.Group(0).meanings.size(), 1u);
  EXPECT_EQ(dat.Group(0).commands, R"("y")");

  ASSERT_EQ(dat.Parse(R"("casa"*,@GG"hogar")", "SS"), 1);
  EXPECT_EQ(dat.Group(0).meanings[0].gender, 1);
  EXPECT_EQ(dat.Group(0).meanings[1].field, "GG");
}

TEST(EditorEntryTextTest, RefusesUnreadableTexts) {
  const Texts cases[] = {
      {R"((W=SS)?{"x"}:(W=AA)?{"y"})", "XJ"},  // the last group has a header
      {R"({"x"})", "SS"},                      // one group in braces
      {R"((W=SS)?{"a"}:(W=AA)?{"b"}:(W=VT)?{"c"}:(W=VI)?{"d"}:(W=DD)?{"e"}:(W=PP)?{"f"}:{"g"})",
       "QM"},                                  // a seventh group
      {R"("x)", "SS"},                         // an unclosed quote
      {"", "SS"},                              // nothing
      {R"((W=SS)?{"x"}:{"y"})", "QK"},         // no type is left for the last group
      {R"((W=VT)?{"x"}:{"y"})", "XJ"},         // VT is not part of XJ
      {R"("x")", "QK"},                        // QK has no single group
      {R"("x")", ""},
      {R"((W=SS)?{"x"})", "XJ"},               // ends inside the entry
      {R"("a}b")", "SS"},                      // a brace inside a meaning
  };
  for (const Texts& c : cases) {
    CDatDic dat;
    EXPECT_EQ(dat.Parse(c.entry, c.types), 0) << c.entry << " / " << c.types;
  }
  // The groups read before the failure stay.
  CDatDic dat;
  EXPECT_EQ(dat.Parse(cases[2].entry, cases[2].types), 0);
  EXPECT_EQ(dat.GroupCount(), 6);
}

// Builds one group per code, each with the meaning "m" (or none for "").
CDatDic Groups(std::initializer_list<std::pair<std::string_view, std::string_view>> groups) {
  CDatDic dat;
  for (const auto& [code, meaning] : groups) {
    const int g = dat.AddTypeGroup(code);
    if (g >= 0 && !meaning.empty()) dat.AddMean(g, meaning);
  }
  return dat;
}

TEST(EditorEntryTextTest, BuildsTheCombinationCodeOfItsGroups) {
  EXPECT_EQ(Build(Groups({{"SS", "casa"}, {"VT", "casar"}})).types, "YF");
  EXPECT_EQ(Build(Groups({{"VT", "ir"}, {"VA", "haber"}})).types, "QK");
  EXPECT_EQ(Build(Groups({{"VT", "ir"}, {"VA", "haber"}})).entry, R"((W=VT)?{"ir"}:{"haber"})");
  // A group given a type but no meaning is not written.
  EXPECT_EQ(Build(Groups({{"SS", "casa"}, {"AA", ""}})).entry, R"("casa")");
  EXPECT_EQ(Build(Groups({})).entry, "");

  CDatDic three;
  EXPECT_EQ(three.AddTypeGroup("SS"), 0);
  three.AddMean(0, "a");
  EXPECT_EQ(three.AddTypeGroup("VT"), 1);
  three.AddMean(1, "b");
  EXPECT_EQ(three.AddTypeGroup("VA"), -1);  // {SS, VT, VA} has no code
  EXPECT_EQ(three.AddTypeGroup("SS"), 0);
  EXPECT_EQ(three.AddTypeGroup(""), -1);
  EXPECT_EQ(three.AddMean(3, "x"), -1);
}

TEST(EditorEntryTextTest, RefusesToBuildWhatCannotBeReadBack) {
  for (std::string_view meaning : {R"(a}b)", R"(a"b)", R"({a)"}) {
    EXPECT_EQ(Build(Groups({{"SS", meaning}})).entry, "") << meaning;
  }
  CDatDic commands = Groups({{"SS", "x"}});
  for (std::string_view text : {R"(A})", R"(say ")", R"(@GG"y")"}) {
    commands.Group(0).commands = text;
    EXPECT_EQ(Build(commands).entry, "") << text;
  }
  CDatDic field = Groups({{"SS", "x"}, {"SS", "y"}});
  field.Group(0).meanings[1].field = R"(M")";
  EXPECT_EQ(Build(field).entry, "");
}

}  // namespace
}  // namespace glossmith
