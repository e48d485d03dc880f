// The conversation service the browser DDE client runs on: what the system's
// dynamic data exchange library was for.
//
// A client initialises an instance (0: it failed), opens conversations with
// a service and topic, sends request and execute transactions on them and
// ends them; uninitialising the instance ends those it left open. Every
// transaction waits at most `timeout_ms`. Texts are Windows-1252.
//
// Two implementations: InProcessTransport on a BrowserHost of the same
// process (tests), and the client of the browser stand-in program
// (browser_channel.h), which the suite's programs use.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace browser {

class BrowserHost;

class DdeTransport {
 public:
  virtual ~DdeTransport() = default;
  // A new instance; 0 when it cannot be made.
  virtual uint32_t Initialize() = 0;
  virtual void Uninitialize(uint32_t instance) = 0;
  // A conversation of `instance`, or 0 when no service answers.
  virtual uint64_t Connect(uint32_t instance, std::string_view service, std::string_view topic) = 0;
  virtual bool Disconnect(uint32_t instance, uint64_t conversation) = 0;
  // The data of a request, nullopt when there is none or the time ran out.
  virtual std::optional<std::string> Request(uint32_t instance, uint64_t conversation,
                                             std::string_view item, int timeout_ms) = 0;
  // True when the server accepted the command.
  virtual bool Execute(uint32_t instance, uint64_t conversation, std::string_view command,
                       int timeout_ms) = 0;
};

// The instances and the conversations each opened, kept on the client's
// side, so that ending an instance ends its conversations and a
// conversation is used only through the instance that opened it. The
// server's side is left to Open, Close, Ask and Send.
class ConversationTransport : public DdeTransport {
 public:
  ~ConversationTransport() override = default;

  // Initialize fails while set.
  void FailInitialize(bool fail) { fail_initialize_ = fail; }
  // How many calls reached the transport (any member).
  size_t calls() const { return calls_; }

  uint32_t Initialize() override;
  void Uninitialize(uint32_t instance) override;
  uint64_t Connect(uint32_t instance, std::string_view service, std::string_view topic) override;
  bool Disconnect(uint32_t instance, uint64_t conversation) override;
  std::optional<std::string> Request(uint32_t instance, uint64_t conversation,
                                     std::string_view item, int timeout_ms) override;
  bool Execute(uint32_t instance, uint64_t conversation, std::string_view command,
               int timeout_ms) override;

 protected:
  // The server's conversation, 0 for none.
  virtual uint64_t Open(std::string_view service, std::string_view topic) = 0;
  virtual bool Close(uint64_t conversation) = 0;
  virtual std::optional<std::string> Ask(uint64_t conversation, std::string_view item,
                                         int timeout_ms) = 0;
  virtual bool Send(uint64_t conversation, std::string_view command, int timeout_ms) = 0;
  // Ends every conversation still open (for the derived destructor).
  void CloseAll();

 private:
  bool fail_initialize_ = false;
  size_t calls_ = 0;
  uint32_t next_instance_ = 1;
  std::set<uint32_t> instances_;
  std::set<std::pair<uint32_t, uint64_t>> conversations_;
};

// Conversations with a BrowserHost of this process; the host must outlive
// the transport.
class InProcessTransport final : public ConversationTransport {
 public:
  explicit InProcessTransport(BrowserHost& host) : host_(host) {}
  ~InProcessTransport() override { CloseAll(); }

 protected:
  uint64_t Open(std::string_view service, std::string_view topic) override;
  bool Close(uint64_t conversation) override;
  std::optional<std::string> Ask(uint64_t conversation, std::string_view item,
                                 int timeout_ms) override;
  bool Send(uint64_t conversation, std::string_view command, int timeout_ms) override;

 private:
  BrowserHost& host_;
};

// The transport of the suite's programs: the browser stand-in's channel.
DdeTransport& DefaultTransport();

}  // namespace browser
