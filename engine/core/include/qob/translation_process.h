// CTranslationProcess: an open language pair (what a pair handle names).
//
// It holds a shared reference to the pair's data and owns the pair's
// DefaultUser, on which the per-pair exports work. Users opened on the pair
// hold their own reference to the data, so destroying the process frees its
// default user and drops its reference, but never frees data a user still
// reads. Not thread-safe.
#pragma once

#include <memory>

#include "qob/translation_data.h"
#include "qob/translation_user.h"

namespace qob {

class CTranslationProcess {
 public:
  // `pair_data` must not be null. There is no default user until
  // CreateDefaultUser.
  explicit CTranslationProcess(std::shared_ptr<CTranslationData> pair_data);
  CTranslationProcess(const CTranslationProcess&) = delete;
  CTranslationProcess& operator=(const CTranslationProcess&) = delete;
  // Destroys the default user first, then drops the data reference.
  ~CTranslationProcess();

  CTranslationData& PairData() const { return *pair_data_; }
  const std::shared_ptr<CTranslationData>& SharedPairData() const { return pair_data_; }

  // The default user, or null.
  CTranslationUser* DefaultUser() const { return default_user_.get(); }
  // Replaces the default user by a new one on the pair's data; false (and
  // no default user) when it cannot be made.
  bool CreateDefaultUser();
  // Loads the pair's data (CTranslationData::LoadPair), then makes the
  // default user. False when the data do not load, when the user cannot be
  // made, or when it cannot open the pair dictionary.
  bool OpenPairData();

 private:
  std::shared_ptr<CTranslationData> pair_data_;
  std::unique_ptr<CTranslationUser> default_user_;
};

}  // namespace qob
