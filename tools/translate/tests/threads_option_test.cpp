// The driver's thread count as a user gives it: on the command line or in
// the environment, refused when it is no count, and never changing what is
// written, the options each extra engine user must share included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data_root.h"
#include "platform/system/process.h"

namespace qob::tools {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  int status = -1;
  std::string out, err;
};

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// qob_translate with `args` on `input` (standard input), with
// QOB_TRANSLATE_THREADS set to `env_threads` unless it is null.
ProgramRun RunTranslate(const std::vector<std::string>& args, const std::string& input,
                        const char* env_threads) {
  // A folder per case: the cases may run at once.
  const fs::path folder = fs::path(QOB_TEST_BINARY_DIR) / "test-tmp" /
                          (std::string("threads_option_") +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::create_directories(folder);
  const fs::path in = folder / "in", out = folder / "out", err = folder / "err";
  std::ofstream(in, std::ios::binary) << input;
  // The shell only points the standard streams at the files; env sets the
  // variable or takes it away.
  std::vector<std::string> argv = {
      "/bin/sh",
      "-c",
      "in=$1 out=$2 err=$3; shift 3; exec env \"$@\" <\"$in\" >\"$out\" 2>\"$err\"",
      "sh",
      in.string(),
      out.string(),
      err.string()};
  if (env_threads) {
    argv.push_back(std::string("QOB_TRANSLATE_THREADS=") + env_threads);
  } else {
    argv.insert(argv.end(), {"-u", "QOB_TRANSLATE_THREADS"});
  }
  argv.insert(argv.end(),
              {std::string(QOB_TEST_BINARY_DIR) + "/bin/qob_translate", "-d", DataRoot()});
  argv.insert(argv.end(), args.begin(), args.end());
  ProgramRun run;
  run.status = platform::system::RunProgram(argv);
  run.out = ReadWhole(out);
  run.err = ReadWhole(err);
  fs::remove_all(folder);
  return run;
}

TEST(ThreadsOption, WrongCountsAreRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* env;
    const char* message;
  };
  const Case cases[] = {
      {{"-t", "0", "En2Es", "the house"}, nullptr, "not a thread count: 0"},
      {{"--threads", "two", "En2Es", "the house"}, nullptr, "not a thread count: two"},
      {{"-t", "-3", "En2Es", "the house"}, nullptr, "not a thread count: -3"},
      {{"-t", "1001", "En2Es", "the house"}, nullptr, "not a thread count: 1001"},
      {{"En2Es", "the house", "-t"}, nullptr, "usage:"},
      {{"En2Es", "the house"}, "many", "QOB_TRANSLATE_THREADS is not a thread count: many"},
  };
  for (const Case& c : cases) {
    const ProgramRun r = RunTranslate(c.args, "", c.env);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

// A text long enough to be shared out: every thread count, from the command
// line or the environment, writes what one thread writes, with the marks
// around unknown words that every engine user must put there alike.
TEST(ThreadsOption, AnyCountWritesTheSame) {
  std::string input;
  for (int i = 0; i < 400; ++i) {
    input += "The " + std::to_string(i) + " dogs eat the zqxv bread in the kitchen.\n";
  }
  const std::vector<std::string> pair = {"--not-found", "[[", "]]", "En2Es"};
  auto with = [&](std::vector<std::string> args) {
    args.insert(args.end(), pair.begin(), pair.end());
    return args;
  };
  const ProgramRun one = RunTranslate(with({"-t", "1"}), input, nullptr);
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_NE(one.out.find("[[zqxv]]"), std::string::npos);
  EXPECT_NE(one.out.find(" 399 "), std::string::npos);
  struct Case {
    std::vector<std::string> args;
    const char* env;
  };
  const Case cases[] = {
      {with({"-t", "4"}), nullptr},
      {with({"--threads", "3"}), "1"},  // the command line wins
      {with({}), "5"},
      {with({}), nullptr},  // the cores this process may use
  };
  for (const Case& c : cases) {
    const ProgramRun r = RunTranslate(c.args, input, c.env);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, one.out) << (c.env ? c.env : "no environment");
    EXPECT_EQ(r.err, "");
  }
}

}  // namespace
}  // namespace qob::tools
