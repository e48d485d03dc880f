// Timing our programs beside a peer program on the same input.
//
// A comparison names two steps, ours and the peer's, each one program or a
// pipeline of programs given as argument vectors (started with posix_spawn,
// never through a shell). An argument equal to kInput or kOutput is replaced
// by the run's input or output file; a step may instead read its input on
// the first program's standard input and write its output from the last
// program's standard output. Each step runs over a fixed input (timed) and a
// one-line start-up input (its fixed cost of starting and loading data,
// subtracted for the net figures), each `Runs()` times.
//
// Per run the runner records the wall time and the CPU time (user plus
// system) of the child processes, from getrusage(RUSAGE_CHILDREN) before and
// after, so a pipeline's figure holds every program of it. A run that fails
// (a program that cannot start, exits non-zero or is killed) is reported and
// never counted. When the peer's program is not on PATH or none of its data
// files exists, our side runs alone and the summary names the Debian package
// to install.
//
// Not thread-safe: the children's CPU time is process-wide, so one runner
// runs one step at a time in a process that starts no other children.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace qob::bench {

inline constexpr const char* kInput = "{input}";
inline constexpr const char* kOutput = "{output}";

// One program or a pipeline of programs.
struct Step {
  std::string label;  // "qob_translate", "apertium eng-spa"
  // In pipeline order, each program's stdout into the next one's stdin;
  // argv[0] without "/" is searched in PATH.
  std::vector<std::vector<std::string>> programs;
  bool input_on_stdin = false;    // the input file on the first program's stdin
  bool output_on_stdout = false;  // the last program's stdout into the output file
};

// What shows a peer installed: its program on PATH and one of its data
// files; when that file is an apertium mode (".mode"), every program of its
// pipeline on PATH as well.
struct PeerInstall {
  std::string program;                  // "apertium"
  std::vector<std::string> data_files;  // any one of them present is enough
  std::string package;                  // the Debian package(s) to install
};

// The result of the install check: the program's full path and the data
// file found, or `note` saying what is missing and what to install.
struct InstallCheck {
  bool installed = false;
  std::string program_path;
  std::string data_file;
  std::string note;
};

InstallCheck CheckInstall(const std::string& peer_label, const PeerInstall& install);

// The full path of `program` in PATH (executable), or empty.
std::string FindOnPath(const std::string& program);

struct Comparison {
  std::string name;  // the row's name: "En2Es"
  Step ours;
  Step peer;
  PeerInstall peer_install;
  std::string input_file;    // the fixed input
  std::string startup_text;  // one line: the start-up input
  double work = 0;           // the amount of work in the fixed input
  std::string unit = "words";
};

// The figures of one step of one comparison.
struct StepFigures {
  int runs = 0;              // counted runs over the fixed input
  double wall = 0, cpu = 0;  // seconds, those runs together
  int startup_runs = 0;
  double startup_wall = 0, startup_cpu = 0;
  int failures = 0;
  std::string failure;  // the first failure's message
};

// Rates per second and per CPU-second, whole and net of start-up; 0 where
// unknown (no counted run, or the net time not above zero).
struct Rates {
  double per_s = 0, per_cpu_s = 0;
  double net_per_s = 0, net_per_cpu_s = 0;
};
Rates RatesOf(const StepFigures& figures, double work);

// "3.45x", or "-" when either rate is unknown.
std::string Ratio(double ours, double peer);

// How many times each figure is taken: QOB_BENCH_RUNS (a positive number),
// default 5.
int RunsFromEnvironment();

struct ComparisonResult {
  Comparison comparison;
  StepFigures ours;
  StepFigures peer;
  bool peer_installed = false;
  std::string peer_note;  // why the peer did not run
};

// Runs one step once with the given input and output files: true when every
// program started and exited with 0; the wall and children's CPU seconds
// spent, or `error` saying what failed.
bool RunStepOnce(const Step& step, const std::string& input, const std::string& output,
                 double& wall, double& cpu, std::string* error);

class PeerRunner {
 public:
  // `scratch` is a folder the runner may write its start-up inputs and
  // outputs into; `runs` is the number of runs per figure.
  PeerRunner(std::string scratch, int runs);

  int Runs() const { return runs_; }

  // Runs both steps of `comparison` (ours alone when the peer is not
  // installed), reporting progress and failures on `log` (may be null).
  const ComparisonResult& Run(const Comparison& comparison, std::FILE* log = stderr);

  const std::vector<ComparisonResult>& Results() const { return results_; }

  // The summary: one row per comparison (the work; our rates and the
  // peer's per second and per CPU-second, whole and net; the ratios), then
  // the steps each row compares, a note per peer not installed and per step
  // with failed runs.
  std::string Summary() const;

 private:
  StepFigures Measure(const Step& step, const std::string& input, const std::string& startup,
                      const std::string& tag, std::FILE* log);

  std::string scratch_;
  int runs_;
  std::vector<ComparisonResult> results_;
};

// Counts the blank-separated words of a file (0 when it cannot be read).
double CountWordsInFile(const std::string& path);

// The folder of the running program, where the build puts the programs a
// benchmark starts; empty when /proc/self/exe cannot be read.
std::string ProgramFolder();

// The staged installation a benchmark drives: QOB_BENCH_STAGE, else the
// folder "stage" beside the programs' folder (<build>/stage).
std::string StagedInstallation();

// A private folder (mode 0700) made below $TMPDIR or /tmp, removed with
// everything in it when the object goes. Path() is empty when it could not
// be made.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace qob::bench
