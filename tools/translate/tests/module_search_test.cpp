// Where the engine finds the word reduction library: beside the engine
// library that is loaded, never beside the program that loaded it, in the
// current folder, in QOB_MODULE_PATH or through the dynamic loader's
// search; and without it no pair opens.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data_root.h"

namespace qob::tools {
namespace {

namespace fs = std::filesystem;

std::string Bin() { return std::string(QOB_TEST_BINARY_DIR) + "/bin"; }
std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream out;
  out << in.rdbuf();
  return out.str();
}

// A folder of the build tree's own (hard links need one file system).
class ModuleSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::path(QOB_TEST_BINARY_DIR) / "test-tmp" / (std::string("module_search_") + info->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A link to `from` at `to`, or a copy where links cannot be made.
  static void Place(const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    std::error_code ec;
    fs::create_hard_link(from, to, ec);
    if (ec) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  }

  // Runs argv in `cwd` with the extra environment; its exit status, with
  // its output and errors in out_/err_.
  int Run(const std::vector<std::string>& argv, const fs::path& cwd,
          const std::vector<std::pair<std::string, std::string>>& env) {
    const fs::path out = root_ / "stdout", err = root_ / "stderr";
    const pid_t pid = fork();
    if (pid == 0) {
      for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
      if (chdir(cwd.c_str()) != 0 || !freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr))
        _exit(126);
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execv(args[0], args.data());
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    out_ = ReadText(out);
    err_ = ReadText(err);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  fs::path root_;
  std::string out_, err_;
};

TEST_F(ModuleSearch, APlantedLibraryIsNeverLoaded) {
  // The client sits in a folder of its own with the planted library beside
  // it; the current folder and QOB_MODULE_PATH hold it too.
  const fs::path planted = fs::path(Bin()) / "libqob_planted_library.so";
  for (const char* folder : {"client", "cwd", "modules"}) Place(planted, root_ / folder / "libstemora.so");
  Place(fs::path(Bin()) / "qob_engine_client", root_ / "client" / "qob_engine_client");
  const fs::path mark = root_ / "mark";
  const int status = Run({(root_ / "client" / "qob_engine_client").string(), Bin() + "/libqob.so", DataRoot(),
                          "En", "Es", "the houses"},
                         root_ / "cwd",
                         {{"QOB_MODULE_PATH", (root_ / "modules").string()},
                          {"LD_LIBRARY_PATH", (root_ / "cwd").string()},
                          {"QOB_PLANTED_MARK", mark.string()}});
  EXPECT_EQ(status, 0) << err_;
  EXPECT_FALSE(fs::exists(mark)) << "the planted library was loaded";
  // The inflected form was reduced: the real library beside the engine ran.
  EXPECT_NE(out_.find("casas"), std::string::npos) << out_;
}

TEST_F(ModuleSearch, WithoutTheWordReductionLibraryNoPairOpens) {
  // An installation whose engine folder lacks the library.
  for (const auto& entry : fs::directory_iterator(Bin())) {
    const std::string name = entry.path().filename().string();
    if ((name.ends_with(".so") && name != "libstemora.so") || name == "qob_translate")
      Place(entry.path(), root_ / "engine" / name);
  }
  const int status = Run({(root_ / "engine" / "qob_translate").string(), "--data", DataRoot(), "En2Es",
                          "the houses"},
                         root_, {});
  EXPECT_NE(status, 0) << out_;
  EXPECT_NE(err_.find("libstemora.so"), std::string::npos) << err_;
  EXPECT_EQ(out_.find("casas"), std::string::npos) << out_;
}

}  // namespace
}  // namespace qob::tools
