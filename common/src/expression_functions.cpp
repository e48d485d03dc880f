// The function table of the expression functions and what each row does.
// The order matters: a name is found inside longer words, so every name
// comes before the shorter names it contains ("NotEqual" before "Equal",
// "TrimRight" before "Right").
#include <algorithm>
#include <cstdint>

#include "expression.h"
#include "platform/text/case_table.h"
#include "qob/common/file_helpers.h"
#include "qob/common/ini_file.h"
#include "qob/common/parse_debug.h"
#include "qob/common/path_text.h"
#include "qob/common/registry_helpers.h"
#include "qob/common/settings_store.h"
#include "qob/pattern/text_utils.h"

namespace qob::common {

namespace {

// The enumerators follow the rows of Rows() one for one, because Call casts a row's index to
// RowId. Adding, removing or reordering a row in one list and not the other makes Call run another
// row's function.
enum RowId : size_t {
  kPrevDir, kRightNum, kDecrem, kIncrem, kExistRegKey, kExistRegVar, kIIF, kReadRegKey, kTrimLeft,
  kTrimRight, kRight, kLeft, kMid, kGetLength, kDefinedUpper, kDefinedLower, kNotEqual, kNotVarEqual,
  kVarEqual, kEqual, kFileExist, kFileNotExist, kReadFile, kSetCounter, kShowCounter, kNotMatch,
  kMatch, kIsEmpty, kIsNotEmpty, kNot, kGetVersionDir, kChangeIniVar, kSaveIniBuffer, kParseDebug,
  kOnValue, kMakePath, kSearchPath, kReadIniVar, kSaveIniVar,
};

// The shared settings file of the suite, opened afresh for one call: auto
// refresh on (a write is saved at once), no pool.
constexpr char kSharedSettings[] = "Velmora\\VlmSettings.ini";

long Number(std::string_view text) { return static_cast<long>(qob::LeadingInteger(text)); }

// A hive handle built from the text's leading integer, first narrowed to 32 bits, so the script
// names a hive by its numeric handle value.
HKEY Hive(std::string_view text) { return static_cast<HKEY>(static_cast<int32_t>(qob::LeadingInteger(text))); }

// The test rows give back the same "1" / "0" text that EvaluateCondition returns.
std::string Truth(bool value) { return value ? "1" : "0"; }

// The first `n` / last `n` bytes of `text`, clamped to it.
std::string LeftOf(const std::string& text, long n) {
  // LeftOf("abcdef", 10) gives "abcdef" and LeftOf("abcdef", 0) gives "". A negative count also
  // gives "".
  return n <= 0 ? std::string() : text.substr(0, std::min<size_t>(static_cast<size_t>(n), text.size()));
}
std::string RightOf(const std::string& text, long n) {
  if (n <= 0) return {};
  // The count is clamped to the size, so the subtraction below never wraps. RightOf("abcdef", 2)
  // takes substr(4) and gives "ef".
  const size_t count = std::min<size_t>(static_cast<size_t>(n), text.size());
  return text.substr(text.size() - count);
}

std::string TrailingDigits(const std::string& text) {
  // Walks back over ASCII digits from the end: "ver12" gives "12", and "12a" gives "".
  size_t start = text.size();
  while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
  return text.substr(start);
}

// "%d" of a 32-bit number moved by `step`, wrapping as the 32-bit sum does.
std::string Step(std::string_view text, int32_t step) {
  // The sum is done unsigned, so overflow wraps instead of being undefined: Increm of 2147483647
  // gives "-2147483648".
  const uint32_t moved = static_cast<uint32_t>(static_cast<int32_t>(Number(text))) + static_cast<uint32_t>(step);
  return std::to_string(static_cast<int32_t>(moved));
}

std::string ReadShared(const std::string& section, const std::string& key) {
  CIniFile ini(nullptr);
  ini.SetCommonDocumentsFile(kSharedSettings);
  ini.SetAutoRefresh(true);
  ini.Load();
  std::string key_name;
  // The key name that ReadStoredValue fills is dropped; only the value is returned.
  return ReadStoredValue(ini, section, key, key_name);
}

bool SaveShared(const std::string& section, const std::string& key, const std::string& value) {
  // A value with a line break would write lines of its own into the file.
  if (!IsWritableKeyLine(section, key, value)) return false;
  CIniFile ini(nullptr);
  ini.SetCommonDocumentsFile(kSharedSettings);
  ini.SetAutoRefresh(true);
  ini.Load();
  StoreAccess access(ini);
  return ini.SaveKey(section, key, value, nullptr);
}

}  // namespace

const std::vector<ExpressionEvaluator::Row>& ExpressionEvaluator::Rows() {
  // Built once, on first use. RunRow checks each minimum before Call, so Call may index a[0] up to
  // a[minimum-1] without checks. Rows with minimum 0 test `a` themselves.
  static const std::vector<Row> rows = {
      {"PrevDir", 1},     {"RightNum", 1},      {"Decrem", 1},        {"Increm", 1},
      {"ExistRegKey", 2}, {"ExistRegVar", 3},   {"IIF", 3},           {"ReadRegKey", 3},
      {"TrimLeft", 2},    {"TrimRight", 2},     {"Right", 2},         {"Left", 2},
      {"Mid", 3},         {"GetLength", 1},     {"Defined", 1},       {"defined", 1},
      {"NotEqual", 2},    {"NotVarEqual", 2},   {"VarEqual", 2},      {"Equal", 2},
      {"FileExist", 1},   {"FileNotExist", 1},  {"ReadFile", 2},      {"SetCounter", 1},
      {"ShowCounter", 1}, {"NotMatch", 2},      {"Match", 2},         {"IsEmpty", 0},
      {"IsNotEmpty", 0},  {"Not", 1},           {"GetVersionDir", 2}, {"ChangeIniVar", 3},
      {"SaveIniBuffer", 1}, {"ParseDebug", 0},  {"OnValue", 2},       {"MakePath", 2},
      {"SearchPath", 2},  {"ReadIniVar", 2},    {"SaveIniVar", 3},
  };
  return rows;
}

// `whole` is the unsplit argument text. PrevDir, RightNum, Decrem and Increm read it so that any
// separators inside it stay part of the value.
std::string ExpressionEvaluator::Call(size_t row, const std::vector<std::string>& a, const std::string& whole) {
  using platform::text::EqualsNoCase;
  CParseVars& pool = pool_;
  switch (static_cast<RowId>(row)) {
    case kPrevDir: return GetParentFolder(whole);
    case kRightNum: return TrailingDigits(whole);
    case kDecrem: return Step(whole, -1);
    case kIncrem: return Step(whole, 1);
    case kExistRegKey: return Truth(RegKeyExists(Hive(a[0]), a[1]));
    case kExistRegVar: return Truth(RegValueExists(Hive(a[0]), a[1], a[2]));
    // Both branches were already evaluated, because inner calls in the argument run before this
    // call. Only the choice between them depends on the condition.
    case kIIF: return CIniFile::IsTrueValue(pool.EvaluateCondition(a[0])) ? a[1] : a[2];
    case kReadRegKey: {
      std::string text;
      // A failed read gives an empty result, not whatever `text` holds.
      return CParseVars::ReadRegString(Hive(a[0]), a[1], a[2], text, 1024) ? text : std::string();
    }
    case kTrimLeft: {
      // The second item is a set of characters, not a prefix: TrimLeft of "xxyab" with "xy" gives
      // "ab". A text made only of those characters gives "".
      const size_t b = a[0].find_first_not_of(a[1]);
      return b == std::string::npos ? std::string() : a[0].substr(b);
    }
    case kTrimRight: {
      const size_t e = a[0].find_last_not_of(a[1]);
      return e == std::string::npos ? std::string() : a[0].substr(0, e + 1);
    }
    case kRight: return RightOf(a[0], Number(a[1]));
    case kLeft: return LeftOf(a[0], Number(a[1]));
    case kMid: {
      // A negative start counts as 0, and a start past the end gives "". The length is clamped by
      // LeftOf: Mid of "abcdef", 2, 10 gives "cdef".
      const long first = std::max(0L, Number(a[1]));
      if (static_cast<size_t>(first) >= a[0].size()) return {};
      return LeftOf(a[0].substr(static_cast<size_t>(first)), Number(a[2]));
    }
    case kGetLength: return std::to_string(a[0].size());
    case kDefinedUpper:
    // True only for a defined variable whose numeric value is nonzero, so a variable set to 0
    // counts as undefined.
    case kDefinedLower: return Truth(pool.IsDefined(a[0]) && pool.GetVarLong(a[0]) != 0);
    // Compares without case. NotVarEqual and VarEqual compare a variable's value with literal
    // text.
    case kNotEqual: return Truth(!EqualsNoCase(a[0], a[1]));
    case kNotVarEqual: return Truth(!EqualsNoCase(pool.GetVar(a[0]), a[1]));
    case kVarEqual: return Truth(EqualsNoCase(pool.GetVar(a[0]), a[1]));
    case kEqual: return Truth(EqualsNoCase(a[0], a[1]));
    case kFileExist: return Truth(FileExists(a[0]));
    case kFileNotExist: return Truth(!FileExists(a[0]));
    case kReadFile: {
      // A count beyond what the text may hold reads no further than that.
      const long length = Number(a[1]);
      return CParseVars::ReadTextFile(a[0], length < 0 ? length : std::min<long>(length, kMaxParsedTextBytes));
    }
    case kSetCounter: pool.SetCounter(Number(a[0])); return {};
    case kShowCounter: return pool.NextCounterText(Number(a[0]));
    // The first item is searched for inside the second, with case: Match of "b" and "abc" gives
    // "1".
    case kNotMatch: return Truth(a[1].find(a[0]) == std::string::npos);
    case kMatch: return Truth(a[1].find(a[0]) != std::string::npos);
    case kIsEmpty: return Truth(a.empty() || a[0].empty());
    case kIsNotEmpty: return Truth(!a.empty() && !a[0].empty());
    case kNot: return Truth(!CIniFile::IsTrueValue(a[0]));
    case kGetVersionDir: return CParseVars::GetVersionDir(a[0], a[1]);
    // Gives "0" when the pool has no ini_ buffer, as well as when the write fails.
    case kChangeIniVar: return Truth(pool.ini_ && pool.ini_->WriteKey(a[0], a[1], a[2]));
    case kSaveIniBuffer: return Truth(pool.ini_ && pool.ini_->SaveAs(a[0]));
    case kParseDebug: {
      // Both paths give "", so the call always vanishes from the text. The dialog runs only when
      // the pool has a UI with dialogs.
      if (!pool.ui_ || !pool.ui_->dialogs) return {};
      CDlgParseDebug dialog(&pool);
      if (auto view = pool.ui_->dialogs->Create(dialog, pool.ui_owner_)) view->RunModal();
      return {};
    }
    case kOnValue: {
      const long n = Number(a[0]);
      // Item n+1 is chosen by a zero-based n: OnValue of 1, a, b, c gives "b". A negative or
      // out-of-range n gives "".
      return n >= 0 && static_cast<size_t>(n) + 1 < a.size() ? a[static_cast<size_t>(n) + 1] : std::string();
    }
    case kMakePath: return MakePath(a[0], a[1]);
    case kSearchPath:
      // The first item is the file name and each later item a folder, tried in order. The first
      // path that exists is returned.
      for (size_t i = 1; i < a.size(); ++i) {
        std::string path = MakePath(a[i], a[0]);
        if (FileExists(path)) return path;
      }
      return {};
    case kReadIniVar: return ReadShared(a[0], a[1]);
    case kSaveIniVar: return Truth(SaveShared(a[0], a[1], a[2]));
  }
  // Reached only for a row index outside RowId.
  return {};
}

}  // namespace qob::common
