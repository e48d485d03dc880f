#include "docx_compare/rtf_counts.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace qob::bench {
namespace {

// What a group is, so far as the counts care.
struct Group {
  bool alternative = false;  // \nonshppict: a second copy of a picture
  bool list_label = false;   // \listtext or \pntext: a label already counted
};

// A list label as producers write it before a tab: "1." "12)" "a." or one
// bullet character (Windows-1252 0x95 or 0xB7, "-", "o").
bool IsListLabel(const std::string& label) {
  if (label == "\x95" || label == "\xB7" || label == "-" || label == "o") return true;
  if (label.size() < 2 || (label.back() != '.' && label.back() != ')')) return false;
  const std::string body = label.substr(0, label.size() - 1);
  if (body.size() == 1 && std::isalpha(static_cast<unsigned char>(body[0]))) return true;
  for (char c : body) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

RtfCounts CountRtf(std::string_view rtf) {
  RtfCounts counts;
  std::vector<Group> groups{Group{}};
  // Tables: a row begins a table when no row came before it since the last
  // paragraph outside a table; nested rows likewise since their cell's end.
  bool in_table = false, nested_in_table = false, intbl = false;
  // List items without list groups: a paragraph whose text starts with a
  // label and a tab, the way some producers write numbers as plain text.
  bool paragraph_start = true;
  std::string label;
  bool skip_fallback = false;  // the character after \uN stands in for it
  size_t i = 0;
  while (i < rtf.size()) {
    const char c = rtf[i];
    if (c == '{') {
      groups.push_back(groups.back());
      ++i;
      continue;
    }
    if (c == '}') {
      if (groups.size() > 1) groups.pop_back();
      ++i;
      continue;
    }
    const bool in_label = groups.back().list_label;
    if (c != '\\') {
      if (skip_fallback && c != '\r' && c != '\n') {
        skip_fallback = false;
      } else if (paragraph_start && !in_label && c != '\r' && c != '\n' && !(c == ' ' && label.empty())) {
        if (label.size() < 8) label += c;
        else paragraph_start = false;
      }
      ++i;
      continue;
    }
    ++i;
    if (i >= rtf.size()) break;
    if (!std::isalpha(static_cast<unsigned char>(rtf[i]))) {
      if (rtf[i] == '\'' && skip_fallback) {
        skip_fallback = false;  // \'hh standing in for the \uN before it
      } else if (rtf[i] == '\'' && i + 2 < rtf.size() && paragraph_start && !in_label &&
          std::isxdigit(static_cast<unsigned char>(rtf[i + 1])) && std::isxdigit(static_cast<unsigned char>(rtf[i + 2]))) {
        label += static_cast<char>(std::stoi(std::string(rtf.substr(i + 1, 2)), nullptr, 16));
      }
      i += rtf[i] == '\'' ? 3 : 1;  // \'hh, or a control symbol
      continue;
    }
    const size_t start = i;
    while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i]))) ++i;
    const std::string_view word = rtf.substr(start, i - start);
    bool negative = false;
    int64_t number = 0;
    bool has_number = false;
    if (i < rtf.size() && rtf[i] == '-') {
      negative = true;
      ++i;
    }
    while (i < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[i]))) {
      if (number < 1'000'000'000) number = number * 10 + (rtf[i] - '0');
      has_number = true;
      ++i;
    }
    if (i < rtf.size() && rtf[i] == ' ') ++i;
    // A list label group is left alone: a reader restarting its paragraph
    // state there (\pard\plain inside it) does not start a new item.
    if (!in_label) {
      if (word == "par" || word == "pard" || word == "cell" || word == "nestcell" || word == "row" ||
          word == "line" || word == "sect" || word == "page") {
        paragraph_start = true;
        label.clear();
      } else if (word == "bullet" || word == "u") {
        if (paragraph_start) label += word == "u" && number != 8226 && number != 183 ? '?' : '\x95';
        skip_fallback = word == "u";
      } else if (word == "tab" && paragraph_start) {
        if (IsListLabel(label)) ++counts.list_items;
        paragraph_start = false;
      }
    }
    if (word == "bin" && has_number && !negative) {
      i += static_cast<size_t>(number) < rtf.size() - i ? static_cast<size_t>(number) : rtf.size() - i;
    } else if (word == "nonshppict") {
      groups.back().alternative = true;
    } else if (word == "pict") {
      if (!groups.back().alternative) ++counts.pictures;
    } else if (word == "shptxt") {
      ++counts.text_boxes;
    } else if (word == "listtext" || word == "pntext") {
      ++counts.list_items;
      groups.back().list_label = true;
      paragraph_start = false;  // its label is not counted again
    } else if (word == "cell") {
      ++counts.cells;
      nested_in_table = false;
    } else if (word == "nestcell") {
      ++counts.cells;
    } else if (word == "row") {
      if (!in_table) ++counts.tables;
      in_table = true;
    } else if (word == "nestrow") {
      if (!nested_in_table) ++counts.tables;
      nested_in_table = true;
    } else if (word == "pard" && !in_label) {
      intbl = false;
    } else if (word == "intbl") {
      intbl = true;
    } else if (word == "par") {
      if (!intbl) in_table = false;
    }
  }
  return counts;
}

}  // namespace qob::bench
