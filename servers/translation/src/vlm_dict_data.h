// CVlmDictData: the VlmDictData object, one dictionary entry text read and
// edited by type groups and meanings behind IVlmDictData.
//
// The object is an entry model (CDatDic) with two selection indexes: the
// selected type index (-1 in a new object; 0 to count - 1 a group, count
// the prepared slot) and the selected meaning index (an index into the
// selected group's meanings, possibly stale after a deletion: getters then
// give empty texts). The prepared slot is the slot at index count when it
// holds a type code: SetActualType of a new code puts the code there
// without counting it, and adding its first meaning makes it a group.
// Parsing replaces the model and keeps both indexes.
//
// Every text that reaches the model is one the entry text can carry:
// meanings and specialities that IsStorableMeaning refuses, and commands
// holding "}" or an odd number of double quotes, are refused and change
// nothing. GetDataText gives the empty text for a model it cannot write.
//
// Results: S_OK always; -1 / 0, indexes, counts, texts in Windows-1252
// through the BSTR conversions. Used on its creating thread.
#pragma once

#include <cstdint>

#include "glosshub/dict_entry.h"
#include "glosshub/interfaces.h"
#include "platform/component/object.h"

namespace glosshub {

class CVlmDictData final : public platform::component::Object<IVlmDictData>, public CDatDic {
 public:
  explicit CVlmDictData(platform::component::ServerModule& module) : Object(module) {}

  // The class object that creates these objects.
  static platform::component::IClassFactory* ClassObject();

  HRESULT GetTypesCount(int32_t* count) override;
  HRESULT SetActualType(BSTR type, int32_t* index) override;
  HRESULT MeanCount(BSTR type, int32_t* count) override;
  HRESULT MeanCountAt(int32_t group, int32_t* count) override;
  HRESULT DelActualType(VARIANT_BOOL* ret) override;
  HRESULT GetActualType(BSTR* type) override;
  HRESULT get_ActualCmds(BSTR* commands) override;
  HRESULT put_ActualCmds(BSTR commands) override;
  HRESULT SetActualMean(BSTR meaning, int32_t* index) override;
  HRESULT AddMean(BSTR type, BSTR meaning, VARIANT_BOOL* ret) override;
  HRESULT AddMeanAt(int32_t group, BSTR meaning, VARIANT_BOOL* ret) override;
  HRESULT AddActualMean(BSTR meaning, VARIANT_BOOL* ret) override;
  HRESULT MoveActualMean(int32_t pos, VARIANT_BOOL* ret) override;
  HRESULT DelActualMean(VARIANT_BOOL* ret) override;
  HRESULT get_ActualMean(BSTR* meaning) override;
  HRESULT put_ActualMean(BSTR meaning) override;
  HRESULT get_ActualEsp(BSTR* speciality) override;
  HRESULT put_ActualEsp(BSTR speciality) override;
  HRESULT get_ActualGen(BSTR* gender) override;
  HRESULT put_ActualGen(BSTR gender) override;
  HRESULT get_ActualNum(BSTR* number) override;
  HRESULT put_ActualNum(BSTR number) override;
  HRESULT get_ActualRef(BSTR* flag) override;
  HRESULT put_ActualRef(BSTR flag) override;
  HRESULT get_ActualTerm(BSTR* flag) override;
  HRESULT put_ActualTerm(BSTR flag) override;
  HRESULT GetComplexType(BSTR* type) override;
  HRESULT CanAddType(BSTR type, int32_t group, int32_t* ret) override;
  HRESULT ParseTxt(BSTR text, int32_t* count) override;
  HRESULT GetDataText(BSTR* text) override;
  HRESULT GetDataXml(BSTR* text) override;
  HRESULT get_ActualTypeIndex(int32_t* index) override;
  HRESULT put_ActualTypeIndex(int32_t index) override;
  HRESULT get_ActualMeanIndex(int32_t* index) override;
  HRESULT put_ActualMeanIndex(int32_t index) override;
  HRESULT get_ActualType(BSTR* type) override;
  HRESULT put_ActualType(BSTR type) override;

 private:
  ~CVlmDictData() override = default;

  // The selected group, or null outside 0 to count - 1.
  qob::EntryGroup* SelectedGroup();
  // The selected meaning of the selected group, or null.
  CMean* SelectedMean();
  // Whether the slot at count holds a type code.
  bool PreparedSlotHasCode() const;
  // SetActualType's work: the selected type index it leaves.
  int32_t SelectType(const std::string& code);
  // CanAddType's work.
  int32_t CanAdd(const std::string& code, int32_t excluded) const;
  // A yes/no flag of the selected meaning as `set` or `unset`; empty
  // without a selected meaning.
  HRESULT GetFlag(uint8_t CMean::*flag, const char* set, const char* unset, BSTR* text);
  // Sets the flag when the text's first character is `set`, else clears
  // it; nothing without a selected meaning or for a null text.
  HRESULT PutFlag(uint8_t CMean::*flag, char set, BSTR text);
  // AddActualMean's work: true when the meaning was appended.
  bool AppendMeaning(const std::string& text);

  int32_t type_index_ = -1;
  int32_t mean_index_ = -1;
};

}  // namespace glosshub
