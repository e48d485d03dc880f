// Helpers of the stage and interpreter tests: sentences with word nodes
// made from a simple text, and a mode wrapper that records what the
// interpreter does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/pump.h"
#include "qob/sentence.h"
#include "qob/stages/translation.h"

namespace qob::testing {

// Appends one word per blank-separated token of `text` to `sentence`. A
// token "word/TYPE" gets that Type; every word is an ordinary word (token
// class 24) in small letters unless it starts with a capital (case class
// 0) or is all capitals (1), already looked up (stage 3 passes over it).
void AddWords(COracion& sentence, std::string_view text);

// Texts of the sentence's word nodes, blank-separated ("-" for an empty node).
std::string WordsOf(const COracion& sentence);

// What the recording modes saw: the codes notified in order, and the
// sequence of notifications ("S<code>") and pumps ("P").
struct Trace {
  std::vector<uint16_t> codes;
  std::vector<std::string> events;
  // Called at every notification, after it is recorded.
  std::function<void(CTranslation&, uint16_t)> on_stage;
};

// The trace the recording modes write to; reset by TraceScope.
Trace& CurrentTrace();

// Installs a pump hook that records "P" in the trace (and runs `extra`),
// and empties the trace; restores the previous hook when it goes.
class TraceScope {
 public:
  explicit TraceScope(std::function<void()> extra = {});
  ~TraceScope();
  TraceScope(const TraceScope&) = delete;
  TraceScope& operator=(const TraceScope&) = delete;

 private:
  platform::system::PumpHook previous_;
};

// A mode that records its notifications, and whose tokenizer makes word
// nodes with AddWords from the sentence's Text (the real tokenizer is
// another stage).
template <class Mode>
class Recording : public Mode {
 public:
  using Mode::Mode;
  void OnStageDone(uint16_t code, int32_t detail) override {
    Mode::OnStageDone(code, detail);
    Trace& t = CurrentTrace();
    t.codes.push_back(code);
    t.events.push_back("S" + std::to_string(code));
    if (t.on_stage) t.on_stage(*this, code);
  }
  // Stands in for the tokenizer (and the pump that follows it).
  void ParseWords(bool) override {
    if (this->Sentence) AddWords(*this->Sentence, this->Sentence->Text);
    platform::system::PumpMessages();
  }
};

// A mode with a list of the test's choosing; prepares like every mode.
class ListMode : public CTranslation {
 public:
  ListMode(CTranslationUser* user, COracion* sentence, std::vector<uint16_t> codes)
      : CTranslation(user, sentence), codes_(std::move(codes)) {}
  void FillStageList() override {
    FillFrom(Preparation::kFull, {});
    StageList.insert(StageList.end(), codes_.begin(), codes_.end());
  }

 private:
  std::vector<uint16_t> codes_;
};

}  // namespace qob::testing
