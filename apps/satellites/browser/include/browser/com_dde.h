// The web translator's client of the browser's conversations: it learns
// whether a browser answers, reads the address of the active page, brings
// the browser window forward and makes the browser open a page.
//
// Each use makes its own object, holds at most one conversation at a time
// with it and destroys it at the end. The object is a client only: it
// serves no conversation of its own, so every server transaction is refused
// (there is no path by which one could reach it).
//
// Every failure is a false or 0 result. When the instance could not be
// initialised every later call fails, and Request and Execute do not touch
// the transport. Request data is kept until the object ends (a later
// request does not release an earlier one's). Transactions wait at most
// kTimeoutMs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "browser/dde_transport.h"

namespace browser {

class CComDDE {
 public:
  static constexpr int kTimeoutMs = 1000;

  // On the programs' transport (the browser stand-in's channel).
  CComDDE();
  // On `transport`, which must outlive the object.
  explicit CComDDE(DdeTransport& transport);
  virtual ~CComDDE();
  CComDDE(const CComDDE&) = delete;
  CComDDE& operator=(const CComDDE&) = delete;

  // Ends the open conversation, then opens one with `service` on `topic`.
  bool Connect(const std::string& service, const std::string& topic);
  // Ends the open conversation; false when there was none.
  bool Disconnect();
  // Sends a request for `item`; true when data came back.
  bool Request(const std::string& item);
  // Copies at most `size` bytes of the last request's data, from `offset`;
  // the number copied (0 when there is no data). The data is the text and
  // its closing zero byte.
  size_t GetData(char* buffer, size_t size, size_t offset) const;
  // Sends `command` with its closing zero byte; true whenever a
  // conversation is open, whatever the browser answers.
  bool Execute(const std::string& command);

  uint32_t instance() const { return m_idInst; }
  bool connected() const { return m_hConv != 0; }

 private:
  DdeTransport& transport_;
  uint32_t m_idInst = 0;
  uint64_t m_hConv = 0;
  // Every request's data, kept until the object ends; m_hData indexes the
  // last request's, -1 for none.
  std::vector<std::string> data_;
  long m_hData = -1;
};

}  // namespace browser
