/*
 * ConversationTransport keeps the bookkeeping: it hands out instance ids, remembers which
 * conversation belongs to which instance, counts every call in calls_, and passes only known pairs
 * to Open, Close, Ask and Send. InProcessTransport supplies those four by calling a BrowserHost
 * directly and ignores the timeouts.
 */
#include "browser/browser_host.h"
#include "browser/dde_transport.h"

namespace browser {

// 0 is the failure answer, so the counter skips it; fail_initialize_ forces that failure.
uint32_t ConversationTransport::Initialize() {
  ++calls_;
  if (fail_initialize_) return 0;
  uint32_t id = next_instance_++;
  if (id == 0) id = next_instance_++;
  instances_.insert(id);
  return id;
}

void ConversationTransport::Uninitialize(uint32_t instance) {
  ++calls_;
  // An unknown instance changes nothing; a known one takes its conversations down with it.
  if (!instances_.erase(instance)) return;
  for (auto it = conversations_.begin(); it != conversations_.end();) {
    if (it->first == instance) {
      Close(it->second);
      it = conversations_.erase(it);
    } else {
      ++it;
    }
  }
}

void ConversationTransport::CloseAll() {
  // Closes the conversations of every instance, then forgets every instance.
  for (const auto& [instance, conversation] : conversations_) Close(conversation);
  conversations_.clear();
  instances_.clear();
}

uint64_t ConversationTransport::Connect(uint32_t instance, std::string_view service,
                                        std::string_view topic) {
  ++calls_;
  if (!instances_.count(instance)) return 0;
  const uint64_t conversation = Open(service, topic);
  if (conversation) conversations_.insert({instance, conversation});
  return conversation;
}

bool ConversationTransport::Disconnect(uint32_t instance, uint64_t conversation) {
  ++calls_;
  // The pair is forgotten first, and Close runs only for a pair that was known.
  return conversations_.erase({instance, conversation}) && Close(conversation);
}

std::optional<std::string> ConversationTransport::Request(uint32_t instance,
                                                          uint64_t conversation,
                                                          std::string_view item, int timeout_ms) {
  ++calls_;
  if (!conversations_.count({instance, conversation})) return std::nullopt;
  return Ask(conversation, item, timeout_ms);
}

bool ConversationTransport::Execute(uint32_t instance, uint64_t conversation,
                                    std::string_view command, int timeout_ms) {
  ++calls_;
  return conversations_.count({instance, conversation}) && Send(conversation, command, timeout_ms);
}

uint64_t InProcessTransport::Open(std::string_view service, std::string_view topic) {
  // Host ids are 32-bit, so the ids handed out here fit back into the narrowing casts below.
  return host_.Connect(service, topic);
}

bool InProcessTransport::Close(uint64_t conversation) {
  return host_.Disconnect(static_cast<uint32_t>(conversation));
}

std::optional<std::string> InProcessTransport::Ask(uint64_t conversation, std::string_view item,
                                                   int) {
  return host_.Request(static_cast<uint32_t>(conversation), item);
}

bool InProcessTransport::Send(uint64_t conversation, std::string_view command, int) {
  return host_.Execute(static_cast<uint32_t>(conversation), command);
}

}  // namespace browser
