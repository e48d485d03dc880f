// Rule files: reading, INCLUDE expansion and its failures.
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "qob/rules/rule_dictionary.h"
#include "test_util.h"

namespace qob {
namespace {

using testing::DescribeTable;
using testing::Messages;
using V = std::vector<std::string>;

std::string Rule(const std::string& name) {
  return "KEYWORD(\"" + name + "\") { MATCH(TYPE(T)) { ACTION { #1 { CASE = MIX } } } }\n";
}
std::string Described(const std::string& name) {
  return name + ": TYPE(T) anchor=-1 ACTION[#1{LetterCase=0}]";
}

class RuleFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the trailing XXXXXX of the buffer in place, so the pattern must be a
    // writable string ending in those six characters. On failure it returns null and the assert
    // stops the test before dir_ is set.
    std::string pattern = (std::filesystem::temp_directory_path() / "qob_rules_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  // Deletes the folder and every file a test wrote into it, nested folders included.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Writes a file below the test folder and returns its path.
  std::string Write(const std::string& name, const std::string& text) {
    // Going through std::filesystem::path lets names such as "sub/C.CMD" keep their folder part,
    // and create_directories makes that folder first.
    const std::filesystem::path path = std::filesystem::path(dir_) / name;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode writes LF bytes exactly as given, so the line numbers the diagnostics report
    // match the text built in the test.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  // The path is joined with a plain '/' and not normalized. Tests compare messages and diagnostic
  // sources against exactly this form.
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // Compiles a top file and returns its rules.
  V CompileTop(const std::string& text, bool expect_ok = true) {
    // TOP.CMD is rewritten on every call, so one test can compile several tops in turn. The table
    // is returned even after a failed compile, to show which rules were kept.
    const std::string top = Write("TOP.CMD", text);
    EXPECT_EQ(dic_.CompileFile(top), expect_ok) << text;
    return DescribeTable(dic_.GetRuleTable());
  }

  std::string dir_;
  CDccComodin dic_;
};

// The DEFINE read from the included file is visible to the top file's later KEYWORD(SHARED). The
// source name stays the top file, not the included one.
TEST_F(RuleFiles, IncludeAtTheStartIsExpandedInPlace) {
  Write("COMMON.CMD", "DEFINE(SHARED, \"s\")\n" + Rule("c"));
  EXPECT_EQ(CompileTop("INCLUDE(COMMON.CMD)\nKEYWORD(SHARED) { MATCH(TYPE(T)) { ACTION { #1 { CASE "
                       "= MIX } } } }"),
            (V{Described("c"), Described("s")}));
  EXPECT_EQ(dic_.GetSourceName(), Path("TOP.CMD"));
  EXPECT_TRUE(Messages(dic_).empty());
}

// Each INCLUDE is expanded every time it appears, so repeats give repeated rules. The backslash in
// sub\C.CMD works as a folder separator, just as '/' does.
TEST_F(RuleFiles, TheSameDirectiveTwiceAndNestedIncludes) {
  Write("A.CMD", Rule("a") + "INCLUDE(B.CMD)");
  Write("B.CMD", "KEYWORD(\"b\") { MATCH(TYPE(T)) { ACTION { #1 { CASE = MIX } } } }\n");
  Write("sub/C.CMD", Rule("c"));
  EXPECT_EQ(CompileTop("INCLUDE(A.CMD)\nINCLUDE(A.CMD)\nINCLUDE(sub/C.CMD) INCLUDE (sub\\C.CMD)"),
            (V{Described("a"), Described("a"), Described("b"), Described("b"), Described("c"),
               Described("c")}));
}

TEST_F(RuleFiles, BackslashesSeparateFoldersInTheTopPath) {
  Write("A.CMD", Rule("a"));
  Write("TOP.CMD", "INCLUDE(A.CMD)");
  // Only the last separator is a backslash here. The folder used for relative includes is still
  // found from it.
  std::string windows_form = dir_ + "\\TOP.CMD";
  EXPECT_TRUE(dic_.CompileFile(windows_form));
  EXPECT_EQ(DescribeTable(dic_.GetRuleTable()), V{Described("a")});
}

TEST_F(RuleFiles, DirectivesInCommentsAndStringsAreNotExpanded) {
  Write("A.CMD", Rule("a"));
  EXPECT_EQ(
      CompileTop(
          "// INCLUDE(MISSING.CMD)\n" + Rule("x") +
          "KEYWORD(\"INCLUDE(MISSING.CMD)\") { MATCH(TYPE(T)) { ACTION { #1 { CASE = MIX } } } }\n"
          "DEFINE(NOINCLUDE, \"z\") INCLUDE(A.CMD)"),
      (V{Described("INCLUDE(MISSING.CMD)"), Described("a"), Described("x")}));
  EXPECT_TRUE(Messages(dic_).empty());
}

TEST_F(RuleFiles, AMissingFileIsReportedAndFailsTheCompile) {
  // The directive left in the text parses (INCLUDE of a two-letter name),
  // yet the compile fails: rules are missing.
  EXPECT_EQ(CompileTop(Rule("x") + "INCLUDE(AB)\n" + Rule("y"), false),
            (V{Described("x"), Described("y")}));
  // The message names the include path as resolved against the folder, and the file that holds the
  // directive.
  EXPECT_EQ(Messages(dic_), V{"Error en carga de \nInclude [" + Path("AB") + "]\n en el file [" +
                              Path("TOP.CMD") + "]"});
  const Diagnostic& d = dic_.GetDiagnostics().at(0);
  EXPECT_EQ(d.kind, DiagnosticKind::kIncludeLoad);
  // The directive sits on the second line of the top text, after the first rule's line.
  EXPECT_EQ(d.line, 2);
  EXPECT_EQ(d.source, Path("TOP.CMD"));
  EXPECT_TRUE(dic_.GetCompileFailed());
}

TEST_F(RuleFiles, ExpansionStopsAtTheFirstFailure) {
  Write("A.CMD", Rule("a") + "INCLUDE(MISSING.CMD)\n" + Rule("a2"));
  Write("B.CMD", Rule("b"));
  // The rest stays as written; the parser then meets INCLUDE(MISSING.CMD)
  // and reports it too.
  CompileTop("INCLUDE(A.CMD)\nINCLUDE(B.CMD)\n", false);
  // Only "a" survives: expansion of A.CMD stopped at MISSING.CMD, and the parser then failed
  // there. So neither a2 nor B's rule reached the table.
  EXPECT_EQ(DescribeTable(dic_.GetRuleTable()), V{Described("a")});
  const V messages = Messages(dic_);
  ASSERT_EQ(messages.size(), 2u);
  // The message names TOP.CMD as the file, while the diagnostic's source below is A.CMD, where the
  // failing directive actually is.
  EXPECT_EQ(messages[0], "Error en carga de \nInclude [" + Path("MISSING.CMD") +
                             "]\n en el file [" + Path("TOP.CMD") + "]");
  EXPECT_EQ(dic_.GetDiagnostics()[0].source, Path("A.CMD"));
  EXPECT_EQ(dic_.GetDiagnostics()[1].kind, DiagnosticKind::kSyntaxError);
}

TEST_F(RuleFiles, ATopPathWithoutFolderCannotInclude) {
  Write("RULES.CMD", "INCLUDE(A.CMD)\n" + Rule("r"));
  Write("A.CMD", Rule("a"));
  const std::string cwd = std::filesystem::current_path().string();
  // The compile runs from inside the folder so that the bare name finds RULES.CMD. The working
  // folder is restored before any check, so a failing check cannot leave the process in the temp
  // folder.
  ASSERT_EQ(chdir(dir_.c_str()), 0);
  const bool ok = dic_.CompileCmd("RULES");
  ASSERT_EQ(chdir(cwd.c_str()), 0);
  EXPECT_FALSE(ok);
  // CompileCmd appends .CMD to the name it is given. Since that name has no folder part, includes
  // have no folder to resolve against.
  EXPECT_EQ(dic_.GetSourceName(), "RULES.CMD");
  EXPECT_EQ(Messages(dic_).at(0), "Error path del Include");
  EXPECT_EQ(dic_.GetDiagnostics().at(0).kind, DiagnosticKind::kIncludePath);
}

TEST_F(RuleFiles, AnIncludeWithoutItsParenthesisIsReportedAndEnds) {
  CompileTop(Rule("x") + "INCLUDE(A.CMD\n" + Rule("y"), false);
  // The message quotes the directive from INCLUDE up to the end of its line. The rule after it is
  // not compiled.
  EXPECT_EQ(
      Messages(dic_).at(0),
      "Error: falta \")\" en el\nInclude [INCLUDE(A.CMD]\n en el file [" + Path("TOP.CMD") + "]");
  EXPECT_EQ(dic_.GetDiagnostics().at(0).kind, DiagnosticKind::kIncludeUnclosed);
  EXPECT_EQ(DescribeTable(dic_.GetRuleTable()), V{Described("x")});
  // An unclosed directive at the very end of the text, with no newline after it, is reported the
  // same way.
  CompileTop(Rule("x") + "INCLUDE(A.CMD", false);
  EXPECT_EQ(dic_.GetDiagnostics().at(0).kind, DiagnosticKind::kIncludeUnclosed);
}

TEST_F(RuleFiles, AFileThatIncludesItselfIsRefused) {
  CompileTop(Rule("t") + "INCLUDE(TOP.CMD)", false);
  EXPECT_EQ(Messages(dic_).at(0), "Error: se incluye a si mismo el\nInclude [" + Path("TOP.CMD") +
                                      "]\n en el file [" + Path("TOP.CMD") + "]");
  EXPECT_EQ(dic_.GetDiagnostics().at(0).kind, DiagnosticKind::kIncludeCycle);

  Write("A.CMD", Rule("a") + "INCLUDE(B.CMD)");
  // The cycle runs through "./A.CMD", a different spelling of A.CMD, and is still detected. The
  // diagnostic's source is B.CMD, the file that closes the cycle.
  Write("B.CMD", Rule("b") + "INCLUDE(./A.CMD)");
  CompileTop("INCLUDE(A.CMD)", false);
  EXPECT_EQ(dic_.GetDiagnostics().at(0).kind, DiagnosticKind::kIncludeCycle);
  EXPECT_EQ(dic_.GetDiagnostics().at(0).source, Path("B.CMD"));
}

TEST_F(RuleFiles, AnIncludeStaysInsideTheFolderOfTheTopFile) {
  Write("sub/TOP.CMD", "INCLUDE(../OUT.CMD)");
  Write("OUT.CMD", Rule("o"));
  EXPECT_FALSE(dic_.CompileFile(Path("sub/TOP.CMD")));
  EXPECT_EQ(dic_.GetDiagnostics().at(0).kind, DiagnosticKind::kIncludeOutside);
  // Nothing is compiled when the top file's only include is refused.
  EXPECT_EQ(DescribeTable(dic_.GetRuleTable()), V{});
  // An absolute path is refused even when it points inside the test folder. A backslash-rooted
  // path and a drive-letter path are refused too.
  for (const std::string& name :
       {Path("OUT.CMD"), std::string("\\etc\\passwd"), std::string("C:\\x.cmd")}) {
    CompileTop("INCLUDE(" + name + ")", false);
    EXPECT_EQ(dic_.GetDiagnostics().at(0).kind, DiagnosticKind::kIncludeOutside) << name;
  }
}

// The chain has no cycle; it is refused only for its depth, which is below 40 files.
TEST_F(RuleFiles, ExpansionIsBoundedInDepth) {
  // A chain of distinct files deeper than the limit.
  for (int i = 0; i < 40; ++i) {
    Write("F" + std::to_string(i) + ".CMD", "INCLUDE(F" + std::to_string(i + 1) + ".CMD)");
  }
  Write("F40.CMD", Rule("deep"));
  CompileTop("INCLUDE(F0.CMD)", false);
  EXPECT_EQ(dic_.GetDiagnostics().at(0).kind, DiagnosticKind::kIncludeTooLarge);
}

TEST_F(RuleFiles, OnlyTheExactWordIsADirective) {
  Write("A.CMD", Rule("a"));
  // "include" in small letters is left to the parser, which reports it.
  CompileTop("include(A.CMD)", false);
  EXPECT_EQ(dic_.GetDiagnostics().at(0).kind, DiagnosticKind::kSyntaxError);
}

// A missing file or a folder makes the compile return false with no diagnostic. The table from the
// earlier CompileText stays, and the source name stays empty.
TEST_F(RuleFiles, MissingFilesFailWithoutMessageAndKeepTheTable) {
  ASSERT_TRUE(dic_.CompileText(Rule("kept")));
  EXPECT_FALSE(dic_.CompileFile(Path("NOPE.CMD")));
  EXPECT_FALSE(dic_.CompileFile(dir_));  // a folder is no rule file
  EXPECT_EQ(DescribeTable(dic_.GetRuleTable()), V{Described("kept")});
  EXPECT_TRUE(dic_.GetSourceName().empty());
}

TEST_F(RuleFiles, ASyntaxErrorInTheThirdStatementOfAFile) {
  EXPECT_EQ(CompileTop(Rule("one") + Rule("two") + "KEYWORD(\"three\") { MATCH(TYPE(T)) ) }\n" +
                           Rule("four"),
                       false),
            (V{Described("one"), Described("two")}));
  // Rules one and two are kept; the error stops parsing before rule four. The line number counts
  // from the top of the file.
  EXPECT_EQ(Messages(dic_), V{"ERROR:[ }] - In line 3 near to \")\": syntax error actual: [')']"});
  EXPECT_EQ(dic_.GetDiagnostics().at(0).source, Path("TOP.CMD"));
}

}  // namespace
}  // namespace qob
