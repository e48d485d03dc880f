// The dictionary item codec: key normalisation, entry fields, reading and
// writing through the user's dictionary.
#include "qob/inp_out_dic.h"

#include <cstdio>

#include "qob/dictionary/huge_dic.h"
#include "qob/pattern/entry_field.h"
#include "qob/pattern/sgrep_array.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

// Pattern and replacement records of the built-in key patterns, in the
// order they run ("?1" is the first group).
const char* const kBuiltInPatterns[] = {
    "([^ ])\\,", "?1 ,",     // a blank before a comma
    "([^ ])\"",  "?1 \"",    // a blank before a double quote
    "\"([^ ])",  "\" ?1",    // a blank after a double quote
    "([^ ])\\-", "?1 -",     // a blank before a hyphen
    "\\-([^ ])", "- ?1",     // a blank after a hyphen
    "^[ ]+",     "",         // no leading blanks
    "[ ]+$",     "",         // no trailing blanks
    "[ ][ ]+",   " ",        // runs of blanks become one
    nullptr,
};

const CSGrepArray& BuiltInPatterns() {
  static const CSGrepArray patterns(kBuiltInPatterns, true, false);
  return patterns;
}

void ReplaceSpacedHyphens(std::string& key) {
  size_t at = 0;
  while ((at = key.find(" - ", at)) != std::string::npos) {
    key.replace(at, 3, 1, '-');
    ++at;
  }
}

// `field` := the value of `letter` in `data` when the data has that field.
void TakeField(std::string& field, const std::string& data, char letter) {
  std::string value;
  if (GetEntryField(value, data, letter)) field = std::move(value);
}

void AppendField(std::string& data, char letter, const std::string& value) {
  if (value.empty()) return;
  data += '#';
  data += letter;
  data += value;
}

}  // namespace

CInpOutDic::CInpOutDic(CTranslationUser* user, std::string_view key, const char* data)
    : CTranslationDataObject(user),
      key_(key),
      data_(data ? data : ""),
      dictionary_(user ? &user->UserDictionary() : nullptr) {}

void CInpOutDic::SetFFieldNumber(uint32_t n) {
  char text[16];
  std::snprintf(text, sizeof text, "%06lu", static_cast<unsigned long>(n));
  f_field_ = text;
}

void CInpOutDic::ParseFields() {
  if (data_.empty()) return;
  TakeField(second_meaning_, data_, 'M');
  TakeField(l_field_, data_, 'L');
  TakeField(type_, data_, 'T');
  TakeField(equivalent_, data_, 'E');
  TakeField(f_field_, data_, 'F');
  TakeField(i_field_, data_, 'I');
  TakeField(c_field_, data_, 'C');
}

void CInpOutDic::BuildData() {
  data_.clear();
  AppendField(data_, 'T', type_);
  AppendField(data_, 'M', meaning_);
  AppendField(data_, 'M', second_meaning_);
  AppendField(data_, 'L', l_field_);
  AppendField(data_, 'F', f_field_);
  AppendField(data_, 'I', i_field_);
  AppendField(data_, 'C', c_field_);
  AppendField(data_, 'E', equivalent_);
}

void CInpOutDic::ApplyBuiltInPatterns(std::string& key) { BuiltInPatterns().Apply(key, true); }

void CInpOutDic::ApplySourcePatterns() {
  if (key_.empty() || !User) return;
  if (const CSGrepArray* patterns = User->PairData().Source().PatternArray(0)) {
    patterns->Apply(key_, true);
  }
}

bool CInpOutDic::NormaliseKey() {
  if (key_.empty()) return false;
  ReplaceSpacedHyphens(key_);
  ApplySourcePatterns();
  ReplaceSpacedHyphens(key_);
  ApplyBuiltInPatterns(key_);
  return true;
}

bool CInpOutDic::PrepareKey() {
  // A key of blanks only normalises to nothing: no entry has it.
  return NormaliseKey() && !key_.empty() && dictionary_ != nullptr;
}

int CInpOutDic::Exists() { return PrepareKey() ? dictionary_->Find(key_) : 0; }

int CInpOutDic::Read() {
  if (!PrepareKey()) return 0;
  const int found = dictionary_->Lookup(key_, data_);
  if (found == 1) ParseFields();
  return found;
}

int CInpOutDic::Find() {
  if (key_.empty()) return 0;
  if (Exists()) return 1;
  if (dictionary_) dictionary_->SelectSmallestCurrent();
  return 0;
}

int CInpOutDic::Add() { return PrepareKey() ? dictionary_->AddEntry(key_, data_) : 0; }

}  // namespace qob
