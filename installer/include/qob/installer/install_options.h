// CInstOptionsInfo: the tree of optional components a setup script offers
// (programs, dictionaries, language pairs, documentation), with every
// option's current state and its state in the previous installation.
//
// The tree is read from the "Item" key of a section [InstallOptionsInfo<n>]
// and from the keys its lines name for their children. Its two selections
// (current and previous states) travel between runs as selection texts such
// as "{YN{1:YN}C}": one state letter per option in list order, and behind
// an option with children a group "{<position>:<children>}". Publishing
// turns every option's state into a pool variable, so that the "#if" lines
// and %variables% of the script follow the user's choice.
//
// Ownership: the object owns the whole tree (every list owns its options,
// every option its texts and its child list); the setup script and the pool
// are the caller's and must outlive their use. A list keeps the order of
// its lines, and an option's position in its list is the number a group of
// the selection text names. Positions and option addresses stay valid until
// the next Load, FreeItems of an enclosing list or the destructor.
//
// Item lines and selection texts are outside input (setup scripts,
// uninstall logs, variables): a child key that is already being read gives
// no children, nesting stops at kMaxOptionDepth levels and the whole tree
// at kMaxInstallOptions options; any of these is reported once per reading
// on standard error and by Truncated(). Reading a selection text costs at
// most its length times the depth of the tree.
//
// Every operation that takes a list works on the top list when given null
// (and does nothing when there is none); every operation that takes a pool
// uses the attached one when given null (and does nothing without one).
// One object is used by one thread. Nothing throws but allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qob/common/ini_file.h"
#include "qob/common/parse_vars.h"

namespace qob::installer {

// Option states, as Item lines and the selection text code them.
enum OptionState : int32_t { kOptionNo = 0, kOptionYes = 1, kOptionThird = 2 };

// Kind words of an Item line: which states the options page lets the user
// set (the page enforces it; the tree only stores the number).
enum OptionKind : int32_t {
  kKindNoNo = 0,  // "NONO": always N
  kKindYsYs = 1,  // "YSYS": the initial state stays (also every unknown word)
  kKindYsNo = 2,  // "YSNO": N or Y
  kKindYnCd = 3,  // "YNCD": N, Y or C
  kKindYsCd = 4,  // "YSCD": Y or C
  kKindNoCd = 5,  // "NOCD": N or C
};

// Which state field a selection text reads or writes.
enum SelectionMode : int { kCurrentSelection = 0, kPreviousSelection = 1 };

inline constexpr int kMaxOptionDepth = 16;          // levels of options, the top one included
inline constexpr size_t kMaxInstallOptions = 4096;  // options of one tree

struct InstallOption;
// One level of options in the order of its lines; owns its options.
using OptionList = std::vector<InstallOption>;

// One Item line: "number, state, kind, caption, description, size Y[, size
// C[, previous state[, variable[, child key]]]]".
struct InstallOption {
  int32_t Number = 0;     // the script author's number; the options page's item data
  int32_t State = 0;      // current state, OptionState (other values are kept as read)
  int32_t Kind = kKindYsYs;
  std::string Caption;      // expanded by the options page when shown
  std::string Description;  // likewise
  uint32_t SizeY = 0;       // bytes needed in state Y
  uint32_t SizeC = 0;       // bytes needed in state C
  int32_t PrevState = 0;    // state in the previous installation
  std::string VarName;      // the pool variable mirroring State, "%" optional; empty: none
  std::unique_ptr<OptionList> Children;  // null: no sub-options
};

class CInstOptionsInfo {
 public:
  CInstOptionsInfo();
  virtual ~CInstOptionsInfo();
  CInstOptionsInfo(const CInstOptionsInfo&) = delete;
  CInstOptionsInfo& operator=(const CInstOptionsInfo&) = delete;

  // Remembers the setup script and the pool (neither owned; null allowed).
  void Attach(common::CIniFile* script, common::CParseVars* pool);
  common::CIniFile* Script() const { return script_; }
  common::CParseVars* Pool() const { return pool_; }

  // Frees the tree and builds the top list from the key "Item" of
  // `section`; returns it, null when there is none.
  OptionList* Load(std::string_view section);
  // One level from the lines of `key` in `section`, with the levels below
  // it; null when there is no script or the key has no line. The caller
  // owns the result.
  std::unique_ptr<OptionList> ParseItems(std::string_view section, std::string_view key);
  // Frees `list` (null: the top list, whose pointer is cleared) with all
  // options below it. A list other than the top list is emptied.
  void FreeItems(OptionList* list = nullptr);
  bool IsEmpty() const { return top_ == nullptr; }
  OptionList* TopList() const { return top_.get(); }
  int CountItems(const OptionList* list = nullptr) const;
  // State of the option at `position` for positions 1 to count - 1; 0 for
  // position 0 and every position outside the list.
  int32_t GetTopState(int position, const OptionList* list = nullptr) const;
  // Group state of the options' current states: 0 when some are N and none
  // Y, 1 when some are Y and none N, else 2 (also for an empty list or none).
  int32_t GetGroupState(const OptionList* list = nullptr) const;
  // True when the text holds none of the characters a selection text
  // cannot hold (an unexpanded %variable% fails).
  static bool IsSelectionText(std::string_view text);
  // Appends the selection text of the list (its opening "{" only when
  // `out` is empty).
  void WriteSelection(std::string& out, int mode, const OptionList* list = nullptr) const;
  // Sets State (mode 0) or PrevState (mode 1) of the list's options from
  // the text. Takes any text; the callers check it first.
  void ReadSelection(std::string_view text, int mode, OptionList* list = nullptr);
  // Reads each text in its mode; an empty text or one that fails
  // IsSelectionText is left alone.
  void ReadSelections(std::string_view current, std::string_view previous);
  // ReadSelections, then %InstOptSelected% and %PrevInstOptSel% set to the
  // written current and previous selections.
  void SetSelections(std::string_view current, std::string_view previous,
                     common::CParseVars* pool = nullptr);
  // Publishes every option's state (children first): a state other than 0
  // sets its variable to the state's number, 0 removes it. For the top list
  // also %InstOptSelected% and %PrevInstOptSel%.
  void ApplyToVariables(common::CParseVars* pool = nullptr, const OptionList* list = nullptr);

  // True when the last Load or ParseItems left lines without their
  // children or options out (a key naming itself or a key above it, too
  // deep a tree, too many options).
  bool Truncated() const { return truncated_; }

 private:
  struct ParseRun;
  std::unique_ptr<OptionList> ParseLevel(ParseRun& run, std::string_view section, std::string_view key);
  // True, reported once per reading, when the tree has all the options it
  // may hold.
  bool Full(ParseRun& run, std::string_view section, std::string_view key);
  void PublishSelections(common::CParseVars& pool) const;

  std::unique_ptr<OptionList> top_;
  common::CIniFile* script_ = nullptr;
  common::CParseVars* pool_ = nullptr;
  bool truncated_ = false;
};

}  // namespace qob::installer
