// CWordEsp: one dictionary reading of a word (one meaning for one
// speciality).
//
// A reading is owned by the CWord whose `Readings` hold it. Choosing a reading
// copies its gender, number, reference and reflexive mark into the word.
// Value type apart from its runtime class; not thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/archive/archive.h"

namespace qob {

class CWordEsp : public platform::archive::Serializable {
  PLATFORM_DECLARE_SERIAL(CWordEsp)

 public:
  CWordEsp() = default;
  // Copies both texts and the four numbers; `Alternatives` stay empty.
  CWordEsp(const CWordEsp& other);
  CWordEsp& operator=(const CWordEsp&) = delete;
  ~CWordEsp() override;

  // Record: Speciality, Meaning, MeaningGender and MeaningNumber (16 bits,
  // zero-extended), MeaningReference (16 bits, sign-extended).
  void Serialize(platform::archive::Archive& ar) override;

  std::string Speciality;                 // speciality code; "GG" is the general one
  std::string Meaning;                    // the translation of this reading
  std::vector<std::string> Alternatives;  // kept with the reading; never copied or archived
  int32_t MeaningGender = 0;              // copied into the word's Gender when chosen
  int32_t MeaningNumber = 0;              // copied into the word's Number when chosen
  int32_t MeaningReference = -1;          // copied into the word's Reference when chosen
  int32_t MeaningReflexive = 0;           // copied into the word's Reflexive; not archived
};

}  // namespace qob
