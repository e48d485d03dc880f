// CHugeDic: the text form of a dictionary, a key line then a data line for
// every entry.
//
// Import reads whole lines of any length (LF or CRLF ends; the last line
// may lack its end) and checks the whole file before it adds anything, so a
// malformed file changes nothing. Export walks every part in merged key
// order and writes the file atomically; a key or data holding a line end
// could not be read back as the same pair, so it is refused.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "qob/dictionary/huge_dic.h"

namespace qob {
namespace {

// A text file imported into a new main part may grow by this much before
// the file's maximum size is reached.
constexpr int64_t kImportHeadroom = 1000000;

bool NativeTextPath(const std::string& path, std::string& native) {
  return platform::system::ToNativePath(path, native);
}

// One line without its end; false at the end of the file.
bool ReadLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool HoldsLineEnd(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

// Checks that the file is a sequence of complete (key, data) pairs that
// Lexibase can store; a final empty line alone is tolerated. On failure
// `error` names the first line at fault (0 when the file cannot be read).
bool CheckPairs(const std::string& native, TextImportError* error) {
  TextImportError found;
  auto fail = [&](int64_t line, const char* reason) {
    found.line = line;
    found.reason = reason;
    if (error != nullptr) *error = found;
    return false;
  };
  std::ifstream in(native, std::ios::binary);
  if (!in) return fail(0, "the file cannot be read");
  std::string key;
  std::string data;
  int64_t line = 0;
  while (ReadLine(in, key)) {
    ++line;
    if (!ReadLine(in, data)) {
      if (key.empty()) break;
      return fail(line, "a key line without its data line");
    }
    ++line;
    // Keys and data texts end at a zero byte when stored: the pair would be
    // cut short, so it is refused rather than stored changed.
    if (key.find('\0') != std::string::npos) return fail(line - 1, "a zero byte in the key");
    if (data.find('\0') != std::string::npos) return fail(line, "a zero byte in the data");
    if (key.size() >= static_cast<size_t>(LB_MAX_KEY_SIZE)) return fail(line - 1, "a key too long");
    if (data.size() + 1 > static_cast<size_t>(LB_MAX_DATA_SIZE)) {
      return fail(line, "data too long");
    }
  }
  if (in.bad()) return fail(line, "the file cannot be read");
  return true;
}

}  // namespace

int CHugeDic::ImportText(const std::string& path, int32_t unused1, int32_t unused2) {
  return ImportText(path, unused1, unused2, nullptr);
}

int CHugeDic::ImportText(const std::string& path, int32_t /*unused1*/, int32_t /*unused2*/,
                         TextImportError* error) {
  std::string native;
  if (!NativeTextPath(path, native)) {
    if (error != nullptr) *error = {0, "the file name has no native form"};
    return 0;
  }
  if (!CheckPairs(native, error)) return 0;
  if (MainHandle == 0) {
    std::ifstream probe(native, std::ios::binary | std::ios::ate);
    if (!probe) {
      if (error != nullptr) *error = {0, "the file cannot be read"};
      return 0;
    }
    const int64_t length = static_cast<int64_t>(probe.tellg());
    const int64_t max_size = std::clamp<int64_t>(length + kImportHeadroom, 0, INT32_MAX);
    Close();
    if (AttachMain(CreateFile(Name, 1, static_cast<int32_t>(max_size))) == 0) {
      if (error != nullptr) *error = {0, "the dictionary file cannot be created"};
      return 0;
    }
  } else if (PartCount == 0) {
    // A main handle left without parts is counted again (and gets its mutex).
    const LbHandle main = MainHandle;
    MainHandle = 0;
    if (AttachMain(main) == 0) {
      if (error != nullptr) *error = {0, "the dictionary cannot be attached"};
      return 0;
    }
  }
  auto fail = [&](int64_t line, const char* reason) {
    if (error != nullptr) *error = {line, reason};
    return 0;
  };
  std::ifstream in(native, std::ios::binary);
  if (!in) return fail(0, "the file cannot be read");
  std::string key;
  std::string data;
  int64_t line = 0;
  while (ReadLine(in, key)) {
    if (!ReadLine(in, data)) break;  // the tolerated final empty line
    line += 2;
    if (AddEntry(key, data) == 0) return fail(line - 1, "the dictionary refused the entry");
  }
  return in.bad() ? fail(line, "the file cannot be read") : 1;
}

int CHugeDic::ExportText(const std::string& path) {
  std::string native;
  if (!NativeTextPath(path, native)) return 0;
  std::string text;
  std::string key;
  std::string data;
  for (int more = First(); more != 0; more = Next()) {
    if (ReadCurrentEntry(key, data) == 0) return 0;
    if (HoldsLineEnd(key) || HoldsLineEnd(data)) return 0;
    text.append(key).append(1, '\n').append(data).append(1, '\n');
  }
  return platform::system::WriteFileAtomic(native, text) ? 1 : 0;
}

}  // namespace qob
