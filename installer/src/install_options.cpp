// The option tree: reading it from the setup script, freeing it, its counts
// and states, and publishing it to the variable pool.
#include "qob/installer/install_options.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/text/case_table.h"
#include "qob/pattern/text_utils.h"

namespace qob::installer {

namespace {

// Item fields, counted from 0.
enum ItemField : size_t {
  kFieldNumber = 0,
  kFieldState,
  kFieldKind,
  kFieldCaption,
  kFieldDescription,
  kFieldSizeY,
  kFieldSizeC,
  kFieldPrevState,
  kFieldVarName,
  kFieldChildKey,
};
constexpr size_t kMinItemFields = 6;

constexpr const char* kKindWords[] = {"NONO", "YSYS", "YSNO", "YNCD", "YSCD", "NOCD"};

int32_t Number(const std::string& text) { return static_cast<int32_t>(qob::LeadingInteger(text)); }

int32_t KindOf(const std::string& word) {
  for (int32_t kind = 0; kind < static_cast<int32_t>(std::size(kKindWords)); ++kind) {
    if (platform::text::EqualsNoCase(word, kKindWords[kind])) return kind;
  }
  return kKindYsYs;
}

InstallOption OptionOf(const common::CIniFile::StringArray& items) {
  InstallOption option;
  option.Number = Number(items[kFieldNumber]);
  option.State = Number(items[kFieldState]);
  option.Kind = KindOf(items[kFieldKind]);
  option.Caption = items[kFieldCaption];
  option.Description = items[kFieldDescription];
  // Sizes are written signed and meant unsigned: "-1" is the largest size.
  option.SizeY = static_cast<uint32_t>(Number(items[kFieldSizeY]));
  if (items.size() > kFieldSizeC) option.SizeC = static_cast<uint32_t>(Number(items[kFieldSizeC]));
  if (items.size() > kFieldPrevState) option.PrevState = Number(items[kFieldPrevState]);
  if (items.size() > kFieldVarName) option.VarName = items[kFieldVarName];
  return option;
}

// Finds the option that owns `list` below `in`, or null.
InstallOption* OwnerOf(OptionList& in, const OptionList* list, int depth) {
  if (depth > kMaxOptionDepth) return nullptr;
  for (InstallOption& option : in) {
    if (!option.Children) continue;
    if (option.Children.get() == list) return &option;
    if (InstallOption* found = OwnerOf(*option.Children, list, depth + 1)) return found;
  }
  return nullptr;
}

void Publish(common::CParseVars& pool, const OptionList& list, int depth) {
  for (const InstallOption& option : list) {
    if (option.Children && depth < kMaxOptionDepth) Publish(pool, *option.Children, depth + 1);
    // An option without a variable publishes nothing: an empty name would
    // define "%%" and change every text that holds two percent signs.
    if (option.VarName.empty()) continue;
    if (option.State != kOptionNo) {
      pool.SetVar(option.VarName, std::to_string(option.State));
    } else {
      pool.RemoveVar(option.VarName);
    }
  }
}

}  // namespace

// What one reading of a tree has seen: the keys being read (outermost
// first), the options made so far and the limits already reported.
struct CInstOptionsInfo::ParseRun {
  std::vector<std::string> keys;
  size_t options = 0;
  bool cycle_reported = false;
  bool depth_reported = false;
  bool size_reported = false;
};

CInstOptionsInfo::CInstOptionsInfo() = default;
CInstOptionsInfo::~CInstOptionsInfo() = default;

void CInstOptionsInfo::Attach(common::CIniFile* script, common::CParseVars* pool) {
  script_ = script;
  pool_ = pool;
}

OptionList* CInstOptionsInfo::Load(std::string_view section) {
  FreeItems();
  top_ = ParseItems(section, "Item");
  return top_.get();
}

std::unique_ptr<OptionList> CInstOptionsInfo::ParseItems(std::string_view section, std::string_view key) {
  truncated_ = false;
  ParseRun run;
  return ParseLevel(run, section, key);
}

std::unique_ptr<OptionList> CInstOptionsInfo::ParseLevel(ParseRun& run, std::string_view section,
                                                         std::string_view key) {
  if (script_ == nullptr) return nullptr;
  const int count = script_->CountKeys(section, key);
  if (count <= 0) return nullptr;
  auto list = std::make_unique<OptionList>();
  list->reserve(std::min<size_t>(static_cast<size_t>(count), kMaxInstallOptions - run.options));
  // The children are read once the level is done: reading another key moves
  // the script's cursor away from this one.
  std::vector<std::pair<size_t, std::string>> child_keys;
  common::CIniFile::StringArray items;
  for (size_t n = static_cast<size_t>(script_->FindKeyList(section, key, items));
       n >= kMinItemFields && list->size() < static_cast<size_t>(count);
       n = static_cast<size_t>(script_->FindNextKeyList(key, items))) {
    if (Full(run, section, key)) break;
    ++run.options;
    list->push_back(OptionOf(items));
    if (n > kFieldChildKey && !items[kFieldChildKey].empty())
      child_keys.emplace_back(list->size() - 1, items[kFieldChildKey]);
  }
  if (child_keys.empty()) return list;

  run.keys.emplace_back(key);
  for (const auto& [position, named] : child_keys) {
    const std::string& child_key = named;
    const bool open = std::any_of(run.keys.begin(), run.keys.end(), [&](const std::string& reading) {
      return platform::text::EqualsNoCase(reading, child_key);
    });
    if (open) {
      truncated_ = true;
      if (!std::exchange(run.cycle_reported, true)) {
        std::fprintf(stderr, "[%.*s] %s: names a key that is being read; no children\n",
                     static_cast<int>(section.size()), section.data(), child_key.c_str());
      }
      continue;
    }
    if (Full(run, section, child_key)) continue;
    if (run.keys.size() >= static_cast<size_t>(kMaxOptionDepth)) {
      truncated_ = true;
      if (!std::exchange(run.depth_reported, true)) {
        std::fprintf(stderr, "[%.*s] %s: install options nested deeper than %d levels; no children\n",
                     static_cast<int>(section.size()), section.data(), child_key.c_str(), kMaxOptionDepth);
      }
      continue;
    }
    (*list)[position].Children = ParseLevel(run, section, child_key);
  }
  run.keys.pop_back();
  return list;
}

bool CInstOptionsInfo::Full(ParseRun& run, std::string_view section, std::string_view key) {
  if (run.options < kMaxInstallOptions) return false;
  truncated_ = true;
  if (!std::exchange(run.size_reported, true)) {
    std::fprintf(stderr, "[%.*s] %.*s: more than %zu install options; the rest left out\n",
                 static_cast<int>(section.size()), section.data(), static_cast<int>(key.size()), key.data(),
                 kMaxInstallOptions);
  }
  return true;
}

void CInstOptionsInfo::FreeItems(OptionList* list) {
  if (list == nullptr || list == top_.get()) {
    top_.reset();
    return;
  }
  if (top_) {
    if (InstallOption* owner = OwnerOf(*top_, list, 1)) {
      owner->Children.reset();
      return;
    }
  }
  list->clear();
}

int CInstOptionsInfo::CountItems(const OptionList* list) const {
  if (list == nullptr) list = top_.get();
  return list == nullptr ? 0 : static_cast<int>(list->size());
}

int32_t CInstOptionsInfo::GetTopState(int position, const OptionList* list) const {
  // Position 0 answers 0 by design: the [InitVars] lines that ask for it
  // read it as "no option".
  if (list == nullptr) list = top_.get();
  if (list == nullptr || position < 1 || position >= CountItems(list)) return 0;
  return (*list)[static_cast<size_t>(position)].State;
}

void CInstOptionsInfo::ApplyToVariables(common::CParseVars* pool, const OptionList* list) {
  if (pool == nullptr) pool = pool_;
  const bool top = list == nullptr || list == top_.get();
  if (list == nullptr) list = top_.get();
  if (pool == nullptr || list == nullptr) return;
  Publish(*pool, *list, 1);
  if (top) PublishSelections(*pool);
}

void CInstOptionsInfo::SetSelections(std::string_view current, std::string_view previous,
                                     common::CParseVars* pool) {
  ReadSelections(current, previous);
  if (pool == nullptr) pool = pool_;
  // Without a tree the variables keep what they hold: an empty selection
  // written over them would lose the previous installation's.
  if (pool != nullptr && top_) PublishSelections(*pool);
}

void CInstOptionsInfo::PublishSelections(common::CParseVars& pool) const {
  std::string current, previous;
  WriteSelection(current, kCurrentSelection);
  WriteSelection(previous, kPreviousSelection);
  pool.SetVar("%InstOptSelected%", current);
  pool.SetVar("%PrevInstOptSel%", previous);
}

}  // namespace qob::installer
