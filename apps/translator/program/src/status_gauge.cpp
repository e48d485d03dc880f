#include "translator/status_gauge.h"

#include <algorithm>

namespace translator {

void StatusGauge::Show() const {
  if (shown_) shown_(state_);
}

void StatusGauge::StatusText(const std::string& text) {
  state_.text = text;
  range_ = 100;
  state_.bar_shown = true;
  Show();
}

void StatusGauge::Status(StatusCode code, std::int64_t value) {
  switch (code) {
    case StatusCode::kText: StatusText(std::string()); return;
    case StatusCode::kTextId:
      StatusText(strings_ ? strings_(static_cast<int>(value)) : std::string());
      return;
    case StatusCode::kEnd:
      state_.percent = 100;
      state_.text.clear();
      state_.bar_shown = false;
      Show();
      return;
    case StatusCode::kRange: range_ = value; return;
    case StatusCode::kPos: {
      // In floating point, so that no position overflows; positions
      // outside the range show an empty or a full bar.
      const double percent =
          range_ > 0 ? static_cast<double>(value) * 100.0 / static_cast<double>(range_) : 100.0;
      state_.percent = static_cast<int>(std::clamp(percent, 0.0, 100.0));
      Show();
      return;
    }
  }
}

}  // namespace translator
