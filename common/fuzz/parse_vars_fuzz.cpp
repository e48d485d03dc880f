// Any text through the variable pool: ParseString with a small pool whose
// values come from the input (so they name each other), SplitArgs and
// GetVersionDir, and the first line as a condition line. No settings file is
// attached; folders, the registry root and the shared settings file stay in
// a private temporary folder. Checks: no crash, results within their
// bounds, every evaluation ends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/system/files.h"
#include "qob/common/parse_vars.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

qob::common::CParseVars& Pool() {
  static qob::common::CParseVars* pool = [] {
    std::string folder;
    if (!platform::system::MakePrivateTempDirectory("qob_pool_fuzz", folder)) std::abort();
    setenv("QOB_REGISTRY_ROOT", (folder + "/registry").c_str(), 1);
    for (const char* name : {"QOB_FOLDER_STARTUP", "QOB_FOLDER_DOCUMENTS", "QOB_FOLDER_COMMON_DOCUMENTS",
                             "QOB_FOLDER_APPDATA", "QOB_FOLDER_SYSTEM_ROOT"})
      setenv(name, (folder + "/" + name).c_str(), 1);
    platform::system::MakeDirectories(folder + "/Qob 8.0");
    setenv("QOB_POOL_FUZZ_FOLDER", folder.c_str(), 1);
    return new qob::common::CParseVars;  // lives for the run
  }();
  return *pool;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using qob::common::CParseVars;
  CParseVars& pool = Pool();
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Up to three variables from the input's first lines.
  std::vector<std::string> lines;
  for (size_t pos = 0; pos <= text.size() && lines.size() < 4;) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  const char* names[] = {"%A%", "%B%", "%C%"};
  for (size_t i = 0; i < 3; ++i) {
    if (i + 1 < lines.size())
      pool.SetVar(names[i], lines[i + 1]);
    else
      pool.RemoveVar(names[i]);
  }
  const std::string out = pool.ParseString(text);
  Check(out.size() <= qob::common::kMaxParsedTextBytes + text.size());
  if (pool.ParseLimitReached() && !pool.EvaluationLimitReached()) Check(out == text);
  const std::string condition = pool.EvaluateConditionLine(lines[0]);
  Check(condition.size() <= qob::common::kMaxParsedTextBytes + lines[0].size());
  std::vector<std::string> items;
  const int n = CParseVars::SplitArgs(text, items);
  Check(n >= 0 && static_cast<size_t>(n) <= text.size() + 1);
  size_t total = 0;
  for (const std::string& item : items) total += item.size();
  Check(total <= text.size());
  const std::string pattern = std::string(getenv("QOB_POOL_FUZZ_FOLDER")) + "/" + lines[0].substr(0, 64);
  const std::string formatted = CParseVars::FormatVersionPattern(pattern, 10, 9);
  Check(formatted.size() <= pattern.size() + 2);
  if (size < 64) CParseVars::GetVersionDir(pattern, "default");
  return 0;
}
