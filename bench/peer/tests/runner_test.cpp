/*
 * Exercises the peer runner with ordinary system programs (true, false, cat, tr, cp) inside a
 * private scratch folder made by the fixture. Tests cover a missing peer, an installed peer,
 * failing steps, a two-program pipeline, substitution of the input and output arguments, the rate
 * arithmetic, removal of the scratch folder, and reading the run count from the environment.
 */
#include "bench_peer/runner.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace qob::bench {
namespace {

namespace fs = std::filesystem;

class PeerRunnerTest : public ::testing::Test {
 protected:
  // SetUp stops the test if the scratch folder could not be made. The input holds 5 words, so the
  // row reads "5 words".
  void SetUp() override {
    ASSERT_FALSE(folder_.Path().empty());
    input_ = scratch_ + "/input.txt";
    Write(input_, "one two three\nfour five\n");
  }
  static void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  Comparison Make(Step ours, Step peer, PeerInstall install) const {
    Comparison c;
    c.name = "Xx2Yy";
    c.ours = std::move(ours);
    c.peer = std::move(peer);
    c.peer_install = std::move(install);
    c.input_file = input_;
    c.startup_text = "one\n";
    c.work = CountWordsInFile(input_);
    return c;
  }

  ScratchFolder folder_{"peer-runner-test-"};
  // scratch_ is a reference to folder_'s path; it must be declared after folder_ so that folder_
  // is built first.
  const std::string& scratch_ = folder_.Path();
  std::string input_;
};

// A figure like "3.45x" anywhere in the summary.
bool HasRatio(const std::string& summary) {
  // Matches a digit followed by "x", the form Ratio gives; "-" ratios never match.
  return std::regex_search(summary, std::regex("[0-9]x"));
}

Step Program(std::string label, std::vector<std::string> argv) {
  Step step;
  step.label = std::move(label);
  step.programs.push_back(std::move(argv));
  return step;
}

TEST_F(PeerRunnerTest, MissingPeerRunsOursAloneAndNamesThePackage) {
  struct Case {
    const char* what;
    PeerInstall install;
    const char* missing;
  };
  // An empty mode file names no programs, so it passes the pipeline check.
  const std::string data = scratch_ + "/peer.mode";
  Write(data, "");
  // A mode whose pipeline names a program that is not there.
  const std::string broken_mode = scratch_ + "/broken.mode";
  Write(broken_mode, "true -w 'a.bin' | 'qob-no-such-stage' -x 'b.bin' | cat\n");
  // Each case fails in a different way: a missing pipeline stage, a missing program, and no
  // readable data file.
  const Case cases[] = {
      {"mode program", {"true", {broken_mode}, "peer-pkg"}, "runs qob-no-such-stage"},
      {"program", {"qob-no-such-peer-program", {data}, "peer-pkg"}, "not on PATH"},
      {"data", {"true", {scratch_ + "/absent.mode", scratch_ + "/absent.bin"}, "peer-pkg"},
       "its data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PeerRunner runner(scratch_, 2);
    const ComparisonResult& r =
        runner.Run(Make(Program("ours", {"true"}), Program("peer", {"true"}), c.install), nullptr);
    EXPECT_FALSE(r.peer_installed);
    // Ours still runs even though the peer is missing: 2 start-up runs and 2 real runs.
    EXPECT_EQ(r.ours.runs, 2);
    EXPECT_EQ(r.ours.startup_runs, 2);
    EXPECT_EQ(r.peer.runs, 0);
    const std::string summary = runner.Summary();
    // Our rates stand in the row, the peer's place says it is not installed.
    const std::regex row("Xx2Yy +5 words \\| +[0-9]+ .* \\| not installed");
    EXPECT_TRUE(std::regex_search(summary, row)) << summary;
    EXPECT_NE(summary.find("not installed"), std::string::npos) << summary;
    EXPECT_NE(summary.find(c.missing), std::string::npos) << summary;
    EXPECT_NE(summary.find("apt-get install peer-pkg"), std::string::npos) << summary;
    EXPECT_FALSE(HasRatio(summary)) << summary;
  }
}

TEST_F(PeerRunnerTest, InstalledPeerFindsProgramAndDataFile) {
  const std::string data = scratch_ + "/second.bin";
  Write(data, "");
  // first.bin does not exist, so the second listed file is the one chosen.
  const InstallCheck check = CheckInstall("peer", {"true", {scratch_ + "/first.bin", data}, "p"});
  EXPECT_TRUE(check.installed);
  EXPECT_EQ(check.data_file, data);
  EXPECT_EQ(fs::path(check.program_path).filename(), "true");
  EXPECT_TRUE(check.note.empty());

  PeerRunner runner(scratch_, 1);
  runner.Run(Make(Program("ours", {"true"}), Program("peer", {"true"}),
                  {"true", {data}, "p"}),
             nullptr);
  const std::string summary = runner.Summary();
  EXPECT_TRUE(HasRatio(summary)) << summary;
  EXPECT_EQ(summary.find("not installed"), std::string::npos) << summary;
}

TEST_F(PeerRunnerTest, FailingStepIsReportedAndNotCounted) {
  struct Case {
    const char* what;
    Step ours;
    const char* message;
  };
  // In false | cat, cat exits 0 but false exits 1, and that failure is the one reported.
  Step failing_pipeline = Program("ours", {"false"});
  failing_pipeline.programs.push_back({"cat"});
  const Case cases[] = {
      {"exit code", Program("ours", {"false"}), "false exited with 1"},
      {"cannot start", Program("ours", {"qob-no-such-program"}), "cannot start"},
      {"pipeline", failing_pipeline, "false exited with 1"},
  };
  const std::string data = scratch_ + "/peer.mode";
  Write(data, "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PeerRunner runner(scratch_, 3);
    const ComparisonResult& r =
        runner.Run(Make(c.ours, Program("peer", {"true"}), {"true", {data}, "p"}), nullptr);
    EXPECT_EQ(r.ours.runs, 0);
    EXPECT_EQ(r.ours.startup_runs, 0);
    // 3 failing start-up runs plus 3 failing real runs give 6.
    EXPECT_EQ(r.ours.failures, 6);
    EXPECT_NE(r.ours.failure.find(c.message), std::string::npos) << r.ours.failure;
    EXPECT_TRUE(r.peer_installed);
    EXPECT_EQ(r.peer.runs, 3);
    EXPECT_EQ(r.peer.failures, 0);
    const std::string summary = runner.Summary();
    EXPECT_NE(summary.find("failed"), std::string::npos) << summary;
    EXPECT_NE(summary.find("6 failed run(s), not counted"), std::string::npos) << summary;
    // No ratio against a step that never ran.
    EXPECT_FALSE(HasRatio(summary)) << summary;
  }
}

TEST_F(PeerRunnerTest, PipelineIsOneStepWithEveryProgramsCpuTime) {
  // Enough bytes that both programs spend measurable CPU time.
  std::string text;
  // 200000 lines of 16 bytes each, about 3.2 MB.
  for (int i = 0; i < 200000; ++i) text += "abc def ghi jkl\n";
  Write(input_, text);
  Step step = Program("cat | tr", {"cat"});
  step.programs.push_back({"tr", "a-z", "A-Z"});
  step.input_on_stdin = true;
  step.output_on_stdout = true;
  const std::string output = scratch_ + "/out.txt";
  double wall = 0, cpu = 0;
  std::string error;
  ASSERT_TRUE(RunStepOnce(step, input_, output, wall, cpu, &error)) << error;
  std::string upper = text;
  // ASCII letters are uppercased by subtracting 32, which matches tr a-z A-Z.
  for (char& ch : upper) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
  EXPECT_EQ(Read(output), upper);
  EXPECT_GT(wall, 0);
  EXPECT_GT(cpu, 0);
  // Both programs were waited for (their CPU time is in the children's
  // figure only once reaped): no child is left.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  // waitpid(-1, ...) fails with ECHILD only when this process has no child left to wait for.
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(PeerRunnerTest, ArgumentsTakeTheInputAndOutputFiles) {
  const std::string output = scratch_ + "/copy.txt";
  double wall = 0, cpu = 0;
  std::string error;
  // cp gets the input and output paths only through the kInput and kOutput placeholders.
  ASSERT_TRUE(
      RunStepOnce(Program("cp", {"cp", kInput, kOutput}), input_, output, wall, cpu, &error))
      << error;
  EXPECT_EQ(Read(output), Read(input_));
}

TEST(PeerRunnerRates, NetFiguresLeaveOutStartUpAndRatioReadsLikeThis) {
  StepFigures f;
  f.runs = 2;
  f.wall = 4.0;  // 2 s a run
  f.cpu = 2.0;   // 1 CPU-s a run
  f.startup_runs = 2;
  f.startup_wall = 2.0;  // 1 s a run
  f.startup_cpu = 0.5;   // 0.25 CPU-s a run
  const Rates r = RatesOf(f, 1000);
  EXPECT_DOUBLE_EQ(r.per_s, 500);
  EXPECT_DOUBLE_EQ(r.per_cpu_s, 1000);
  EXPECT_DOUBLE_EQ(r.net_per_s, 1000);
  // The net CPU time per run is 1 - 0.25 = 0.75, and 1000 / 0.75 is about 1333.33.
  EXPECT_NEAR(r.net_per_cpu_s, 1333.33, 0.01);
  EXPECT_EQ(Ratio(3.454, 1.0), "3.45x");
  EXPECT_EQ(Ratio(1.0, 0.0), "-");
  // Start-up slower than the whole run: no net figure.
  f.startup_wall = 10.0;
  // The mean start-up time of 10 / 2 = 5 s exceeds the 2 s run, so the net time is negative and
  // the rate stays 0.
  EXPECT_EQ(RatesOf(f, 1000).net_per_s, 0);
  // Figures with no runs give no rates at all.
  EXPECT_EQ(RatesOf(StepFigures{}, 1000).per_s, 0);
}

TEST(ScratchFolderTest, IsPrivateAndGoesWithItsContents) {
  std::string path;
  {
    ScratchFolder folder("scratch-folder-test-");
    path = folder.Path();
    ASSERT_FALSE(path.empty());
    // mkdtemp creates the folder with mode 0700, which is owner_all.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_all);
    fs::create_directories(path + "/a/b");
    std::ofstream(path + "/a/b/file") << "x";
  }
  EXPECT_FALSE(fs::exists(path));
}

TEST(PeerRunnerRates, RunsComeFromTheEnvironment) {
  struct Case {
    const char* value;
    int runs;
  };
  // "0" is out of range, and "x" and "3x" are not whole numbers, so each of them falls back to 5.
  for (const Case& c : {Case{nullptr, 5}, Case{"1", 1}, Case{"12", 12}, Case{"0", 5},
                        Case{"x", 5}, Case{"3x", 5}}) {
    if (c.value == nullptr) unsetenv("QOB_BENCH_RUNS");
    else setenv("QOB_BENCH_RUNS", c.value, 1);
    EXPECT_EQ(RunsFromEnvironment(), c.runs) << (c.value ? c.value : "unset");
  }
  // The variable is cleared at the end so that later tests see the default.
  unsetenv("QOB_BENCH_RUNS");
}

}  // namespace
}  // namespace qob::bench
