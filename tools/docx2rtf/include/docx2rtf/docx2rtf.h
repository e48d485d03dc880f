// qob_docx2rtf: DOCX documents to RTF files through the converter library
// libpapyrin.so, loaded by name as the document import loads it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace docx2rtf {

// The command line without the program name:
//   [-o FOLDER] FILE.docx...
// Each document is converted in turn; its RTF goes to "<name>.rtf" beside it
// (or in FOLDER), written atomically, so a reader never sees half a file and
// a failed conversion leaves an older output as it was. One line per
// document goes to `report`: its output, size and time, or why it failed.
// Returns the exit status: 0 when every document converted, 1 when one or
// more failed, 2 for a wrong command line or a converter that does not load.
int Run(const std::vector<std::string>& args, std::ostream& report);

}  // namespace docx2rtf
