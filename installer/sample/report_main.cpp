// qob_setup_report: what the sample setup made on a machine root.
//
//   qob_setup_report ROOT              the files, links, registry values,
//                                      Add/Remove entry and product line, one
//                                      a line behind its kind ("file: ..."),
//                                      so that two reports compare by line
//   qob_setup_report --uninstall ROOT  runs the recorded uninstall command
//                                      with " /EXPRESS"; its exit status
#include <cstdio>
#include <string>

#include "qob/installer/machine_root.h"
#include "setup_report.h"

namespace {

namespace report = qob::installer::sample;

void Print(const char* kind, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::printf("%s: %s\n", kind, line.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const bool uninstall = argc == 3 && std::string(argv[1]) == "--uninstall";
  if (argc != 2 && !uninstall) {
    std::fprintf(stderr, "usage: qob_setup_report [--uninstall] ROOT\n");
    return 2;
  }
  const std::string root = argv[argc - 1];
  if (!qob::installer::ApplyMachineRoot(root)) {
    std::fprintf(stderr, "qob_setup_report: cannot use %s as the machine root\n", root.c_str());
    return 1;
  }
  if (uninstall) {
    const std::string command = report::RecordedUninstallString();
    std::printf("running the recorded uninstall command: %s /EXPRESS\n", command.c_str());
    const int status = report::RunRecordedUninstall();
    std::printf("it ended with %d\n", status);
    return status == 0 ? 0 : 1;
  }
  // Links (with their desktop copies) apart from the other files.
  std::vector<std::string> files, links;
  for (std::string& file : report::ListFiles(root))
    (file.ends_with(".lnk") || file.ends_with(".desktop") ? links : files).push_back(std::move(file));
  std::vector<std::string> entry;
  const std::string key = std::string("HKLM\\") + report::kUninstallKey + ":";
  const std::vector<std::string> values = report::ListRegistryValues();
  for (const std::string& value : values)
    if (value.rfind(key, 0) == 0) entry.push_back(value.substr(key.size() + 1));
  Print("file", files);
  Print("link", links);
  Print("value", values);
  Print("add/remove", entry);
  const std::string product = report::ProductLine();
  if (!product.empty()) std::printf("product: %s\n", product.c_str());
  return 0;
}
