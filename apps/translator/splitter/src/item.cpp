/*
 * Implements the item's translator binding, translation, archiving and plain-text lengths.
 * SelectTranslator releases whatever is held before it queries, so at most one of the three
 * references is set. Translate then calls through whichever one is set, checked in the same order.
 * Lengths come from converting a copy of the text with RtfFragmentToPlain.
 */
#include "translator/item.h"

#include <algorithm>
#include <limits>

#include "platform/component/bstr.h"
#include "translator/rtf_text.h"

namespace translator {

using platform::component::Bstr;
using platform::component::HRESULT;

PLATFORM_IMPLEMENT_SERIAL(CItem, "CItem", 0)

namespace {

// Takes the text by value, so the in-place conversion never touches the item. A length beyond the
// int32_t range is clamped to its maximum.
int32_t PlainLength(std::string text) {
  RtfFragmentToPlain(text);
  return static_cast<int32_t>(
      std::min<size_t>(text.size(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

HRESULT CItem::SelectTranslator(platform::component::IUnknown* object) {
  ReleaseTranslators();
  if (!object) return platform::component::E_POINTER;
  HRESULT hr = object->QueryInterface(lingoport::IVlmApplication::kIid, application_.PutVoid());
  // A filled pointer decides, not the result code: the first interface whose query sets its
  // pointer ends the search.
  if (application_) return hr;
  hr = object->QueryInterface(glosshub::ITranslate::kIid, component_.PutVoid());
  if (component_) return hr;
  return object->QueryInterface(lingoport::IVlmWebTranslation::kIid, web_.PutVoid());
}

HRESULT CItem::Translate(int status, int /*index*/) {
  if (!application_ && !component_ && !web_) {
    if (status != 0 && status != -1) translation_ = sentence_;
    return platform::component::S_OK;
  }
  const Bstr source = Bstr::FromAnsi(sentence_);
  Bstr target;
  HRESULT hr;
  if (application_) {
    int32_t ret_code = 0;  // the application object's code is not used
    hr = application_->TranslateSentence(source.Get(), target.Put(), &ret_code);
  } else if (component_) {
    hr = component_->Translate(source.Get(), target.Put());
  } else {
    hr = web_->Translate(source.Get(), target.Put());
  }
  if (platform::component::Succeeded(hr)) translation_ = target.ToAnsi();
  return hr;
}

void CItem::ReleaseTranslators() {
  application_.Reset();
  component_.Reset();
  web_.Reset();
}

void CItem::Serialize(platform::archive::Archive& ar) {
  ar.Transfer(raw_part_);
  ar.Transfer(sentence_);
  if (ar.IsLoading()) translation_.clear();
}

int32_t CItem::PlainPrefixLength() const { return PlainLength(raw_part_); }
int32_t CItem::PlainSentenceLength() const { return PlainLength(sentence_); }

}  // namespace translator
