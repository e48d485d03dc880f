// Helpers shared by the rule library's tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/archive/archive.h"
#include "qob/rules/rule_dictionary.h"
#include "qob/rules/rule_table.h"

namespace qob::testing {

inline std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

inline std::string U16(int v) { return Bytes({v & 0xFF, (v >> 8) & 0xFF}); }

// What an object writes through an archive of its own.
template <class T>
std::string StoreBytes(T& object) {
  platform::archive::MemoryStream ms;
  platform::archive::Archive ar(ms, platform::archive::Archive::Mode::kStore);
  object.Serialize(ar);
  return ar.ok() ? ms.Data() : std::string("<store failed>");
}

// Loads `bytes` into `object`; returns the archive's error ("" when ok and
// every byte was used).
template <class T>
std::string LoadBytes(T& object, const std::string& bytes) {
  platform::archive::MemoryStream ms(bytes);
  platform::archive::Archive ar(ms, platform::archive::Archive::Mode::kLoad);
  object.Serialize(ar);
  if (!ar.ok()) return ar.error();
  if (ms.Remaining() != 0) return "bytes left over";
  return "";
}

// LoadBytes through a file: a file stream offers its bytes at hand, and
// the readers of the many small objects of a table take them from there
// rather than through the archive's checked reading. `path` is overwritten.
template <class T>
std::string LoadFileBytes(T& object, const std::string& bytes, const std::string& path) {
  {
    std::unique_ptr<platform::archive::FileStream> out(
        platform::archive::FileStream::Open(path, platform::archive::FileStream::Mode::kWrite));
    if (!out || !out->Write(bytes.data(), bytes.size()) || !out->Sync()) return "<write failed>";
  }
  std::unique_ptr<platform::archive::FileStream> in(
      platform::archive::FileStream::Open(path, platform::archive::FileStream::Mode::kRead));
  if (!in) return "<open failed>";
  platform::archive::Archive ar(*in, platform::archive::Archive::Mode::kLoad);
  object.Serialize(ar);
  if (!ar.ok()) return ar.error();
  if (in->Remaining() != 0) return "bytes left over";
  return "";
}

// A loaded table reads an entry's rules on the entry's first look-up. The
// loads below read them all, as a walk over the whole table does, and
// answer the first block's failure as the load's, leaving the table empty.
inline std::string ReadWhole(CCompiledRuleTable& table, std::string error) {
  if (error.empty() && !table.ReadAllBlocks()) {
    error = table.BlockError();
    table.Clear();
  }
  return error;
}
inline std::string LoadBytes(CCompiledRuleTable& table, const std::string& bytes) {
  return ReadWhole(table, LoadBytes<CCompiledRuleTable>(table, bytes));
}
inline std::string LoadFileBytes(CCompiledRuleTable& table, const std::string& bytes,
                                 const std::string& path) {
  return ReadWhole(table, LoadFileBytes<CCompiledRuleTable>(table, bytes, path));
}

// Names of the forty record fields, in declaration order.
inline const char* const kFieldNames[CActionPhrase::kFieldCount] = {
    "Target",         "Gender",        "GenderFrom",     "Number",    "NumberFrom",
    "Person",         "PersonFrom",    "Grade",          "GradeFrom", "Time",
    "TimeFrom",       "Mode",          "ModeFrom",       "ModeTo",    "LetterCase",
    "LetterCaseFrom", "Declension",    "DeclensionFrom", "Article",   "ArticleFrom",
    "NoToPhrase",     "Negative",      "NegativeFrom",   "Delete",    "Translate",
    "Reflexive",      "ReflexiveFrom", "Complex",        "FindInDic", "InsertNumber",
    "InsertText",     "GramType",      "Translation",    "SemField",  "AddKey",
    "AddData",        "Key",           "NewPos",         "Spare",     "AddBack"};

// The pool of a text field of a record, or -1.
inline int PoolOfField(int field) {
  switch (field) {
    case 30:
      return kInsertTexts;
    case 31:
      return kGramTypeTexts;
    case 32:
      return kTranslationTexts;
    case 33:
      return kSemFieldTexts;
    case 34:
      return kAddKeyTexts;
    case 35:
      return kAddDataTexts;
    case 36:
      return kKeyTexts;
    case 39:
      return kAddBackTexts;
    default:
      return -1;
  }
}

// "Gender=1 Translation='casa'": the fields that are set, Target first.
inline std::string DescribeRecord(const CCompiledRuleTable& table, const CActionPhrase& r) {
  std::string s = "#" + std::to_string(r.Target) + "{";
  bool first = true;
  for (int f = 1; f < CActionPhrase::kFieldCount; ++f) {
    const int16_t v = r.*(CActionPhrase::kDeclarationOrder[f]);
    if (v == -1) continue;
    if (!first) s += ' ';
    first = false;
    s += kFieldNames[f];
    s += '=';
    const int pool = PoolOfField(f);
    const std::string* text = pool >= 0 ? table.PoolText(pool, v) : nullptr;
    s += text ? "'" + *text + "'" : std::to_string(v);
  }
  return s + "}";
}

inline const char* KindName(int kind) {
  switch (kind) {
    case kMatchKwrd:
      return "KWRD";
    case kMatchType:
      return "TYPE";
    case kMatchWord:
      return "WORD";
    case kMatchFupr:
      return "FUPR";
    case kMatchAupr:
      return "AUPR";
    case kMatchFind:
      return "FIND";
    case kMatchSuffix:
      return "SUFFIX";
    case kMatchPreffix:
      return "PREFFIX";
    case kMatchField:
      return "FIELD";
    default:
      return "?";
  }
}

// One rule: "TYPE(NC) + KWRD(DE) anchor=1 ACTION[#1{Gender=1}]".
inline std::string DescribeRule(const CCompiledRuleTable& table, const CMatchItem& rule) {
  std::string s;
  for (size_t i = 0; i < rule.Items.size(); ++i) {
    if (i) s += " + ";
    const CItemKeyWord& item = rule.Items[i];
    for (size_t t = 0; t < item.Kinds.size(); ++t) {
      if (t) s += "|";
      const std::string* text = table.PoolText(PoolOfMatchKind(item.Kinds[t]), item.Values[t]);
      s += std::string(KindName(item.Kinds[t])) + "(" + (text ? *text : "?") + ")";
    }
  }
  if (!s.empty()) s += ' ';
  s += "anchor=" + std::to_string(rule.AnchorItem);
  if (rule.CmdType != -1) {
    const std::string* text = table.PoolText(kCmdTypeNames, rule.CmdType);
    s += " cmd=" + (text ? *text : "?");
  }
  auto list = [&](const char* name, const CActionList& records) {
    if (records.empty()) return;
    s += std::string(" ") + name + "[";
    const char* space = "";
    for (const CActionPhrase& record : records) {
      s += space + DescribeRecord(table, record);
      space = " ";
    }
    s += "]";
  };
  list("ACTION", rule.Actions);
  list("PHRASE", rule.PhraseActions);
  list("EXECUTE", rule.ExecuteActions);
  return s;
}

// Every entry and rule of a table, one line per rule: "NAME: rule".
inline std::vector<std::string> DescribeTable(const CCompiledRuleTable& table) {
  std::vector<std::string> lines;
  for (int e = 0; e < table.KeywordEntries.GetSize(); ++e) {
    const CKeyWordEntry* entry = table.EntryAt(e);
    if (entry == nullptr) {
      lines.push_back(table.KeywordEntries.GetAt(e)->Text + ": <" + table.BlockError() + ">");
      continue;
    }
    for (const auto& rule : entry->Rules)
      lines.push_back(entry->Text + ": " + DescribeRule(table, *rule));
  }
  return lines;
}

// The messages of the last compile.
inline std::vector<std::string> Messages(const CDccComodin& dic) {
  std::vector<std::string> out;
  for (const Diagnostic& d : dic.GetDiagnostics()) out.push_back(d.message);
  return out;
}

}  // namespace qob::testing
