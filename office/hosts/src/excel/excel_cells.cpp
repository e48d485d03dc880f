// Cells: their fixture spelling, their values, and the sheet that holds them.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "office_hosts/memory/excel_book.h"

namespace office_hosts::memory {
namespace {

// Pairs an error code with the spelling a fixture cell uses for it. ParseCell uses the table to
// match text, and ErrorText uses it to map a code back to its text.
struct ErrorName {
  int32_t code;
  const char* text;
};
constexpr ErrorName kErrorNames[] = {{kXlErrNull, "#NULL!"}, {kXlErrDiv0, "#DIV/0!"},
                                     {kXlErrValue, "#VALUE!"}, {kXlErrRef, "#REF!"},
                                     {kXlErrName, "#NAME?"},  {kXlErrNum, "#NUM!"},
                                     {kXlErrNA, "#N/A"}};

// Searches the table from start to end and returns null for a code it does not hold. Callers treat
// null as unknown: CellFromValue refuses the value and SpellCell falls back to #VALUE!.
const char* ErrorText(int32_t code) {
  for (const auto& e : kErrorNames) {
    if (e.code == code) return e.text;
  }
  return nullptr;
}

// Days from 1 March of year 0 style civil date to the epoch of the sheet's
// serials (30 December 1899).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so the leap day comes last and January and February belong to
  // the previous year. Each 400-year era holds 146097 days, and the floor division keeps negative
  // years in the right era. The result's origin cancels wherever kSerialEpoch is subtracted.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
// This is serial 0 of the sheet. Every date serial is a day count minus this value, so serial 1 is
// the day after.
const int64_t kSerialEpoch = DaysFromCivil(1899, 12, 30);

// Inverse of DaysFromCivil. It splits a day count back into year, month and day, again counting
// years from March, and moves January and February into the next calendar year at the end.
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

// These are the serials of the first day of 1900 and of the first day of 10000. Together they form
// the half-open range of dates that CellFromValue accepts.
const double kFirstSerial = static_cast<double>(DaysFromCivil(1900, 1, 1) - kSerialEpoch);
const double kEndSerial = static_cast<double>(DaysFromCivil(10000, 1, 1) - kSerialEpoch);

// Reads exactly n decimal digits starting at `at` into value. It fails if the text is too short or
// if any character is not a digit, so signs and spaces are refused.
bool Digits(std::string_view s, size_t at, size_t n, unsigned& value) {
  if (at + n > s.size()) return false;
  value = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    value = value * 10 + static_cast<unsigned>(s[i] - '0');
  }
  return true;
}

// Accepts only the 10-character form YYYY-MM-DD, or the 19-character form that adds " hh:mm:ss".
// The time becomes a fraction of a day: 12:00:00 adds 43200/86400 = 0.5.
bool ParseDate(std::string_view s, double& serial) {
  unsigned y, mo, d, h = 0, mi = 0, se = 0;
  if (s.size() != 10 && s.size() != 19) return false;
  if (!Digits(s, 0, 4, y) || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' || !Digits(s, 8, 2, d)) {
    return false;
  }
  if (s.size() == 19 && (s[10] != ' ' || !Digits(s, 11, 2, h) || s[13] != ':' || !Digits(s, 14, 2, mi) ||
                         s[16] != ':' || !Digits(s, 17, 2, se))) {
    return false;
  }
  if (y < 1900 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || se > 59) return false;
  int64_t cy;
  unsigned cm, cd;
  // Month lengths are checked by a round trip. A day past the month's end converts back to a
  // different month and day, and is refused.
  const int64_t days = DaysFromCivil(y, mo, d);
  CivilFromDays(days, cy, cm, cd);
  if (cm != mo || cd != d) return false;  // 31 April and its kin
  serial = static_cast<double>(days - kSerialEpoch) + (h * 3600 + mi * 60 + se) / 86400.0;
  return true;
}

std::string DateText(double serial) {
  int64_t days = static_cast<int64_t>(std::floor(serial));
  int64_t seconds = std::llround((serial - static_cast<double>(days)) * 86400.0);
  // Rounding can reach a full day when the fraction is just under 1, giving 86400 seconds. That
  // carries into the next day instead of printing 24:00:00.
  if (seconds >= 86400) {
    ++days;
    seconds -= 86400;
  }
  int64_t y;
  unsigned m, d;
  CivilFromDays(days + kSerialEpoch, y, m, d);
  char buffer[40];
  // A whole-day serial is written without a time, and ParseDate reads it back as the same serial.
  if (seconds == 0) {
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02u", static_cast<long long>(y), m, d);
  } else {
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02u %02lld:%02lld:%02lld", static_cast<long long>(y),
                  m, d, static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
  }
  return buffer;
}

// A decimal number: [-]digits[.digits][e[+-]digits], or [-].digits.
bool NumberSyntax(std::string_view s) {
  // The grammar is checked before from_chars so that words such as inf and nan stay text. "-" or
  // "." alone fail for lack of digits, while "5." and ".5" pass. An exponent needs at least one
  // digit.
  size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++exp;
    if (exp == 0) return false;
  }
  return i == s.size();
}

// Tabs and line breaks would split the fixture's cells and rows, and a leading quote would be read
// as a quoted cell. Text like that must therefore be written quoted.
bool NeedsQuotes(std::string_view text) {
  return text.find_first_of("\t\r\n") != std::string_view::npos || text.starts_with('"');
}

// Writes text in the escaped form that ParseCell's quoted branch reads back. Backslash, quote,
// tab, CR and LF each become a backslash pair.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      default: out += c;
    }
  }
  return out + "\"";
}

}  // namespace

// Reads one cell's spelling; false with `why`.
bool ParseCell(std::string_view s, ExcelCell& cell, std::string& why) {
  // The cell is reset first. An empty spelling yields an empty cell with no kept spelling. Any
  // other text is kept whole, so SpellCell can write it back unchanged.
  cell = {};
  if (s.empty()) return true;
  cell.spelling.assign(s);
  // The forms are tried in order: quoted, apostrophe, formula, then whole-text matches for
  // booleans, errors, numbers and dates. Whatever is left is plain text.
  if (s.front() == '"') {
    if (s.size() < 2 || s.back() != '"') {
      why = "a quoted cell lacks its closing quote";
      return false;
    }
    std::string text;
    // Walks the characters between the outer quotes. A bare quote inside is refused so the closing
    // quote is never ambiguous.
    for (size_t i = 1; i + 1 < s.size(); ++i) {
      char c = s[i];
      if (c == '"') {
        why = "a quote inside a quoted cell must be written \\\"";
        return false;
      }
      if (c == '\\') {
        // A backslash in the last inner position would escape the closing quote itself, as in
        // "a\", where only the final quote follows the backslash.
        if (i + 2 >= s.size()) {
          why = "a quoted cell ends with a lone backslash";
          return false;
        }
        switch (s[++i]) {
          case 't': c = '\t'; break;
          case 'n': c = '\n'; break;
          case 'r': c = '\r'; break;
          case '\\': c = '\\'; break;
          case '"': c = '"'; break;
          default: why = "unknown escape in a quoted cell"; return false;
        }
      }
      text += c;
    }
    cell.type = kVtText;
    cell.text = std::move(text);
    return true;
  }
  // An apostrophe forces text and is dropped, so '12 holds the text 12 rather than a number.
  if (s.front() == '\'') {
    cell.type = kVtText;
    cell.text.assign(s.substr(1));
    return true;
  }
  // A formula keeps its leading = in text; nothing here evaluates it.
  if (s.front() == '=') {
    cell.type = kVtText;
    cell.formula = true;
    cell.text.assign(s);
    return true;
  }
  if (s == "TRUE" || s == "FALSE") {
    cell.type = kVtBool;
    // TRUE is stored as -1 and FALSE as 0. SpellCell and ValueOfCell treat any nonzero number as
    // true.
    cell.number = s == "TRUE" ? -1 : 0;
    return true;
  }
  for (const auto& e : kErrorNames) {
    if (s == e.text) {
      cell.type = kVtError;
      cell.number = e.code;
      return true;
    }
  }
  if (NumberSyntax(s)) {
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The syntax has already matched, so a failure here means the value does not fit a double;
    // 1e999, for example, gives a range error.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
      why = "a number out of range";
      return false;
    }
    cell.type = kVtNumber;
    cell.number = value;
    return true;
  }
  double serial;
  if (ParseDate(s, serial)) {
    cell.type = kVtDate;
    cell.number = serial;
    return true;
  }
  cell.type = kVtText;
  cell.text.assign(s);
  return true;
}

// The spelling of a cell that has none kept.
std::string SpellCell(const ExcelCell& cell) {
  // A cell read from a fixture keeps its exact spelling and is written back verbatim. Only cells
  // set through values are spelled from their contents.
  if (!cell.spelling.empty()) return cell.spelling;
  switch (cell.type) {
    case kVtEmpty: return {};
    case kVtNumber: {
      char buffer[64];
      // to_chars with no format gives the shortest text that reads back as the same double, for
      // example 0.1 rather than a long expansion.
      const auto r = std::to_chars(buffer, buffer + sizeof buffer, cell.number);
      return std::string(buffer, r.ptr);
    }
    case kVtDate: return DateText(cell.number);
    case kVtBool: return cell.number != 0 ? "TRUE" : "FALSE";
    case kVtError: {
      const char* text = ErrorText(static_cast<int32_t>(cell.number));
      return text ? text : "#VALUE!";
    }
    default: break;
  }
  if (cell.formula) return cell.text;
  if (NeedsQuotes(cell.text)) return Quoted(cell.text);
  // A text that would read back as something else keeps a leading quote.
  ExcelCell again;
  std::string why;
  // Reparsing checks the round trip. The text 12 would come back as a number and TRUE as a
  // boolean, so both get a leading apostrophe. Text starting with # always gets one, and so does
  // text starting with an apostrophe, because reading strips one.
  if (cell.text.starts_with('#') || !ParseCell(cell.text, again, why) || again.type != kVtText ||
      again.formula || again.text != cell.text || cell.text.starts_with('\'')) {
    return "'" + cell.text;
  }
  return cell.text;
}

// Converts a value written into a cell, normalizing it along the way. On refusal it returns false,
// puts the reason in *why and leaves the cell empty.
bool CellFromValue(const Variant& value, ExcelCell& cell, std::string* why) {
  cell = {};
  switch (value.type()) {
    case kVtEmpty: return true;
    case kVtNumber:
      if (!std::isfinite(value.number())) {
        *why = "The sheet holds no number that is not finite.";
        return false;
      }
      cell.type = kVtNumber;
      cell.number = value.number() == 0 ? 0 : value.number();  // no negative zero
      return true;
    case kVtDate:
      // The range test is negated so that a NaN serial is refused too, since both comparisons are
      // false for NaN.
      if (!(value.number() >= kFirstSerial && value.number() < kEndSerial)) {
        *why = "The date lies outside the years 1900 to 9999.";
        return false;
      }
      cell.type = kVtDate;
      cell.number = value.number();
      return true;
    case kVtBool:
      cell.type = kVtBool;
      cell.number = value.number() != 0 ? -1 : 0;
      return true;
    case kVtError:
      if (!ErrorText(static_cast<int32_t>(value.number()))) {
        *why = "Unknown error value.";
        return false;
      }
      cell.type = kVtError;
      cell.number = value.number();
      return true;
    case kVtText: {
      cell.text = value.text();
      if (cell.text.empty()) return true;  // an empty text empties the cell
      cell.type = kVtText;
      // A formula is one line; a text of several keeps being a text.
      cell.formula = cell.text.starts_with('=') && cell.text.find_first_of("\t\r\n") == std::string::npos;
      return true;
    }
    default:
      *why = "A cell holds no object.";
      return false;
  }
}

// Inverse of CellFromValue. A formula cell gives its text including the leading =, and an empty
// cell gives an empty Variant.
Variant ValueOfCell(const ExcelCell& cell) {
  switch (cell.type) {
    case kVtNumber: return Variant::Number(cell.number);
    case kVtDate: return Variant::Date(cell.number);
    case kVtBool: return Variant::Bool(cell.number != 0);
    case kVtError: return Variant::Error(static_cast<int32_t>(cell.number));
    case kVtText: return Variant::Text(cell.text);
    default: return Variant();
  }
}

// Row and column are 1-based. Any position outside the stored cells, including non-positive ones,
// reads as one shared empty cell, and reading never grows the sheet.
const ExcelCell& ExcelSheet::Get(int32_t row, int32_t column) const {
  static const ExcelCell kEmpty;
  if (row < 1 || column < 1 || static_cast<size_t>(row) > rows_.size()) return kEmpty;
  const auto& cells = rows_[static_cast<size_t>(row - 1)];
  return static_cast<size_t>(column) > cells.size() ? kEmpty : cells[static_cast<size_t>(column - 1)];
}

void ExcelSheet::Set(int32_t row, int32_t column, ExcelCell cell) {
  // Positions outside the sheet's limits are ignored without error.
  if (row < 1 || column < 1 || row > kExcelRows || column > kExcelColumns) return;
  const auto r = static_cast<size_t>(row - 1), c = static_cast<size_t>(column - 1);
  // Clearing a cell beyond the stored cells does nothing, so emptying never grows storage. Rows
  // stay ragged, each only as long as its last set cell.
  if (cell.empty() && (r >= rows_.size() || c >= rows_[r].size())) return;
  if (r >= rows_.size()) rows_.resize(r + 1);
  if (c >= rows_[r].size()) rows_[r].resize(c + 1);
  rows_[r][c] = std::move(cell);
}

// Returns the last row that holds any non-empty cell and the widest column over all rows, which
// may come from different rows. An empty sheet reports (1, 1).
std::pair<int32_t, int32_t> ExcelSheet::LastCell() const {
  int32_t last_row = 1, last_column = 1;
  for (size_t r = 0; r < rows_.size(); ++r) {
    for (size_t c = 0; c < rows_[r].size(); ++c) {
      if (rows_[r][c].empty()) continue;
      last_row = static_cast<int32_t>(r + 1);
      last_column = std::max(last_column, static_cast<int32_t>(c + 1));
    }
  }
  return {last_row, last_column};
}

}  // namespace office_hosts::memory
