#include "qob/pattern/entry_field.h"

namespace qob {
namespace {

// Where the field `separator` + `letter` starts in `data`, or npos.
size_t FindField(std::string_view data, char letter, std::string_view separator) {
  std::string key(separator);
  key.push_back(letter);
  return data.find(key);
}

// Where the value that starts at `from` ends: the next separator or the end.
size_t ValueEnd(std::string_view data, size_t from, std::string_view separator) {
  if (separator.empty()) return from;
  const size_t next = data.find(separator, from);
  return next == std::string_view::npos ? data.size() : next;
}

}  // namespace

bool GetEntryField(std::string& out, std::string_view data, char letter,
                   std::string_view separator) {
  out.clear();
  const size_t field = FindField(data, letter, separator);
  if (field == std::string_view::npos) return false;
  const size_t value = field + separator.size() + 1;
  out.assign(data.substr(value, ValueEnd(data, value, separator) - value));
  return true;
}

int SetEntryField(std::string& data, std::string_view value, char letter,
                  std::string_view separator) {
  const size_t field = FindField(data, letter, separator);
  int existed = 0;
  if (field != std::string::npos) {
    const size_t end = ValueEnd(data, field + separator.size() + 1, separator);
    data.erase(field, end - field);
    existed = 1;
  }
  data.append(separator);
  data.push_back(letter);
  data.append(value);
  return existed;
}

}  // namespace qob
