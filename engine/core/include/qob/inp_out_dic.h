// CInpOutDic: one item of a user's dictionary (a key and its entry text)
// broken into the fields the dictionary editor and the host programs edit.
//
// Its distinctive work is the normalisation of keys: a key typed by a user
// is stored under the form the engine later looks up (the source
// language's key patterns, blanks around hyphens, commas and double quotes,
// single blanks, no outer blanks). Every operation that touches the
// dictionary normalises the key first; an empty key touches nothing and
// gives 0.
//
// Entry text: "#" + letter + value fields (values never hold "#"). The
// codec knows T (type), M (meaning, twice), L, F (frequency), I, C and E
// (the equivalent: a translation or a program of the dictionary language),
// and writes them in the order T, M, M, L, F, I, C, E, each only when not
// empty. C is kept so that rebuilding an entry the codec read loses
// nothing of it.
//
// Ownership: borrows the user and the dictionary (the user's
// UserDictionary unless SetDictionary gives another); owns its texts. Built
// on the caller's stack for one call. Not thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qob/stages/step.h"

namespace qob {

class CHugeDic;
class CTranslationUser;

class CInpOutDic : public CTranslationDataObject {
 public:
  // key := `key`; data := `data` when given; dictionary := the user's
  // UserDictionary (null without a user).
  CInpOutDic(CTranslationUser* user, std::string_view key, const char* data = nullptr);

  // AddEntry (normalised key, data) into the dictionary (its user part when
  // it has one). 0 for an empty key or no dictionary.
  virtual int Add();

  const std::string& GetKey() const { return key_; }
  const std::string& GetData() const { return data_; }
  const std::string& GetType() const { return type_; }
  const std::string& GetMeaning() const { return meaning_; }
  const std::string& GetSecondMeaning() const { return second_meaning_; }
  const std::string& GetLField() const { return l_field_; }
  const std::string& GetFField() const { return f_field_; }
  const std::string& GetIField() const { return i_field_; }
  const std::string& GetCField() const { return c_field_; }
  const std::string& GetEquivalent() const { return equivalent_; }

  void SetKey(std::string_view key) { key_ = key; }
  void SetData(std::string_view data) { data_ = data; }
  void SetType(std::string_view type) { type_ = type; }
  void SetMeaning(std::string_view meaning) { meaning_ = meaning; }
  void SetSecondMeaning(std::string_view meaning) { second_meaning_ = meaning; }
  void SetLField(std::string_view value) { l_field_ = value; }
  // F := `n` as six decimal digits with leading zeros (42 gives "000042").
  void SetFFieldNumber(uint32_t n);
  void SetFField(std::string_view value) { f_field_ = value; }
  void SetIField(std::string_view value) { i_field_ = value; }
  void SetCField(std::string_view value) { c_field_ = value; }
  void SetEquivalent(std::string_view value) { equivalent_ = value; }
  void SetDictionary(CHugeDic* dictionary) { dictionary_ = dictionary; }
  CHugeDic* GetDictionary() const { return dictionary_; }

  // The fields of the data text: M into the second meaning, then L, T, E,
  // F, I and C. A field the data lacks leaves its text as it was; an empty
  // data text changes nothing.
  virtual void ParseFields();
  // data := "#T" type, "#M" meaning, "#M" second meaning, "#L", "#F",
  // "#I", "#C", "#E" equivalent, each only when its value is not empty.
  virtual void BuildData();
  // 1 when the normalised key is a key of the dictionary (which then stands
  // on it); 0 for an empty key.
  virtual int Exists();
  // Looks the normalised key up; on a hit its data is read and parsed into
  // the fields. The look-up's result (1 / 0); 0 for an empty key.
  virtual int Read();
  // 1 when Exists; otherwise the part whose current key is smallest
  // becomes current (the nearest entry, for a browsing caller) and 0.
  virtual int Find();

  // The source language's pattern array #0, every pattern, on a non-empty
  // key.
  virtual void ApplySourcePatterns();
  // " - " to "-", the source patterns, " - " to "-" again, then the eight
  // built-in patterns in order. False (nothing done) for an empty key.
  virtual bool NormaliseKey();

  // The built-in patterns on `key` alone (steps of NormaliseKey that need
  // no language).
  static void ApplyBuiltInPatterns(std::string& key);

 private:
  // NormaliseKey; false when the key is, or becomes, empty, or there is no
  // dictionary.
  bool PrepareKey();

  std::string key_;
  std::string data_;
  CHugeDic* dictionary_ = nullptr;  // not owned
  std::string type_;
  std::string meaning_;
  std::string l_field_;
  std::string i_field_;
  std::string f_field_;
  std::string c_field_;
  std::string equivalent_;
  std::string second_meaning_;
};

}  // namespace qob
