#include "docx2rtf/docx2rtf.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "papyrin/papyrin.h"
#include "platform/modules/locator.h"
#include "platform/modules/modules.h"
#include "platform/system/files.h"
#include "platform/text/codec.h"

namespace docx2rtf {
namespace {

namespace fs = std::filesystem;

const char kUsage[] =
    "usage: qob_docx2rtf [-o FOLDER] FILE.docx...\n"
    "  converts each DOCX document to <name>.rtf beside it, or in FOLDER\n";

// The converter's reason texts are the library's own: bounded when copied.
constexpr size_t kMaxReasonBytes = 4096;

// The converter's own declarations: a call through a pointer of another
// type is undefined, even when the layouts agree.
using DocxToRtfFn = decltype(&DocxToRtf);
using FreeRtfFn = decltype(&FreeRtf);

struct Converter {
  platform::modules::Module module;
  DocxToRtfFn convert = nullptr;
  FreeRtfFn free_rtf = nullptr;
};

bool LoadConverter(Converter& c, std::string& error) {
  const std::string path =
      platform::modules::LocateModuleBeside("Papyrin", platform::modules::ProgramFolder());
  if (path.empty()) {
    error = "libpapyrin.so is neither installed nor beside the program";
    return false;
  }
  c.module = platform::modules::Module::LoadFile(path, &error);
  if (!c.module.IsLoaded()) return false;
  c.convert = reinterpret_cast<DocxToRtfFn>(c.module.Find("DocxToRtf"));
  c.free_rtf = reinterpret_cast<FreeRtfFn>(c.module.Find("FreeRtf"));
  if (c.convert == nullptr || c.free_rtf == nullptr) {
    error = path + " lacks DocxToRtf or FreeRtf";
    return false;
  }
  return true;
}

struct Outcome {
  std::string output;  // the file written
  size_t bytes = 0;
  std::string note;  // the converter's word on what it left out
  std::string error;
};

// `input` and `folder` are UTF-8 system paths, as the command line gives them.
Outcome ConvertOne(const Converter& c, const std::string& input, const std::string& folder,
                   std::set<std::string>& written) {
  Outcome o;
  struct stat st {};
  if (stat(input.c_str(), &st) != 0) {
    o.error = std::string("cannot be read: ") + std::strerror(errno);
    return o;
  }
  // A FIFO or device would block or never end; a folder is no document.
  if (!S_ISREG(st.st_mode)) {
    o.error = "not a regular file";
    return o;
  }
  const fs::path in(input);
  fs::path out = (folder.empty() ? in.parent_path() : fs::path(folder)) / in.stem();
  out += ".rtf";
  o.output = out.lexically_normal().string();
  // Two documents of one run with the same name would overwrite each other
  // in one output folder: the second is refused instead.
  if (!written.insert(o.output).second) {
    o.error = "another document of this run was written to " + o.output;
    return o;
  }
  // The converter takes Windows-1252 paths; a name that text cannot hold is
  // refused rather than sent to some other file.
  const std::string ansi = platform::text::Utf8ToCp1252(input);
  if (platform::text::Cp1252ToUtf8(ansi) != input) {
    o.error = "the name holds characters the converter's paths cannot carry";
    return o;
  }
  RtfResult* result = nullptr;
  const int status = c.convert(ansi.c_str(), &result);
  std::string rtf;
  const std::string reason =
      result != nullptr && result->reason != nullptr ? std::string(result->reason, strnlen(result->reason, kMaxReasonBytes))
                                                     : std::string();
  const bool ok = status == 0 && result != nullptr && result->text != nullptr;
  if (ok) rtf.assign(result->text);
  c.free_rtf(result);
  if (!ok) {
    o.error = reason.empty() ? "not a DOCX package" : reason;
    return o;
  }
  o.note = reason;
  std::string error;
  if (!platform::system::WriteFileAtomic(o.output, rtf, 0644, &error)) {
    o.error = "cannot write " + o.output + ": " + error;
    return o;
  }
  o.bytes = rtf.size();
  return o;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& report) {
  std::string folder;
  std::vector<std::string> inputs;
  bool options = true;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (options && a == "--") {
      options = false;
    } else if (options && (a == "-o" || a == "--output")) {
      if (i + 1 == args.size()) {
        report << kUsage;
        return 2;
      }
      folder = args[++i];
    } else if (options && (a == "-h" || a == "--help")) {
      report << kUsage;
      return 0;
    } else if (options && a.size() > 1 && a[0] == '-') {
      report << "unknown option " << a << "\n" << kUsage;
      return 2;
    } else {
      inputs.push_back(a);
    }
  }
  if (inputs.empty()) {
    report << kUsage;
    return 2;
  }
  if (!folder.empty()) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
      report << "qob_docx2rtf: " << folder << " is not a folder\n";
      return 2;
    }
  }
  Converter converter;
  std::string error;
  if (!LoadConverter(converter, error)) {
    report << "qob_docx2rtf: the converter does not load: " << error << "\n";
    return 2;
  }
  std::set<std::string> written;
  int status = 0;
  for (const std::string& input : inputs) {
    const auto start = std::chrono::steady_clock::now();
    const Outcome o = ConvertOne(converter, input, folder, written);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    char time[32];
    std::snprintf(time, sizeof time, "%.1f ms", ms);
    if (!o.error.empty()) {
      report << input << ": failed: " << o.error << "\n";
      status = 1;
      continue;
    }
    report << input << " -> " << o.output << ": " << o.bytes << " bytes, " << time;
    if (!o.note.empty()) report << " (" << o.note << ")";
    report << "\n";
  }
  return status;
}

}  // namespace docx2rtf
