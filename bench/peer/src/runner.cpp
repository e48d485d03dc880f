/*
 * Times external programs that do the same job, ours beside a peer's, and tabulates their
 * throughput. CheckInstall decides whether the peer can run: its program is found on PATH, a data
 * file is readable, and for an apertium mode every pipeline stage's program is found.
 * PeerRunner::Measure runs a Step runs_ times on a start-up text, then runs_ times on the real
 * input, through RunStepOnce. RunStepOnce spawns the step's programs joined by pipes, reaps them
 * all, and returns wall time and the growth of reaped children's CPU time. Run keeps each
 * ComparisonResult in results_, and Summary prints them as rates from RatesOf and ratios from
 * Ratio.
 */
#include "bench_peer/runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/system/files.h"

extern char** environ;

namespace qob::bench {
namespace {

// RUSAGE_CHILDREN covers only children already waited for, so the difference taken around a step
// holds its programs' time only after RunStepOnce has reaped every one. For example, 1 s and
// 500000 us of user time count as 1.5.
double ChildrenCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
  return seconds(u.ru_utime) + seconds(u.ru_stime);
}

// Only an argument equal to kInput or kOutput as a whole is replaced; an argument that merely
// contains one is left as it is. For example, {"cp", kInput, kOutput} becomes {"cp", input,
// output}.
std::vector<std::string> Substitute(const std::vector<std::string>& argv, const std::string& input,
                                    const std::string& output) {
  std::vector<std::string> out = argv;
  for (std::string& a : out) {
    if (a == kInput) a = input;
    else if (a == kOutput) a = output;
  }
  return out;
}

// Closes a descriptor once, on scope exit or by hand.
struct Fd {
  // -1 means nothing is held; Close resets to -1, so the destructor after a manual Close does
  // nothing.
  int fd = -1;
  ~Fd() { Close(); }
  void Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};

// Starts one program of a pipeline with `in` as its stdin and `out` as its
// stdout (-1: inherited); the descriptors are close-on-exec in the parent.
pid_t SpawnWith(const std::vector<std::string>& argv, int in, int out, std::string& error) {
  if (argv.empty() || argv[0].empty()) {
    error = "no program to start";
    return -1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The dup2 actions run only in the child. Descriptors made by dup2 do not keep close-on-exec, so
  // stdin and stdout survive exec while the original descriptors close.
  if (in >= 0) posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
  if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
  std::vector<char*> args;
  // posix_spawnp needs char* pointers; they point into argv's strings, which outlive the call.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawnp searches PATH for a name without a slash and returns an error number instead of
  // setting errno; the child gets this process's environment.
  const int err = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) {
    error = "cannot start " + argv[0] + ": " + std::strerror(err);
    return -1;
  }
  return pid;
}

// status comes from waitpid, so for example a program ended by `false` reads "false exited with
// 1".
std::string Describe(const std::string& program, int status) {
  if (WIFSIGNALED(status)) {
    return program + " was ended by signal " + std::to_string(WTERMSIG(status));
  }
  return program + " exited with " + std::to_string(WEXITSTATUS(status));
}

// For example, Fixed(3.454, 2) gives "3.45".
std::string Fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// The programs of an apertium mode file, a shell pipeline: the first word of
// each stage, its quotes removed. Mode files are a few hundred bytes; a
// larger or unreadable one gives none.
std::vector<std::string> ModePrograms(const std::string& mode_file) {
  std::vector<std::string> programs;
  std::string text;
  if (!platform::system::ReadWholeFile(mode_file, text, nullptr, 64 * 1024)) return programs;
  std::istringstream stages(text);
  // Stages are split on '|' alone. "true -w 'a.bin' | 'qob-no-such-stage' -x 'b.bin' | cat" yields
  // true, qob-no-such-stage and cat. Quotes are stripped anywhere in the word, not only at its
  // ends.
  for (std::string stage; std::getline(stages, stage, '|');) {
    std::istringstream words(stage);
    std::string program;
    if (!(words >> program)) continue;
    std::erase(program, '\'');
    std::erase(program, '"');
    if (!program.empty()) programs.push_back(program);
  }
  return programs;
}

}  // namespace

// A name with a slash is checked as given. Otherwise each non-empty PATH folder is tried in order
// and the first executable candidate wins; an unset PATH falls back to /usr/bin:/bin. An empty
// result means not found.
std::string FindOnPath(const std::string& program) {
  if (program.find('/') != std::string::npos) {
    return access(program.c_str(), X_OK) == 0 ? program : std::string();
  }
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (folder.empty()) continue;
    const std::string candidate = folder + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::string();
}

// Data files are tried in the given order and the first readable one is kept. Installed needs both
// a program path and a data file; a .mode data file must also name only programs that can be
// found.
InstallCheck CheckInstall(const std::string& peer_label, const PeerInstall& install) {
  InstallCheck check;
  check.program_path = FindOnPath(install.program);
  for (const std::string& file : install.data_files) {
    if (access(file.c_str(), R_OK) == 0) {
      check.data_file = file;
      break;
    }
  }
  check.installed = !check.program_path.empty() && !check.data_file.empty();
  // An apertium mode runs a pipeline; without one of its programs it
  // prints nothing and still succeeds, so that counts as not installed.
  if (check.installed && check.data_file.ends_with(".mode")) {
    for (const std::string& program : ModePrograms(check.data_file)) {
      if (!FindOnPath(program).empty()) continue;
      check.installed = false;
      check.note = peer_label + " is not installed: its mode runs " + program +
                   " (not on PATH); Debian: apt-get install " + install.package +
                   " and the package holding " + program;
      return check;
    }
  }
  // The note names the program when it is missing, and otherwise the data, together with the
  // package to install.
  if (!check.installed) {
    const std::string missing =
        check.program_path.empty() ? install.program + " (not on PATH)" : "its data";
    check.note = peer_label + " is not installed: " + missing + "; Debian: apt-get install " +
                 install.package;
  }
  return check;
}

// error must point to a string, since every failure writes through it. wall and cpu are set
// whenever the programs were started and waited for, even on failure.
bool RunStepOnce(const Step& step, const std::string& input, const std::string& output,
                 double& wall, double& cpu, std::string* error) {
  if (step.programs.empty()) {
    *error = step.label + ": no program";
    return false;
  }
  const double cpu_before = ChildrenCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::pair<pid_t, std::string>> children;
  bool ok = true;
  Fd next_in;  // the read end of the pipe into the next program
  // Without input_on_stdin, the first program inherits this process's stdin and reads its input
  // file from its arguments.
  if (step.input_on_stdin) {
    next_in.fd = ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
    if (next_in.fd < 0) {
      *error = "cannot read " + input + ": " + std::strerror(errno);
      return false;
    }
  }
  const size_t n = step.programs.size();
  // Each program but the last writes into a fresh pipe whose read end becomes the next program's
  // stdin. The last program writes to the output file when output_on_stdout is set, and otherwise
  // inherits stdout, because out.fd stays -1.
  for (size_t i = 0; i < n && ok; ++i) {
    // out is closed as each iteration ends so the parent holds no write end; otherwise the next
    // program would never see end of input and the wait below would hang.
    Fd out;
    Fd following;
    if (i + 1 < n) {
      int ends[2];
      if (::pipe2(ends, O_CLOEXEC) != 0) {
        *error = std::string("cannot make a pipe: ") + std::strerror(errno);
        ok = false;
        break;
      }
      following.fd = ends[0];
      out.fd = ends[1];
    } else if (step.output_on_stdout) {
      out.fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (out.fd < 0) {
        *error = "cannot write " + output + ": " + std::strerror(errno);
        ok = false;
        break;
      }
    }
    const std::vector<std::string> argv = Substitute(step.programs[i], input, output);
    const pid_t pid = SpawnWith(argv, next_in.fd, out.fd, *error);
    if (pid < 0) {
      ok = false;
      break;
    }
    children.emplace_back(pid, argv[0]);
    // The parent keeps only the read end the next program takes.
    next_in.Close();
    // The read end moves into next_in; clearing following keeps its destructor from closing the
    // descriptor now held by next_in.
    next_in.fd = following.fd;
    following.fd = -1;
  }
  // The remaining read end is closed here, including after an early break; out and following were
  // already closed by their destructors as the loop scope ended.
  next_in.Close();
  // Every child started is waited for, so its CPU time is in the figure and
  // none is left behind; the first failure is the one reported.
  for (const auto& [pid, program] : children) {
    int status = 0;
    // waitpid is retried when a signal interrupts it, so no child is skipped.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // When setup already failed, ok is false and the setup message stays; children are still
    // reaped.
    if (ok && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      *error = Describe(program, status);
      ok = false;
    }
  }
  wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  cpu = ChildrenCpuSeconds() - cpu_before;
  // The step label prefixes the message, as in "ours: false exited with 1".
  if (!ok) *error = step.label + ": " + *error;
  return ok;
}

// Rates are work divided by the mean time per run; net rates first subtract the mean start-up
// time. A rate that cannot be computed stays 0. With 2 runs taking 4 s in total and work 1000,
// per_s is 500; with a mean start-up of 1 s, net_per_s is 1000/(2-1) = 1000.
Rates RatesOf(const StepFigures& f, double work) {
  Rates r;
  if (f.runs == 0 || work <= 0) return r;
  const double wall = f.wall / f.runs, cpu = f.cpu / f.runs;
  if (wall > 0) r.per_s = work / wall;
  if (cpu > 0) r.per_cpu_s = work / cpu;
  if (f.startup_runs > 0) {
    const double net_wall = wall - f.startup_wall / f.startup_runs;
    const double net_cpu = cpu - f.startup_cpu / f.startup_runs;
    if (net_wall > 0) r.net_per_s = work / net_wall;
    if (net_cpu > 0) r.net_per_cpu_s = work / net_cpu;
  }
  return r;
}

std::string Ratio(double ours, double peer) {
  // "-" stands for any side whose rate is missing or zero; otherwise two decimals and "x", e.g.
  // Ratio(3.454, 1.0) is "3.45x".
  if (ours <= 0 || peer <= 0) return "-";
  return Fixed(ours / peer, 2) + "x";
}

// Defaults to 5. Only a whole decimal string from 1 to 1000 is accepted: "3x" fails the *end
// check, and "0" fails the range check.
int RunsFromEnvironment() {
  const char* value = std::getenv("QOB_BENCH_RUNS");
  if (value == nullptr || *value == '\0') return 5;
  char* end = nullptr;
  const long runs = std::strtol(value, &end, 10);
  return (*end == '\0' && runs > 0 && runs <= 1000) ? static_cast<int>(runs) : 5;
}

// Counts whitespace-separated tokens; "one two three\nfour five\n" gives 5. The count is returned
// as a double because it divides times.
double CountWordsInFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  double words = 0;
  for (std::string w; in >> w;) ++words;
  return words;
}

std::string ProgramFolder() {
  std::error_code ec;
  // /proc/self/exe is the Linux link to the running executable; on error the path is empty, giving
  // "".
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
}

std::string StagedInstallation() {
  if (const char* env = std::getenv("QOB_BENCH_STAGE"); env && *env) return env;
  // Without QOB_BENCH_STAGE, a folder named "stage" beside the program's folder is used, e.g.
  // /x/bin/prog leads to /x/stage.
  return std::filesystem::path(ProgramFolder()).parent_path().append("stage").string();
}

ScratchFolder::ScratchFolder(const std::string& prefix) {
  const char* tmp = std::getenv("TMPDIR");
  std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "XXXXXX";
  // mkdtemp replaces the trailing XXXXXX and creates the folder with mode 0700. On failure path_
  // stays empty, so callers must check Path().
  if (mkdtemp(name.data()) != nullptr) path_ = std::move(name);
}

ScratchFolder::~ScratchFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing.
  std::filesystem::remove_all(path_, ec);
}

PeerRunner::PeerRunner(std::string scratch, int runs) : scratch_(std::move(scratch)), runs_(runs) {
  // A run count below 1 is raised to 1, so every Measure does at least one start-up run and one
  // real run.
  if (runs_ < 1) runs_ = 1;
}

StepFigures PeerRunner::Measure(const Step& step, const std::string& input,
                                const std::string& startup, const std::string& tag,
                                std::FILE* log) {
  StepFigures f;
  // The output file is named by tag and reused by every run of this Measure.
  const std::string output = scratch_ + "/" + tag + ".out";
  auto one = [&](const std::string& in, int& runs, double& wall_sum, double& cpu_sum) {
    double wall = 0, cpu = 0;
    std::string error;
    if (RunStepOnce(step, in, output, wall, cpu, &error)) {
      ++runs;
      wall_sum += wall;
      cpu_sum += cpu;
      return;
    }
    // Failures from both loops add up, so 3 failing runs per loop give 6. Only the first message
    // is kept, because only the post-increment from 0 stores it.
    if (f.failures++ == 0) f.failure = error;
    if (log != nullptr) std::fprintf(log, "failed: %s\n", error.c_str());
  };
  for (int i = 0; i < runs_; ++i) one(startup, f.startup_runs, f.startup_wall, f.startup_cpu);
  for (int i = 0; i < runs_; ++i) one(input, f.runs, f.wall, f.cpu);
  if (log != nullptr && f.runs > 0) {
    std::fprintf(log, "%s: %d runs, %.3f s wall, %.3f CPU-s each\n", step.label.c_str(), f.runs,
                 f.wall / f.runs, f.cpu / f.runs);
  }
  return f;
}

const ComparisonResult& PeerRunner::Run(const Comparison& comparison, std::FILE* log) {
  ComparisonResult result;
  result.comparison = comparison;
  // The tag comes from the number of results so far, so each comparison gets its own start-up and
  // output files in the scratch folder.
  const std::string tag = "run" + std::to_string(results_.size());
  const std::string startup = scratch_ + "/" + tag + ".startup";
  {
    std::ofstream out(startup, std::ios::binary | std::ios::trunc);
    out << comparison.startup_text;
  }
  result.ours = Measure(comparison.ours, comparison.input_file, startup, tag + "-ours", log);
  // Our step is always measured; the peer is checked only afterwards and measured only when
  // installed, with its note recorded otherwise.
  const InstallCheck check = CheckInstall(comparison.peer.label, comparison.peer_install);
  result.peer_installed = check.installed;
  if (check.installed) {
    result.peer = Measure(comparison.peer, comparison.input_file, startup, tag + "-peer", log);
  } else {
    result.peer_note = check.note;
    if (log != nullptr) std::fprintf(log, "%s\n", check.note.c_str());
  }
  results_.push_back(std::move(result));
  // The returned reference points into results_ and may be invalidated by a later Run, whose
  // push_back can reallocate the vector.
  return results_.back();
}

std::string PeerRunner::Summary() const {
  // One row per comparison: the work, then our four rates, the peer's four
  // and the four ratios, each group per second and per CPU-second, whole and
  // net of start-up.
  std::string text;
  // snprintf truncates any cell longer than 63 characters.
  char cell[64];
  auto add = [&](const char* format, const std::string& value) {
    std::snprintf(cell, sizeof cell, format, value.c_str());
    text += cell;
  };
  // A rate of 0, meaning it could not be computed, shows as "-".
  auto rate = [](double v) { return v > 0 ? Fixed(v, 0) : std::string("-"); };
  const char* quad[] = {"/s", "/CPU-s", "net /s", "net /CPU-s"};
  add("%-8s", "");
  add("%18s", "");
  add(" | %-38s", "ours");
  add(" | %-38s", "peer");
  add(" | %s\n", "ratio ours / peer");
  add("%-8s", "name");
  add("%18s", "work");
  // Three groups of four columns follow: ours, the peer's and the ratios; ratio columns are one
  // character wider.
  for (int group = 0; group < 3; ++group) {
    text += " |";
    for (const char* title : quad) add(group < 2 ? " %9s" : " %10s", title);
  }
  text += "\n";
  std::vector<std::string> notes;
  for (const ComparisonResult& r : results_) {
    const Comparison& c = r.comparison;
    const Rates ours = RatesOf(r.ours, c.work);
    const Rates peer = RatesOf(r.peer, c.work);
    add("%-8s", c.name);
    add("%18s", Fixed(c.work, 0) + " " + c.unit);
    auto side = [&](const StepFigures& f, const Rates& rates, const char* missing) {
      text += " |";
      // A side with no counted run, or a peer that is not installed, prints one message padded to
      // the width of its four cells.
      if (missing != nullptr || f.runs == 0) {
        add(" %-39s", missing != nullptr ? missing : "failed");
        return;
      }
      for (double v : {rates.per_s, rates.per_cpu_s, rates.net_per_s, rates.net_per_cpu_s}) {
        add(" %9s", rate(v));
      }
    };
    side(r.ours, ours, nullptr);
    side(r.peer, peer, r.peer_installed ? nullptr : "not installed");
    text += " |";
    // Ratio gives "-" when either side's rate is 0, so a failed or missing side shows no "x"
    // figure.
    add(" %10s", Ratio(ours.per_s, peer.per_s));
    add(" %10s", Ratio(ours.per_cpu_s, peer.per_cpu_s));
    add(" %10s", Ratio(ours.net_per_s, peer.net_per_s));
    add(" %10s", Ratio(ours.net_per_cpu_s, peer.net_per_cpu_s));
    text += "\n";
    notes.push_back(c.name + ": " + c.ours.label + " beside " + c.peer.label);
    if (!r.peer_installed) notes.push_back(c.name + ": " + r.peer_note);
    for (const StepFigures* f : {&r.ours, &r.peer}) {
      if (f->failures > 0) {
        notes.push_back(c.name + ": " + std::to_string(f->failures) +
                        " failed run(s), not counted: " + f->failure);
      }
    }
  }
  // Notes follow the whole table: each comparison's labels, a missing peer's install hint and any
  // failed-run counts.
  for (const std::string& note : notes) text += "  " + note + "\n";
  return text;
}

}  // namespace qob::bench
