/*
 * Turns a VML text box into an RTF shape. Open reads the style and w10:wrap of the box's parent
 * shape, converts points to twips, writes the "{\shp" header with its properties and opens
 * "{\shptxt". The walk then writes the box's paragraphs and tables inside that group, and OnEnd
 * closes both groups and restores the written style that Open saved.
 */
#include "text_box.h"

#include <cctype>
#include <cstdint>

#include "context.h"

namespace papyrin {
namespace {

// Shapes are placed within this many points of the anchor either way, so
// twips stay far inside 32 bits whatever a style says.
constexpr int64_t kMaxPoints = 1000000;

// The leading whole number of a value, as points ("9pt" 9, "1.5in" 1);
// 0 when the value starts with no number. Blanks before the number are
// skipped; a unit or fraction after it is ignored.
int64_t LeadingNumber(const std::string& value) {
  // The number is capped at kMaxPoints after each digit, so a long run of digits cannot overflow;
  // "-12pt" gives -12 and "abc" gives 0.
  size_t i = 0;
  while (i < value.size() && std::isspace(static_cast<unsigned char>(value[i]))) ++i;
  bool negative = false;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
  int64_t number = 0;
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
    number = number * 10 + (value[i] - '0');
    if (number > kMaxPoints) number = kMaxPoints;
  }
  return negative ? -number : number;
}

int64_t StyleNumber(const std::map<std::string, std::string>& map, const char* name) {
  const auto found = map.find(name);
  return found == map.end() ? 0 : LeadingNumber(found->second);
}

const std::string& StyleValue(const std::map<std::string, std::string>& map, const char* name) {
  static const std::string kEmpty;
  const auto found = map.find(name);
  return found == map.end() ? kEmpty : found->second;
}

void AppendProperty(std::string& out, const char* name, int64_t value) {
  out += "{\\sp{\\sn ";
  out += name;
  out += "}{\\sv ";
  out += std::to_string(value);
  out += "}}";
}

// Maps a w10:wrap type to the number written after "\shpwr"; any other type gives 3, including the
// empty one of a shape with no w10:wrap.
int WrapWord(const std::string& type) {
  if (type == "square") return 2;
  if (type == "through") return 5;
  if (type == "tight") return 4;
  if (type == "topAndBottom") return 1;
  return 3;
}

// The 1-based index of the name in kNames, such as "center" 2 or "outside" 5; 0 for anything else,
// so "posh" is left out.
int HorizontalPosition(const std::string& value) {
  static const char* const kNames[] = {"left", "center", "right", "inside", "outside"};
  for (int i = 0; i < 5; ++i) {
    if (value == kNames[i]) return i + 1;
  }
  return 0;
}

}  // namespace

void ParseVmlStyle(std::string_view style, std::map<std::string, std::string>& map) {
  map.clear();
  size_t start = 0;
  // The loop runs once more after the last ";", so an empty style or a trailing ";" adds an entry
  // with an empty name; "width:10pt;height:5pt" gives width "10pt" and height "5pt".
  while (start <= style.size()) {
    size_t end = style.find(';', start);
    if (end == std::string_view::npos) end = style.size();
    const std::string_view piece = style.substr(start, end - start);
    const size_t colon = piece.find(':');
    if (colon == std::string_view::npos) {
      map[std::string(piece)].clear();
    } else {
      map[std::string(piece.substr(0, colon))] = std::string(piece.substr(colon + 1));
    }
    start = end + 1;
  }
}

void CTextBox::Open(const XmlNode* node, std::string& out, CDocxContext& ctx) {
  const std::string own = AttrText(node, "style");
  std::map<std::string, std::string> map;
  std::string wrap_type;
  // Geometry and wrapping come from the parent shape; when the parent is not an element, the map
  // stays empty and every value takes its default.
  const XmlNode* shape = node->parent;
  if (shape != nullptr && shape->type == XML_ELEMENT_NODE) {
    wrap_type = XPathText(shape, "w10:wrap/@type");
    ParseVmlStyle(AttrText(shape, "style"), map);
  }
  int64_t left = StyleNumber(map, "margin-left");
  int64_t top = StyleNumber(map, "margin-top");
  int64_t width = StyleNumber(map, "width");
  int64_t height = StyleNumber(map, "height");
  // Negative offsets become 0 and a missing or non-positive size becomes 800 points, so the right
  // and bottom edges always lie past the left and top.
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (width < 1) width = 800;
  if (height < 1) height = 800;

  std::string props = "\\shpz";
  const int64_t z = StyleNumber(map, "z-index");
  props += std::to_string(z);
  if (z < 0) AppendProperty(props, "fBehindDocument", 1);
  if (const int posh = HorizontalPosition(StyleValue(map, "mso-position-horizontal"))) {
    AppendProperty(props, "posh", posh);
  }
  const std::string& relative = StyleValue(map, "mso-position-horizontal-relative");
  // A missing or unknown relation is written as 2.
  AppendProperty(props, "posrelh", relative == "margin" ? 0 : relative == "page" ? 1 : 2);
  // The box's own style decides fitting; when it holds both words, fit-shape-to-text wins.
  if (own.find("mso-fit-shape-to-text") != std::string::npos) {
    AppendProperty(props, "fFitShapeToText", 1);
  } else if (own.find("mso-fit-text-to-shape") != std::string::npos) {
    AppendProperty(props, "fFitTextToShape", 1);
  }

  out += "{\\shp\\shpwr";
  out += std::to_string(WrapWord(wrap_type));
  out += "\\shpbypara\\shpleft";
  // Points become twips at 20 each: margin-left "9pt" and width "100pt" give \shpleft180 and
  // \shpright2180.
  out += std::to_string(left * 20);
  out += "\\shptop";
  out += std::to_string(top * 20);
  out += "\\shpbottom";
  out += std::to_string((top + height) * 20);
  out += "\\shpright";
  out += std::to_string((left + width) * 20);
  out += "{\\sp{\\sn shapeType}{\\sv 202}}";
  out += props;
  out += "{\\shptxt \\pard\\plain ";

  // Saves the written style in force at "{\shp" for OnEnd, then resets it to the defaults that
  // "\pard\plain" gives the reader.
  m_pSavedWritten = ctx.NewStyle();
  m_pSavedWritten->InheritFrom(&ctx.m_WrittenStyle);
  ctx.m_bNoParBreak = true;
  ctx.m_WrittenStyle.Clear();
  ctx.m_WrittenStyle.SetDefaults();
  m_bOpened = true;
  ctx.CheckOutput(out);
}

bool CTextBox::ReadElement(const std::string&, const XmlNode* node, std::string& out, CDocxContext& ctx,
                           bool& descend) {
  descend = true;
  // Only the depth-0 element opens the shape; deeper elements are declined but still descended
  // into.
  if (depth_ > 0) return false;  // the content: its paragraphs and tables are made by the factory
  Open(node, out, ctx);
  return true;
}

void CTextBox::OnEnd(std::string& out, CDocxContext& ctx) {
  if (!m_bOpened) return;
  out += "}}\r\n";
  ctx.m_WrittenStyle.Clear();
  ctx.m_WrittenStyle.InheritFrom(m_pSavedWritten.get());
  ctx.RecycleStyle(std::move(m_pSavedWritten));
  m_bOpened = false;
}

}  // namespace papyrin
