// qob_officehost: an in-memory office host on a fixture, driven from the
// command line (see officehost/command_line.h).
#include <iostream>
#include <string>
#include <vector>

#include "officehost/command_line.h"
#include "officehost/run_host.h"

int main(int argc, char** argv) {
  officehost::CommandLine line;
  std::string error;
  if (!officehost::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), line,
                                    &error)) {
    std::cerr << "qob_officehost: " << error << "\n" << officehost::Usage();
    return officehost::kExitUsage;
  }
  return officehost::RunHost(line, std::cout, std::cerr);
}
