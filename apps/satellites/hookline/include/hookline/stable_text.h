// A narrow text whose address a host keeps.
//
// Macro hosts hold the pointer a "$" export gave them, often past the next
// call. The text is written in place while it fits, so a kept pointer shows
// the newest value; when it must grow, the old buffer is retired rather than
// freed, so a kept pointer still reads a NUL-terminated text and never freed
// memory. Buffers grow at least twofold, so what is retired stays below the
// size of the current buffer. Owned by the library's one state object; not
// thread-safe.
#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

namespace hookline {

class StableText {
 public:
  StableText();
  StableText(const StableText&) = delete;
  StableText& operator=(const StableText&) = delete;

  void Assign(std::string_view text);
  void Clear() { Assign({}); }

  // NUL-terminated; the same address until a longer text than ever before
  // is assigned.
  const char* c_str() const { return buffer_.get(); }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::string_view view() const { return {buffer_.get(), size_}; }

  friend bool operator==(const StableText& a, std::string_view b) { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& out, const StableText& t) { return out << t.view(); }

 private:
  std::unique_ptr<char[]> buffer_;
  size_t capacity_ = 0;  // characters, without the NUL
  size_t size_ = 0;
  std::vector<std::unique_ptr<char[]>> retired_;
};

}  // namespace hookline
