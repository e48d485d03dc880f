// qob_register [/u] [/s] LIBRARY: see register/register_tool.h.
#include <cstdio>
#include <string>
#include <vector>

#include "register/register_tool.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return qob_register::Run(args, stdout, stderr);
}
