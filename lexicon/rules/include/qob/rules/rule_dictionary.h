// Rule dictionaries: one compiled rule file each, with the compiler that
// fills it.
//
// CDccComodin holds a wildcard-rule table, CDccCmdFrase a command-phrase
// table. Both keep the compiler's working state (DEFINEs, the records being
// built, the compile flags) beside the table; a compile replaces the whole
// table. The language and pair data own their dictionaries and serialize
// them as members: the archive holds exactly the table's data (and, for a
// command-phrase dictionary, a 16-bit flag after it).
//
// A dictionary is not thread-safe while it compiles or loads; once filled,
// its const look-ups may run on several threads at once. A sink given to
// SetDiagnosticSink is borrowed and must outlive the compiles that use it.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/archive/archive.h"
#include "qob/rules/api.h"
#include "qob/rules/diagnostics.h"
#include "qob/rules/rule_records.h"
#include "qob/rules/rule_table.h"
#include "qob/rules/rule_tests.h"

namespace qob {

namespace rules_internal {
class RuleParser;
}

class QOB_RULES_API CDccComodin : public platform::archive::Serializable {
  PLATFORM_DECLARE_SERIAL(CDccComodin)

 public:
  // Depth of the parser's state and value stacks; deeper nesting stops the
  // parse with "yacc stack overflow".
  static constexpr int ValueStackDepth = 500;
  // Largest rule file, and largest text after INCLUDE expansion.
  static constexpr size_t kMaxRuleFileBytes = size_t{64} << 20;

  CDccComodin();
  ~CDccComodin() override;
  CDccComodin(const CDccComodin&) = delete;
  CDccComodin& operator=(const CDccComodin&) = delete;

  // The keyword entry named `key` (byte-wise, case-sensitive), or null.
  virtual CKeyWordEntry* FindKeywordEntry(std::string_view key) const;
  // The flat tests of `entry`, an entry of this dictionary's table: made on
  // first use and kept for the table's life (a compile or a load drops
  // them; an entry whose rules changed since gets new ones). Safe to call
  // from several threads at once, like the other const look-ups.
  std::shared_ptr<const CRuleTests> RuleTestsOf(const CKeyWordEntry& entry) const;

  // Compiles a text held in memory, without INCLUDE expansion. False when
  // `text` is null or the compile failed.
  bool CompileText(const char* text);
  virtual bool CompileText(std::string_view text);
  // Compiles the rule file at `path` (Windows or native form) after INCLUDE
  // expansion. False, with no message and the table untouched, when the
  // path is empty or the file is missing or unreadable; false when an
  // INCLUDE failed or the compile failed.
  virtual bool CompileFile(const std::string& path);
  // CompileFile of `name` + ".CMD".
  virtual bool CompileCmd(const std::string& name);
  // The text of the first DEFINE of `name` (exact comparison).
  virtual bool LookupDefine(std::string& text, std::string_view name) const;

  virtual const std::string& GetName() const { return Name; }
  virtual void SetName(std::string_view text) { Name = text; }
  void SetName(const char* text) { Name = text ? text : ""; }
  // The table, still owned by the dictionary.
  virtual CCompiledRuleTable& GetRuleTable() { return RuleTable; }
  const CCompiledRuleTable& GetRuleTable() const { return RuleTable; }
  // Path of the last file compiled by CompileFile, or as set.
  virtual const std::string& GetSourceName() const { return SourceName; }
  virtual void SetSourceName(std::string_view text) { SourceName = text; }
  void SetSourceName(const char* text) { SourceName = text ? text : ""; }

  // --- compiler steps (used by the entry points above) ---
  // Clears the compile flags, the records being built, the table and the
  // DEFINEs.
  void ResetCompiler();
  // Resets, then parses `text` into the table. Returns 0 when the text was
  // read to its end, 1 when the parse was abandoned (stack overflow). Its
  // messages join the diagnostics of the compile under way; CompileText
  // and CompileFile start a new list.
  int Parse(std::string_view text);
  // Replaces each INCLUDE(name) of `text` (outside comments and strings) by
  // the text of the file name, relative to the folder of `base_path`;
  // included files are expanded the same way. Stops at the first failure,
  // which it reports, leaving the rest of the text unexpanded. True when
  // nothing failed.
  bool ExpandIncludes(const std::string& base_path, std::string& text);
  // How a token shows in messages: "[fin de cadena]", "'x'", "char 200",
  // "[error]" or the token's name ("STRING", "WORD_R", ...).
  static std::string TokenName(int token);

  // --- diagnostics ---
  void SetDiagnosticSink(DiagnosticSink* sink) { sink_ = sink; }
  // The diagnostics of the last compile, in the order they arose.
  const std::vector<Diagnostic>& GetDiagnostics() const { return diagnostics_; }
  bool GetCompileFailed() const { return CompileFailed; }
  bool GetErrorShown() const { return ErrorShown; }
  const std::vector<std::string>& GetDefineNames() const { return DefineNames; }
  const std::vector<std::string>& GetDefineTexts() const { return DefineTexts; }

  // The table's data. Loading replaces the table; a load that fails leaves
  // the table empty.
  void Serialize(platform::archive::Archive& ar) override;

 protected:
  // Records a diagnostic and hands it to the sink.
  void AddDiagnostic(Diagnostic diagnostic);

 private:
  friend class rules_internal::RuleParser;

  std::string Name;                      // given by the owner
  bool CompileFailed = false;            // the last compile failed
  std::vector<std::string> DefineNames;  // upper-cased, definition order
  std::vector<std::string> DefineTexts;  // parallel to DefineNames
  bool ErrorShown = false;               // a message was shown in this compile
  CCompiledRuleTable RuleTable;
  CKeyWordEntry PendingEntry;                 // keyword entry being built
  CMatchItem PendingRule;                     // rule being built
  std::vector<CActionPhrase> PendingActions;  // block being built
  CActionPhrase PendingAction;                // record being built
  std::string SourceName;

  DiagnosticSink* sink_ = nullptr;       // borrowed
  std::vector<Diagnostic> diagnostics_;  // of the last compile
  std::string parse_source_;             // file of the text being parsed

  // Drops the flat tests made so far (the table is about to change).
  void ForgetRuleTests();
  mutable std::mutex tests_mutex_;  // guards tests_
  mutable std::unordered_map<const CKeyWordEntry*, std::shared_ptr<const CRuleTests>> tests_;
};

// A command-phrase dictionary: the same table and compiler, plus a flag
// stored after the table.
class QOB_RULES_API CDccCmdFrase : public CDccComodin {
  PLATFORM_DECLARE_SERIAL(CDccCmdFrase)

 public:
  CDccCmdFrase();
  ~CDccCmdFrase() override;

  // The CDccComodin data, then IsCmdPhrase as a 16-bit 1 or 0 (any non-zero
  // value loads as true).
  void Serialize(platform::archive::Archive& ar) override;

  bool IsCmdPhrase = true;  // true from construction; nothing else reads it
};

}  // namespace qob
