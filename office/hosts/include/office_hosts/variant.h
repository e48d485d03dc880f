// The value a host member takes or gives where its type varies: a cell's
// value, a ribbon callback's argument and result.
//
// A Variant owns what it holds (its BSTR, one reference to its object) and
// frees it when destroyed or assigned; it moves and never copies, so an
// [out] Variant* hands ownership to the caller. Texts are Windows-1252 on
// the C++ side and a BSTR inside, as every member of the component model
// carries them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "office_hosts/results.h"

namespace office_hosts {

// What a Variant holds; the numbers are those of the automation variant
// types, which the hosts' callers compare against.
enum VarType : int16_t {
  kVtEmpty = 0,
  kVtNull = 1,     // no value (a database field's null), which reads as no text
  kVtNumber = 5,   // a double
  kVtDate = 7,     // days since 30 December 1899, the fraction the time
  kVtText = 8,
  kVtError = 10,   // an error value of the host (kXlErrNA and the others)
  kVtBool = 11,
  kVtObject = 13,  // an interface (a picture, a control)
};

// The error values a cell may hold, by the codes the hosts give them.
enum : int32_t {
  kXlErrNull = 2000,
  kXlErrDiv0 = 2007,
  kXlErrValue = 2015,
  kXlErrRef = 2023,
  kXlErrName = 2029,
  kXlErrNum = 2036,
  kXlErrNA = 2042,
};

class Variant {
 public:
  Variant() = default;
  ~Variant() { Clear(); }
  Variant(Variant&& other) noexcept { Swap(other); }
  Variant& operator=(Variant&& other) noexcept {
    Variant(std::move(other)).Swap(*this);
    return *this;
  }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;

  static Variant Number(double value) { return Scalar(kVtNumber, value); }
  static Variant Date(double days) { return Scalar(kVtDate, days); }
  static Variant Bool(bool value) { return Scalar(kVtBool, value ? -1 : 0); }
  static Variant Error(int32_t code) { return Scalar(kVtError, code); }
  static Variant Null() { return Scalar(kVtNull, 0); }
  // A text (Windows-1252); an empty Variant when out of memory.
  static Variant Text(std::string_view cp1252) {
    Variant v;
    v.text_ = platform::component::BstrFromAnsi(cp1252);
    if (v.text_ != nullptr || cp1252.empty()) v.type_ = kVtText;
    return v;
  }
  // An object; adds a reference (null gives an empty Variant).
  static Variant Object(IUnknown* object) {
    Variant v;
    if (object != nullptr) {
      object->AddRef();
      v.object_ = object;
      v.type_ = kVtObject;
    }
    return v;
  }

  VarType type() const { return type_; }
  bool IsEmpty() const { return type_ == kVtEmpty; }
  // The number of a number, date, boolean (-1 or 0) or error value.
  double number() const { return number_; }
  // The text of a text value; "" for every other kind.
  std::string text() const {
    return type_ == kVtText ? platform::component::BstrToAnsi(text_) : std::string();
  }
  // The object, without a reference added; null for every other kind.
  IUnknown* object() const { return object_; }

  void Clear() {
    platform::component::BstrFree(text_);
    if (object_ != nullptr) object_->Release();
    text_ = nullptr;
    object_ = nullptr;
    number_ = 0;
    type_ = kVtEmpty;
  }
  void Swap(Variant& other) noexcept {
    std::swap(type_, other.type_);
    std::swap(number_, other.number_);
    std::swap(text_, other.text_);
    std::swap(object_, other.object_);
  }

 private:
  static Variant Scalar(VarType type, double value) {
    Variant v;
    v.type_ = type;
    v.number_ = value;
    return v;
  }

  VarType type_ = kVtEmpty;
  double number_ = 0;
  BSTR text_ = nullptr;
  IUnknown* object_ = nullptr;
};

}  // namespace office_hosts
