/*
 * Holds the pair data that it shares with its default user; OpenPairData loads the pair, then
 * builds a new default user over that same data.
 */
#include "qob/translation_process.h"

#include <new>

namespace qob {

CTranslationProcess::CTranslationProcess(std::shared_ptr<CTranslationData> pair_data)
    : pair_data_(std::move(pair_data)) {}

CTranslationProcess::~CTranslationProcess() { default_user_.reset(); }

bool CTranslationProcess::CreateDefaultUser() {
  // The old user goes first, so a failed allocation leaves no user rather than the old one.
  default_user_.reset();
  try {
    default_user_ = std::make_unique<CTranslationUser>(pair_data_);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool CTranslationProcess::OpenPairData() {
  if (!pair_data_->LoadPair()) return false;
  return CreateDefaultUser() && default_user_->HasPairDictionary();
}

}  // namespace qob
