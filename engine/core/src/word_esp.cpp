/*
 * Copies and archives one reading of a word: its speciality, meaning and the meaning's gender,
 * number and reference; copying also carries the reflexive mark.
 */
#include "qob/word_esp.h"

namespace qob {

PLATFORM_IMPLEMENT_SERIAL(CWordEsp, "CWordEsp", 0)

CWordEsp::CWordEsp(const CWordEsp& other)
    : platform::archive::Serializable(),
      Speciality(other.Speciality),
      Meaning(other.Meaning),
      MeaningGender(other.MeaningGender),
      MeaningNumber(other.MeaningNumber),
      MeaningReference(other.MeaningReference),
      MeaningReflexive(other.MeaningReflexive) {}

CWordEsp::~CWordEsp() = default;

// Loading and saving share this one fixed order.
void CWordEsp::Serialize(platform::archive::Archive& ar) {
  ar.Transfer(Speciality);
  ar.Transfer(Meaning);
  ar.TransferUInt16(MeaningGender);
  ar.TransferUInt16(MeaningNumber);
  ar.TransferInt16(MeaningReference);
}

}  // namespace qob
