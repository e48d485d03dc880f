// Any text as the options section of a setup script, and any text read into
// the tree it gives in both modes. The input up to its first NUL byte is the
// section, the rest the selection text (the whole input when there is no
// NUL). Checks: no crash, the tree within its bounds, and both written
// selections pass the character test and follow the selection grammar.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/system/files.h"
#include "qob/common/ini_file.h"
#include "qob/common/parse_vars.h"
#include "qob/installer/install_options.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// Folders, the registry root and the shared settings file stay in a private
// temporary folder; the pool lives for the run.
const std::string& Folder() {
  static const std::string folder = [] {
    std::string path;
    if (!platform::system::MakePrivateTempDirectory("qob_options_fuzz", path)) std::abort();
    setenv("QOB_REGISTRY_ROOT", (path + "/registry").c_str(), 1);
    for (const char* name : {"QOB_FOLDER_STARTUP", "QOB_FOLDER_DOCUMENTS", "QOB_FOLDER_COMMON_DOCUMENTS",
                             "QOB_FOLDER_APPDATA", "QOB_FOLDER_SYSTEM_ROOT"})
      setenv(name, (path + "/" + name).c_str(), 1);
    return path;
  }();
  return folder;
}

qob::common::CParseVars& Pool() {
  static qob::common::CParseVars* pool = (Folder(), new qob::common::CParseVars);
  return *pool;
}

// Letters and groups "{<digits>:...}" up to the "}" closing the list;
// returns the position after that "}", npos when the text breaks the rule.
// `letters` counts the state letters seen.
size_t ListEnd(std::string_view text, size_t i, size_t& letters, int depth) {
  if (depth > qob::installer::kMaxOptionDepth) return std::string_view::npos;
  while (i < text.size()) {
    const char c = text[i];
    if (c == 'N' || c == 'Y' || c == 'C') {
      ++letters;
      ++i;
    } else if (c == '{') {
      size_t digits = ++i;
      while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
      if (i == digits || i >= text.size() || text[i] != ':') return std::string_view::npos;
      i = ListEnd(text, i + 1, letters, depth + 1);
      if (i == std::string_view::npos) return i;
    } else if (c == '}') {
      return i + 1;
    } else {
      return std::string_view::npos;
    }
  }
  return std::string_view::npos;
}

void CheckWritten(const qob::installer::CInstOptionsInfo& options, int mode, size_t count) {
  std::string out;
  options.WriteSelection(out, mode);
  if (options.IsEmpty()) return Check(out.empty());
  Check(qob::installer::CInstOptionsInfo::IsSelectionText(out));
  Check(!out.empty() && out[0] == '{');
  size_t letters = 0;
  Check(ListEnd(out, 1, letters, 1) == out.size());
  Check(letters <= count);
}

size_t CountAll(const qob::installer::OptionList* list) {
  size_t count = 0;
  if (list == nullptr) return 0;
  for (const auto& option : *list) count += 1 + CountAll(option.Children.get());
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using qob::installer::CInstOptionsInfo;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t nul = input.find('\0');
  const std::string section = input.substr(0, nul);
  const std::string selection = nul == std::string::npos ? input : input.substr(nul + 1);
  const std::string path = Folder() + "/setup.ini";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "[InstallOptionsInfo1]\n" << section;
    if (!out) return 0;
  }
  qob::common::CIniFile script;
  script.SetAutoRefresh(false);
  if (!script.Load(path)) return 0;
  CInstOptionsInfo options;
  options.Attach(&script, &Pool());
  options.Load("InstallOptionsInfo1");
  const size_t count = CountAll(options.TopList());
  Check(count <= qob::installer::kMaxInstallOptions);
  for (int mode : {qob::installer::kCurrentSelection, qob::installer::kPreviousSelection}) {
    options.ReadSelection(selection, mode);
    CheckWritten(options, mode, count);
  }
  options.SetSelections(selection, selection);
  options.ApplyToVariables();
  options.GetGroupState();
  for (int position = -1; position <= options.CountItems(); ++position) options.GetTopState(position);
  return 0;
}
