// qob_docx2rtf [-o FOLDER] FILE.docx...: see docx2rtf/docx2rtf.h.
#include <iostream>

#include "docx2rtf/docx2rtf.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const int status = docx2rtf::Run(args, std::cout);
  std::cout.flush();
  return status;
}
