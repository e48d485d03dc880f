#include "hookline/stable_text.h"

#include <algorithm>
#include <cstring>

namespace hookline {

namespace {
// Room for the usual paths, addresses and short translations at once.
constexpr size_t kFirstCapacity = 255;
}  // namespace

StableText::StableText() : buffer_(new char[kFirstCapacity + 1]()), capacity_(kFirstCapacity) {}

void StableText::Assign(std::string_view text) {
  if (text.size() > capacity_) {
    const size_t capacity = std::max(text.size(), capacity_ * 2 + 1);
    std::unique_ptr<char[]> grown(new char[capacity + 1]);
    retired_.push_back(std::move(buffer_));
    buffer_ = std::move(grown);
    capacity_ = capacity;
  }
  // memmove: the text may be a view of this very buffer (a chunk of it).
  if (!text.empty()) std::memmove(buffer_.get(), text.data(), text.size());
  buffer_[text.size()] = '\0';
  size_ = text.size();
}

}  // namespace hookline
