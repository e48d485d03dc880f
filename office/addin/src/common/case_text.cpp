// The byte-wise case routines and the caption filters. They work on
// Windows-1252 bytes; the accented letters of NormalizeCaption are written
// here in UTF-8 and turned into those bytes once.
#include <array>

#include "platform/text/codec.h"
#include "vlmtrd_addin/setup.h"

namespace vlmtrd {

namespace {

std::string WithBit(std::string_view text, bool set) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(set ? (c | 0x20) : (c & ~0x20));
  return out;
}

const std::array<bool, 256>& CaptionLetters() {
  static const std::array<bool, 256> table = [] {
    std::array<bool, 256> t{};
    for (int c = 'a'; c <= 'z'; ++c) t[c] = true;
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = true;
    const std::string accented =
        platform::text::Utf8ToCp1252("áéíóúÁÉÍÓÚàèìòùÀÈÌÒÙäëïöüÄËÏÖÜâêîôûÂÊÎÔÛãõÃÕçÇñÑ");
    for (unsigned char c : accented) t[c] = true;
    return t;
  }();
  return table;
}

}  // namespace

std::string LowerAscii(std::string_view text) { return WithBit(text, true); }
std::string UpperAscii(std::string_view text) { return WithBit(text, false); }

std::string RemoveAmpersands(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != '&') out += c;
  }
  return out;
}

std::string NormalizeCaption(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (CaptionLetters()[static_cast<unsigned char>(c)]) out += c;
  }
  return out;
}

}  // namespace vlmtrd
