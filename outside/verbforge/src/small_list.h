// SmallList: a list whose first item is held inline.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace verbforge {

// A list whose first item is held inline: the tables of listed forms hold
// tens of thousands of lists (a German language: a singular and a plural
// per noun, and an index entry per form) of nearly always one item, so only
// the further items take storage of their own. Items keep the order they
// were added in.
template <typename T>
class SmallList {
 public:
  template <bool kConst>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using List = std::conditional_t<kConst, const SmallList, SmallList>;
    using pointer = std::conditional_t<kConst, const T*, T*>;
    using reference = std::conditional_t<kConst, const T&, T&>;

    Iterator(List* list, size_t at) : list_(list), at_(at) {}
    reference operator*() const { return (*list_)[at_]; }
    pointer operator->() const { return &(*list_)[at_]; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }
    bool operator!=(const Iterator& other) const { return at_ != other.at_; }

   private:
    List* list_;
    size_t at_;
  };
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  SmallList() = default;
  SmallList(std::initializer_list<T> items) {
    for (const T& item : items) push_back(item);
  }

  void push_back(T item) {
    if (!has_first_) {
      first_ = std::move(item);
      has_first_ = true;
    } else {
      more_.push_back(std::move(item));
    }
  }
  // A new item at the end, default made, for the caller to fill in place.
  T& Add() {
    if (!has_first_) {
      has_first_ = true;
      return first_;
    }
    return more_.emplace_back();
  }
  bool empty() const { return !has_first_; }
  size_t size() const { return has_first_ ? 1 + more_.size() : 0; }
  // `i` < size(); front() and back() on a list that is not empty.
  const T& operator[](size_t i) const { return i == 0 ? first_ : more_[i - 1]; }
  T& operator[](size_t i) { return i == 0 ? first_ : more_[i - 1]; }
  const T& front() const { return first_; }
  const T& back() const { return more_.empty() ? first_ : more_.back(); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, size()); }
  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, size()); }
  std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }

 private:
  T first_{};
  bool has_first_ = false;
  std::vector<T> more_;  // the items after the first
};

}  // namespace verbforge
