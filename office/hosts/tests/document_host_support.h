// What the tests of the hosts on outline fixtures share: opening a host of
// a kind on a fixture written on the spot, and asking its application for
// an interface.
#pragma once

#include <memory>
#include <string>

#include "host_test_support.h"
#include "platform/component/bstr.h"
#include "platform/component/error_info.h"

namespace office_hosts_test {

using platform::component::Bstr;
using platform::component::ComPtr;

class DocumentHostTest : public HostTest {
 protected:
  // A host of class H on the fixture `text` (its Open); null on failure,
  // which the test is told.
  template <class H>
  std::unique_ptr<H> Open(const std::string& text, const std::string& name = "doc.txt") {
    std::string error;
    auto host = H::Open(WriteFixture(name, text), &error);
    EXPECT_NE(host, nullptr) << error;
    return host;
  }
  // The error that opening `text` as `kind` gives, after "<path>:".
  std::string Refusal(const char* kind, const std::string& text) {
    const std::string path = WriteFixture("bad.txt", text);
    std::string error;
    auto host = OpenHost(kind, path, &error);
    EXPECT_EQ(host, nullptr) << text;
    return error.starts_with(path + ":") ? error.substr(path.size() + 1) : error;
  }
};

// The application of `host` as its interface I.
template <class I>
ComPtr<I> AppAs(OfficeHost& host) {
  ComPtr<I> app;
  EXPECT_EQ(host.Application()->QueryInterface(I::kIid, app.PutVoid()), S_OK);
  return app;
}

// A text member's value through its getter (empty on failure).
template <class T>
std::string TextOf(T* object, HRESULT (T::*get)(BSTR*)) {
  BSTR text = nullptr;
  if ((object->*get)(&text) != S_OK) return "<failed>";
  return Bstr::Attach(text).ToAnsi();
}

}  // namespace office_hosts_test
