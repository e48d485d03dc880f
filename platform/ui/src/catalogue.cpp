// The catalogue reader: whole file in memory, checked line by line into a
// private table that becomes visible only when every line passed, so a
// catalogue is either loaded whole or not at all.
#include "platform/ui/catalogue.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <tuple>

#include "platform/text/ascii.h"
#include "platform/text/codec.h"

namespace platform::ui {

namespace {

// Packs the kind into bits 40 and up, the number into bits 20 to 39 and control_plus_one into the
// low 20 bits. ParseNumber allows at most five digits, so both parts fit in 20 bits. A plain entry
// uses 0 in the low part, so control 0 of a dialog is stored as 1 and stays distinct from the
// dialog's own entry. For example, "dialog 12.3" keys as (kind << 40) | (12 << 20) | 4.
constexpr uint64_t MakeKey(CatalogueKind kind, uint32_t number, uint32_t control_plus_one) {
  return (uint64_t{static_cast<uint8_t>(kind)} << 40) | (uint64_t{number} << 20) |
         control_plus_one;
}

struct KindName {
  std::string_view name;
  CatalogueKind kind;
};
// The first word of an entry line is matched against these names exactly and case-sensitively.
constexpr KindName kKinds[] = {
    {"string", CatalogueKind::kString}, {"dialog", CatalogueKind::kDialog},
    {"ribbon", CatalogueKind::kRibbon}, {"icon", CatalogueKind::kIcon},
    {"bitmap", CatalogueKind::kBitmap}, {"animation", CatalogueKind::kAnimation},
    {"cursor", CatalogueKind::kCursor}, {"layout", CatalogueKind::kLayout},
};

// These are the kinds whose value must be a PNG file name and whose id may be a name instead of a
// number.
bool IsPicture(CatalogueKind kind) {
  return kind == CatalogueKind::kIcon || kind == CatalogueKind::kBitmap ||
         kind == CatalogueKind::kAnimation;
}

// Decodes strict UTF-8 (no overlongs, no surrogates) into Windows-1252;
// nullopt names the fault in `why`.
std::optional<std::string> Utf8To1252Strict(std::string_view in, std::string& why) {
  // Each code point becomes one Windows-1252 byte, so the output never exceeds the input size.
  std::string out;
  out.reserve(in.size());
  size_t i = 0;
  while (i < in.size()) {
    const auto b = static_cast<unsigned char>(in[i]);
    char32_t cp;
    size_t len;
    // The lead byte fixes the sequence length. C0 and C1 could only start overlong two-byte forms,
    // and F5 and above would exceed U+10FFFF, so those bytes are rejected here.
    if (b < 0x80) {
      cp = b;
      len = 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
      cp = b & 0x1F;
      len = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      cp = b & 0x0F;
      len = 3;
    } else if (b >= 0xF0 && b <= 0xF4) {
      cp = b & 0x07;
      len = 4;
    } else {
      why = "invalid UTF-8";
      return std::nullopt;
    }
    // A sequence cut off by the end of the value is a fault, not a partial character.
    if (i + len > in.size()) {
      why = "invalid UTF-8";
      return std::nullopt;
    }
    for (size_t k = 1; k < len; ++k) {
      const auto c = static_cast<unsigned char>(in[i + k]);
      // Every following byte must have the form 10xxxxxx, and each one adds six bits to the code
      // point.
      if ((c & 0xC0) != 0x80) {
        why = "invalid UTF-8";
        return std::nullopt;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    // This rejects overlong three- and four-byte forms, surrogates and values above U+10FFFF. For
    // example, E0 80 80 decodes to 0, which is below 0x800, so it is rejected.
    if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) {
      why = "invalid UTF-8";
      return std::nullopt;
    }
    unsigned char byte;
    // A valid code point with no Windows-1252 byte fails the whole value; nothing is replaced.
    if (!text::CodePointToCp1252(cp, byte)) {
      why = "character outside Windows-1252";
      return std::nullopt;
    }
    out.push_back(static_cast<char>(byte));
    i += len;
  }
  return out;
}

// Longest name of a named picture.
constexpr size_t kMaxPictureName = 64;

// A picture's name: letters, digits and "_", not all digits (which would be
// a number), at most kMaxPictureName characters.
bool IsPictureName(std::string_view s) {
  // "logo_2" is a name; "12" is not, because it is read as a number instead.
  if (s.empty() || s.size() > kMaxPictureName) return false;
  bool digits_only = true;
  for (char c : s) {
    const bool digit = c >= '0' && c <= '9';
    if (!digit && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z') && c != '_') return false;
    digits_only = digits_only && digit;
  }
  return !digits_only;
}

// The kind's byte is prepended so that the same name under icon and bitmap gives two keys; Keys
// reads the kind back from the first byte.
std::string NamedKey(CatalogueKind kind, std::string_view name) {
  std::string key(1, static_cast<char>(kind));
  key.append(name);
  return key;
}

// The five-digit limit means v stays at most 99999 before the range check. Signs and blanks are
// refused; leading zeros are accepted, so "007" gives 7.
bool ParseNumber(std::string_view s, uint32_t& out) {
  if (s.empty() || s.size() > 5) return false;
  uint32_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint32_t>(c - '0');
  }
  if (v > kMaxCatalogueNumber) return false;
  out = v;
  return true;
}

}  // namespace

std::string CatalogueError::Message() const {
  return file + ":" + std::to_string(line) + ": " + reason;
}

// Parses one input in a single pass. rest_ shrinks as lines are taken, line_no_ counts the lines
// taken, and why_ holds the first fault, after which parsing stops.
class CatalogueParser {
 public:
  CatalogueParser(std::string_view bytes, std::string_view name) : rest_(bytes), name_(name) {}

  // The table is filled privately and returned only when every line passed. On a fault it is
  // dropped, and the error carries the name, the line and the reason.
  CatalogueRef Run(const std::filesystem::path& folder, CatalogueError* error) {
    auto table = std::shared_ptr<Catalogue>(new Catalogue());
    table->folder_ = folder;
    if (!ParseAll(*table)) {
      if (error) *error = CatalogueError{std::string(name_), line_no_, why_};
      return nullptr;
    }
    return table;
  }

 private:
  // Returns false so that a fault can be reported and returned in one statement.
  bool Fail(std::string why) {
    why_ = std::move(why);
    return false;
  }

  // The next line without its end; false at the end of the input. A line
  // over the bound is a fault (`why_` set) rather than the end.
  bool NextLine(std::string_view& line) {
    if (rest_.empty()) return false;
    const size_t nl = rest_.find('\n');
    const size_t len = nl == std::string_view::npos ? rest_.size() : nl;
    // The count goes up before the length check, so an overlong line is reported at its own line
    // number.
    ++line_no_;
    if (len > kMaxCatalogueLine) {
      why_ = "line longer than " + std::to_string(kMaxCatalogueLine) + " bytes";
      return false;
    }
    line = rest_.substr(0, len);
    rest_.remove_prefix(nl == std::string_view::npos ? rest_.size() : nl + 1);
    // Strips the carriage return of a CRLF ending, so both line endings read the same.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }

  bool ParseAll(Catalogue& table) {
    // The size is checked here as well because Parse can be called directly, without the check in
    // Load.
    if (rest_.size() > kMaxCatalogueBytes) {
      return Fail("file larger than " + std::to_string(kMaxCatalogueBytes) + " bytes");
    }
    // A leading UTF-8 byte-order mark is skipped before the header line.
    if (rest_.substr(0, 3) == "\xEF\xBB\xBF") rest_.remove_prefix(3);
    std::string_view line;
    // Empty input gives "empty file", while an overlong first line keeps the reason NextLine set.
    if (!NextLine(line)) return Fail(why_.empty() ? "empty file" : why_);
    if (text::Trim(line) != "catalogue 1") return Fail("first line is not \"catalogue 1\"");
    while (NextLine(line)) {
      if (!ParseEntry(table, line)) return false;
    }
    // The loop stops either at the end of input, with why_ empty, or at an overlong line, with
    // why_ set. Only the first case succeeds.
    return why_.empty();
  }

  bool ParseEntry(Catalogue& table, std::string_view line) {
    const std::string_view trimmed = text::Trim(line);
    // A line counts as a comment only when "#" is its first non-blank character.
    if (trimmed.empty() || trimmed.front() == '#') return true;

    // <kind> <number>[.<control>] then "= text" or "<<END".
    const size_t kind_end = trimmed.find_first_of(" \t");
    if (kind_end == std::string_view::npos) return Fail("entry without a number");
    const std::string_view kind_name = trimmed.substr(0, kind_end);
    const auto* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [&](const KindName& k) { return k.name == kind_name; });
    if (kind == std::end(kKinds)) return Fail("unknown kind \"" + std::string(kind_name) + "\"");

    std::string_view after = text::Trim(trimmed.substr(kind_end));
    // The id also ends at "=" or "<", so "string 5=text" parses without blanks.
    const size_t id_end = after.find_first_of(" \t=<");
    const std::string_view id = after.substr(0, id_end);
    after =
        id_end == std::string_view::npos ? std::string_view() : text::Trim(after.substr(id_end));

    uint32_t number = 0;
    uint32_t control_plus_one = 0;
    const size_t dot = id.find('.');
    // For a picture kind, an id that passes IsPictureName is stored by name. A digits-only id
    // falls through to the number forms, and a name given to any other kind fails as a bad number.
    const bool named = IsPicture(kind->kind) && IsPictureName(id);
    if (named) {
      // Checked below with the value, stored under its name.
    } else if (dot != std::string_view::npos) {
      uint32_t control = 0;
      // "dialog 12.3" gives number 12 and control 3. Any other kind with a dot fails.
      if (kind->kind != CatalogueKind::kDialog) return Fail("only dialog entries name a control");
      if (!ParseNumber(id.substr(0, dot), number) || !ParseNumber(id.substr(dot + 1), control)) {
        return Fail("bad number \"" + std::string(id) + "\"");
      }
      control_plus_one = control + 1;
    } else if (!ParseNumber(id, number)) {
      return Fail("bad number \"" + std::string(id) + "\"");
    }

    std::string raw;
    // The marker is the text after "<<". Body lines are taken until one equals the marker exactly
    // after its CR is dropped. They are joined with "\n", none before the first, and are not
    // unescaped.
    if (after.substr(0, 2) == "<<") {
      const std::string_view marker = text::Trim(after.substr(2));
      if (marker.empty()) return Fail("block without an end marker");
      const size_t start_line = line_no_;
      bool closed = false;
      std::string_view body;
      while (NextLine(body)) {
        if (body == marker) {
          closed = true;
          break;
        }
        if (line_no_ > start_line + 1) raw.push_back('\n');
        raw.append(body);
      }
      // At the end of input, the fault is reported at the block's opening line. After an overlong
      // line, that line and its reason are kept.
      if (!closed) {
        if (why_.empty()) {
          line_no_ = start_line;
          return Fail("block not closed by \"" + std::string(marker) + "\"");
        }
        return false;
      }
    } else if (!after.empty() && after.front() == '=') {
      // One blank after "=" separates; the rest of the line is the text.
      std::string_view text = after.substr(1);
      // Only one blank is dropped, so "=  x" keeps " x". Trailing blanks were already trimmed with
      // the line.
      if (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
      if (!Unescape(text, raw)) return false;
    } else {
      return Fail("expected \"=\" or \"<<\" after the number");
    }

    // Both forms are converted after unescaping. The converter writes its reason straight into
    // why_.
    auto converted = Utf8To1252Strict(raw, why_);
    if (!converted) return false;
    if (!CheckValue(kind->kind, *converted)) return false;

    // The limit counts numbered and named entries together and is checked before inserting, so the
    // table never exceeds kMaxCatalogueEntries.
    if (table.entries_.size() + table.named_.size() >= kMaxCatalogueEntries) {
      return Fail("more than " + std::to_string(kMaxCatalogueEntries) + " entries");
    }
    if (named) {
      // A second entry with the same key fails the whole catalogue rather than replacing the
      // first.
      if (!table.named_.emplace(NamedKey(kind->kind, id), std::move(*converted)).second) {
        return Fail(std::string(kind_name) + " " + std::string(id) + " given twice");
      }
      return true;
    }
    const uint64_t key = MakeKey(kind->kind, number, control_plus_one);
    if (!table.entries_.emplace(key, std::move(*converted)).second) {
      return Fail(std::string(kind_name) + " " + std::string(id) + " given twice");
    }
    return true;
  }

  bool Unescape(std::string_view text, std::string& out) {
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '\\') {
        out.push_back(text[i]);
        continue;
      }
      if (i + 1 == text.size()) return Fail("bad escape at the end of the line");
      switch (text[++i]) {
        case 'n': out.push_back('\n'); break;
        case 't': out.push_back('\t'); break;
        case '\\': out.push_back('\\'); break;
        default: return Fail(std::string("bad escape \"\\") + text[i] + "\"");
      }
    }
    return true;
  }

  // A picture value must be a bare file name ending in ".png" in any case, with at least one
  // character before it. "Logo.PNG" passes; "icons/logo.png", "C:x.png" and ".png" fail.
  bool CheckValue(CatalogueKind kind, const std::string& value) {
    if (IsPicture(kind)) {
      const bool plain_name = !value.empty() && value != "." && value != ".." &&
                              value.find_first_of("/\\:\n\t") == std::string::npos;
      std::string lower = value;
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (!plain_name || lower.size() < 5 || lower.compare(lower.size() - 4, 4, ".png") != 0) {
        return Fail("a picture is the name of a PNG file beside the catalogue");
      }
    } else if (kind == CatalogueKind::kCursor && value != "arrow" && value != "hand") {
      return Fail("unknown cursor \"" + value + "\"");
    }
    return true;
  }

  std::string_view rest_;
  std::string_view name_;
  size_t line_no_ = 0;
  std::string why_;
};

CatalogueRef Catalogue::Parse(std::string_view bytes, std::string_view name,
                              const std::filesystem::path& folder, CatalogueError* error) {
  return CatalogueParser(bytes, name).Run(folder, error);
}

CatalogueRef Catalogue::Load(const std::filesystem::path& file, CatalogueError* error) {
  const auto fail = [&](std::string why) -> CatalogueRef {
    if (error) *error = CatalogueError{file.string(), 0, std::move(why)};
    return nullptr;
  };
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("cannot open the file");
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) return fail("cannot read the file");
  // The size is checked before the buffer is allocated, so an oversized file is never read.
  if (size > kMaxCatalogueBytes) {
    return fail("file larger than " + std::to_string(kMaxCatalogueBytes) + " bytes");
  }
  // One byte more than announced, so that a file growing meanwhile is seen
  // as too long by the parser rather than cut.
  std::string bytes(static_cast<size_t>(size) + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return fail("cannot read the file");
  bytes.resize(static_cast<size_t>(in.gcount()));
  // The file's folder becomes the base that Picture joins picture names to.
  return Parse(bytes, file.string(), file.parent_path(), error);
}

// Returns only plain entries (control 0). A missing entry and an empty text both give an empty
// view; Has tells them apart. The bound check keeps a large number out of the kind bits.
std::string_view Catalogue::Text(CatalogueKind kind, uint32_t number) const {
  if (number > kMaxCatalogueNumber) return {};
  const auto it = entries_.find(MakeKey(kind, number, 0));
  return it == entries_.end() ? std::string_view() : std::string_view(it->second);
}

bool Catalogue::Has(CatalogueKind kind, uint32_t number) const {
  return number <= kMaxCatalogueNumber && entries_.count(MakeKey(kind, number, 0)) != 0;
}

std::string_view Catalogue::DialogText(uint32_t dialog, uint32_t control) const {
  if (dialog > kMaxCatalogueNumber || control > kMaxCatalogueNumber) return {};
  // Dialog controls are stored one higher, as in ParseEntry.
  const auto it = entries_.find(MakeKey(CatalogueKind::kDialog, dialog, control + 1));
  return it == entries_.end() ? std::string_view() : std::string_view(it->second);
}

// Collects consecutive string entries from `first` until a gap or a text starting with "?". For
// example, 100 "a", 101 "b" and 102 missing give {"a", "b"}. An empty text does not stop the list.
std::vector<std::string> Catalogue::List(uint32_t first) const {
  std::vector<std::string> out;
  for (uint32_t n = first; n <= kMaxCatalogueNumber; ++n) {
    const auto it = entries_.find(MakeKey(CatalogueKind::kString, n, 0));
    if (it == entries_.end() || (!it->second.empty() && it->second.front() == '?')) break;
    out.push_back(it->second);
  }
  return out;
}

std::filesystem::path Catalogue::Picture(CatalogueKind kind, uint32_t number) const {
  if (!IsPicture(kind)) return {};
  const std::string_view name = Text(kind, number);
  if (name.empty()) return {};
  // The stored Windows-1252 name is turned back into UTF-8 to build the path.
  return folder_ / std::filesystem::path(text::Cp1252ToUtf8(name));
}

std::filesystem::path Catalogue::Picture(CatalogueKind kind, std::string_view name) const {
  if (!IsPicture(kind)) return {};
  // Names are looked up case-sensitively.
  const auto it = named_.find(NamedKey(kind, name));
  if (it == named_.end()) return {};
  return folder_ / std::filesystem::path(text::Cp1252ToUtf8(it->second));
}

std::vector<Catalogue::Key> Catalogue::Keys() const {
  std::vector<Key> keys;
  keys.reserve(entries_.size() + named_.size());
  // Named entries are listed with number 0 and control 0, and their name is the key without its
  // kind byte.
  for (const auto& [key, value] : named_) {
    keys.push_back(Key{static_cast<CatalogueKind>(key.front()), 0, 0, key.substr(1)});
  }
  for (const auto& [key, value] : entries_) {
    const uint32_t low = static_cast<uint32_t>(key & 0xFFFFF);
    keys.push_back(Key{static_cast<CatalogueKind>(key >> 40),
                       static_cast<uint32_t>((key >> 20) & 0xFFFFF), low == 0 ? 0 : low - 1, {}});
  }
  // Named and numbered entries are merged into one order: by kind, then number, control and name.
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return std::tie(a.kind, a.number, a.control, a.name) <
           std::tie(b.kind, b.number, b.control, b.name);
  });
  return keys;
}

}  // namespace platform::ui
