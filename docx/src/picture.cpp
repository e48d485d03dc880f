/*
 * Turns a drawing into an RTF picture. ReadElement follows the blip's relationship id to an image
 * part, reads the inline extent as twips, loads the part's bytes and picks a writer from the
 * extension of the part name. PNG and JPEG are decoded into a CDibImage and passed to
 * WriteDibAsWmf, BMP bytes go straight to WriteBmpAsWmf, and WMF and EMF bytes are written by
 * WriteMetafile as hexadecimal. A missing link, an unreadable part or an unknown extension writes
 * nothing, and the element still counts as handled.
 */
#include "picture.h"

#include <algorithm>
#include <cctype>

#include "context.h"
#include "dib_image.h"
#include "parts.h"
#include "platform/text/rtf_escape.h"

namespace papyrin {
namespace {

// The key of a placeable metafile header (22 bytes before the metafile).
constexpr uint8_t kPlaceableKey[4] = {0xD7, 0xCD, 0xC6, 0x9A};
constexpr size_t kPlaceableSize = 22;
constexpr size_t kMetafileHeaderSize = 18;

// 635 EMU make one twip (914400 EMU and 1440 twips per inch), so cx 914400 gives 1440; the
// division truncates. A missing or negative value gives -1, the value WriteMetafile tests for.
int32_t EmuToTwips(const XmlNode* extent, const char* name) {
  int32_t emu = kUnset;
  if (!ReadAttrInt(extent, name, emu) || emu < 0) return -1;
  return emu / 635;
}

}  // namespace

std::string ReadPartBytes(CDocxContext& ctx, const std::string& target) {
  std::string bytes;
  ZipPackage* package = ctx.m_Package.m_hZip;
  if (target.empty() || package == nullptr) return bytes;
  if (!package->ReadEntry(target, bytes)) {
    // Only a read refused by the package's bound throws; any other failure ends as empty bytes,
    // which ReadElement treats as no picture.
    if (package->LimitReached()) throw ConversionLimit{package->LimitReason()};
    bytes.clear();
  }
  return bytes;
}

bool CPicture::ReadElement(const std::string&, const XmlNode* node, std::string& out, CDocxContext& ctx,
                           bool& descend) {
  descend = false;
  const std::string id = XPathText(node, ".//a:blip/@r:embed");
  if (id.empty()) return true;
  m_sTarget = FindRelationshipTargetById(ctx, id);
  if (m_sTarget.empty()) return true;
  // Only an inline drawing's extent is read; an anchored one keeps -1 for both sides, so its
  // metafile gets no goal size.
  if (const XmlNode* extent = SelectSingleNode(node, "wp:inline/wp:extent")) {
    m_nWidthTw = EmuToTwips(extent, "cx");
    m_nHeightTw = EmuToTwips(extent, "cy");
  }
  const std::string bytes = ReadPartBytes(ctx, m_sTarget);
  if (bytes.empty()) return true;
  const size_t dot = m_sTarget.rfind('.');
  // The extension is what follows the last dot, lower-cased, so "media/image1.JPEG" selects the
  // JPEG writer; a name with no dot is compared whole.
  std::string ext = dot == std::string::npos ? m_sTarget : m_sTarget.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == "png") WritePng(out, ctx, bytes);
  else if (ext == "jpg" || ext == "jpeg") WriteJpeg(out, ctx, bytes);
  else if (ext == "wmf") WriteMetafile(out, ctx, bytes, false);
  else if (ext == "emf") WriteMetafile(out, ctx, bytes, true);
  else if (ext == "bmp") WriteBmpAsWmf(bytes, out, ctx, m_nWidthTw, m_nHeightTw);
  ctx.CheckOutput(out);
  return true;
}

void CPicture::WritePng(std::string& out, CDocxContext& ctx, std::string_view bytes) const {
  CDibImage image;
  image.m_Bytes = bytes;
  if (DecodePng(image) == 0) WriteDibAsWmf(image, out, ctx, m_nWidthTw, m_nHeightTw);
}

void CPicture::WriteJpeg(std::string& out, CDocxContext& ctx, std::string_view bytes) const {
  CDibImage image;
  image.m_Bytes = bytes;
  if (DecodeJpeg(image) == 0) WriteDibAsWmf(image, out, ctx, m_nWidthTw, m_nHeightTw);
}

void CPicture::WriteMetafile(std::string& out, CDocxContext& ctx, std::string_view bytes, bool emf) const {
  if (!emf) {
    // The placeable header is dropped only when it is there; a file too
    // short to hold a metafile's own header is no picture.
    if (bytes.size() >= kPlaceableSize &&
        std::equal(std::begin(kPlaceableKey), std::end(kPlaceableKey), reinterpret_cast<const uint8_t*>(bytes.data()))) {
      bytes.remove_prefix(kPlaceableSize);
    }
    if (bytes.size() < kMetafileHeaderSize) return;
  }
  // Reserve estimate: two hex digits per byte, a CRLF every 64 bytes (bytes/32 characters) and 64
  // for the group words; 3200 bytes give 6400 + 100 + 64 = 6564.
  ctx.CheckOutput(out, 2 * static_cast<uint64_t>(bytes.size()) + bytes.size() / 32 + 64);
  out += emf ? "{\\pict\\emfblip" : "{\\pict\\wmetafile8";
  // Goal sizes are written only when both extents were read.
  if (m_nWidthTw != -1 && m_nHeightTw != -1) {
    out += "\\picwgoal";
    AppendInt(out, m_nWidthTw);
    out += "\\pichgoal";
    AppendInt(out, m_nHeightTw);
  }
  out += "\r\n";
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Lines of 64 bytes, that is 128 hex digits, separated by CRLF.
    if (i > 0 && i % 64 == 0) out += "\r\n";
    out += platform::text::HexByte(static_cast<unsigned char>(bytes[i]));
  }
  out += "\r\n}\r\n";
}

}  // namespace papyrin
