// A sentence together with its words, as one archive record.
//
// The sentence's own record (COracion::Serialize) leaves the words out; this
// record is that record followed by the word nodes as an object array (a
// count, then each node's CWord with its class reference, or a null reference
// for a node that holds no word). Tools and tests use it to keep a sentence
// as the stages left it. A word's components are not part of its record.
#pragma once

#include <memory>

#include "platform/archive/archive.h"
#include "qob/sentence.h"

namespace qob {

void StoreSentenceRecord(platform::archive::Archive& ar, const COracion& sentence);

// Reads a record written by StoreSentenceRecord. Null, with the archive
// failed, when the input is malformed; nothing read is leaked.
std::unique_ptr<COracion> LoadSentenceRecord(platform::archive::Archive& ar);

}  // namespace qob
