// BSTR: the component model's string.
//
// A BSTR points at UTF-16 code units preceded by their length in bytes (a
// 32-bit number) and followed by a 0 unit; it may hold 0 units inside. A
// null BSTR means the empty text. Every BSTR is allocated and freed by the
// platform library, so any deliverable may free what another allocated.
//
// Ownership follows the component convention: an [in] BSTR stays the
// caller's; an [out] BSTR is allocated by the callee and freed by the caller.
// `Bstr` owns one and frees it; Release hands it to a caller.
//
// Inside the system text is Windows-1252: BstrFromAnsi / BstrToAnsi convert
// through the one codec (platform/text/codec.h). A character with no
// Windows-1252 byte becomes "?". Thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform::component {

using BSTR = char16_t*;

// The longest BSTR in units; longer requests give null.
inline constexpr size_t kMaxBstrUnits = (size_t{0xFFFFFFFF} - 8) / 2;

// A new BSTR holding `text`; null when out of memory or too long.
PLATFORM_API BSTR BstrAlloc(std::u16string_view text);
// Frees a BSTR; null is allowed.
PLATFORM_API void BstrFree(BSTR bstr);
// The number of units; 0 for null.
PLATFORM_API size_t BstrLength(const char16_t* bstr);
// The units as a view; empty for null.
PLATFORM_API std::u16string_view BstrView(const char16_t* bstr);

// A new BSTR of a Windows-1252 text (null when out of memory).
PLATFORM_API BSTR BstrFromAnsi(std::string_view cp1252);
// The Windows-1252 text of a BSTR; null gives "". Units with no
// Windows-1252 byte (and unpaired surrogates) become "?".
PLATFORM_API std::string BstrToAnsi(const char16_t* bstr);

// Owns one BSTR (or null). Move-only.
class PLATFORM_API Bstr {
 public:
  Bstr() = default;
  explicit Bstr(std::u16string_view text) : bstr_(BstrAlloc(text)) {}
  ~Bstr() { BstrFree(bstr_); }
  Bstr(Bstr&& other) noexcept : bstr_(other.Release()) {}
  Bstr& operator=(Bstr&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;

  // Takes ownership of an allocated BSTR.
  static Bstr Attach(BSTR bstr) {
    Bstr b;
    b.bstr_ = bstr;
    return b;
  }
  static Bstr FromAnsi(std::string_view cp1252) { return Attach(BstrFromAnsi(cp1252)); }

  BSTR Get() const { return bstr_; }
  // For an [out] argument: frees what is held and gives the slot to fill.
  BSTR* Put() {
    Reset();
    return &bstr_;
  }
  // Gives the BSTR away (to an [out] argument); this becomes null.
  BSTR Release() {
    BSTR b = bstr_;
    bstr_ = nullptr;
    return b;
  }
  void Reset(BSTR bstr = nullptr) {
    if (bstr_ != bstr) BstrFree(bstr_);
    bstr_ = bstr;
  }
  size_t Length() const { return BstrLength(bstr_); }
  std::u16string_view View() const { return BstrView(bstr_); }
  std::string ToAnsi() const { return BstrToAnsi(bstr_); }

 private:
  BSTR bstr_ = nullptr;
};

}  // namespace platform::component
