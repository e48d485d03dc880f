// The receiving end of the progress codes (status_sink.h) on a page: the
// status text, the bar's position in percent and whether the bar shows, as
// the translation page and the save page display them. Each code updates
// the state and then tells the page's window (`shown`) what to display.
//
// A range of 0 or less is never a divisor: a position against it shows a
// full bar (a one-item run reports range 0 and then its only item, done).
// UI thread only.
#pragma once

#include <functional>
#include <string>

#include "translator/status_sink.h"

namespace translator {

struct GaugeState {
  std::string text;   // Windows-1252
  int percent = 0;    // 0 to 100
  bool bar_shown = false;
};

class StatusGauge final : public IStatusSink {
 public:
  // `strings` gives kTextId's text (empty for none); `shown` receives the
  // state after each code that changes it (may be empty).
  using StringLoader = std::function<std::string(int)>;
  using Display = std::function<void(const GaugeState&)>;

  explicit StatusGauge(StringLoader strings = {}, Display shown = {})
      : strings_(std::move(strings)), shown_(std::move(shown)) {}

  void SetDisplay(Display shown) { shown_ = std::move(shown); }

  void Status(StatusCode code, std::int64_t value) override;
  void StatusText(const std::string& text) override;

  const GaugeState& State() const { return state_; }
  std::int64_t Range() const { return range_; }

 private:
  void Show() const;

  StringLoader strings_;
  Display shown_;
  GaugeState state_;
  std::int64_t range_ = 100;
};

}  // namespace translator
