// The document model base: every element and property object of the
// converter is a CDocxObject.
//
// An object keeps its sub-objects ("attributes") in a list keyed by their
// member names ("m_bBold", "m_Shading"); the generic operations walk that
// list and pair the attributes of two objects of one class by that name.
// Attributes are members of their owner and live as long as it does; an
// object is not copyable (its list points into itself): copies are made by
// Clear and InheritFrom.
//
// Unset values: integers hold kUnset (-5000000) while absent, on/off values
// 2, object kinds 0, texts are empty.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xml.h"

namespace papyrin {

class CDocxContext;

// The output functions: the RTF text is one growing 8-bit text.
inline void AppendText(std::string& out, std::string_view text) { out.append(text); }
void AppendInt(std::string& out, int32_t value);

// The rules of InheritFrom and Merge for a plain integer field: take a set
// value; take b's value when a's and b's differ.
inline void InheritInt(int32_t& value, int32_t source) {
  if (source != kUnset) value = source;
}
inline void MergeInt(int32_t& value, int32_t a, int32_t b) {
  if (a != b) value = b;
}

class CDocxObject {
 public:
  CDocxObject() = default;
  virtual ~CDocxObject() = default;
  CDocxObject(const CDocxObject&) = delete;
  CDocxObject& operator=(const CDocxObject&) = delete;

  // Makes every value absent.
  virtual void Clear();
  // Gives every value its default.
  virtual void SetDefaults();
  // The walk of an element and its subtree (see model.cpp); true when the
  // element was used by this object.
  virtual bool ReadChildren(const XmlNode* node, std::string& out, CDocxContext& ctx);
  // Decides on one element: handled or not, and whether to descend into it
  // with this same object. Base: not handled, no descent.
  virtual bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                           CDocxContext& ctx, bool& descend);
  // After every element this object walked, its own included.
  virtual void OnChild(const std::string& name, const XmlNode* node, std::string& out,
                       CDocxContext& ctx);
  // When the object's walk is back at depth 0.
  virtual void OnEnd(std::string& out, CDocxContext& ctx);
  // Takes every value `other` has set; keeps the rest.
  virtual void InheritFrom(const CDocxObject* other);
  // Takes b's value wherever a's and b's differ.
  virtual void Merge(const CDocxObject* a, const CDocxObject* b);
  // Writes the attributes that carry the write flag.
  virtual void WriteRtf(std::string& out, CDocxContext& ctx) const;

  bool WriteFlag() const { return write_; }
  // The class tag of the object (see As).
  uint16_t Tag() const { return tag_; }
  int Depth() const { return depth_; }
  // The registered attribute of a member name, or null.
  CDocxObject* Attribute(std::string_view member) const;

 protected:
  // The walk with the element's name already taken; attribute classes read
  // only the one element, without a walk.
  virtual bool ReadNamed(const std::string& name, const XmlNode* node, std::string& out,
                         CDocxContext& ctx);
  // One registered attribute.
  struct Entry {
    const char* member;
    CDocxObject* attribute;
  };
  // Gives the object room for its attributes: a member array of the class
  // that registers them (objects without attributes need none). Call before
  // the first Register.
  template <size_t N>
  void UseAttributeSlots(std::array<Entry, N>& slots) {
    slots_ = slots.data();
    capacity_ = N;
  }
  // Registers an attribute (a member of this object) under its member name.
  void Register(const char* member, CDocxObject& attribute);
  // The attribute of `other` registered under the name of attribute `index`
  // of this object (the same index is tried first).
  const CDocxObject* Counterpart(const CDocxObject* other, size_t index) const;

  int depth_ = 0;
  bool write_ = false;
  // Set by the classes that InheritFrom and Merge pair by member name, so
  // that As() can check a counterpart's class without RTTI look-ups (these
  // run for every attribute of every style of every run).
  uint16_t tag_ = 0;

 private:
  // The registered attributes, in registration order, in the slots the
  // registering class holds (model objects are made for every paragraph and
  // run, so they are never allocated one by one).
  Entry* slots_ = nullptr;
  uint32_t capacity_ = 0;
  uint32_t count_ = 0;
};

// `object` as a T when its tag is T's (T::kTag), else null.
template <class T>
const T* As(const CDocxObject* object) {
  return object != nullptr && object->Tag() == T::kTag ? static_cast<const T*>(object) : nullptr;
}

// The tags of the classes that use As.
enum : uint16_t { kTagInt = 1, kTagOnOff, kTagStr, kTagObjType, kTagParSpacing, kTagRunStyle, kTagTableStyle, kTagStyle };

// The body-object factory: a new object for "w:p" (and, as they come, the
// other body elements), or null.
std::unique_ptr<CDocxObject> CreateChildObject(const std::string& name);

// Attribute classes: single values that read at most one element.
class CDocxAttrBase : public CDocxObject {
 protected:
  bool ReadNamed(const std::string& name, const XmlNode* node, std::string& out,
                 CDocxContext& ctx) override;
};

class CDocxAttrInt : public CDocxAttrBase {
 public:
  static constexpr uint16_t kTag = kTagInt;
  explicit CDocxAttrInt(int32_t def = kUnset) : m_nDefault(def) { tag_ = kTag; }
  void Clear() override { m_nValue = kUnset; }
  void SetDefaults() override { m_nValue = m_nDefault; }
  void InheritFrom(const CDocxObject* other) override;
  void Merge(const CDocxObject* a, const CDocxObject* b) override;
  bool IsSet() const { return m_nValue != kUnset; }

  int32_t m_nValue = kUnset;
  int32_t m_nDefault;
};

class CDocxAttrOnOff : public CDocxAttrBase {
 public:
  static constexpr uint16_t kTag = kTagOnOff;
  explicit CDocxAttrOnOff(int32_t def) : m_nDefault(def) { tag_ = kTag; }
  void Clear() override { m_nValue = 2; }
  void SetDefaults() override { m_nValue = m_nDefault; }
  void InheritFrom(const CDocxObject* other) override;
  void Merge(const CDocxObject* a, const CDocxObject* b) override;

  int32_t m_nValue = 2;  // 0 off, 1 on, 2 absent
  int32_t m_nDefault;
};

class CDocxAttrStr : public CDocxAttrBase {
 public:
  static constexpr uint16_t kTag = kTagStr;
  explicit CDocxAttrStr(std::string def = {}) : m_sDefault(std::move(def)) { tag_ = kTag; }
  void Clear() override { m_sValue.clear(); }
  void SetDefaults() override { m_sValue = m_sDefault; }
  void InheritFrom(const CDocxObject* other) override;
  void Merge(const CDocxObject* a, const CDocxObject* b) override;

  std::string m_sValue;
  std::string m_sDefault;
};

class CDocxAttrObjType : public CDocxAttrBase {
 public:
  static constexpr uint16_t kTag = kTagObjType;
  CDocxAttrObjType() { tag_ = kTag; }
  void Clear() override { m_nValue = 0; }
  void SetDefaults() override { m_nValue = 0; }
  void InheritFrom(const CDocxObject* other) override;
  void Merge(const CDocxObject* a, const CDocxObject* b) override;

  int32_t m_nValue = 0;  // 0 = none
};

// An element carrying an integer in "w:val" and its RTF word.
class CDocxAttrIntStd : public CDocxAttrInt {
 public:
  // Both texts are string literals (kept by reference).
  CDocxAttrIntStd(std::string_view element, std::string_view word);
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;
  void WriteRtf(std::string& out, CDocxContext& ctx) const override;

 private:
  std::string_view element_, word_;
};

// An on/off element and its two words; an empty off word is the on word
// followed by "0". An empty element name never matches: the owner sets it.
class CDocxAttrOnOffStd : public CDocxAttrOnOff {
 public:
  // The texts are string literals (kept by reference).
  CDocxAttrOnOffStd(std::string_view element, std::string_view on_word, std::string_view off_word);
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;
  void WriteRtf(std::string& out, CDocxContext& ctx) const override;

 private:
  std::string_view element_, on_word_;
  std::string off_word_;
};

// An element carrying a text in "w:val" and its RTF word.
class CDocxAttrStrStd : public CDocxAttrStr {
 public:
  // Both texts are string literals (kept by reference).
  CDocxAttrStrStd(std::string_view element, std::string_view word);
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;
  void WriteRtf(std::string& out, CDocxContext& ctx) const override;

 private:
  std::string_view element_, word_;
};

// One colour of the colour table.
struct CColor {
  uint8_t red = 0, green = 0, blue = 0;
  bool invalid = true;
  bool automatic = false;

  // "auto" (any case) is automatic; else up to two hexadecimal digits for
  // each of red, green and blue ("%2x%2x%2x"), fewer than three fields
  // leaving the colour invalid.
  static CColor Parse(std::string_view text);
  bool operator==(const CColor& other) const {
    return red == other.red && green == other.green && blue == other.blue;
  }
};

}  // namespace papyrin
