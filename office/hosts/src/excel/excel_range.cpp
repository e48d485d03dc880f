// Ranges: a rectangle of the active sheet, or its rows or columns.
#include "excel_range.h"

namespace office_hosts::memory {
namespace {

using platform::component::ToVariantBool;

// Cells one put or test may walk; a whole sheet is 2^34 of them.
constexpr int64_t kMaxCellsWalked = int64_t{1} << 20;

// Describes a value for the call record. Text is shown as it stands, and empty as "(empty)". Any
// other type shows its type code in parentheses, then its number.
std::string Summary(const Variant& v) {
  switch (v.type()) {
    case kVtText: return v.text();
    case kVtEmpty: return "(empty)";
    default: return "(" + std::to_string(static_cast<int>(v.type())) + ") " + std::to_string(v.number());
  }
}

}  // namespace

RangeImpl::RangeImpl(std::shared_ptr<ExcelState> state, CellRect rect, Counted counted)
    : Object(HostModule()), state_(std::move(state)), rect_(rect), counted_(counted) {}

// The range's address leads the detail, followed by a space and the detail when there is one.
template <class Body>
HRESULT RangeImpl::Run(std::string_view member, std::string detail, Body&& body) {
  std::string text = RangeRef(rect_);
  if (!detail.empty()) text += " " + detail;
  return Member(*state_->runtime, member, std::move(text), std::forward<Body>(body));
}

HRESULT RangeImpl::get_Value(Variant* value) {
  return Run("Range.Value", {}, [&] {
    if (!value) return E_POINTER;
    // Only a one-cell range has a value; reading A1:B1 fails.
    if (rect_.rows() != 1 || rect_.columns() != 1) {
      return HostFailure("A range of several cells has no single value.");
    }
    *value = ValueOfCell(state_->book.sheet.Get(rect_.row1, rect_.column1));
    return S_OK;
  });
}

HRESULT RangeImpl::put_Value(const Variant* value) {
  // Checked before Run, because Summary reads *value to build the record's detail.
  if (!value) return E_POINTER;
  return Run("Range.Value=", Summary(*value), [&] {
    // A protected sheet refuses the write before the value is even converted.
    if (state_->book.sheet_protected) return HostFailure("The sheet is protected: its cells cannot be changed.");
    ExcelCell cell;
    std::string why;
    if (!CellFromValue(*value, cell, &why)) return HostFailure(why);
    // The limit is 2^20 cells: one full column of 1,048,576 rows passes, while two full columns
    // (2,097,152 cells) are refused.
    if (rect_.rows() * rect_.columns() > kMaxCellsWalked) {
      return HostFailure("The range is too large to set at once.");
    }
    // Every cell of the rectangle gets a copy of the same converted cell.
    for (int32_t r = rect_.row1; r <= rect_.row2; ++r) {
      for (int32_t c = rect_.column1; c <= rect_.column2; ++c) state_->book.sheet.Set(r, c, cell);
    }
    state_->saved = false;
    return S_OK;
  });
}

HRESULT RangeImpl::get_HasFormula(VARIANT_BOOL* has_formula) {
  return Run("Range.HasFormula", {}, [&] {
    if (!has_formula) return E_POINTER;
    if (rect_.rows() * rect_.columns() > kMaxCellsWalked) return HostFailure("The range is too large to test.");
    // True only when every cell holds a formula. Both loops stop at the first cell without one.
    bool all = true;
    for (int32_t r = rect_.row1; r <= rect_.row2 && all; ++r) {
      for (int32_t c = rect_.column1; c <= rect_.column2 && all; ++c) {
        all = state_->book.sheet.Get(r, c).formula;
      }
    }
    *has_formula = ToVariantBool(all);
    return S_OK;
  });
}

HRESULT RangeImpl::Select() {
  return Run("Range.Select", {}, [&] {
    // Selecting also moves the active cell to the range's top-left corner.
    state_->book.selection = rect_;
    state_->book.active_row = rect_.row1;
    state_->book.active_column = rect_.column1;
    return S_OK;
  });
}

HRESULT RangeImpl::get_Row(int32_t* row) {
  return Run("Range.Row", {}, [&] {
    return Out(rect_.row1, row);
  });
}

HRESULT RangeImpl::get_Column(int32_t* column) {
  return Run("Range.Column", {}, [&] {
    return Out(rect_.column1, column);
  });
}

HRESULT RangeImpl::get_Rows(IRange** rows) {
  return Run("Range.Rows", {}, [&] {
    // The same rectangle, but its Count counts rows; Application.Range reads a range's height this
    // way.
    return OutInterface<IRange>(ComPtr<RangeImpl>(new RangeImpl(state_, rect_, Counted::kRows)), rows);
  });
}

HRESULT RangeImpl::get_Columns(IRange** columns) {
  return Run("Range.Columns", {}, [&] {
    return OutInterface<IRange>(ComPtr<RangeImpl>(new RangeImpl(state_, rect_, Counted::kColumns)), columns);
  });
}

HRESULT RangeImpl::get_Count(int32_t* count) {
  return Run("Range.Count", {}, [&] {
    // For kCells the count is the product of rows and columns, which can exceed 32 bits. A whole
    // sheet, at 2^34 cells, is refused rather than truncated.
    const int64_t n = counted_ == Counted::kRows      ? rect_.rows()
                      : counted_ == Counted::kColumns ? rect_.columns()
                                                      : rect_.rows() * rect_.columns();
    if (n > INT32_MAX) return HostFailure("The count is too large for a 32-bit number.");
    return Out(static_cast<int32_t>(n), count);
  });
}

HRESULT RangeImpl::SpecialCells(int32_t type, IRange** cells) {
  return Run("Range.SpecialCells", std::to_string(type), [&] {
    // Only the last-cell type is supported; every other type reports that no cells were found.
    if (type != kCellTypeLastCell) return HostFailure("No cells were found.");
    const auto [row, column] = state_->book.sheet.LastCell();
    return OutInterface<IRange>(
        ComPtr<RangeImpl>(new RangeImpl(state_, {row, column, row, column}, Counted::kCells)), cells);
  });
}

}  // namespace office_hosts::memory
