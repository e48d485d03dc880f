/*
 * Wraps a DdeTransport as one conversation object: the constructor takes an instance, Connect
 * holds one conversation at a time, and Request keeps each reply for GetData to copy from.
 */
#include "browser/com_dde.h"

#include <algorithm>
#include <cstring>

namespace browser {

CComDDE::CComDDE() : CComDDE(DefaultTransport()) {}

CComDDE::CComDDE(DdeTransport& transport) : transport_(transport) {
  // 0 means no instance, and every later call then fails.
  m_idInst = transport_.Initialize();
}

CComDDE::~CComDDE() {
  Disconnect();
  if (m_idInst != 0) transport_.Uninitialize(m_idInst);
}

bool CComDDE::Connect(const std::string& service, const std::string& topic) {
  Disconnect();
  if (m_idInst == 0) return false;
  m_hConv = transport_.Connect(m_idInst, service, topic);
  return m_hConv != 0;
}

bool CComDDE::Disconnect() {
  if (m_hConv == 0) return false;
  const bool ended = transport_.Disconnect(m_idInst, m_hConv);
  m_hConv = 0;
  return ended;
}

bool CComDDE::Request(const std::string& item) {
  if (m_hConv == 0 || m_idInst == 0) return false;
  std::optional<std::string> reply = transport_.Request(m_idInst, m_hConv, item, kTimeoutMs);
  if (!reply) {
    m_hData = -1;
    return false;
  }
  // A trailing NUL makes each reply a C string; m_hData indexes the latest reply, or is -1 after a
  // failed request.
  reply->push_back('\0');
  data_.push_back(std::move(*reply));
  m_hData = static_cast<long>(data_.size()) - 1;
  return true;
}

size_t CComDDE::GetData(char* buffer, size_t size, size_t offset) const {
  if (m_hData < 0 || !buffer) return 0;
  const std::string& data = data_[static_cast<size_t>(m_hData)];
  if (offset >= data.size()) return 0;
  const size_t n = std::min(size, data.size() - offset);
  std::memcpy(buffer, data.data() + offset, n);
  return n;
}

bool CComDDE::Execute(const std::string& command) {
  if (m_hConv == 0 || m_idInst == 0) return false;
  transport_.Execute(m_idInst, m_hConv, command, kTimeoutMs);
  return true;
}

}  // namespace browser
