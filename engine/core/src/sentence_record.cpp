/*
 * Writes a sentence to an archive as the sentence object, a word count, then each word, and reads
 * that layout back into a new sentence.
 */
#include "qob/sentence_record.h"

namespace qob {

void StoreSentenceRecord(platform::archive::Archive& ar, const COracion& sentence) {
  ar.WriteObject(&sentence);
  ar.WriteCount(static_cast<uint32_t>(sentence.Words.Count()));
  for (const WordNode* n = sentence.Words.Head(); n; n = n->Next()) ar.WriteObject(n->Word());
}

std::unique_ptr<COracion> LoadSentenceRecord(platform::archive::Archive& ar) {
  std::unique_ptr<COracion> sentence = ar.ReadOwnedObjectAs<COracion>();
  if (!sentence) {
    // A null object from a good archive still marks the archive failed, so the caller can tell
    // why.
    if (ar.ok()) ar.Fail("no sentence in the record");
    return nullptr;
  }
  // Every node takes at least its 2-byte reference.
  const uint32_t count = ar.ReadCount(2);
  for (uint32_t i = 0; i < count && ar.ok(); ++i) {
    std::unique_ptr<CWord> word = ar.ReadOwnedObjectAs<CWord>();
    if (ar.ok()) sentence->Words.AddTail(std::move(word));
  }
  // Any failed word read drops the whole sentence rather than returning it with only some words.
  if (!ar.ok()) return nullptr;
  return sentence;
}

}  // namespace qob
