// A stand-in for the programs the installer's steps start, copied by the
// tests under the name of its role:
//   "obey..."    stays running until an instance started with "/close" asks
//                it to end (through the file "<program>.close");
//   "ignore..."  stays running whatever it is asked ("/close" starts end at
//                once and change nothing);
//   any other    records and ends; "/sleep=MS" waits that long first.
// Every start appends a record to "<program>.log": "run", then "arg=" for
// each argument, "PATH=", "ADDINS_TEMPFILE=" and "file=" with the text of the
// file that variable names, then "end". A running instance gives up after a
// minute, so that a failed test leaves nothing behind for long.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

void SleepMs(long ms) {
  timespec ts{ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&ts, &ts) != 0) {
  }
}

std::string OwnPath() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

void Record(const std::string& self, int argc, char** argv) {
  std::string text = "run\n";
  for (int i = 1; i < argc; ++i) text += std::string("arg=") + argv[i] + "\n";
  text += "PATH=" + Variable("PATH") + "\n";
  const std::string arg_file = Variable("ADDINS_TEMPFILE");
  text += "ADDINS_TEMPFILE=" + arg_file + "\n";
  std::ostringstream content;
  if (!arg_file.empty()) content << std::ifstream(arg_file, std::ios::binary).rdbuf();
  text += "file=" + content.str() + "\nend\n";
  const int fd = open((self + ".log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  (void)!write(fd, text.data(), text.size());
  close(fd);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string self = OwnPath();
  if (self.empty()) return 2;
  const std::string name = self.substr(self.rfind('/') + 1);
  bool close = false;
  long sleep_ms = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "/close") == 0) close = true;
    if (std::strncmp(argv[i], "/sleep=", 7) == 0) sleep_ms = std::atol(argv[i] + 7);
  }
  const bool obey = name.find("obey") != std::string::npos;
  const bool ignore = name.find("ignore") != std::string::npos;
  if (!obey && !ignore) {
    SleepMs(sleep_ms);
    Record(self, argc, argv);
    return 0;
  }
  Record(self, argc, argv);
  const std::string close_file = self + ".close";
  if (close) {
    if (obey) std::ofstream(close_file) << "close\n";
    return 0;
  }
  for (int waited = 0; waited < 60000; waited += 10) {
    if (obey && access(close_file.c_str(), F_OK) == 0) {
      unlink(close_file.c_str());
      return 0;
    }
    SleepMs(10);
  }
  return 0;
}
