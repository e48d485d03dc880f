// CParseVars: the variable pool of the settings-script dialect.
//
// Variables are named with their percent signs ("%InstallDir%"), compared
// with case; every name a caller gives is normalised first, so "InstallDir"
// and "%InstallDir%" are one variable and "installdir" another. Values are
// stored raw and expanded when read. Each value is marked script text or
// data: the predefined values that come from the system (names, folders,
// times) are data, and an owner stores a folder a user typed as data too.
//
// Only script text is ever evaluated. A data value and a function's result
// enter the text literally: no variable name and no call is looked for
// inside them, and their parentheses, commas and quotes are plain
// characters. So a registry value, a file's content or a folder named
// "Not (x)" stays the text it is; calls written in the script, and in the
// values that scripts define, evaluate as usual.
//
// The pool implements IniPool, so a settings file with a pool attached
// expands what it reads and decides its "#if" / "#elif" lines through
// EvaluateConditionLine.
//
// Bounds: ParseString makes at most 20 passes, and an expansion that would
// grow beyond kMaxParsedTextBytes stops: the text comes back unexpanded and
// ParseLimitReached() tells the caller. The expression functions nest at
// most kMaxExpressionDepth deep (arguments inside arguments, variables read
// by functions) and run at most kMaxExpressionCalls calls per outermost
// evaluation. Depth alone does not bound the work: values that name each
// other through functions branch at every level. So one outermost
// evaluation also has a budget of kMaxExpansionWork units, spent by every
// character a substitution pass or a function produces and by
// kExpressionCallWork per call, at every level. Past any of these bounds, or
// when a result would grow the text beyond kMaxParsedTextBytes, evaluation
// stops and what is left stays text, and EvaluationLimitReached() (and
// ParseLimitReached()) tell the caller.
// One object per thread; the settings file and the UI bundle are not owned.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/services.h"
#include "qob/common/api.h"
#include "qob/common/ini_file.h"
#include "qob/common/registry_helpers.h"

namespace qob::common {

inline constexpr int kMaxParsePasses = 20;
inline constexpr size_t kMaxParsedTextBytes = size_t{16} << 20;
inline constexpr int kMaxExpressionDepth = 32;
inline constexpr long kMaxExpressionCalls = 100000;
inline constexpr int64_t kMaxExpansionWork = int64_t{16} << 20;
inline constexpr int64_t kExpressionCallWork = 256;

// True when the text begins and ends with "%" (at least two characters) and
// holds no blank and no comma.
QOB_COMMON_API bool IsVarName(std::string_view text);

// The program's string table for the interface language (its message
// catalogue); LoadString asks it. Empty removes it. Process-wide.
using StringTable = std::function<std::string(unsigned id)>;
QOB_COMMON_API void SetStringTable(StringTable table);

class QOB_COMMON_API CParseVars : public IniPool {
 public:
  // Defines the predefined variables of the machine and the moment.
  CParseVars();
  ~CParseVars() override;
  CParseVars(const CParseVars&) = delete;
  CParseVars& operator=(const CParseVars&) = delete;

  // Stores the value as script text; a value equal to the normalised name
  // is not stored. Returns the number of variables.
  int SetVar(std::string_view name, std::string_view value);
  // Stores the value as data.
  int SetDataVar(std::string_view name, std::string_view value);
  int SetVarLong(std::string_view name, long number);
  // ParseString of a script value, a data value as stored; empty when
  // undefined.
  std::string GetVar(std::string_view name);
  // The leading integer of GetVar; 0 when undefined.
  long GetVarLong(std::string_view name);
  bool IsDefined(std::string_view name) const;
  // True when the variable holds data rather than script text.
  bool IsData(std::string_view name) const;
  void RemoveVar(std::string_view name);
  int GetCount() const { return static_cast<int>(vars_.size()); }
  // Name and raw value of entry `index` in the table's order (stable for a
  // given content); both empty outside 0..count-1.
  void GetVarAt(int index, std::string& name, std::string& value) const;
  // Attaches the settings file (not owned); null is ignored.
  void SetIniFile(CIniFile* file);
  CIniFile* GetIniFile() const { return ini_; }
  // The UI bundle "ParseDebug" shows its dialog through, over `owner`
  // (0 none). Not owned; null (the default) shows nothing.
  void SetUiServices(const platform::ui::UiServices* services, platform::ui::WindowId owner = 0);
  // Removes every variable, detaches the file, counter 0.
  void Clear();
  // Defines the predefined variables (the constructor runs it).
  void InitPredefined();

  // Variables replaced (at most 20 passes in table order; a value holding its
  // own name is left alone), then the expressions evaluated.
  std::string ParseString(std::string_view text);
  // True when the last ParseString (or EvaluateExpression) stopped at a
  // bound: kMaxParsedTextBytes, or one of the expression bounds.
  bool ParseLimitReached() const { return limit_reached_ || eval_limit_; }
  // True when the last evaluation stopped at an expression bound.
  bool EvaluationLimitReached() const { return eval_limit_; }
  // Every call of the function table replaced by its result (the whole
  // text is script).
  std::string EvaluateExpression(std::string_view text);
  // "1" or "0" for a text holding "|" or "&": its words joined left to
  // right by "|"/"||" and "&"/"&&", no precedence; any other text as is.
  std::string EvaluateCondition(std::string_view text);
  // The string of the installed string table, expanded; empty without one.
  std::string LoadString(unsigned id);

  // "%ld" of the counter; then the counter grows by `step`.
  std::string NextCounterText(long step);
  void SetCounter(long number) { counter_ = static_cast<int32_t>(number); }
  long GetCounter() const { return counter_; }

  // IniPool.
  std::string ExpandText(std::string_view text) override { return ParseString(text); }
  // The "#if" / "#elif" line: directive words removed (RawCondition), then
  // ParseString, then EvaluateCondition.
  std::string EvaluateConditionLine(std::string_view line) override;

  // "%" added in front and behind where missing.
  static std::string NormalizeVarName(std::string_view name);
  // Replaces every occurrence of `name` by `value`; 0 when the text or name
  // is empty or the value holds the name.
  static int ReplaceVarInText(std::string& text, std::string_view name, std::string_view value);
  // The system's interface language number (GetWindowsLanguage).
  static int GetWindowsLanguage();
  // A registry value as text, at most `size` bytes (a 32-bit number as its
  // decimal text). False when the key or value cannot be read or does not
  // fit.
  static bool ReadRegString(HKEY hive, std::string_view key_path, std::string_view name,
                            std::string& text, size_t size);
  // The full path of a loaded module's file; empty: the program's own.
  static std::string GetModuleFilePath(std::string_view module);
  // The first of "<pattern> 10.9" down to "6.0" that exists, else
  // `default_value`. The first "%d" or "%ld" of the pattern takes the major
  // number and the second the minor one; every other character stays as
  // written (a pattern with neither gets " %d.%d").
  static std::string GetVersionDir(std::string_view pattern, std::string_view default_value);
  static std::string FormatVersionPattern(std::string_view pattern, int major, int minor);
  // -1: the first line without trailing blanks and line ends; -2: the whole
  // file; n >= 0: its first n bytes. Empty when it cannot be read.
  static std::string ReadTextFile(std::string_view path, long length);
  // Splits an argument text at commas (quotes, parentheses, "\,"), ending at
  // "NULL" or a line break; returns the count.
  static int SplitArgs(std::string_view text, std::vector<std::string>& items);
  static size_t NextArgLength(std::string_view text);
  // Length up to the first blank, tab or line break.
  static size_t NextWordLength(std::string_view text);

 private:
  friend class ExpressionEvaluator;
  friend class EvaluationScope;
  friend bool SpendWork(CParseVars& pool, int64_t units);
  struct Value {
    std::string text;
    bool data = false;
  };
  int Store(std::string_view name, std::string_view value, bool data);

  std::map<std::string, Value> vars_;
  int32_t counter_ = 0;
  CIniFile* ini_ = nullptr;
  const platform::ui::UiServices* ui_ = nullptr;
  platform::ui::WindowId ui_owner_ = 0;
  bool limit_reached_ = false;
  // Evaluation state of the outermost ParseString / EvaluateExpression.
  int depth_ = 0;
  long calls_ = 0;
  int64_t work_ = 0;  // units of kMaxExpansionWork spent
  bool eval_limit_ = false;
};

}  // namespace qob::common
