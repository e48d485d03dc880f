// The RTF reader: a tokenizer over the input (control words and \'hh read
// by the platform's shared routines) driving a stack of group states. Text
// collects in a pending buffer that is flushed into the current paragraph
// before anything that can change the format, so a run is appended once
// per format change, not once per byte. Fonts and colours are kept by their
// RTF numbers while reading and mapped to table indexes at the end, because
// a table may come after the text that uses it.
#include "translator/rtf_reader.h"

#include <algorithm>
#include <climits>
#include <unordered_map>
#include <vector>

#include "platform/text/codec.h"
#include "platform/text/rtf_token.h"

namespace translator {
namespace {

enum class Destination : std::uint8_t { kText, kSkip, kFontTable, kColourTable };

// RTF colour number of the automatic colour that \plain gives.
constexpr int kAutoColour = -1;

// What a group carries: formats hold RTF font and colour numbers.
struct GroupState {
  RunFormat format{false, false, false, false, 0, 24, kAutoColour};
  ParaFormat para;
  int uc = 1;
  Destination destination = Destination::kText;
};

// Destinations that hold no document text.
bool IsSkippedDestination(std::string_view word) {
  static constexpr std::string_view kWords[] = {
      "aftnsep",  "annotation", "atnauthor",  "atnid",    "author",     "bkmkend",
      "bkmkstart", "colorschememapping", "comment", "datastore", "docvar", "fldinst",
      "filetbl",  "footer",     "footerf",    "footerl",  "footerr",    "footnote",
      "ftnsep",   "ftnsepc",    "generator",  "header",   "headerf",    "headerl",
      "headerr",  "info",       "keywords",   "latentstyles", "listoverridetable",
      "listpicture", "listtable", "nonshppict", "objclass", "objdata",   "objname",
      "pgdsctbl", "pict",       "pn",         "private",  "revtbl",     "rsidtbl",
      "stylesheet", "subject",  "tc",         "template", "themedata",  "title",
      "userprops", "xe",        "xmlnstbl",
  };
  return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
}

// The family nibble of a font family word, or -1.
int FontFamily(std::string_view word) {
  if (word == "fnil" || word == "ftech" || word == "fbidi") return 0x00;
  if (word == "froman") return 0x10;
  if (word == "fswiss") return 0x20;
  if (word == "fmodern") return 0x30;
  if (word == "fscript") return 0x40;
  if (word == "fdecor") return 0x50;
  return -1;
}

// Windows-1252 bytes of the special-character words; 0 when not one.
char SpecialCharacter(std::string_view word) {
  if (word == "emdash") return '\x97';
  if (word == "endash") return '\x96';
  if (word == "bullet") return '\x95';
  if (word == "lquote") return '\x91';
  if (word == "rquote") return '\x92';
  if (word == "ldblquote") return '\x93';
  if (word == "rdblquote") return '\x94';
  if (word == "emspace" || word == "enspace" || word == "qmspace") return ' ';
  if (word == "tab" || word == "cell") return '\t';
  if (word == "line") return '\v';
  return 0;
}

bool IsUnderlineWord(std::string_view word) {
  return word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash" ||
         word == "uldashd" || word == "uldashdd" || word == "ulth" || word == "ulwave" ||
         word == "ulhwave" || word == "ululdbwave" || word == "ulthd" || word == "ulthdash";
}

class Reader {
 public:
  explicit Reader(std::string_view rtf) : rtf_(rtf) {}

  bool Read(RichDocument& out, std::string* error);

 private:
  bool Fail(size_t offset, const std::string& what) {
    error_ = "RTF error at offset " + std::to_string(offset) + ": " + what;
    return false;
  }
  GroupState& State() { return stack_.back(); }
  bool OpenGroup(size_t at);
  bool CloseGroup(size_t at);
  bool ReadEscape(size_t& pos);
  bool ControlWord(const platform::text::RtfControlWord& word, size_t at, size_t& pos);
  void TextWord(std::string_view name, bool has_value, int value);
  void FontTableWord(std::string_view name, int value);
  void ColourTableWord(std::string_view name, int value);
  bool AddText(char c, size_t at);
  // A byte of document text. An escaped CR or LF would pose as a paragraph
  // end: paragraphs end only by their words.
  void TextByte(char c) {
    if (c != '\r' && c != '\n') pending_ += c;
  }
  void Flush();
  void EndParagraph();
  bool CommitFont(size_t at);
  bool CommitColour(size_t at);
  void Finish(RichDocument& out);

  std::string_view rtf_;
  std::string error_;
  std::vector<GroupState> stack_;
  bool group_start_ = false;  // the last token opened a group
  bool ended_ = false;        // the outermost group closed
  long long skip_ = 0;        // fallback units of a \u still to skip
  int default_font_ = 0;      // \deff
  std::string pending_;       // text not yet in a run, in State().format
  std::vector<Paragraph> paragraphs_{1};

  // The font table as read, and the entry being read.
  std::vector<FontEntry> fonts_;
  std::unordered_map<int, int> font_index_;  // RTF number -> index in fonts_
  bool font_open_ = false;
  int font_number_ = 0;
  FontEntry font_;
  // The colour table as read, and the entry being read.
  std::vector<Colour> colours_;
  Colour colour_;
};

bool Reader::Read(RichDocument& out, std::string* error) {
  auto failed = [&] {
    if (error) *error = error_;
    return false;
  };
  if (rtf_.size() > kRtfMaxInputBytes) {
    Fail(kRtfMaxInputBytes, "the document is larger than " + std::to_string(kRtfMaxInputBytes) +
                                " bytes");
    return failed();
  }
  if (rtf_.substr(0, 5) != "{\\rtf") {
    Fail(0, "not an RTF document");
    return failed();
  }
  size_t pos = 0;
  while (pos < rtf_.size()) {
    const char c = rtf_[pos];
    if (ended_) {
      if (c != ' ' && c != '\r' && c != '\n' && c != '\t' && c != '\0') {
        Fail(pos, "text after the document's closing brace");
        return failed();
      }
      ++pos;
      continue;
    }
    bool ok = true;
    if (c == '{') {
      ok = OpenGroup(pos++);
    } else if (c == '}') {
      ok = CloseGroup(pos++);
    } else if (c == '\\') {
      ok = ReadEscape(pos);
    } else if (c == '\0') {
      ok = Fail(pos, "a NUL byte");
    } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
      ++pos;  // line ends and other raw control bytes are layout, not text
    } else {
      ok = AddText(c, pos++);
    }
    if (!ok) return failed();
  }
  if (!ended_) {
    Fail(rtf_.size(), "the document is cut short (" + std::to_string(stack_.size()) +
                          " groups open)");
    return failed();
  }
  Finish(out);
  return true;
}

bool Reader::OpenGroup(size_t at) {
  Flush();
  if (stack_.size() >= static_cast<size_t>(kRtfMaxGroupDepth)) {
    return Fail(at, "groups nested deeper than " + std::to_string(kRtfMaxGroupDepth));
  }
  stack_.push_back(stack_.empty() ? GroupState{} : stack_.back());
  group_start_ = true;
  skip_ = 0;
  return true;
}

bool Reader::CloseGroup(size_t at) {
  Flush();
  group_start_ = false;
  skip_ = 0;
  if (stack_.empty()) return Fail(at, "a closing brace without its opening brace");
  const Destination closing = State().destination;
  const Destination parent =
      stack_.size() > 1 ? stack_[stack_.size() - 2].destination : Destination::kText;
  // A font entry may end at its group's brace without its ";".
  if (closing == Destination::kFontTable && font_open_ && !font_.name.empty() &&
      !CommitFont(at)) {
    return false;
  }
  if (closing == Destination::kColourTable && parent != Destination::kColourTable &&
      !colour_.automatic && !CommitColour(at)) {
    return false;
  }
  if (stack_.size() == 1) {
    // The document's end: the last paragraph takes the formats in force.
    paragraphs_.back().format = State().para;
    paragraphs_.back().mark = State().format;
    ended_ = true;
  }
  stack_.pop_back();
  return true;
}

bool Reader::ReadEscape(size_t& pos) {
  const size_t at = pos;
  if (pos + 1 >= rtf_.size()) return Fail(at, "the document ends inside a control word");
  const char next = rtf_[pos + 1];
  platform::text::RtfControlWord word;
  if (platform::text::ReadRtfControlWord(rtf_, pos, word)) {
    pos = word.end;
    return ControlWord(word, at, pos);
  }
  pos += 2;
  switch (next) {
    case '\\':
    case '{':
    case '}':
      return AddText(next, at);
    case '\'': {
      const int byte = platform::text::ReadRtfHexEscape(rtf_, at);
      if (byte < 0) return Fail(at, "\\' without two hexadecimal digits");
      pos = at + 4;
      if (byte == 0) {  // a NUL has no place in the text: the unit counts, nothing shows
        if (skip_ > 0) --skip_;
        return true;
      }
      return AddText(static_cast<char>(byte), at);
    }
    case '~':
      return AddText('\xA0', at);
    case '_':
      return AddText('-', at);
    case '\r':
    case '\n':
      Flush();
      if (skip_ > 0) --skip_;
      if (State().destination == Destination::kText) EndParagraph();
      return true;
    case '*':
      if (group_start_) State().destination = Destination::kSkip;
      group_start_ = false;
      return true;
    case '\0':
      return Fail(at + 1, "a NUL byte");
    default:  // optional hyphen, index marks and unknown symbols show nothing
      group_start_ = false;
      if (skip_ > 0) --skip_;
      return true;
  }
}

bool Reader::ControlWord(const platform::text::RtfControlWord& word, size_t at, size_t& pos) {
  if (word.name.size() > kRtfMaxWordLength) {
    return Fail(at, "a control word longer than " + std::to_string(kRtfMaxWordLength) +
                        " letters");
  }
  if (word.digits > 10 || word.parameter > INT_MAX || word.parameter < INT_MIN) {
    return Fail(at, "the number of \\" + std::string(word.name) + " is out of range");
  }
  const int value = static_cast<int>(word.parameter);
  if (word.name == "bin") {
    // Binary data follows the word (a skipped picture, normally).
    if (value < 0 || static_cast<size_t>(value) > rtf_.size() - pos) {
      return Fail(at, "\\bin" + std::to_string(value) + " runs past the document's end");
    }
    pos += static_cast<size_t>(value);
    group_start_ = false;
    return true;
  }
  if (word.name == "u" && word.has_parameter && (value < -32768 || value > 65535)) {
    return Fail(at, "\\u" + std::to_string(value) + " is not a UTF-16 code unit");
  }
  Flush();
  const bool starts_group = group_start_;
  group_start_ = false;
  GroupState& state = State();
  if (starts_group && state.destination != Destination::kSkip) {
    if (word.name == "fonttbl") {
      state.destination = Destination::kFontTable;
      return true;
    }
    if (word.name == "colortbl") {
      state.destination = Destination::kColourTable;
      colour_ = Colour{};
      return true;
    }
    if (IsSkippedDestination(word.name)) {
      state.destination = Destination::kSkip;
      return true;
    }
  }
  if (skip_ > 0) {
    --skip_;
    return true;
  }
  switch (state.destination) {
    case Destination::kSkip:
      return true;
    case Destination::kFontTable:
      FontTableWord(word.name, value);
      return true;
    case Destination::kColourTable:
      ColourTableWord(word.name, value);
      return true;
    case Destination::kText:
      break;
  }
  if (word.name == "u" && word.has_parameter) {
    const char32_t code = static_cast<char32_t>(value < 0 ? value + 65536 : value);
    unsigned char byte = 0;
    if (code == 0) {
      skip_ = state.uc;
    } else if (platform::text::CodePointToCp1252(code, byte) && byte != 0) {
      TextByte(static_cast<char>(byte));
      skip_ = state.uc;
    }
    return true;
  }
  if (const char c = SpecialCharacter(word.name)) {
    pending_ += c;
    return true;
  }
  if (word.name == "par" || word.name == "sect" || word.name == "page" || word.name == "row") {
    EndParagraph();
    return true;
  }
  TextWord(word.name, word.has_parameter, value);
  return true;
}

// Character, paragraph and document words outside the tables.
void Reader::TextWord(std::string_view name, bool has_value, int value) {
  GroupState& state = State();
  RunFormat& f = state.format;
  const bool on = !has_value || value != 0;
  if (name == "b") {
    f.bold = on;
  } else if (name == "i") {
    f.italic = on;
  } else if (IsUnderlineWord(name)) {
    f.underline = on;
  } else if (name == "ulnone") {
    f.underline = false;
  } else if (name == "strike" || name == "striked") {
    f.strike = on;
  } else if (name == "f" && has_value) {
    f.font = value;
  } else if (name == "fs" && has_value) {
    if (value > 0) f.size = std::min(value, 32767);
  } else if (name == "cf" && has_value) {
    f.colour = std::max(value, 0);
  } else if (name == "plain") {
    f = RunFormat{};
    f.font = default_font_;
    f.colour = kAutoColour;
  } else if (name == "pard") {
    state.para = ParaFormat{};
  } else if (name == "ql") {
    state.para.alignment = Alignment::kLeft;
  } else if (name == "qc") {
    state.para.alignment = Alignment::kCenter;
  } else if (name == "qr") {
    state.para.alignment = Alignment::kRight;
  } else if (name == "qj") {
    state.para.alignment = Alignment::kJustify;
  } else if (name == "li" && has_value) {
    state.para.left_indent = value;
  } else if (name == "ri" && has_value) {
    state.para.right_indent = value;
  } else if (name == "fi" && has_value) {
    state.para.first_indent = value;
  } else if (name == "uc" && has_value) {
    state.uc = std::max(value, 0);
  } else if (name == "deff" && has_value) {
    default_font_ = value;
    f.font = value;
  }
}

void Reader::FontTableWord(std::string_view name, int value) {
  if (name == "f") {
    font_open_ = true;
    font_number_ = value;
    font_ = FontEntry{};
  } else if (name == "fcharset") {
    font_.charset = std::clamp(value, 0, 255);
  } else if (name == "fprq") {
    font_.pitch_family = (font_.pitch_family & 0xF0) | (value & 3);
  } else if (const int family = FontFamily(name); family >= 0) {
    font_.pitch_family = (font_.pitch_family & 3) | family;
  }
}

void Reader::ColourTableWord(std::string_view name, int value) {
  const auto level = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
  if (name == "red") {
    colour_.red = level;
  } else if (name == "green") {
    colour_.green = level;
  } else if (name == "blue") {
    colour_.blue = level;
  } else {
    return;
  }
  colour_.automatic = false;
}

bool Reader::CommitFont(size_t at) {
  if (fonts_.size() >= kRtfMaxTableEntries) {
    return Fail(at, "more than " + std::to_string(kRtfMaxTableEntries) + " fonts");
  }
  font_index_.try_emplace(font_number_, static_cast<int>(fonts_.size()));
  fonts_.push_back(std::move(font_));
  font_ = FontEntry{};
  font_open_ = false;
  return true;
}

bool Reader::CommitColour(size_t at) {
  if (colours_.size() >= kRtfMaxTableEntries) {
    return Fail(at, "more than " + std::to_string(kRtfMaxTableEntries) + " colours");
  }
  colours_.push_back(colour_);
  colour_ = Colour{};
  return true;
}

bool Reader::AddText(char c, size_t at) {
  group_start_ = false;
  if (skip_ > 0) {
    --skip_;
    return true;
  }
  switch (State().destination) {
    case Destination::kText:
      TextByte(c);
      return true;
    case Destination::kFontTable:
      if (!font_open_) return true;
      if (c == ';') return CommitFont(at);
      if (font_.name.size() >= kRtfMaxFontName) {
        return Fail(at, "a font name longer than " + std::to_string(kRtfMaxFontName) + " bytes");
      }
      font_.name += c;
      return true;
    case Destination::kColourTable:
      return c == ';' ? CommitColour(at) : true;
    case Destination::kSkip:
      return true;
  }
  return true;
}

void Reader::Flush() {
  if (pending_.empty()) return;
  AppendRunText(paragraphs_.back(), State().format, pending_);
  pending_.clear();
}

void Reader::EndParagraph() {
  paragraphs_.back().format = State().para;
  paragraphs_.back().mark = State().format;
  paragraphs_.emplace_back();
}

// Maps the RTF numbers to table indexes and joins the runs that became
// alike (two unknown fonts both fall back to the default one).
void Reader::Finish(RichDocument& out) {
  RichDocument document;
  if (!fonts_.empty()) document.fonts = std::move(fonts_);
  const auto deff = font_index_.find(default_font_);
  const int fallback_font = deff == font_index_.end() ? 0 : deff->second;
  // Index 0 must be the automatic colour; a table without one gets it in
  // front, and its numbers move up by one.
  const bool auto_first = !colours_.empty() && colours_.front().automatic;
  const int shift = auto_first ? 0 : 1;
  const int colour_count = static_cast<int>(colours_.size());
  document.colours.resize(shift);
  document.colours.insert(document.colours.end(), colours_.begin(), colours_.end());
  auto map = [&](RunFormat f) {
    const auto it = font_index_.find(f.font);
    f.font = it == font_index_.end() ? fallback_font : it->second;
    f.colour = f.colour >= 0 && f.colour < colour_count ? f.colour + shift : 0;
    return f;
  };
  // In place: each paragraph's runs are mapped and joined where alike.
  for (Paragraph& p : paragraphs_) {
    p.mark = map(p.mark);
    size_t kept = 0;
    for (size_t r = 0; r < p.runs.size(); ++r) {
      const RunFormat f = map(p.runs[r].format);
      if (kept > 0 && p.runs[kept - 1].format == f) {
        p.runs[kept - 1].text += p.runs[r].text;
      } else {
        p.runs[kept].format = f;
        if (kept != r) p.runs[kept].text = std::move(p.runs[r].text);
        ++kept;
      }
    }
    p.runs.resize(kept);
  }
  document.paragraphs = std::move(paragraphs_);
  out = std::move(document);
}

}  // namespace

bool LooksLikeRtf(std::string_view text) { return text.substr(0, 6) == "{\\rtf1"; }

bool ReadRtf(std::string_view rtf, RichDocument& document, std::string* error) {
  return Reader(rtf).Read(document, error);
}

}  // namespace translator
