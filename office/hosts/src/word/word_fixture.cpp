// The document's fixture form: marks, then paragraphs and tables (see
// word_document.h).
#include <charconv>

#include "../kit/fixture_marks.h"
#include "office_hosts/memory/fixture.h"
#include "office_hosts/memory/word_document.h"

namespace office_hosts::memory {
namespace {

// This undoes Escape: backslash-t gives a tab, backslash-r gives a paragraph mark and a double
// backslash gives one backslash. A raw cell-end or paragraph mark is refused, so a paragraph mark
// can enter only as backslash-r.
bool Unescape(std::string_view in, std::string& out, std::string& why) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    const char c = in[i];
    if (c == kCellEnd || c == kParagraphMark) {
      why = "holds a cell-end or paragraph-mark character";
      return false;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash at the very end reads as '\0' and so falls into the failure branch.
    const char next = i + 1 < in.size() ? in[++i] : '\0';
    if (next == 't') {
      out += '\t';
    } else if (next == 'r') {
      out += kParagraphMark;
    } else if (next == '\\') {
      out += '\\';
    } else {
      why = "a backslash starts none of \\t \\r \\\\";
      return false;
    }
  }
  return true;
}

std::string Escape(std::string_view in) {
  std::string out;
  for (const char c : in) {
    if (c == '\t') {
      out += "\\t";
    } else if (c == kParagraphMark) {
      out += "\\r";
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
  return out;
}

bool ReadNumber(std::string_view text, int32_t& n) {
  // The whole text must be the number. Example: "12x" or "" fails and "-3" gives -3; a value
  // beyond int32 range fails through ec.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::shared_ptr<WordShape> TextShape(std::string_view escaped, std::string& why) {
  std::string text;
  if (!Unescape(escaped, text, why)) return nullptr;
  auto shape = std::make_shared<WordShape>();
  // Every frame story ends with a paragraph mark, so an empty field yields a story of length 1.
  shape->story = std::make_shared<WordStory>(text + kParagraphMark, kWordDefaultLanguage);
  return shape;
}

// The story a #text-language mark names; null for none.
WordStory* NamedStory(WordDocument& document, std::string_view name) {
  // Names are "main", "N" for non-group shape N, or "N.K" for item K of group N, all one-based.
  // Example: "2.1" is the first item of the second shape; "2" naming a group gives null.
  if (name == "main") return document.main.get();
  const size_t dot = name.find('.');
  int32_t shape = 0, item = 0;
  if (!ReadNumber(name.substr(0, dot), shape) || shape < 1 || static_cast<size_t>(shape) > document.shapes.size()) {
    return nullptr;
  }
  const auto& s = document.shapes[static_cast<size_t>(shape - 1)];
  if (dot == std::string_view::npos) return s->group ? nullptr : s->story.get();
  if (!ReadNumber(name.substr(dot + 1), item) || item < 1 || static_cast<size_t>(item) > s->items.size()) {
    return nullptr;
  }
  return s->items[static_cast<size_t>(item - 1)]->story.get();
}

// Marks are kept with their line number and checked only after every shape and the main story
// exist.
struct LanguageMark {
  size_t line;
  std::string story;
  int32_t start, end, id;
};

// Each run of equal language values becomes one mark with an exclusive end, and runs in the
// default language are skipped. Example: languages D,D,X,X,D give one mark from 2 to 4 with X.
void WriteLanguages(const WordStory& story, const std::string& name, std::vector<std::string>& lines) {
  const auto& lang = story.languages();
  for (size_t i = 0; i < lang.size();) {
    size_t j = i + 1;
    while (j < lang.size() && lang[j] == lang[i]) ++j;
    if (lang[i] != kWordDefaultLanguage) {
      lines.push_back("#text-language\t" + name + "\t" + std::to_string(i) + "\t" + std::to_string(j) + "\t" +
                      std::to_string(lang[i]));
    }
    i = j;
  }
}

}  // namespace

HostOptions WordDefaultOptions() {
  HostOptions options;
  // These menus are passed to WriteOptionMarks as the defaults.
  options.menus = {"&File", "&Edit", "&View", "&Insert", "F&ormat", "&Tools", "T&able", "&Window", "&Help"};
  return options;
}

bool ParseWordFixture(std::string_view name, const std::vector<std::string>& lines,
                      WordDocument& document, std::string* error) {
  // The document is reset first, so parsing never merges with earlier contents.
  document = {};
  std::string text;
  std::vector<WordTable> tables;
  std::vector<LanguageMark> languages;
  bool in_table = false;
  size_t shapes = 0;
  const auto fail = [&](size_t line, std::string why) {
    *error = FixtureError(name, line, why);
    return false;
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::string why;
    // "#end-table" is accepted here only inside a table; outside one, the mark branch below
    // rejects it.
    if (in_table && line == "#end-table") {
      if (tables.back().row_cells.empty()) return fail(i + 1, "a table without rows");
      tables.back().end = static_cast<int32_t>(text.size());
      in_table = false;
      continue;
    }
    if (in_table) {
      if (IsMarkLine(line)) return fail(i + 1, "a mark inside a table");
      int32_t cells = 0;
      // Each tab-separated cell is unescaped and followed by a cell end; rows get no paragraph
      // mark. Example: "a<tab>b" adds a, cell end, b, cell end and records 2 cells.
      for (const std::string_view cell : SplitTabs(line)) {
        std::string cell_text;
        if (!Unescape(cell, cell_text, why)) return fail(i + 1, why);
        text += cell_text;
        text += kCellEnd;
        ++cells;
      }
      tables.back().row_cells.push_back(cells);
      continue;
    }
    if (!IsMarkLine(line)) {
      std::string_view paragraph = line;
      // A leading "##" loses one '#', undoing the doubling the writer applies to paragraphs that
      // start with '#'. Paragraph text is not unescaped, unlike cells.
      if (paragraph.starts_with("##")) paragraph.remove_prefix(1);
      if (paragraph.find_first_of(std::string_view("\a", 1)) != std::string_view::npos) {
        return fail(i + 1, "holds a cell-end character");
      }
      text += paragraph;
      text += kParagraphMark;
      continue;
    }
    const std::vector<std::string_view> items = SplitTabs(line);
    const std::string_view mark = items[0];
    const size_t args = items.size() - 1;
    if (ReadOptionMark(items, document.options, &why)) {
      // A recognised option mark may still set why; that makes the line an error.
      if (!why.empty()) return fail(i + 1, why);
    } else if (mark == "#table" && args == 0) {
      in_table = true;
      // The table starts at the text's current size; its end is filled in at #end-table.
      tables.push_back({static_cast<int32_t>(text.size()), 0, {}});
    } else if (mark == "#end-table" && args == 0) {
      return fail(i + 1, "#end-table without #table");
    } else if (mark == "#saved" && args == 1 && (items[1] == "no" || items[1] == "yes")) {
      document.saved = items[1] == "yes";
    } else if (mark == "#document" && args == 1 && !items[1].empty()) {
      document.name = std::string(items[1]);
    } else if ((mark == "#shape" && args <= 1) || (mark == "#group" && args >= 1)) {
      // A group counts itself plus one per item. Example: "#group<tab>a<tab>b" adds 3 toward
      // kMaxFixtureShapes.
      shapes += mark == "#shape" ? 1 : args + 1;
      if (shapes > kMaxFixtureShapes) {
        return fail(i + 1, "more than " + std::to_string(kMaxFixtureShapes) + " shapes");
      }
      std::shared_ptr<WordShape> shape;
      if (mark == "#shape") {
        shape = TextShape(args == 1 ? items[1] : std::string_view(), why);
      } else {
        shape = std::make_shared<WordShape>();
        shape->group = true;
        shape->story = std::make_shared<WordStory>();
        // Items stop at the first field that fails to unescape, and its reason then fails the
        // line.
        for (size_t k = 1; k < items.size() && why.empty(); ++k) {
          if (auto item = TextShape(items[k], why)) shape->items.push_back(std::move(item));
        }
      }
      if (!why.empty()) return fail(i + 1, why);
      document.shapes.push_back(std::move(shape));
    } else if (mark == "#text-language" && args == 4) {
      LanguageMark m{i + 1, std::string(items[1]), 0, 0, 0};
      if (!ReadNumber(items[2], m.start) || !ReadNumber(items[3], m.end) || !ReadNumber(items[4], m.id) ||
          m.start < 0 || m.end < m.start || m.id < 0 || m.id > 0xFFFF) {
        // Only the form is checked here; the story name and end are checked after parsing.
        return fail(i + 1, "#text-language takes a story, a start, an end and a language number");
      }
      languages.push_back(std::move(m));
    } else {
      return fail(i + 1, "unknown mark or wrong number of items: " + std::string(mark));
    }
  }
  // An unclosed table is reported at the last line.
  if (in_table) return fail(lines.size(), "a table without #end-table");
  // The length counts every paragraph mark and cell end, and it is checked before the story is
  // built.
  if (text.size() > kMaxStoryLength) return fail(lines.size(), "the document is too long");
  document.main = std::make_shared<WordStory>(std::move(text), kWordDefaultLanguage);
  for (auto& t : tables) {
    std::string why;
    // Tables are added only after the main story exists, since they index into its text.
    if (!document.main->AddTable(std::move(t), &why)) return fail(lines.size(), why);
  }
  for (const auto& m : languages) {
    WordStory* story = NamedStory(document, m.story);
    if (story == nullptr) return fail(m.line, "no story " + m.story);
    // The end is compared with the named story's length; start <= end was checked when the mark
    // was read.
    if (m.end > story->length()) return fail(m.line, "past the end of story " + m.story);
    story->SetLanguage(m.start, m.end, m.id);
  }
  return true;
}

std::vector<std::string> WriteWordFixture(const WordDocument& document, bool with_name) {
  std::vector<std::string> lines;
  // Output order is name, saved flag, options, shapes, language marks and then body text.
  // "#document" appears only when asked for and named, and "#saved" only when unsaved.
  if (with_name && !document.name.empty()) lines.push_back("#document\t" + document.name);
  if (!document.saved) lines.push_back("#saved\tno");
  WriteOptionMarks(document.options, WordDefaultOptions(), lines);
  const auto frame_text = [](const WordShape& s) {
    const std::string& t = s.story->text();
    // The last character, the paragraph mark every frame story ends with, is dropped before
    // escaping.
    return Escape(std::string_view(t).substr(0, t.size() - 1));
  };
  for (const auto& shape : document.shapes) {
    if (!shape->group) {
      const std::string t = frame_text(*shape);
      // An empty frame becomes a bare "#shape", which reads back through the zero-argument case.
      lines.push_back(t.empty() ? "#shape" : "#shape\t" + t);
      continue;
    }
    std::string line = "#group";
    for (const auto& item : shape->items) line += "\t" + frame_text(*item);
    lines.push_back(std::move(line));
  }
  WriteLanguages(*document.main, "main", lines);
  for (size_t s = 0; s < document.shapes.size(); ++s) {
    const auto& shape = *document.shapes[s];
    // Story names follow NamedStory's one-based scheme; a group's own story gets no marks.
    if (!shape.group) WriteLanguages(*shape.story, std::to_string(s + 1), lines);
    for (size_t k = 0; k < shape.items.size(); ++k) {
      WriteLanguages(*shape.items[k]->story, std::to_string(s + 1) + "." + std::to_string(k + 1), lines);
    }
  }
  const std::string& text = document.main->text();
  const int32_t n = document.main->length();
  const auto& tables = document.main->tables();  // in story order
  size_t next_table = 0;
  std::string line;
  for (int32_t i = 0; i < n;) {
    const WordTable* table = next_table < tables.size() ? &tables[next_table] : nullptr;
    // Tables are kept in story order, so only the next one needs checking against the position.
    if (table != nullptr && table->start == i) {
      ++next_table;
      lines.push_back("#table");
      int32_t at = table->start;
      for (const int32_t cells : table->row_cells) {
        std::string row;
        for (int32_t c = 0; c < cells; ++c) {
          const size_t end = text.find(kCellEnd, static_cast<size_t>(at));
          if (c > 0) row += '\t';
          // Each cell runs up to the next cell end, and at then moves just past it.
          row += Escape(std::string_view(text).substr(static_cast<size_t>(at), end - static_cast<size_t>(at)));
          at = static_cast<int32_t>(end) + 1;
        }
        lines.push_back(std::move(row));
      }
      lines.push_back("#end-table");
      // The walk resumes at the table's end, just after its last cell end.
      i = table->end;
      continue;
    }
    const char c = text[static_cast<size_t>(i++)];
    if (c != kParagraphMark) {
      line += c;
      continue;
    }
    // A paragraph starting with '#' gets one more '#' so it is not read back as a mark.
    lines.push_back(line.starts_with('#') ? "#" + line : line);
    line.clear();
  }
  return lines;
}

}  // namespace office_hosts::memory
