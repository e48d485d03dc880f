// Selection texts of the option tree: checking, writing and reading them,
// and the group state that a list of sub-options gives its parent.
#include <array>

#include "qob/installer/install_options.h"

namespace qob::installer {

namespace {

int32_t& Field(InstallOption& option, int mode) {
  return mode == kCurrentSelection ? option.State : option.PrevState;
}
int32_t Field(const InstallOption& option, int mode) {
  return mode == kCurrentSelection ? option.State : option.PrevState;
}

int32_t GroupState(const OptionList& list, int mode) {
  bool no = false, yes = false;
  for (const InstallOption& option : list) {
    const int32_t state = Field(option, mode);
    no = no || state == kOptionNo;
    yes = yes || state == kOptionYes;
  }
  if (no != yes) return no ? kOptionNo : kOptionYes;
  return kOptionThird;
}

// The characters no selection text holds: punctuation that would come from
// an unexpanded variable, an expression or a path, every letter but the
// state letters C, N, Y and R, and the two ANSI letters N with tilde.
constexpr std::array<bool, 256> kRefused = [] {
  std::array<bool, 256> refused{};
  for (const unsigned char c : std::string_view("~!@#$%^&*()[]<>-+_=;,.?/`'\"\\|")) refused[c] = true;
  for (unsigned char c = 'A'; c <= 'Z'; ++c) refused[c] = c != 'C' && c != 'N' && c != 'R' && c != 'Y';
  for (unsigned char c = 'a'; c <= 'z'; ++c) refused[c] = true;
  refused[0xD1] = true;
  refused[0xF1] = true;
  return refused;
}();

void Write(std::string& out, const OptionList& list, int mode, int depth) {
  if (out.empty()) out += '{';
  for (size_t position = 0; position < list.size(); ++position) {
    const InstallOption& option = list[position];
    const int32_t state = Field(option, mode);
    if (state >= kOptionNo && state <= kOptionThird) out += "NYC"[state];
    if (option.Children && depth < kMaxOptionDepth) {
      out += '{';
      out += std::to_string(position);
      out += ':';
      Write(out, *option.Children, mode, depth + 1);
    }
  }
  out += '}';
}

// The "}" that closes the group opening at `open`, or npos.
size_t ClosingBrace(std::string_view text, size_t open) {
  size_t level = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == '{') {
      ++level;
    } else if (text[i] == '}' && --level == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

// The option position a group names: the digits behind its "{"; npos for
// none, and for a number no list reaches.
size_t GroupPosition(std::string_view text, size_t open) {
  size_t position = std::string_view::npos;
  for (size_t i = open + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const size_t digit = static_cast<size_t>(text[i] - '0');
    if (position == std::string_view::npos) position = 0;
    if (position > kMaxInstallOptions) return std::string_view::npos;
    position = position * 10 + digit;
  }
  return position;
}

// Reads the letters and groups of `list` from `start` on, to the "}" that
// ends this list or the end of the text. The cost is the length read, plus
// that of every group read into children one level down.
void Read(std::string_view text, size_t start, int mode, OptionList& list, int depth) {
  size_t i = start;
  if (i < text.size() && text[i] == '{') ++i;
  size_t cursor = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '}') return;
    if (c == '{') {
      const size_t close = ClosingBrace(text, i);
      const size_t end = close == std::string_view::npos ? text.size() : close;
      const size_t position = GroupPosition(text, i);
      const size_t colon = text.substr(0, end).find(':', i + 1);
      if (position < list.size() && colon != std::string_view::npos && list[position].Children &&
          depth < kMaxOptionDepth) {
        OptionList& children = *list[position].Children;
        Read(text, colon + 1, mode, children, depth + 1);
        Field(list[position], mode) = GroupState(children, mode);
      }
      if (close == std::string_view::npos) return;
      i = close + 1;
      continue;
    }
    if (c == 'N' || c == 'Y' || c == 'C') {
      if (cursor < list.size()) Field(list[cursor++], mode) = c == 'N' ? kOptionNo : c == 'Y' ? kOptionYes : kOptionThird;
    } else if (c >= 'A' && c <= 'Z') {
      if (cursor < list.size()) ++cursor;
    }
    ++i;
  }
}

}  // namespace

int32_t CInstOptionsInfo::GetGroupState(const OptionList* list) const {
  if (list == nullptr) list = top_.get();
  if (list == nullptr) return kOptionThird;
  return GroupState(*list, kCurrentSelection);
}

bool CInstOptionsInfo::IsSelectionText(std::string_view text) {
  for (const char c : text) {
    if (kRefused[static_cast<unsigned char>(c)]) return false;
  }
  return true;
}

void CInstOptionsInfo::WriteSelection(std::string& out, int mode, const OptionList* list) const {
  if (list == nullptr) list = top_.get();
  if (list != nullptr) Write(out, *list, mode, 1);
}

void CInstOptionsInfo::ReadSelection(std::string_view text, int mode, OptionList* list) {
  if (list == nullptr) list = top_.get();
  if (list != nullptr) Read(text, 0, mode, *list, 1);
}

void CInstOptionsInfo::ReadSelections(std::string_view current, std::string_view previous) {
  if (!current.empty() && IsSelectionText(current)) ReadSelection(current, kCurrentSelection);
  if (!previous.empty() && IsSelectionText(previous)) ReadSelection(previous, kPreviousSelection);
}

}  // namespace qob::installer
