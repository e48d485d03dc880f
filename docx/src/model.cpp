/*
 * Base of the object model and its generic operations. Each CDocxObject holds a fixed table of
 * named attribute slots that its constructor registers, and Clear, SetDefaults, InheritFrom, Merge
 * and WriteRtf act slot by slot, pairing slots of two objects by member name. ReadNamed is the
 * element walk shared by all objects: an object claims or descends into an element, and its
 * attributes and the body-object factory get the ones it declines. The attribute classes hold one
 * integer, on/off or text value; the Std variants read it from an element's w:val and write one
 * RTF word. CColor::Parse reads a hexadecimal colour or "auto".
 */
#include "model.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "context.h"
#include "platform/text/rtf_escape.h"

namespace papyrin {

void AppendInt(std::string& out, int32_t value) {
  // Sixteen characters hold any int32; the longest, "-2147483648", has eleven.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// ---- CDocxObject ----

void CDocxObject::Register(const char* member, CDocxObject& attribute) {
  // Aborting keeps the write inside the slot array.
  if (count_ == capacity_) std::abort();  // a class registers more than its slots: a build fault
  slots_[count_++] = Entry{member, &attribute};
}

CDocxObject* CDocxObject::Attribute(std::string_view member) const {
  for (size_t i = 0; i < count_; ++i) {
    if (member == slots_[i].member) return slots_[i].attribute;
  }
  return nullptr;
}

const CDocxObject* CDocxObject::Counterpart(const CDocxObject* other, size_t index) const {
  const char* member = slots_[index].member;
  // When the other object registered its slots in the same order, the same index holds the same
  // member and the search by name is skipped.
  if (index < other->count_) {
    const char* theirs = other->slots_[index].member;
    // Equal pointers match the same literal cheaply; strcmp covers equal names stored apart.
    if (theirs == member || std::strcmp(theirs, member) == 0) return other->slots_[index].attribute;
  }
  return other->Attribute(member);
}

void CDocxObject::Clear() {
  for (size_t i = 0; i < count_; ++i) slots_[i].attribute->Clear();
}

void CDocxObject::SetDefaults() {
  for (size_t i = 0; i < count_; ++i) slots_[i].attribute->SetDefaults();
}

bool CDocxObject::ReadChildren(const XmlNode* node, std::string& out, CDocxContext& ctx) {
  return ReadNamed(GetNodeName(node), node, out, ctx);
}

// The walk: the object decides on the element, its attributes and (below
// its own element) the body-object factory get the elements it declines,
// and the children of an element it descends into are walked with this same
// object. Recursion depth follows the element depth of the part, which the
// parser bounds.
bool CDocxObject::ReadNamed(const std::string& name, const XmlNode* node, std::string& out,
                            CDocxContext& ctx) {
  bool descend = false;
  const bool handled = ReadElement(name, node, out, ctx, descend);
  // At depth 0 an element the object neither claims nor descends into is not its own: false, and
  // neither OnChild nor OnEnd runs.
  if (!handled && !descend && depth_ == 0) return false;
  if (!handled) {
    // The first attribute that claims the element wins, and returning here skips OnChild and OnEnd
    // for it.
    for (size_t i = 0; i < count_; ++i) {
      if (slots_[i].attribute->ReadNamed(name, node, out, ctx)) return true;
    }
    // The factory is asked only below the object's own element, so that element never becomes a
    // child of itself; a created child walks the element on its own, and this object's OnChild is
    // not called for it.
    if (depth_ > 0) {
      if (std::unique_ptr<CDocxObject> child = CreateChildObject(name)) {
        child->ReadNamed(name, node, out, ctx);
        return true;
      }
    }
  }
  if (descend) {
    // depth_ counts how far below its own element the object is; the context's name stack follows
    // the same nesting and is popped in the same order.
    ++depth_;
    ctx.PushElementName(name);
    for (const XmlNode* child = node->children; child != nullptr; child = child->next) {
      ReadChildren(child, out, ctx);
    }
    ctx.PopElementName();
    --depth_;
  }
  // OnChild sees every element that reaches here, including ones nobody took below the object's
  // own element (which then return false); OnEnd runs once, when the object's own element is done.
  OnChild(name, node, out, ctx);
  if (depth_ == 0) OnEnd(out, ctx);
  return handled || descend;
}

bool CDocxObject::ReadElement(const std::string&, const XmlNode*, std::string&, CDocxContext&,
                              bool& descend) {
  descend = false;
  return false;
}

void CDocxObject::OnChild(const std::string&, const XmlNode*, std::string&, CDocxContext&) {}

void CDocxObject::OnEnd(std::string&, CDocxContext&) {}

void CDocxObject::InheritFrom(const CDocxObject* other) {
  // A null source leaves every slot unchanged.
  if (other == nullptr) return;
  for (size_t i = 0; i < count_; ++i) {
    if (const CDocxObject* source = Counterpart(other, i)) slots_[i].attribute->InheritFrom(source);
  }
}

void CDocxObject::Merge(const CDocxObject* a, const CDocxObject* b) {
  // Either side null changes nothing; a slot missing in either object is left as it is.
  if (a == nullptr || b == nullptr) return;
  for (size_t i = 0; i < count_; ++i) {
    const CDocxObject* in_a = Counterpart(a, i);
    const CDocxObject* in_b = Counterpart(b, i);
    if (in_a != nullptr && in_b != nullptr) slots_[i].attribute->Merge(in_a, in_b);
  }
}

void CDocxObject::WriteRtf(std::string& out, CDocxContext& ctx) const {
  for (size_t i = 0; i < count_; ++i) {
    // WriteFlag gates each attribute; each Std constructor below sets write_ so those attributes
    // are written.
    if (slots_[i].attribute->WriteFlag()) slots_[i].attribute->WriteRtf(out, ctx);
  }
}

// ---- attribute classes ----

bool CDocxAttrBase::ReadNamed(const std::string& name, const XmlNode* node, std::string& out,
                              CDocxContext& ctx) {
  // An attribute never descends: its ReadElement alone decides, and no OnChild or OnEnd runs for
  // it.
  bool descend = false;
  return ReadElement(name, node, out, ctx, descend);
}

namespace {

// The four plain attribute classes share one rule each: InheritFrom takes
// the other's value when it is set, Merge takes b's when a's and b's differ.
template <class Attr, class Value>
void InheritValue(Attr& self, const CDocxObject* other, Value Attr::*field, const Value& unset) {
  const auto* src = As<Attr>(other);
  // When the lookup gives null or the source holds the unset value, self keeps its own value.
  if (src != nullptr && src->*field != unset) self.*field = src->*field;
}

template <class Attr, class Value>
void MergeValue(Attr& self, const CDocxObject* a, const CDocxObject* b, Value Attr::*field) {
  const auto* x = As<Attr>(a);
  const auto* y = As<Attr>(b);
  // Equal values leave self untouched, so after a Clear the field stays unset: a of 240 and b of
  // 240 change nothing, a of 240 and b of 360 give 360.
  if (x != nullptr && y != nullptr && x->*field != y->*field) self.*field = y->*field;
}

}  // namespace

void CDocxAttrInt::InheritFrom(const CDocxObject* other) {
  InheritValue(*this, other, &CDocxAttrInt::m_nValue, kUnset);
}
void CDocxAttrInt::Merge(const CDocxObject* a, const CDocxObject* b) {
  MergeValue(*this, a, b, &CDocxAttrInt::m_nValue);
}
void CDocxAttrOnOff::InheritFrom(const CDocxObject* other) {
  // For on/off the unset value is 2 (0 is off, 1 is on); for the object type it is 0, for text the
  // empty string.
  InheritValue(*this, other, &CDocxAttrOnOff::m_nValue, 2);
}
void CDocxAttrOnOff::Merge(const CDocxObject* a, const CDocxObject* b) {
  MergeValue(*this, a, b, &CDocxAttrOnOff::m_nValue);
}
void CDocxAttrStr::InheritFrom(const CDocxObject* other) {
  InheritValue(*this, other, &CDocxAttrStr::m_sValue, std::string());
}
void CDocxAttrStr::Merge(const CDocxObject* a, const CDocxObject* b) {
  MergeValue(*this, a, b, &CDocxAttrStr::m_sValue);
}
void CDocxAttrObjType::InheritFrom(const CDocxObject* other) {
  InheritValue(*this, other, &CDocxAttrObjType::m_nValue, 0);
}
void CDocxAttrObjType::Merge(const CDocxObject* a, const CDocxObject* b) {
  MergeValue(*this, a, b, &CDocxAttrObjType::m_nValue);
}

CDocxAttrIntStd::CDocxAttrIntStd(std::string_view element, std::string_view word)
    : element_(element), word_(word) {
  write_ = true;
}

bool CDocxAttrIntStd::ReadElement(const std::string& name, const XmlNode* node, std::string&,
                                  CDocxContext&, bool&) {
  if (element_.empty() || name != element_) return false;
  ReadAttrInt(node, "w:val", m_nValue);
  return true;
}

void CDocxAttrIntStd::WriteRtf(std::string& out, CDocxContext&) const {
  // An unset value writes nothing, not even the word.
  if (m_nValue == kUnset) return;
  out += word_;
  AppendInt(out, m_nValue);
}

CDocxAttrOnOffStd::CDocxAttrOnOffStd(std::string_view element, std::string_view on_word,
                                     std::string_view off_word)
    : CDocxAttrOnOff(0), element_(element), on_word_(on_word), off_word_(off_word) {
  // Without an off word the on word plus "0" is used, so "\b" turns off as "\b0".
  if (off_word_.empty()) {
    off_word_.assign(on_word_);
    off_word_.push_back('0');
  }
  write_ = true;
}

bool CDocxAttrOnOffStd::ReadElement(const std::string& name, const XmlNode* node, std::string&,
                                    CDocxContext&, bool&) {
  if (element_.empty() || name != element_) return false;
  ReadAttrOnOff(node, "w:val", m_nValue);
  // So a value that was read is never left at 2, which would write nothing.
  if (m_nValue == 2) m_nValue = 1;  // no "w:val", or another text: on
  return true;
}

void CDocxAttrOnOffStd::WriteRtf(std::string& out, CDocxContext&) const {
  // Value 2 (unset) writes neither word.
  if (m_nValue == 1) out += on_word_;
  else if (m_nValue == 0) out += off_word_;
}

CDocxAttrStrStd::CDocxAttrStrStd(std::string_view element, std::string_view word)
    : element_(element), word_(word) {
  write_ = true;
}

bool CDocxAttrStrStd::ReadElement(const std::string& name, const XmlNode* node, std::string&,
                                  CDocxContext&, bool&) {
  // An attribute with no element name claims no element.
  if (element_.empty() || name != element_) return false;
  ReadAttrText(node, "w:val", m_sValue);
  return true;
}

void CDocxAttrStrStd::WriteRtf(std::string& out, CDocxContext&) const {
  if (m_sValue.empty()) return;
  out += word_;
  // The text comes from the package: escaped, so it can only be a value.
  platform::text::AppendRtfCp1252(out, m_sValue);
}

// ---- CColor ----

CColor CColor::Parse(std::string_view text) {
  CColor color;
  // "auto" matches in any letter case, since OR-ing 0x20 lowers ASCII letters; only a text of
  // exactly four characters is tested.
  if (text.size() == 4) {
    bool is_auto = true;
    for (size_t i = 0; i < 4; ++i) {
      const char c = text[i];
      if ((c | 0x20) != "auto"[i]) is_auto = false;
    }
    if (is_auto) {
      color.automatic = true;
      color.invalid = false;
      return color;
    }
  }
  // Three fields of at most two hexadecimal digits each, whitespace skipped before each one:
  // "FF8000" gives 255, 128, 0, and "F 8 0" gives 15, 8, 0. Text after the third field is ignored.
  uint8_t fields[3] = {0, 0, 0};
  size_t pos = 0;
  for (int field = 0; field < 3; ++field) {
    while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r'))) ++pos;
    int digits = 0;
    unsigned value = 0;
    while (digits < 2 && pos < text.size()) {
      const char c = text[pos];
      int d;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else break;
      value = value * 16 + static_cast<unsigned>(d);
      ++digits;
      ++pos;
    }
    if (digits == 0) return color;  // fewer than three fields: invalid
    fields[field] = static_cast<uint8_t>(value);
  }
  color.red = fields[0];
  color.green = fields[1];
  color.blue = fields[2];
  color.invalid = false;
  return color;
}

}  // namespace papyrin
