#pragma once
// No exception may reach the host: an entry point's body runs behind this, and
// a failure it did not foresee (memory running out inside a list) becomes the
// entry point's own failure code.
#include <cstdint>

template <typename Body>
std::uint32_t GuardedEntry(std::uint32_t onFailure, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return onFailure;
  }
}
