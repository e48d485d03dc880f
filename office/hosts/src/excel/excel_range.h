// A range of the active sheet (see IRange).
#pragma once

#include "excel_objects.h"

namespace office_hosts::memory {

class RangeImpl final : public platform::component::Object<IRange> {
 public:
  // What Count counts: cells, or the range's rows or columns.
  enum class Counted { kCells, kRows, kColumns };
  RangeImpl(std::shared_ptr<ExcelState> state, CellRect rect, Counted counted);

  HRESULT get_Value(Variant* value) override;
  HRESULT put_Value(const Variant* value) override;
  HRESULT get_HasFormula(VARIANT_BOOL* has_formula) override;
  HRESULT Select() override;
  HRESULT get_Row(int32_t* row) override;
  HRESULT get_Column(int32_t* column) override;
  HRESULT get_Rows(IRange** rows) override;
  HRESULT get_Columns(IRange** columns) override;
  HRESULT get_Count(int32_t* count) override;
  HRESULT SpecialCells(int32_t type, IRange** cells) override;

 private:
  ~RangeImpl() override = default;
  // Records the call (with the range's address) and runs `body` as Member does.
  template <class Body>
  HRESULT Run(std::string_view member, std::string detail, Body&& body);

  std::shared_ptr<ExcelState> state_;
  CellRect rect_;
  Counted counted_;
};

}  // namespace office_hosts::memory
