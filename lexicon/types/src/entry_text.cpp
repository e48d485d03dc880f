// Reading and writing entry texts.

#include "qob/types/entry_text.h"

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "qob/types/entry_types.h"
#include "qob/types/word_type_set.h"

namespace qob {

namespace {

// The field a meaning is written with: its own when it has two characters,
// else the general field.
constexpr std::string_view kGeneralField = "GG";
// "(W=" code ")" "?{": the shortest header, and the most characters one
// takes (with the optional blank).
constexpr size_t kHeaderLength = 8;

std::string_view WrittenField(const EntryMeaning& meaning) {
  return meaning.field.size() == 2 ? std::string_view(meaning.field) : kGeneralField;
}

bool EvenQuotes(std::string_view text) {
  return std::count(text.begin(), text.end(), '"') % 2 == 0;
}

enum class ReadState { kStart, kHeader, kBetween, kLast };

// ";" field ":" type: a two-character field and a two-character type code.
constexpr size_t kMarkLength = 6;

}  // namespace

// A meaning defines its group's type when the types text holds its mark
// anywhere. The texts of kMarkLength characters that begin at each ";" are
// sorted once, so a look-up costs a binary search instead of a walk over the
// whole text per meaning.
class EntryTextModel::TypeMarks {
 public:
  explicit TypeMarks(std::string_view types) : types_(types) {
    for (size_t at = types.find(';'); at != std::string_view::npos; at = types.find(';', at + 1))
      if (types.size() - at >= kMarkLength) windows_.push_back(types.substr(at, kMarkLength));
    std::sort(windows_.begin(), windows_.end());
  }

  bool Holds(std::string_view mark) const {
    // Marks are built from two-character fields and codes; another length
    // (which the reader never makes) is still answered, the slow way.
    if (mark.size() != kMarkLength) return types_.find(mark) != std::string_view::npos;
    return std::binary_search(windows_.begin(), windows_.end(), mark);
  }

 private:
  std::string_view types_;
  std::vector<std::string_view> windows_;
};

void EntryTextModel::Reset() {
  for (EntryGroup& group : groups_) group = EntryGroup{};
  count_ = 0;
}

void EntryTextModel::ClearUnused() {
  for (int i = count_; i < kEntryGroupCapacity; ++i) groups_[i] = EntryGroup{};
}

int EntryTextModel::Fail() {
  ClearUnused();
  return 0;
}

bool EntryTextModel::OpensGroup(std::string_view entry, size_t pos) const {
  if (entry[pos] == '"') return true;
  return dialect_.field_may_open_group && entry[pos] == '@' && entry.size() - pos > 4 &&
         entry[pos + 3] == '"';
}

int EntryTextModel::Parse(std::string_view entry, std::string_view types) {
  Reset();
  const std::string_view combination = types.substr(0, 2);
  const TypeMarks marks(types);
  ReadState state = ReadState::kStart;
  size_t pos = 0;
  while (pos < entry.size()) {
    if (OpensGroup(entry, pos)) {
      if (count_ >= kEntryGroupCapacity) return Fail();
      EntryGroup& group = groups_[count_];
      if (group.type.empty()) {
        std::array<std::string_view, kEntryGroupCapacity> earlier;
        for (int i = 0; i < count_; ++i) earlier[i] = groups_[i].type;
        const std::string_view last = DeriveLastGroupType(
            combination, std::span<const std::string_view>(earlier.data(), count_));
        if (last.empty()) return Fail();
        group.type.assign(last);
      }
      if (!ParseGroup(entry, &pos, marks)) return Fail();
      switch (state) {
        case ReadState::kStart:
          if (pos == entry.size()) return count_;
          return Fail();
        case ReadState::kLast:
          if (pos + 1 == entry.size() && entry[pos] == '}') return count_;
          return Fail();
        case ReadState::kHeader:
          if (entry.substr(pos, 2) != "}:") return Fail();
          pos += 2;
          state = ReadState::kBetween;
          break;
        case ReadState::kBetween:
          return Fail();
      }
    } else if (state == ReadState::kStart || state == ReadState::kBetween) {
      if (ParseGroupHeader(entry, &pos)) {
        state = ReadState::kHeader;
      } else if (state == ReadState::kBetween && entry[pos] == '{') {
        ++pos;
        state = ReadState::kLast;
      } else {
        return Fail();
      }
    } else {
      return Fail();
    }
  }
  return Fail();  // the text ended inside the walk (or was empty)
}

bool EntryTextModel::ParseGroupHeader(std::string_view entry, size_t* pos) {
  if (count_ >= kEntryGroupCapacity) return false;
  const std::string_view rest = entry.substr(*pos);
  if (rest.size() < kHeaderLength || rest.substr(0, 3) != "(W=" || rest[5] != ')') {
    return false;
  }
  size_t at = 6;
  if (rest[at] == ' ') ++at;
  if (rest.substr(at, 2) != "?{") return false;
  groups_[count_].type.assign(rest.substr(3, 2));
  *pos += at + 2;
  return true;
}

bool EntryTextModel::ParseGroup(std::string_view entry, size_t* pos, const TypeMarks& marks) {
  if (count_ >= kEntryGroupCapacity) return false;
  const size_t end = std::min(entry.find('}', *pos), entry.size());
  const std::string_view group_text = entry.substr(*pos, end - *pos);
  if (group_text.empty() || !EvenQuotes(group_text)) return false;
  if (!ParseMeanings(group_text, marks)) return false;
  ++count_;
  *pos = end;
  return true;
}

bool EntryTextModel::ParseMeanings(std::string_view group_text, const TypeMarks& marks) {
  EntryGroup& group = groups_[count_];
  size_t pos = 0;
  for (;;) {
    const int read = ParseMeaning(group_text, &pos, marks);
    if (read < 0) return false;
    if (read == 0) break;
  }
  if (group.meanings.empty()) return false;
  group.commands.assign(group_text.substr(pos));
  return true;
}

int EntryTextModel::ParseMeaning(std::string_view group_text, size_t* pos, const TypeMarks& marks) {
  EntryGroup& group = groups_[count_];
  const size_t p = *pos;
  if (p >= group_text.size()) return 0;
  const size_t left = group_text.size() - p;
  EntryMeaning meaning;
  size_t start;
  if (group_text[p] == '"' && (dialect_.quote_starts_any_meaning || group.meanings.empty())) {
    start = p + 1;
  } else if (group_text[p] == '@' && left > 4 && group_text[p + 3] == '"') {
    meaning.field = {group_text[p + 1], group_text[p + 2]};
    const std::string mark = ";" + meaning.field + ":" + group.type;
    meaning.defines_type = marks.Holds(mark) ? 1 : 0;
    start = p + 4;
  } else if (group_text[p] == '@' && left > 2 && group_text[p + 1] == '[') {
    // "@[...]": an annotation this system does not keep; skip it and the
    // quote that follows it.
    start = std::min(group_text.find(']', p + 2), group_text.size());
    if (start < group_text.size()) ++start;
    if (start < group_text.size() && group_text[start] == '"') ++start;
  } else {
    return 0;
  }
  const size_t close = group_text.find('"', start);
  if (close == std::string_view::npos) return -1;
  meaning.text.assign(group_text.substr(start, close - start));
  size_t at = close + 1;
  for (int flags = 0; flags < 3 && at < group_text.size(); ++flags, ++at) {
    const char c = group_text[at];
    if (c == '$') {
      meaning.plural = 1;
    } else if (c == '*') {
      meaning.gender = 1;
    } else if (c == '-') {
      meaning.gender = 2;
    } else if (c == '!') {
      meaning.reflexive = 1;
    } else {
      break;
    }
  }
  if (at < group_text.size() && group_text[at] == ',') ++at;
  group.meanings.push_back(std::move(meaning));
  *pos = at;
  return 1;
}

bool EntryTextModel::WritesField(const EntryMeaning& meaning, size_t index) const {
  if (index > 0) return true;
  return dialect_.first_meaning_keeps_field && WrittenField(meaning) != kGeneralField;
}

template <class Visit>
void EntryTextModel::ForEachWrittenField(Visit&& visit) const {
  for (int g = 0; g < count_; ++g) {
    const EntryGroup& group = groups_[g];
    for (size_t m = 0; m < group.meanings.size(); ++m) {
      const EntryMeaning& meaning = group.meanings[m];
      if (WritesField(meaning, m)) visit(group, meaning, WrittenField(meaning));
    }
  }
}

bool EntryTextModel::BuildTypesText(std::string* types) const {
  if (count_ == 0) return false;
  WordTypeSet set(WordTypeSet::kCombinationSetCapacity);
  for (int g = 0; g < count_; ++g) {
    if (groups_[g].type.empty()) return false;
    set.Add(groups_[g].type);  // a code already held is refused: codes count once
  }
  std::string code;
  if (!FindCombinationCode(set, &code)) return false;
  // The reader marks every meaning whose written field and group type have
  // a mark, so a mark belongs to the pair: one flagged meaning marks the
  // others of its field and type, and each gets its item, as a reader of
  // this text will find them.
  std::set<std::string> marked;
  ForEachWrittenField(
      [&](const EntryGroup& group, const EntryMeaning& meaning, std::string_view field) {
        if (meaning.defines_type) marked.insert(std::string(field) + ":" + group.type);
      });
  ForEachWrittenField([&](const EntryGroup& group, const EntryMeaning&, std::string_view field) {
    if (marked.count(std::string(field) + ":" + group.type) != 0) {
      code += ";" + std::string(field) + ":" + group.type;
    }
  });
  *types = std::move(code);
  return true;
}

bool EntryTextModel::IsWritable() const {
  for (int g = 0; g < count_; ++g) {
    const EntryGroup& group = groups_[g];
    if (group.meanings.empty()) return false;
    for (const EntryMeaning& meaning : group.meanings) {
      if (!IsStorableMeaning(meaning.text) || !IsStorableMeaning(meaning.field)) return false;
      // ";" and ":" delimit the types text's marks.
      if (meaning.field.find_first_of(";:") != std::string::npos) return false;
    }
    const std::string_view commands = group.commands;
    if (commands.empty()) continue;
    if (commands.find('}') != std::string_view::npos || !EvenQuotes(commands)) return false;
    // Commands that begin like a meaning would be read back as one.
    const bool like_meaning = (commands[0] == '"' && dialect_.quote_starts_any_meaning) ||
                              (commands[0] == '@' && commands.size() > 4 && commands[3] == '"') ||
                              (commands[0] == '@' && commands.size() > 2 && commands[1] == '[');
    if (like_meaning) return false;
  }
  return true;
}

bool EntryTextModel::BuildTexts(std::string* entry, std::string* types) const {
  entry->clear();
  types->clear();
  std::string types_text;
  if (!IsWritable() || !BuildTypesText(&types_text)) return false;
  // The last group's type is not written: it must be the one the reader
  // derives (not so when it repeats an earlier group's type).
  std::array<std::string_view, kEntryGroupCapacity> earlier;
  for (int g = 0; g + 1 < count_; ++g) earlier[g] = groups_[g].type;
  if (DeriveLastGroupType(std::string_view(types_text).substr(0, 2),
                          std::span<const std::string_view>(earlier.data(), count_ - 1)) !=
      groups_[count_ - 1].type) {
    return false;
  }
  std::string text;
  const bool several = count_ > 1;
  for (int g = 0; g < count_; ++g) {
    const EntryGroup& group = groups_[g];
    if (g > 0) text += ':';
    if (several) {
      if (g + 1 < count_) text += "(W=" + group.type + ")?";
      text += '{';
    }
    for (size_t m = 0; m < group.meanings.size(); ++m) {
      const EntryMeaning& meaning = group.meanings[m];
      if (m > 0) text += ',';
      if (WritesField(meaning, m)) {
        text += '@';
        text += WrittenField(meaning);
      }
      text += '"';
      text += meaning.text;
      text += '"';
      if (meaning.plural) text += '$';
      if (meaning.gender == 1) text += '*';
      if (meaning.gender == 2) text += '-';
      if (meaning.reflexive) text += '!';
    }
    if (!group.commands.empty()) text += "," + group.commands;
    if (several) text += '}';
  }
  *entry = std::move(text);
  *types = std::move(types_text);
  return true;
}

}  // namespace qob
