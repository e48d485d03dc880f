// What the tests of the translate commands share: the recording engine,
// watched while it translates so that a test can act in the middle of a
// walk (the user's cancel, the host changing its text), with a direction
// chosen, the markers "[" and "]" and the English texts loaded.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "addin_fakes.h"
#include "vlmtrd_addin/setup.h"
#include "vlmtrd_addin/texts.h"

namespace vlmtrd::test {

class WatchedEngine : public FakeEngine {
 public:
  // Called with each text once its translation is made.
  std::function<void(const std::string& text)> on_translate;

  HRESULT TranslateText(BSTR text, BSTR* out, int32_t* code) override {
    const HRESULT hr = FakeEngine::TranslateText(text, out, code);
    if (on_translate) on_translate(pc::BstrToAnsi(text));
    return hr;
  }

  // The calls of `method`, with their arguments, in order.
  std::vector<std::string> CallsOf(const std::string& method) const {
    std::vector<std::string> out;
    for (const std::string& call : calls) {
      if (call.starts_with(method + "(")) out.push_back(call);
    }
    return out;
  }
  // The texts handed to the engine to translate, in order.
  std::vector<std::string> Translated() const {
    std::vector<std::string> out;
    for (const std::string& call : CallsOf("TranslateText")) out.push_back(call.substr(14, call.size() - 15));
    return out;
  }
  // Where `call` first stands in the record; the record's size when never.
  size_t IndexOf(const std::string& call) const {
    return static_cast<size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
  }
};

class TranslateCommandTest : public AddInTest {
 protected:
  // Where the host's record first has a call of `member`; SIZE_MAX when
  // never.
  static size_t FirstCall(office_hosts::memory::OfficeHost& host, std::string_view member) {
    const auto& calls = host.runtime().calls();
    for (size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].member == member) return i;
    }
    return SIZE_MAX;
  }

  TranslateCommandTest() {
    State().create_engine = [this](ComPtr<lingoport::IVlmApplication>& out) {
      out = ComPtr<lingoport::IVlmApplication>(&translator);
      return pc::S_OK;
    };
    CreateEngine();
    LoadAddInMessages();
    LoadTranslationMessages();
    translator.chosen_direction = 1 << 16;  // En2Es
    translator.params[static_cast<int32_t>(0xF0000100u)] = "[";
    translator.params[static_cast<int32_t>(0xF0000200u)] = "]";
    translator.calls.clear();
  }
  ~TranslateCommandTest() override { ResetState(); }

  // The engine the commands use; the base's engine stays unused.
  WatchedEngine translator;
};

}  // namespace vlmtrd::test
