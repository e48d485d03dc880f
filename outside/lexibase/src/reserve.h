// Growing vectors ahead of a change that must not fail half-way.
#pragma once

#include <algorithm>
#include <cstddef>

namespace lexibase {

// Makes the capacity of `v` at least `n`, growing geometrically (reserve()
// alone grows to exactly what is asked, which makes growth one element at a
// time quadratic). After it, adding up to n - size() elements cannot throw.
template <typename Vector>
void ReserveAtLeast(Vector& v, size_t n) {
  if (n > v.capacity()) v.reserve(std::max(n, v.capacity() * 2));
}

}  // namespace lexibase
