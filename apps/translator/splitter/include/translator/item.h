// One sentence of the document being translated: the raw bytes before it,
// the sentence, its translation and its place in the source pane.
//
// The splitter creates items in document order; a translation run binds an
// item to one translator, translates it and releases the translator again,
// so that between runs no item holds a component object. Texts are
// Windows-1252; the raw part and the sentence are RTF fragments.
//
// Ownership: an item holds one reference on the translator it selected (at
// most one of the three kinds at a time) and drops it on release or
// destruction. Not thread-safe: used on the thread of its translators.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "glosshub/interfaces.h"
#include "lingoport/interfaces.h"
#include "platform/archive/archive.h"
#include "platform/archive/serializable.h"
#include "platform/component/unknown.h"

namespace translator {

class CItem : public platform::archive::Serializable {
  PLATFORM_DECLARE_SERIAL(CItem)

 public:
  // Three empty texts, no translator.
  CItem() = default;
  // An item of the splitter: its raw part and sentence.
  CItem(std::string raw_part, std::string sentence)
      : raw_part_(std::move(raw_part)), sentence_(std::move(sentence)) {}
  CItem(const CItem&) = delete;
  CItem& operator=(const CItem&) = delete;
  ~CItem() override = default;  // the references release themselves

  // Releases the translator held, then asks `object` for the application
  // object's interface, else Glosshub's Translate, else the web
  // translation object, and holds the first it answers. Returns the result
  // of the last query (E_POINTER for a null object).
  platform::component::HRESULT SelectTranslator(platform::component::IUnknown* object);

  // Translates the sentence with the translator held. Without one the
  // translation stays for status 0 and -1 and becomes a copy of the
  // sentence for any other status. A translator's answer becomes the
  // translation, also for an empty sentence; a failed call leaves the
  // translation and gives its result. `index` is the item's place in its
  // list and changes nothing.
  platform::component::HRESULT Translate(int status, int index);

  // Releases and forgets the translator held.
  void ReleaseTranslators();
  // Empties the translation.
  void ClearTranslation() { translation_.clear(); }

  // Stores the raw part, then the sentence, as archive strings; loading
  // reads them back and empties the translation. Positions and
  // translators are not stored.
  void Serialize(platform::archive::Archive& ar) override;

  // The length of the raw part and of the sentence as plain text (see
  // RtfFragmentToPlain); the item is not changed.
  int32_t PlainPrefixLength() const;
  int32_t PlainSentenceLength() const;

  const std::string& RawPart() const { return raw_part_; }
  const std::string& Sentence() const { return sentence_; }
  const std::string& Translation() const { return translation_; }
  // Character positions of the sentence in the source pane's plain text:
  // its first character and the one just after it.
  int32_t StartPosition() const { return start_position_; }
  int32_t EndPosition() const { return end_position_; }
  void SetPositions(int32_t start, int32_t end) {
    start_position_ = start;
    end_position_ = end;
  }

 private:
  std::string raw_part_;
  std::string sentence_;
  std::string translation_;
  int32_t start_position_ = 0;
  int32_t end_position_ = 0;
  platform::component::ComPtr<lingoport::IVlmApplication> application_;
  platform::component::ComPtr<glosshub::ITranslate> component_;
  platform::component::ComPtr<lingoport::IVlmWebTranslation> web_;
};

}  // namespace translator
