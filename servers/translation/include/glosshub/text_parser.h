// CTextParser: cuts a text (plain, RTF or HTML) into items to translate and
// rebuilds the translated text with its markup in place.
//
// Every sentence becomes one "t" item. Markup inside a sentence is cut out
// into "s" items standing right before it, and the sentence holds the
// placeholder byte 0xD7 once per piece, in order; every 0xD7 of a "t" text
// is a placeholder (a literal 0xD7 of the source is a piece of its own).
// The value of an HTML alt attribute becomes a "T" item before the "c" or
// "s" item of its tag, whose text holds a placeholder in its place (listed
// in that item's alt slots). Everything else is "c", copied back as it is.
//
// A sentence that is not translated (no translation, or its own text) is
// written back exactly as the input had it; so is every "c" and "s" item
// and an untranslated alt value. A translation is written in the text's
// format: escaped, each character the page wrote as an entity written as
// that entity again, and no blank added next to a placeholder where the
// source had none. In HTML a translation never adds markup: text the page
// wrote as entities ("&lt;vlm ...&gt;") is escaped again whatever it looks
// like; only the engine's meaning tags, in the exact forms the engine
// writes, go back as tags, and only in a sentence whose page text held
// them as markup and no "<" as text.
//
// Texts are Windows-1252 bytes. The parser never fails: any bytes give
// items, in time linear in the text. Not thread-safe; one parser per
// thread. The HtmlModify object, when attached, is borrowed (no reference
// taken) and must outlive its attachment.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glosshub {

class IHtmlModify;

// The placeholder of a piece cut out of a sentence (and of an alt value).
inline constexpr char kPlaceholder = '\xD7';

// Item letters.
inline constexpr uint8_t kItemSentence = 't';
inline constexpr uint8_t kItemAttribute = 'T';
inline constexpr uint8_t kItemPiece = 's';
inline constexpr uint8_t kItemCopy = 'c';

// Text formats.
enum TextFormat : int32_t { kFormatPlain = 0, kFormatRtf = 1, kFormatHtml = 2 };

// A placeholder that the alt step put into a "c" or "s" item.
struct AltSlot {
  size_t position;  // byte offset of the 0xD7 in the item's source text
  bool quoted;      // false: the value stood without quotes
};

struct CItem {
  uint8_t type = kItemCopy;  // one of the letters above (others are skipped on rebuild)
  std::string source;        // the text as parsed
  std::string translation;   // empty until set
  std::vector<AltSlot> alt_slots;  // "c" and "s" items only, left to right
  // "t" items: the source as the input had it (entities and escapes not
  // decoded, placeholders where the source has them); empty when that is
  // the source itself.
  std::string raw;
  // "t" items: the sentence held the engine's meaning tags as markup and no
  // "<" as text, so the engine's tags in its translation, in the forms the
  // engine writes, go back as markup; every other "<" is written as text.
  bool engine_tags = false;
};

class CTextParser {
 public:
  // Keeps the text (up to its first NUL byte) and its identifier, detects
  // the format and empties the item list.
  void Load(std::string_view text, std::string text_id);
  // The format that Load detected: blanks (0x01-0x20) and bytes 0x80-0xFF
  // skipped at the start, then "<" is HTML, "{\rtf" (any case) RTF, else
  // plain text.
  static TextFormat DetectFormat(std::string_view text);

  const std::string& Text() const { return text_; }
  const std::string& TextId() const { return text_id_; }
  TextFormat Format() const { return format_; }
  void SetFormat(TextFormat format) { format_ = format; }

  // Builds the item list anew; always true.
  bool Parse();

  std::vector<CItem>& Items() { return items_; }
  const std::vector<CItem>& Items() const { return items_; }

  // Not-translate marks (default "[" and "]"); an empty argument keeps its
  // mark. Kept across loads.
  void SetNotTranslateMarks(std::string_view begin, std::string_view end);
  const std::string& BeginMark() const { return begin_mark_; }
  const std::string& EndMark() const { return end_mark_; }

  // Attaches (null detaches) the object that may rewrite every HTML tag;
  // its Initialize runs at every Parse.
  void SetHtmlModify(IHtmlModify* modify) { modify_ = modify; }
  IHtmlModify* HtmlModify() const { return modify_; }

  // The translated text: every item in order, pieces and attribute texts
  // put back in place of their placeholders (see the .cpp for the rules).
  std::string Rebuild() const;

 private:
  std::string text_;
  std::string text_id_;
  // HTML: for each byte 0x80-0xFF, the entity that first gave it inside a
  // sentence ("&euro;"), so translations write it the same way.
  std::array<std::string, 128> entity_forms_;
  TextFormat format_ = kFormatPlain;
  std::vector<CItem> items_;
  std::string begin_mark_ = "[";
  std::string end_mark_ = "]";
  IHtmlModify* modify_ = nullptr;
};

}  // namespace glosshub
