// The installer's copy step over a distribution of 5,000 files of mixed
// sizes (50 folders of 100 files, one wildcard line per folder), beside
// `cp -r --preserve=timestamps` of the same tree in the same run. Each run
// copies into a fresh target inside a machine root of its own, so the
// shared-file counts, the pending-operation list and the root guard all
// take part as in an install. Prints files per second of each and the ratio
// (how many times the copy step's time is cp's). QOB_BENCH_RUNS runs each.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench_peer/runner.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "platform/ui/services.h"
#include "qob/installer/installer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFolders = 50;
constexpr int kFilesPerFolder = 100;

// Sizes from a few bytes to 256 KB, most of them small, as a distribution's
// files are: fixed seed, the same tree every run.
void MakeDistribution(const std::string& dist) {
  std::mt19937 random(143);
  std::uniform_int_distribution<int> shift(4, 18);
  std::string bytes(1 << 18, 'x');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(random());
  for (int f = 0; f < kFolders; ++f) {
    const std::string folder = dist + "/d" + std::to_string(f);
    fs::create_directories(folder);
    for (int i = 0; i < kFilesPerFolder; ++i) {
      const size_t size = static_cast<size_t>(random()) % (size_t{1} << shift(random));
      platform::system::WriteFileAtomic(folder + "/f" + std::to_string(i) + ".dat",
                                        std::string_view(bytes).substr(0, size));
    }
  }
}

std::string Script(const std::string& dist, const std::string& target) {
  std::string text = "[CopyFiles]\n";
  for (int f = 0; f < kFolders; ++f) {
    const std::string d = "/d" + std::to_string(f);
    text += "File = " + dist + d + "/*.dat, " + target + d + "\n";
  }
  return text;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

int main() {
  qob::bench::ScratchFolder scratch("qob_install_copy_bench");
  if (scratch.Path().empty()) return 1;
  const std::string root = scratch.Path() + "/root";
  if (!qob::installer::ApplyMachineRoot(root)) {
    std::fprintf(stderr, "cannot make the machine root\n");
    return 1;
  }
  const std::string dist = root + "/dist";
  MakeDistribution(dist);
  const int runs = qob::bench::RunsFromEnvironment();
  const double files = kFolders * kFilesPerFolder;

  double ours = 0;
  for (int run = 0; run < runs; ++run) {
    const std::string target = root + "/C/Target" + std::to_string(run);
    platform::system::WriteFileAtomic(root + "/setup.ini", Script(dist, target));
    qob::installer::RecordingShowMsg window;
    qob::installer::CSetwellApp app(window, platform::ui::SilentServices());
    app.SetupScript().Load(root + "/setup.ini");
    app.UninstallLog().CreateNew(root + "/Uninstal.log");
    app.UninstallLog().SetAutoRefresh(false);
    const auto start = Clock::now();
    const bool done = app.CopyFiles();
    ours += Seconds(Clock::now() - start);
    if (!done) std::fprintf(stderr, "copy step failed\n");
  }

  const std::string cp = qob::bench::FindOnPath("cp");
  double peer = 0;
  for (int run = 0; run < runs && !cp.empty(); ++run) {
    const std::string target = root + "/C/Cp" + std::to_string(run);
    const auto start = Clock::now();
    const int code = platform::system::RunProgram({cp, "-r", "--preserve=timestamps", dist, target});
    peer += Seconds(Clock::now() - start);
    if (code != 0) std::fprintf(stderr, "cp failed (%d)\n", code);
  }

  std::printf("install copy step: %d files in %d folders, %d runs\n", kFolders * kFilesPerFolder,
              kFolders, runs);
  std::printf("  copy step  %8.3f s/run  %10.0f files/s\n", ours / runs, files * runs / ours);
  if (cp.empty()) {
    std::printf("  cp not found: no comparison\n");
    return 0;
  }
  std::printf("  cp -r      %8.3f s/run  %10.0f files/s\n", peer / runs, files * runs / peer);
  std::printf("  ratio (copy step time / cp time): %.2f\n", ours / peer);
  return 0;
}
