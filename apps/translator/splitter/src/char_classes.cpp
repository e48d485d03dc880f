#include "char_classes.h"

#include <cstddef>

namespace translator::internal {
namespace {

struct ClassRange {
  unsigned char first, last;
  uint8_t bits;
};

// Every byte value once, by ranges, in the order of their class value.
constexpr ClassRange kClassRanges[] = {
    // 0: nothing
    {0x20, 0x20, 0}, {0x23, 0x26, 0}, {0x2C, 0x2D, 0}, {0x2F, 0x2F, 0}, {0x3C, 0x3D, 0},
    {0x40, 0x40, 0}, {0x60, 0x60, 0}, {0x91, 0x92, 0}, {0xB1, 0xB4, 0}, {0xC6, 0xC6, 0},
    {0xF7, 0xF8, 0},
    // 1: may start a sentence
    {0x28, 0x28, 1}, {0x7B, 0x7B, 1}, {0xA1, 0xA1, 1}, {0xBC, 0xBE, 1}, {0xDE, 0xDE, 1},
    {0xE6, 0xE7, 1}, {0xFE, 0xFE, 1},
    // 2: punctuation
    {0x01, 0x1F, 2}, {0x27, 0x27, 2}, {0x29, 0x2B, 2}, {0x2E, 0x2E, 2}, {0x3A, 0x3B, 2},
    {0x3E, 0x3F, 2}, {0x5C, 0x5C, 2}, {0x5E, 0x5F, 2}, {0x7C, 0x90, 2}, {0x93, 0xA0, 2},
    {0xA2, 0xAA, 2}, {0xAC, 0xB0, 2}, {0xB5, 0xBB, 2}, {0xC7, 0xC7, 2},
    // 3: may start, punctuation
    {0x00, 0x00, 3}, {0x21, 0x22, 3}, {0x5B, 0x5B, 3}, {0x5D, 0x5D, 3}, {0xAB, 0xAB, 3},
    {0xBF, 0xBF, 3},
    // 5: may start, capital
    {0xDF, 0xDF, 5},
    // 9: may start, letter
    {0x61, 0x7A, 9}, {0xE0, 0xE5, 9}, {0xE8, 0xF6, 9}, {0xF9, 0xFD, 9}, {0xFF, 0xFF, 9},
    // 12: capital, letter
    {0xD7, 0xD8, 12},
    // 13: may start, capital, letter
    {0x30, 0x39, 13}, {0x41, 0x5A, 13}, {0xC0, 0xC5, 13}, {0xC8, 0xCF, 13}, {0xD1, 0xD6, 13},
    {0xD9, 0xDD, 13},
    // 15: all four
    {0xD0, 0xD0, 15},
};

struct Built {
  std::array<uint8_t, 256> table{};
  bool complete = true;  // every byte named exactly once
};

constexpr Built Build() {
  Built b;
  std::array<int, 256> seen{};
  for (const ClassRange& r : kClassRanges) {
    for (int c = r.first; c <= r.last; ++c) {
      b.table[static_cast<size_t>(c)] = r.bits;
      ++seen[static_cast<size_t>(c)];
    }
  }
  for (int n : seen) b.complete = b.complete && n == 1;
  return b;
}

constexpr Built kBuilt = Build();
static_assert(kBuilt.complete, "the class table must name every byte value exactly once");

}  // namespace

const std::array<uint8_t, 256>& CharClasses() { return kBuilt.table; }

bool IsMatchingPair(unsigned char open, unsigned char close) {
  switch (open) {
    case '"': return close == '"';
    case '\'': return close == '\'';
    case '(': return close == ')';
    case '<': return close == '>';
    case '[': return close == ']';
    case '{': return close == '}';
    default: return false;
  }
}

}  // namespace translator::internal
